/*
 * Shows a run's planned new, changed and deleted entries in three virtual list views on tabs, one
 * visible at a time. The user can check entries, open files or folders, or add exclusion filters
 * before choosing execute or cancel. The panel does not own the lists: ShowLists keeps a pointer
 * to them and builds a row table per tab that maps each row to an entry index and marks detail
 * rows. The list views pull text, check state and colors through callbacks that read these tables.
 * Clear drops the pointer and empties the tables; the buttons only set PreviewClicked in the
 * shared run state.
 */
#include "app/run/ui/preview_panel.h"

#include <algorithm>

#include "common/path_text.h"
#include "common/run_program_win.h"

namespace mv {

namespace {

COLORREF ToColorRef(RgbColor color) {
  return RGB(color.red, color.green, color.blue);
}

void OpenIfExists(const std::wstring& path) {
  // Empty or missing paths are ignored, so the shell is never asked to open them.
  if (path.empty() || GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  RunProgram(L"open", path, L"", L"", SW_SHOWNORMAL, ProgramWait::NoWait);
}

}  // namespace

PreviewPanel::PreviewPanel(RunState& state, const LangStrings& strings)
    : ChildForm(L"FormMain", {1000, 660}), openInShell(OpenIfExists), state_(state), strings_(strings) {
  AddMenu(menu);
}

PreviewPanel::~PreviewPanel() { DestroyForm(); }

std::vector<MenuItem> PreviewPanel::MenuItems() {
  // PrepareMenu looks items up by these names. In a menu caption a single ampersand marks a
  // mnemonic, so the doubled one shows one literal ampersand.
  return {
      {.name = L"MenuPreviewCheck", .caption = L"Ausw\u00E4hlen", .onClick = [this] { CheckSelected(true); }},
      {.name = L"MenuPreviewUncheck", .caption = L"Abw\u00E4hlen", .onClick = [this] { CheckSelected(false); }},
      {.name = L"MenuPreviewSeparator1", .caption = kMenuSeparator},
      {.name = L"MenuPreviewCheckAll", .caption = L"Alle ausw\u00E4hlen", .onClick = [this] { SetAllChecked(true); }},
      {.name = L"MenuPreviewUncheckAll", .caption = L"Alle abw\u00E4hlen", .onClick = [this] { SetAllChecked(false); }},
      {.name = L"MenuPreviewInvert", .caption = L"Auswahl invertieren", .onClick = [this] { InvertChecks(); }},
      {.name = L"MenuPreviewSeparator2", .caption = kMenuSeparator},
      {.name = L"MenuPreviewExecute",
       .caption = L"Ausf\u00FChren",
       .children = {{.name = L"MenuPreviewExecuteSource", .caption = L"Quelldatei",
                     .onClick = [this] { OpenSelected(PreviewSide::Source, ShellTarget::File); }},
                    {.name = L"MenuPreviewExecuteTarget", .caption = L"Zieldatei",
                     .onClick = [this] { OpenSelected(PreviewSide::Target, ShellTarget::File); }}}},
      {.name = L"MenuPreviewShow",
       .caption = L"Anzeigen",
       .children = {{.name = L"MenuPreviewShowSource", .caption = L"Quellordner",
                     .onClick = [this] { OpenSelected(PreviewSide::Source, ShellTarget::ContainingFolder); }},
                    {.name = L"MenuPreviewShowTarget", .caption = L"Zielordner",
                     .onClick = [this] { OpenSelected(PreviewSide::Target, ShellTarget::ContainingFolder); }}}},
      {.name = L"MenuPreviewSeparator3", .caption = kMenuSeparator},
      {.name = L"MenuPreviewFilter",
       .caption = L"Filter hinzuf\u00FCgen",
       .children = {{.name = L"MenuPreviewExcludeFile", .caption = L"Datei ausschlie\u00DFen",
                     .onClick = [this] { ExcludeSelected(PreviewExclusion::File); }},
                    {.name = L"MenuPreviewExcludeFolder", .caption = L"Ordner ausschlie\u00DFen",
                     .onClick = [this] { ExcludeSelected(PreviewExclusion::Folder); }},
                    {.name = L"MenuPreviewExcludeTree", .caption = L"Ordner && Unterordner ausschlie\u00DFen",
                     .onClick = [this] { ExcludeSelected(PreviewExclusion::FolderTree); }}}},
  };
}

void PreviewPanel::OnCreated() {
  // Tabs are added in PreviewList order, so a tab index converts directly to a PreviewList, as
  // ShownList and onTabChanged rely on.
  for (PreviewList list : {PreviewList::New, PreviewList::Edit, PreviewList::Delete}) {
    tabs.AddTab(PreviewTabCaption(list, 0, strings_));
    SetUpList(list);
  }
  listNew.AddColumn(L"Ziel", 560);
  listNew.AddColumn(L"Quelle", 360);
  listEdit.AddColumn(L"Ziel", 560);
  listEdit.AddColumn(L"Quelle", 360);
  listDelete.AddColumn(L"Pfad", 900);
  tabs.onTabChanged = [this](int index) { ShowTab(static_cast<PreviewList>(index)); };
  // The buttons only record the answer in the run state; nothing else happens on a click.
  execute.onClick = [this] { state_.PreviewClicked = PreviewAnswer::Execute; };
  cancel.onClick = [this] { state_.PreviewClicked = PreviewAnswer::Cancel; };
  // The New tab is shown until ShowLists picks another.
  ShowTab(PreviewList::New);
}

void PreviewPanel::SetUpList(PreviewList list) {
  VirtualListView& view = ListOf(list);
  // A row is either an entry row or that entry's detail row; a detail row shows the detail texts
  // in the same two columns, with column 0 for the target and column 1 for the source.
  view.textOf = [this, list](int row, int column) {
    const PreviewEntry* entry = EntryAt(list, row);
    if (!entry) return std::wstring();
    if (rows_[Index(list)][static_cast<std::size_t>(row)].detail) {
      return column == 0 ? entry->detailText : entry->detailSource;
    }
    return column == 0 ? entry->text : entry->source;
  };
  view.checkOf = [this, list](int row) {
    const PreviewEntry* entry = EntryAt(list, row);
    // Detail rows and rows with no entry get no check box.
    if (!entry || rows_[Index(list)][static_cast<std::size_t>(row)].detail) return RowCheck::None;
    return entry->checked ? RowCheck::Checked : RowCheck::Unchecked;
  };
  view.colorsOf = [this, list](int row) -> std::optional<RowColors> {
    // Only entry rows get the list's text color; nullopt leaves detail rows in the view's default
    // colors.
    if (!EntryAt(list, row) || rows_[Index(list)][static_cast<std::size_t>(row)].detail) return std::nullopt;
    return RowColors{ToColorRef(PreviewEntryTextColor(list)), ToColorRef(kPreviewEntryBackground)};
  };
  view.onCheckToggled = [this, list](int row) { ToggleCheck(list, row); };
  view.onRowSelection = [this, list](int first, int last, bool selected) {
    LinkSelection(list, first, last, selected);
  };
}

const PreviewEntry* PreviewPanel::EntryAt(PreviewList list, int row) const {
  const std::vector<PreviewRow>& rows = rows_[Index(list)];
  // Returns null when no lists are shown, when the row is out of range, or when the row points
  // past the entries; the callers index rows_ only after a non-null result.
  if (!lists_ || row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
  const std::vector<PreviewEntry>& entries = lists_->Entries(list);
  const std::size_t entry = rows[static_cast<std::size_t>(row)].entry;
  return entry < entries.size() ? &entries[entry] : nullptr;
}

void PreviewPanel::ShowLists(PreviewLists& lists, const std::wstring& jobName) {
  // Sorting comes before the row tables are built, because the rows store entry indices into the
  // sorted order.
  lists.SortByText();
  lists_ = &lists;
  jobName_ = jobName;
  job.SetText(jobName);
  // The answer is reset to Waiting so that an earlier click is not taken as the answer to this
  // preview.
  state_.PreviewClicked = PreviewAnswer::Waiting;
  for (PreviewList list : {PreviewList::New, PreviewList::Edit, PreviewList::Delete}) {
    rows_[Index(list)] = PreviewRowsOf(lists.Entries(list));
    // Row counts come from the row tables, which include detail rows, so they can exceed the entry
    // counts that the tab captions show.
    ListOf(list).SetRowCount(static_cast<int>(rows_[Index(list)].size()));
  }
  RefreshTabCaptions();
  SelectTab(PreviewTabToShow(lists));
}

void PreviewPanel::Clear() {
  for (PreviewList list : {PreviewList::New, PreviewList::Edit, PreviewList::Delete}) {
    // The row count goes to zero before the table is cleared, so the view has no rows left that
    // point into it.
    ListOf(list).SetRowCount(0);
    rows_[Index(list)].clear();
  }
  lists_ = nullptr;
  SelectTab(PreviewList::New);
}

void PreviewPanel::RefreshTabCaptions() {
  for (PreviewList list : {PreviewList::New, PreviewList::Edit, PreviewList::Delete}) {
    // Without lists, every tab shows a count of 0.
    const int count = lists_ ? lists_->Count(list) : 0;
    tabs.SetTabText(static_cast<int>(list), PreviewTabCaption(list, count, strings_));
  }
}

PreviewList PreviewPanel::ShownList() const { return static_cast<PreviewList>(tabs.SelectedTab()); }

void PreviewPanel::SelectTab(PreviewList list) {
  tabs.SelectTab(static_cast<int>(list));
  ShowTab(list);
}

void PreviewPanel::ShowTab(PreviewList list) {
  for (PreviewList each : {PreviewList::New, PreviewList::Edit, PreviewList::Delete}) {
    ListOf(each).SetVisible(each == list);
  }
}

void PreviewPanel::ToggleCheck(PreviewList list, int row) {
  const PreviewEntry* entry = EntryAt(list, row);
  if (!entry || rows_[Index(list)][static_cast<std::size_t>(row)].detail) return;
  // The check is changed in the lists themselves; the panel keeps no check state of its own.
  lists_->SetChecked(list, rows_[Index(list)][static_cast<std::size_t>(row)].entry, !entry->checked);
}

void PreviewPanel::LinkSelection(PreviewList list, int first, int last, bool selected) {
  // All rows at once leave every pair alike; a range holds the partners of
  // its inner rows, so only the partners of its ends can lie outside it.
  if (linking_ || first < 0) return;
  // While linking_ is set, selection changes this method causes return at once instead of being
  // linked again.
  linking_ = true;
  for (int end : {first, last}) {
    // For example, when rows 4 to 6 are selected and row 3 is the partner of row 4, only row 3
    // lies outside the range and is selected as well.
    const int partner = PartnerRow(rows_[Index(list)], end);
    if (partner >= 0 && (partner < first || partner > last)) ListOf(list).SetRowSelected(partner, selected);
  }
  linking_ = false;
}

std::vector<std::size_t> PreviewPanel::SelectedEntries() const {
  std::vector<std::size_t> entries;
  if (!lists_) return entries;
  const PreviewList list = ShownList();
  // An entry's two rows yield its index once only if they come one after the other in the
  // selection; for example, rows 2 and 3 of the same entry give a single index.
  for (int row : views_[Index(list)]->SelectedItems()) {
    if (!EntryAt(list, row)) continue;
    const std::size_t entry = rows_[Index(list)][static_cast<std::size_t>(row)].entry;
    if (entries.empty() || entries.back() != entry) entries.push_back(entry);
  }
  return entries;
}

void PreviewPanel::RedrawShownList() {
  VirtualListView& view = ListOf(ShownList());
  // All rows are redrawn, since a change of checks can affect rows outside the selection.
  view.RedrawRows(0, view.ItemCount() - 1);
}

void PreviewPanel::CheckSelected(bool checked) {
  // SelectedEntries is empty when no lists are shown, so lists_ is not used in that case.
  for (std::size_t entry : SelectedEntries()) lists_->SetChecked(ShownList(), entry, checked);
  RedrawShownList();
}

void PreviewPanel::SetAllChecked(bool checked) {
  if (!lists_) return;
  lists_->SetAllChecked(ShownList(), checked);
  RedrawShownList();
}

void PreviewPanel::InvertChecks() {
  if (!lists_) return;
  lists_->InvertChecks(ShownList());
  RedrawShownList();
}

void PreviewPanel::OpenSelected(PreviewSide side, ShellTarget target) {
  const std::vector<std::size_t> entries = SelectedEntries();
  if (entries.empty() || !openInShell) return;
  // Only the first selected entry is opened.
  const PreviewEntry& entry = lists_->Entries(ShownList())[entries.front()];
  // Source uses the entry's source column; Target uses its main text, which is the target column.
  const std::wstring& path = side == PreviewSide::Source ? entry.source : entry.text;
  openInShell(target == ShellTarget::File ? path : ContainingFolder(path));
}

void PreviewPanel::ExcludeSelected(PreviewExclusion kind) {
  const std::vector<std::size_t> entries = SelectedEntries();
  if (entries.empty() || !onExclude) return;
  std::vector<std::wstring> paths;
  // Filters always use each entry's main text and are passed on together with the shown job's
  // name.
  for (std::size_t entry : entries) paths.push_back(lists_->Entries(ShownList())[entry].text);
  onExclude(kind, jobName_, paths);
}

PreviewMenuEnabling PreviewPanel::PrepareMenu() {
  // The enabled commands depend only on the shown tab and on whether any entry is selected.
  const PreviewMenuEnabling enabling = PreviewMenuEnablingFor(ShownList(), !SelectedEntries().empty());
  const std::pair<const wchar_t*, bool> states[] = {
      {L"MenuPreviewExecuteSource", enabling.sourceCommands}, {L"MenuPreviewShowSource", enabling.sourceCommands},
      {L"MenuPreviewExecuteTarget", enabling.targetCommands}, {L"MenuPreviewShowTarget", enabling.targetCommands},
      {L"MenuPreviewExcludeFile", enabling.filterCommands},   {L"MenuPreviewExcludeFolder", enabling.filterCommands},
      {L"MenuPreviewExcludeTree", enabling.filterCommands},
  };
  // Each name listed here matches an item defined in MenuItems.
  for (const auto& [name, enabled] : states) menu.Find(name)->enabled = enabled;
  return enabling;
}

void PreviewPanel::ShowContextMenu(POINT screenPoint) {
  PrepareMenu();
  menu.ShowAt(Handle(), screenPoint);
}

LRESULT PreviewPanel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CONTEXTMENU) {
    const auto from = reinterpret_cast<HWND>(wParam);
    // Context menus that come from other windows go to the base handler.
    if (std::none_of(views_.begin(), views_.end(), [from](VirtualListView* v) { return v->Handle() == from; })) {
      return ChildForm::OnMessage(message, wParam, lParam);
    }
    // Coordinates are signed 16-bit values and can be negative on multi-monitor layouts, so the
    // casts to short keep the sign.
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (at.x == -1 && at.y == -1) {
      // From the keyboard: below the top left corner of the list.
      at = {0, 0};
      ClientToScreen(from, &at);
    }
    ShowContextMenu(at);
    // Returning 0 marks the message as handled, so it is not passed on.
    return 0;
  }
  return ChildForm::OnMessage(message, wParam, lParam);
}

}  // namespace mv
