#pragma once
// The job information panel: the job's name, definition date, folders (each
// shortened with an ellipsis to the space beside its label) and last run,
// and below them the job's summary of its last run. A click on the cross in
// its corner empties the text area and hides the panel.
//
// The title is the panel's caption ("PanelJobInfo_Caption"); the five labels
// are its items ("PanelJobInfo_Items[0]" ...).

#include <array>
#include <functional>
#include <string>

#include "app/jobs/job_list_commands.h"
#include "common/ui/painted_control.h"
#include "common/ui/gdi.h"

namespace mv {

class JobInfoPanel : public PaintedControl {
 public:
  using PaintedControl::PaintedControl;
  ~JobInfoPanel() override;
  bool Create(HWND parent) override;

  // Fills the panel, loads the summary file into the text area (empty when
  // the file is missing) and shows the panel in front of its siblings.
  void ShowInfo(const JobInfo& info);
  // Empties the text area and hides the panel.
  void Close();
  bool IsShown() const { return IsWindowVisible(Handle()) != FALSE; }
  std::wstring SummaryText() const;
  const JobInfo& Info() const { return info_; }
  // The value text of row `row` (0..4) as it fits beside its label.
  std::wstring ShownValue(int row);

  void OnDpiChanged(int dpi) override;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void CollectListTexts(std::vector<WindowText>& texts) override;
  void Paint(HDC dc, const RECT& client) override;

 private:
  RECT CloseBox() const;
  RECT ValueBox(int row) const;
  void LayoutText();

  JobInfo info_;
  std::array<std::wstring, 5> labels_ = {L"Auftragsname:", L"Erstellt am:", L"Ordner 1:", L"Ordner 2:",
                                          L"Letzte Durchf\u00FChrung:"};
  HWND text_ = nullptr;
  HFONT font_ = nullptr;  // the form's
  UniqueFont boldFont_;
};

// A text file in the system's ANSI code page (the summaries are written so);
// empty when it cannot be read.
std::wstring ReadAnsiTextFile(const std::wstring& path);

}  // namespace mv
