#pragma once
// Page 4 of the job wizard: the include and the exclude list, each on its own
// tab, the menu that adds entries to the list of the tab shown, and the age
// filter. The lists are edited in place and by "Entfernen" or the Delete key;
// what stays in them follows the rules of filter_list_edit.h.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/jobs/filter_list_edit.h"
#include "app/jobs/ui/form_filter.h"
#include "app/jobs/ui/wizard_context.h"
#include "app/jobs/ui/wizard_page.h"
#include "common/ui/controls.h"
#include "common/ui/editable_list_view.h"
#include "common/ui/flat_button.h"
#include "common/ui/number_field.h"
#include "common/ui/popup_menu.h"
#include "common/ui/tab_control.h"

namespace mv {

// Where the temp-folder commands find their folders: each gives a folder
// with a trailing backslash, or empty when it does not exist.
struct TempFolderSources {
  std::function<std::wstring()> user;
  std::function<std::wstring()> windows;
};

class WizardFiltersPage : public WizardPage {
 public:
  explicit WizardFiltersPage(WizardContext& context);
  ~WizardFiltersPage() override;

  void Load(const JobDefinition& job) override;
  void Store(JobDefinition& job) const override;
  void OnEnter(const JobDefinition& current) override;

  // Replaces the system's temp folders (the default) by other look-ups.
  void SetTempFolderSources(TempFolderSources sources) { tempFolders_ = std::move(sources); }
  // Shows the tab (0 include, 1 exclude) with its list and buttons, as a
  // click on it does.
  void ShowFilterTab(int index);
  // The menu of "Hinzufügen ▼"; its commands add to the list of the tab shown.
  PopupMenu& FilterMenu() { return addMenu_; }
  // The dialog of "Manueller Filter", created and translated on first use.
  FormFilter& FilterDialog();

  TabControl tabsFilter;
  EditableListView listInclude;
  EditableListView listExclude;
  FlatButton buttonAddInclude;
  FlatButton buttonRemoveInclude;
  FlatButton buttonAddExclude;
  FlatButton buttonRemoveExclude;
  CheckBox checkFilterOld;
  NumberField spinFilterValue;
  Label labelFilterDays;

 protected:
  void OnCreated() override;

 private:
  int ShownTab() const;
  EditableListView& ListOfTab(int tab);
  std::vector<std::wstring>& EntriesOfTab(int tab);
  void ShowLists();
  void ShowList(int tab);
  void Add(const std::wstring& entry, int tab, DuplicateTest test);
  void AddPicked(PickedItem item, const std::optional<std::wstring>& path);
  void AddManualFilter();
  void AddTempFolder(const std::function<std::wstring()>& folderOf);
  void RemoveSelected(int tab);
  bool OnEdited(int tab, int item, const std::wstring& text);
  void OpenAddMenu(const FlatButton& button);

  WizardContext& context_;
  PopupMenu addMenu_;
  SyncFilterLists lists_;
  std::wstring folder1_;
  std::wstring folder2_;
  TempFolderSources tempFolders_;
  std::unique_ptr<FormFilter> formFilter_;
};

}  // namespace mv
