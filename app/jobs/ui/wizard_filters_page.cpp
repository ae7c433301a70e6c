/*
 * Drives page 4 of the job wizard: the include and exclude filter lists, plus the limit to files
 * changed within the last given number of days. The entries live in lists_, which Load fills from
 * the job and Store writes back. The two list views only mirror lists_ and are rebuilt from it
 * after removals and cleared edits. Entries arrive through the add menu as a file or folder picked
 * in a dialog, text typed in FormFilter, or fixed masks, and go to the tab shown at that moment.
 * OnEnter supplies the job folders that picked paths are turned into entries against, so it must
 * run before those items are used.
 */
#include "app/jobs/ui/wizard_filters_page.h"

#include "app/fs/path_system_win.h"

namespace mv {

namespace {

// Range of the day count in spinFilterValue.
constexpr int kMinimumDays = 1;
constexpr int kMaximumDays = 10000;
constexpr int kFilterColumnDesignWidth = 690;
constexpr wchar_t kFileDialogTitle[] = L"Dateifilter generieren";
constexpr wchar_t kFolderDialogTitle[] = L"W\u00E4hlen Sie hier den Ordner aus, der gefiltert werden soll.";

MenuItem Item(const wchar_t* name, const wchar_t* caption) { return {.name = name, .caption = caption}; }

// Any tab other than the include tab counts as the exclude list.
FilterList ListKindOfTab(int tab) { return tab == kIncludeTab ? FilterList::Include : FilterList::Exclude; }

}  // namespace

// Both list views, and both button pairs, share one rectangle; ShowFilterTab shows the set that
// belongs to the selected tab.
WizardFiltersPage::WizardFiltersPage(WizardContext& context)
    : tabsFilter(*this, {.name = L"Wiz4TabsFilter", .design = {20, 20, 440, 28}}),
      listInclude(*this, {.name = L"Wiz4ListInclude", .design = {20, 48, 720, 384}}, ListSelection::Multiple),
      listExclude(*this, {.name = L"Wiz4ListExclude", .design = {20, 48, 720, 384}}, ListSelection::Multiple),
      buttonAddInclude(*this, {.name = L"Wiz4ButtonAddInclude", .design = {480, 14, 126, 30},
                               .text = L"Hinzuf\u00FCgen \u25BC"}, FlatButtonKind::Flat),
      buttonRemoveInclude(*this, {.name = L"Wiz4ButtonRemoveInclude", .design = {614, 14, 126, 30},
                                  .text = L"Entfernen"}, FlatButtonKind::Flat),
      buttonAddExclude(*this, {.name = L"Wiz4ButtonAddExclude", .design = {480, 14, 126, 30},
                               .text = L"Hinzuf\u00FCgen \u25BC"}, FlatButtonKind::Flat),
      buttonRemoveExclude(*this, {.name = L"Wiz4ButtonRemoveExclude", .design = {614, 14, 126, 30},
                                  .text = L"Entfernen"}, FlatButtonKind::Flat),
      checkFilterOld(*this, {.name = L"Wiz4CheckFilterOld", .design = {20, 452, 352, 24},
                             .text = L"Nur Dateien synchronisieren, die innerhalb der letzten"}),
      spinFilterValue(*this, {.name = L"Wiz4SpinFilterValue", .design = {376, 452, 80, 24}}, kMinimumDays,
                      kMaximumDays),
      labelFilterDays(*this, {.name = L"Wiz4LabelFilterDays", .design = {464, 456, 276, 20},
                              .text = L"Tage ge\u00E4ndert wurden"}),
      context_(context),
      addMenu_({
          Item(L"Wiz4MenuFileFilter", L"Dateifilter"),
          Item(L"Wiz4MenuFolderFilter", L"Ordnerfilter"),
          Item(L"Wiz4MenuManualFilter", L"Manueller Filter"),
          {.name = L"Wiz4MenuSeparator", .caption = kMenuSeparator},
          Item(L"Wiz4MenuRecycleBin", L"Papierkorb"),
          Item(L"Wiz4MenuUserTemp", L"Temp-Ordner (Benutzer)"),
          Item(L"Wiz4MenuWindowsTemp", L"Temp-Ordner (Windows)"),
          Item(L"Wiz4MenuVirtualMemory", L"Virtueller Arbeitsspeicher"),
      }),
      lists_{.include = {kIncludeAllMask}, .exclude = {}},
      tempFolders_{.user = GetUserTempDir, .windows = GetWindowsTempDir} {
  // The menu handlers are wired once here. Each item adds to ShownTab() at the moment it is
  // clicked, so one menu serves both tabs. The file and folder dialogs open in folder1_, which
  // OnEnter sets.
  AddMenu(addMenu_);
  addMenu_.Find(L"Wiz4MenuFileFilter")->onClick = [this] {
    AddPicked(PickedItem::File, context_.prompts.ChooseFile(Handle(), kFileDialogTitle, folder1_));
  };
  addMenu_.Find(L"Wiz4MenuFolderFilter")->onClick = [this] {
    AddPicked(PickedItem::Folder, context_.prompts.ChooseFolder(Handle(), kFolderDialogTitle, folder1_));
  };
  addMenu_.Find(L"Wiz4MenuManualFilter")->onClick = [this] { AddManualFilter(); };
  addMenu_.Find(L"Wiz4MenuRecycleBin")->onClick = [this] {
    Add(kRecycleBinMask, ShownTab(), DuplicateTest::IgnoreCase);
  };
  addMenu_.Find(L"Wiz4MenuUserTemp")->onClick = [this] { AddTempFolder(tempFolders_.user); };
  addMenu_.Find(L"Wiz4MenuWindowsTemp")->onClick = [this] { AddTempFolder(tempFolders_.windows); };
  addMenu_.Find(L"Wiz4MenuVirtualMemory")->onClick = [this] {
    for (const wchar_t* mask : kVirtualMemoryMasks) Add(mask, ShownTab(), DuplicateTest::IgnoreCase);
  };
}

WizardFiltersPage::~WizardFiltersPage() { DestroyForm(); }

void WizardFiltersPage::OnCreated() {
  tabsFilter.AddTab(L"Einschlie\u00DFen");
  tabsFilter.AddTab(L"Ausschlie\u00DFen");
  tabsFilter.onTabChanged = [this](int index) { ShowFilterTab(index); };
  // Both lists get the same column and handlers. The tab is captured in each handler, so edits and
  // the Delete key act on that list's own entries.
  for (const int tab : {kIncludeTab, kExcludeTab}) {
    EditableListView& list = ListOfTab(tab);
    list.AddColumn(L"Filter", kFilterColumnDesignWidth);
    list.onEdited = [this, tab](int item, const std::wstring& text) { return OnEdited(tab, item, text); };
    list.onDeleteKey = [this, tab] { RemoveSelected(tab); };
  }
  buttonAddInclude.onClick = [this] { OpenAddMenu(buttonAddInclude); };
  buttonAddExclude.onClick = [this] { OpenAddMenu(buttonAddExclude); };
  buttonRemoveInclude.onClick = [this] { RemoveSelected(kIncludeTab); };
  buttonRemoveExclude.onClick = [this] { RemoveSelected(kExcludeTab); };
  // Resets the page to a default job's filters and limit, replacing the starting value of lists_.
  Load(JobDefinition{});
}

void WizardFiltersPage::Load(const JobDefinition& job) {
  // lists_ is the single store of entries; Store reads it rather than the views.
  lists_ = {.include = job.includeFilters, .exclude = job.excludeFilters};
  ShowLists();
  checkFilterOld.SetChecked(job.filterOld);
  spinFilterValue.SetValue(job.filterValue);
  // The page always opens on the include tab.
  ShowFilterTab(kIncludeTab);
}

void WizardFiltersPage::Store(JobDefinition& job) const {
  job.includeFilters = lists_.include;
  job.excludeFilters = lists_.exclude;
  job.filterOld = checkFilterOld.IsChecked();
  job.filterValue = spinFilterValue.Value();
}

void WizardFiltersPage::OnEnter(const JobDefinition& current) {
  // Kept as the starting folder for the file and folder dialogs and for turning picked paths into
  // entries.
  folder1_ = current.dir1;
  folder2_ = current.dir2;
}

void WizardFiltersPage::ShowFilterTab(int index) {
  const bool include = index == kIncludeTab;
  // Selecting the tab here keeps the tab strip in step when the call comes from Load rather than
  // from a click. Any index other than kIncludeTab shows the exclude side.
  tabsFilter.SelectTab(include ? kIncludeTab : kExcludeTab);
  listInclude.SetVisible(include);
  buttonAddInclude.SetVisible(include);
  buttonRemoveInclude.SetVisible(include);
  listExclude.SetVisible(!include);
  buttonAddExclude.SetVisible(!include);
  buttonRemoveExclude.SetVisible(!include);
}

FormFilter& WizardFiltersPage::FilterDialog() {
  // The dialog is created on first use only, owned by the page's top-level window. It is
  // translated only when creation succeeded and a translator is set. A failed creation is not
  // retried.
  if (!formFilter_) {
    formFilter_ = std::make_unique<FormFilter>();
    if (formFilter_->Create(L"Mirrovantica", GetAncestor(Handle(), GA_ROOT)) && context_.translate) {
      context_.translate(*formFilter_);
    }
  }
  return *formFilter_;
}

int WizardFiltersPage::ShownTab() const {
  // Any selection other than the include tab, including none, is treated as the exclude tab.
  return tabsFilter.SelectedTab() == kIncludeTab ? kIncludeTab : kExcludeTab;
}

EditableListView& WizardFiltersPage::ListOfTab(int tab) { return tab == kIncludeTab ? listInclude : listExclude; }

std::vector<std::wstring>& WizardFiltersPage::EntriesOfTab(int tab) {
  return tab == kIncludeTab ? lists_.include : lists_.exclude;
}

void WizardFiltersPage::ShowLists() {
  ShowList(kIncludeTab);
  ShowList(kExcludeTab);
}

void WizardFiltersPage::ShowList(int tab) {
  EditableListView& list = ListOfTab(tab);
  list.Clear();
  for (const std::wstring& entry : EntriesOfTab(tab)) list.AddItem(entry);
}

void WizardFiltersPage::Add(const std::wstring& entry, int tab, DuplicateTest test) {
  // AddFilterEntry applies the given duplicate test. When it refuses, the view is left untouched;
  // otherwise the entry is appended to the view without a rebuild.
  if (!AddFilterEntry(lists_, tab, entry, test)) return;
  ListOfTab(tab).AddItem(entry);
}

void WizardFiltersPage::AddPicked(PickedItem item, const std::optional<std::wstring>& path) {
  // Without a path, nothing is added.
  if (!path) return;
  const std::optional<std::wstring> entry = PickedFilterEntry(item, *path, folder1_, folder2_);
  // No entry comes back for a path outside the job folders, and the user is warned instead.
  if (!entry) {
    context_.prompts.Warn(Handle(), OutsideJobFoldersWarning(context_.strings, item));
    return;
  }
  // Picked entries use an exact duplicate test; the other sources ignore case.
  Add(*entry, ShownTab(), DuplicateTest::Exact);
}

void WizardFiltersPage::AddManualFilter() {
  // The tab is taken before the modal dialog opens, so the entry lands on the tab that was shown
  // when it was asked for.
  const int tab = ShownTab();
  if (const std::optional<std::wstring> typed = FilterDialog().Ask(GetAncestor(Handle(), GA_ROOT))) {
    Add(*typed, tab, DuplicateTest::IgnoreCase);
  }
}

void WizardFiltersPage::AddTempFolder(const std::function<std::wstring()>& folderOf) {
  // An empty folder getter adds nothing, and so does a folder for which TempFolderMask gives no
  // mask.
  if (!folderOf) return;
  if (const std::optional<std::wstring> mask = TempFolderMask(folderOf())) {
    Add(*mask, ShownTab(), DuplicateTest::IgnoreCase);
  }
}

void WizardFiltersPage::RemoveSelected(int tab) {
  std::vector<std::size_t> selected;
  // The indices come from the view, which mirrors lists_ in order.
  for (const int item : ListOfTab(tab).SelectedItems()) selected.push_back(static_cast<std::size_t>(item));
  if (selected.empty()) return;
  RemoveFilterEntries(EntriesOfTab(tab), ListKindOfTab(tab), selected);
  // The view is rebuilt because removing entries shifts the indices of those that follow.
  ShowList(tab);
}

bool WizardFiltersPage::OnEdited(int tab, int item, const std::wstring& text) {
  // A negative item refuses the edit.
  if (item < 0) return false;
  EditFilterEntry(EntriesOfTab(tab), ListKindOfTab(tab), static_cast<std::size_t>(item), text);
  // Non-empty text is accepted in the view as typed. Empty text rebuilds the view from lists_, so
  // it shows what EditFilterEntry left there, and the edit is refused.
  if (!text.empty()) return true;
  ShowList(tab);
  return false;
}

void WizardFiltersPage::OpenAddMenu(const FlatButton& button) {
  RECT area{};
  // GetWindowRect gives screen coordinates, so the menu opens just below the button's bottom-left
  // corner.
  GetWindowRect(button.Handle(), &area);
  addMenu_.ShowAt(Handle(), {area.left, area.bottom});
}

}  // namespace mv
