/*
 * Builds the Info page at fixed design positions: the job heading, both folders with the direction
 * arrows and check boxes between them, and four fact rows. ApplyTexts localises the captions and
 * disables the check boxes. Show then writes only the values the report holds, so any other value
 * keeps "-" or whatever an earlier Show wrote.
 */
#include "app/report/ui/report_info_page.h"

#include "app/report/ui/message_caption.h"
#include "app/report/ui/report_layout.h"

namespace mv {

namespace {

using namespace report_layout;

// The page's contents are indented 8 px past the margin and keep 8 px free on the right.
constexpr int kLeft = kMargin + 8;
constexpr int kWidth = kPageWidth - 16;
constexpr int kCaptionWidth = 180;
// The arrows lie under the job name (28 px high) and folder 1's caption and path, which sit 40 and
// 62 px below the page top.
constexpr int kArrowsTop = kPageTop + 108;
// The facts follow folder 2's caption and path, which sit 52 and 74 px below the arrows' top.
constexpr int kFactsTop = kArrowsTop + 116;

ControlSpec Caption(const wchar_t* name, int top, const wchar_t* text) {
  return {.name = name, .design = {kLeft, top, kCaptionWidth, 20}, .text = text};
}

// The value starts where the 180-px caption ends and fills the rest of the page width.
ControlSpec Value(const wchar_t* name, int top) {
  return {.name = name, .design = {kLeft + kCaptionWidth, top, kWidth - kCaptionWidth, 20}, .text = L"-",
          .anchors = Anchors::TopLeftRight, .textSource = TextSource::Program};
}

ControlSpec FullPath(const wchar_t* name, int top) {
  return {.name = name, .design = {kLeft, top, kWidth, 20}, .text = L"-", .anchors = Anchors::TopLeftRight,
          .textSource = TextSource::Program};
}

// The fact rows are 26 px apart; row 2 is at kFactsTop + 52.
int FactTop(int row) { return kFactsTop + row * 26; }

}  // namespace

ReportInfoPage::ReportInfoPage(Form& form)
    : jobName(form, {.name = L"LabelJobName", .design = {kLeft, kPageTop, kWidth, 28}, .text = L"-",
                     .anchors = Anchors::TopLeftRight, .textSource = TextSource::Program}),
      folder1Caption(form, Caption(L"LabelInfoDir1", kPageTop + 40, L"Verzeichnis 1")),
      folder1(form, FullPath(L"LabelInfoPath1", kPageTop + 62)),
      downArrow(form, {.name = L"ImageDown", .design = {kLeft + 24, kArrowsTop, 24, 44}}, ArrowPointing::Down),
      down(form, {.name = L"CheckBoxDown", .design = {kLeft + 54, kArrowsTop + 12, 20, 20},
                  .textSource = TextSource::Program}),
      upArrow(form, {.name = L"ImageUp", .design = {kLeft + 104, kArrowsTop, 24, 44}}, ArrowPointing::Up),
      up(form, {.name = L"CheckBoxUp", .design = {kLeft + 134, kArrowsTop + 12, 20, 20},
                .textSource = TextSource::Program}),
      folder2Caption(form, Caption(L"LabelInfoDir2", kArrowsTop + 52, L"Verzeichnis 2")),
      folder2(form, FullPath(L"LabelInfoPath2", kArrowsTop + 74)),
      startCaption(form, Caption(L"LabelStartedCaption", FactTop(0), L"Gestartet:")),
      start(form, Value(L"LabelStarted", FactTop(0))),
      endCaption(form, Caption(L"LabelFinishedCaption", FactTop(1), L"Beendet:")),
      end(form, Value(L"LabelFinished", FactTop(1))),
      durationCaption(form, Caption(L"LabelDurationCaption", FactTop(2), L"Dauer:")),
      duration(form, Value(L"LabelDuration", FactTop(2))),
      dataVolumeCaption(form, Caption(L"LabelDataVolumeCaption", FactTop(3), L"Kopierte Datenmenge:")),
      dataVolume(form, Value(L"LabelDataVolume", FactTop(3))) {
  // The group holds every control of the page so that SetVisible shows and hides them together.
  group_.Add({&jobName, &folder1Caption, &folder1, &downArrow, &down, &upArrow, &up, &folder2Caption, &folder2,
              &startCaption, &start, &endCaption, &end, &durationCaption, &duration, &dataVolumeCaption,
              &dataVolume});
}

void ReportInfoPage::ApplyTexts(const LangStrings& strings) {
  SetCaptionFrom(folder1Caption, strings, Msg::Folder1Caption);
  SetCaptionFrom(folder2Caption, strings, Msg::Folder2Caption);
  SetCaptionFrom(startCaption, strings, Msg::Started);
  SetCaptionFrom(endCaption, strings, Msg::Finished);
  SetCaptionFrom(durationCaption, strings, Msg::DurationCaption);
  SetCaptionFrom(dataVolumeCaption, strings, Msg::DataCopied);
  // The check boxes show the run's directions; the user cannot change them.
  down.SetEnabled(false);
  up.SetEnabled(false);
}

// Strings are checked for emptiness and optional values for presence; only values that are present
// replace the label text.
void ReportInfoPage::Show(const ReadReport& report, const LangStrings& strings) {
  if (!report.endTime.empty()) end.SetText(report.endTime);
  if (!report.folder1.empty()) folder1.SetText(report.folder1);
  if (!report.folder2.empty()) folder2.SetText(report.folder2);
  if (report.duration) duration.SetText(DurationText(*report.duration, strings));
  if (report.startTime) start.SetText(*report.startTime);
  // A present direction sets both its check box and its arrow, so the two always agree.
  if (report.dirDown) {
    down.SetChecked(*report.dirDown);
    downArrow.SetLit(*report.dirDown);
  }
  if (report.dirUp) {
    up.SetChecked(*report.dirUp);
    upArrow.SetLit(*report.dirUp);
  }
  if (report.jobName) jobName.SetText(*report.jobName);
  if (report.dataVolume) dataVolume.SetText(*report.dataVolume);
}

}  // namespace mv
