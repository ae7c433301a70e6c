/*
 * Builds the conflict dialog's texts for one question. Questions about a file on one side only get
 * copy/delete/skip buttons and a placeholder lower label; all other questions show both files.
 */
#include "app/run/request_texts.h"

#include "common/date_format.h"

namespace mv {

namespace {

std::wstring ModifiedHint(double date, const LangStrings& strings, const std::wstring& pattern) {
  return strings.Str(Msg::LastModified) + L" " + FormatDateTime(pattern, date);
}

bool AboutOneSidedFile(ConflictKind kind) {
  // These two kinds concern a file that exists on one side only.
  return kind == ConflictKind::ChangedSinceDeletion || kind == ConflictKind::HalfRecorded;
}

}  // namespace

RequestTexts RequestTextsFor(const ConflictQuestion& question, const LangStrings& strings,
                             const std::wstring& dateTimePattern) {
  RequestTexts texts;
  if (AboutOneSidedFile(question.kind)) {
    const bool inOne = question.found1;
    // found1 decides which side's path and date are shown above.
    const std::wstring& path = inOne ? question.path1 : question.path2;
    texts.radioCaptions = {strings.Str(Msg::CopyFile1), strings.Str(Msg::DeleteFile1), strings.Str(Msg::SkipDoNothing)};
    texts.upperText = path;
    texts.upperHint = ModifiedHint(inOne ? question.date1 : question.date2, strings, dateTimePattern);
    texts.lowerText = strings.Str(Msg::FileDoesNotExist);
    texts.lowerHint = L"-";
    texts.lowerIsPath = false;
    // caption2Hint stays empty because the lower label holds no path.
    texts.caption1Hint = path;
    return texts;
  }
  if (question.kind == ConflictKind::SameTimeOtherContent) {
    // The times are equal here, so there is no "keep newer" button and only three buttons are
    // shown.
    texts.radioCaptions = {strings.Str(Msg::CopyFile1), strings.Str(Msg::CopyFile2), strings.Str(Msg::SkipDoNothing)};
  } else {
    // All other conflicts get four buttons, with "keep newer" placed before skip.
    texts.radioCaptions = {strings.Str(Msg::CopyFile1), strings.Str(Msg::CopyFile2), strings.Str(Msg::KeepNewerFile),
                           strings.Str(Msg::SkipDoNothing)};
  }
  texts.upperText = question.path1;
  texts.upperHint = ModifiedHint(question.date1, strings, dateTimePattern);
  texts.lowerText = question.path2;
  texts.lowerHint = ModifiedHint(question.date2, strings, dateTimePattern);
  texts.caption1Hint = question.path1;
  texts.caption2Hint = question.path2;
  return texts;
}

}  // namespace mv
