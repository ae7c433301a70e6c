#pragma once
// What the main window needs of the job list to store and restore its
// layout: column widths and the groups' collapse states.

#include <string>
#include <vector>

namespace mv {

// A job-list group as the list shows it: its header text and whether it is
// collapsed.
struct JobListGroupState {
  std::wstring header;
  bool collapsed = false;
};

// What the main window needs of the job list to store and restore its layout.
// The job list page implements it.
class JobListLayout {
 public:
  virtual ~JobListLayout() = default;
  // Width in pixels of column 0..2.
  virtual int ColumnWidth(int column) const = 0;
  virtual void SetColumnWidth(int column, int widthPx) = 0;
  // The groups in list order; a group whose state cannot be read is left out.
  virtual std::vector<JobListGroupState> GroupStates() const = 0;
};

}  // namespace mv
