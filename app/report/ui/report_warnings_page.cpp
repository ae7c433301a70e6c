/*
 * Builds the Warnings page: a heading with the warning count, a read-only multiline text filling
 * the space between heading and buttons, and the exclude and print buttons along the bottom.
 * ApplyTexts localises the captions and hints, makes the text read-only and disables the exclude
 * button until the window enables it. Show replaces the whole text and the count on each call.
 */
#include "app/report/ui/report_warnings_page.h"

#include "app/report/report_view.h"
#include "app/report/ui/message_caption.h"
#include "app/report/ui/report_layout.h"

namespace mv {

namespace {

using namespace report_layout;

constexpr int kButtonHeight = 32;
// The buttons sit on the page's bottom line.
constexpr int kButtonTop = kPageBottom - kButtonHeight;
constexpr int kTextTop = kPageTop + 26;

}  // namespace

// The text fills from 26 px below the page top down to 12 px above the buttons, and it grows in
// every direction with the window.
ReportWarningsPage::ReportWarningsPage(Form& form)
    : heading(form, {.name = L"LabelWarnings", .design = {kMargin, kPageTop, 120, 20}, .text = L"Warnungen:"}),
      count(form, {.name = L"LabelWarningsCount", .design = {kMargin + 124, kPageTop, 200, 20}, .text = L"0",
                   .textSource = TextSource::Program}),
      text(form, {.name = L"MemoWarnings", .design = {kMargin, kTextTop, kPageWidth, kButtonTop - 12 - kTextTop},
                  .anchors = Anchors::All},
           EditKind::MultiLine),
      exclude(form, {.name = L"ButtonExclude", .design = {kMargin, kButtonTop, 280, kButtonHeight},
                     .text = L"Fehlgeschlagene Dateien filtern", .anchors = Anchors::BottomLeft},
              FlatButtonKind::Flat),
      print(form, {.name = L"ButtonPrint", .design = {kMargin + kPageWidth - 160, kButtonTop, 160, kButtonHeight},
                   .text = L"Drucken", .anchors = Anchors::BottomRight},
            FlatButtonKind::Flat) {
  group_.Add({&heading, &count, &text, &exclude, &print});
}

void ReportWarningsPage::ApplyTexts(const LangStrings& strings) {
  SetCaptionFrom(heading, strings, Msg::WarningsHeading);
  SetCaptionFrom(exclude, strings, Msg::FilterFailedFiles);
  SetCaptionFrom(print, strings, Msg::Print);
  exclude.SetHint(MessageOr(strings, Msg::CreateExcludeFiltersHint,
                            L"Ausschlie\u00DFen-Filter f\u00FCr fehlgeschlagene Dateien erstellen"));
  print.SetHint(MessageOr(strings, Msg::PrintWarnings, L"Warnungen drucken"));
  text.SetReadOnly(true);
  exclude.SetEnabled(false);
}

// Lines are joined with CR-LF, the line break a multiline edit control shows; the last line has
// none, and no warnings give an empty text.
void ReportWarningsPage::Show(const std::vector<std::wstring>& warnings) {
  std::wstring joined;
  for (const std::wstring& line : warnings) {
    if (!joined.empty()) joined += L"\r\n";
    joined += line;
  }
  text.SetText(joined);
  // The count goes through DottedCount, which takes a double.
  count.SetText(DottedCount(static_cast<double>(warnings.size())));
}

}  // namespace mv
