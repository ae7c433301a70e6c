/*
 * Builds the main window's job list page: command tiles, the grouped job list, a hover line and an
 * info panel, all sharing one JobListModel. JobListCommands reads and changes that model. It calls
 * back into the page to repaint the list, show job information and ask its dialogs. Tile clicks,
 * list events and context-menu items all only forward to those commands. The context menu gets its
 * enabled and checked states from the commands just before each opening.
 */
#include "app/jobs/ui/job_list_page.h"

#include "app/jobs/job_hover_line.h"
#include "app/jobs/ui/job_icons.h"
#include "res/icon_ids.h"

namespace mv {

namespace {

constexpr int kTileIconDesignPx = 32;
constexpr auto kRightColumn =
    static_cast<Anchors>(static_cast<unsigned>(Anchors::TopRight) | static_cast<unsigned>(Anchors::Bottom));

// The list order of the user's locale, as the system's lists sort.
int CompareCaptionsOfLocale(const std::wstring& a, const std::wstring& b) {
  // CompareStringEx answers CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN (1, 2, 3), so
  // subtracting CSTR_EQUAL gives the usual -1, 0 or 1. For example, "abc" against "ABD" ignores
  // case and yields 1 - 2 = -1.
  return CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                         static_cast<int>(b.size()), nullptr, nullptr, 0) - CSTR_EQUAL;
}

// Designated initializers leave every other MenuItem field at its default, so only the name,
// caption and submenu need to be given.
MenuItem Item(const wchar_t* name, const wchar_t* caption, std::vector<MenuItem> children = {}) {
  return {.name = name, .caption = caption, .children = std::move(children)};
}

// A separator is an ordinary item whose caption is kMenuSeparator; it still has a name, so Find
// and the enabling walk reach it like any other item.
MenuItem Separator(const wchar_t* name) { return {.name = name, .caption = kMenuSeparator}; }

// Where the job list and the information panel begin below the header or
// without it, and where they end.
constexpr int kListTopBelowHeader = 122;
constexpr int kListTopWithoutHeader = 8;
// Both controls below the tiles get the height kListBottom minus their top. That is 678 - 122 =
// 556 below the header and 678 - 8 = 670 without it, so their bottom edge stays at 678 either way.
constexpr int kListBottom = 678;

}  // namespace

JobListPage::JobListPage(JobListPageServices services)
    : ChildForm(L"FormMain", {1024, 728}),
      tileNew(*this, {.name = L"TileNew", .design = {20, 16, 130, 90}, .text = L"Neuer Auftrag"}, FlatButtonKind::Tile),
      tileEdit(*this, {.name = L"TileEdit", .design = {160, 16, 130, 90}, .text = L"Bearbeiten"}, FlatButtonKind::Tile),
      tileDelete(*this, {.name = L"TileDelete", .design = {300, 16, 130, 90}, .text = L"L\u00F6schen"},
                 FlatButtonKind::Tile),
      tileStart(*this, {.name = L"TileStart", .design = {440, 16, 130, 90}, .text = L"Starten"}, FlatButtonKind::Tile),
      listJobs(*this, {.name = L"ListViewJobs", .design = {20, kListTopBelowHeader, 984, kListBottom - kListTopBelowHeader}, .anchors = Anchors::All}, model_),
      labelHover(*this, {.name = L"LabelHover", .design = {20, 684, 984, 28}, .anchors = Anchors::BottomLeftRight,
                         .textSource = TextSource::Program}),
      panelJobInfo(*this, {.name = L"PanelJobInfo", .design = {584, kListTopBelowHeader, 420, kListBottom - kListTopBelowHeader}, .text = L"Auftragsinformationen",
                           .anchors = kRightColumn}),
      services_(std::move(services)),
      model_(CompareCaptionsOfLocale),
      commands_(model_, {services_.registry, services_.storeHooks, services_.strings, services_.clock,
                         *this, services_.host, *this, services_.appDataDir}),
      contextMenu_({
          Item(L"MenuJobsRun", L"&Durchf\u00FChren",
               {Item(L"MenuJobsRunWithPreview", L"&Mit Vorschau"), Item(L"MenuJobsRunWithoutPreview", L"&Ohne Vorschau")}),
          Item(L"MenuJobsEdit", L"&Bearbeiten"),
          Item(L"MenuJobsCopy", L"&Kopieren"),
          Item(L"MenuJobsDelete", L"&Entfernen"),
          Separator(L"MenuJobsSeparatorGroups"),
          Item(L"MenuJobsAssignGroup", L"&Gruppe zuordnen"),
          Item(L"MenuJobsRenameGroup", L"Gruppe &umbenennen"),
          Separator(L"MenuJobsSeparatorAutomation"),
          Item(L"MenuJobsAutomation", L"&Automatisierung",
               {Item(L"MenuJobsInactive", L"I&naktiv"), Separator(L"MenuJobsSeparatorInactive"),
                Item(L"MenuJobsManual", L"&Manuell"), Item(L"MenuJobsInterval", L"&Intervall"),
                Item(L"MenuJobsTime", L"&Uhrzeit")}),
          Separator(L"MenuJobsSeparatorInfo"),
          Item(L"MenuJobsInformation", L"&Informationen"),
          Item(L"MenuJobsDesktopLink", L"Desktop-&Verkn\u00FCpfung"),
          Item(L"MenuJobsLastReport", L"&Letzer Report"),
      }) {
  // Every leaf item only forwards to commands_. The three toggles pass the matching flag of
  // menuState_, which holds the checked state the item showed when the menu opened.
  AddMenu(contextMenu_);
  contextMenu_.Find(L"MenuJobsRunWithPreview")->onClick = [this] { commands_.Start(PreviewType::Show); };
  contextMenu_.Find(L"MenuJobsRunWithoutPreview")->onClick = [this] { commands_.Start(PreviewType::Skip); };
  contextMenu_.Find(L"MenuJobsEdit")->onClick = [this] { commands_.Edit(); };
  contextMenu_.Find(L"MenuJobsCopy")->onClick = [this] { commands_.Copy(); };
  contextMenu_.Find(L"MenuJobsDelete")->onClick = [this] { commands_.Delete(); };
  contextMenu_.Find(L"MenuJobsAssignGroup")->onClick = [this] { commands_.AssignGroup(); };
  contextMenu_.Find(L"MenuJobsRenameGroup")->onClick = [this] { commands_.RenameGroup(); };
  contextMenu_.Find(L"MenuJobsInactive")->onClick = [this] { commands_.ToggleInactive(menuState_.inactive); };
  contextMenu_.Find(L"MenuJobsManual")->onClick = [this] { commands_.Manual(); };
  contextMenu_.Find(L"MenuJobsInterval")->onClick = [this] { commands_.ToggleInterval(menuState_.interval); };
  contextMenu_.Find(L"MenuJobsTime")->onClick = [this] { commands_.ToggleTime(menuState_.time); };
  contextMenu_.Find(L"MenuJobsInformation")->onClick = [this] { commands_.ShowInformation(); };
  contextMenu_.Find(L"MenuJobsDesktopLink")->onClick = [this] { commands_.CreateDesktopLinks(); };
  contextMenu_.Find(L"MenuJobsLastReport")->onClick = [this] { commands_.OpenLastReport(); };
}

// Destroying the windows in the body runs before the member controls and dialogs are destroyed, so
// no window outlives the objects it calls back into.
JobListPage::~JobListPage() { DestroyForm(); }

void JobListPage::SetHeaderHidden(bool hidden) {
  for (FlatButton* tile : {&tileNew, &tileEdit, &tileDelete, &tileStart}) tile->SetVisible(!hidden);
  const int top = hidden ? kListTopWithoutHeader : kListTopBelowHeader;
  // An initializer_list of Control* lets the list control and the panel, two different types,
  // share one loop.
  for (Control* below : std::initializer_list<Control*>{&listJobs, &panelJobInfo}) {
    const PixelRect design = below->Design();
    // Left and width stay as designed; only the top moves, and the height is recomputed so the
    // bottom edge stays put.
    below->SetDesign({design.left, top, design.width, kListBottom - top});
  }
  // The new design rectangles take effect only with this relayout.
  Relayout();
}

void JobListPage::OnCreated() {
  tileNew.onClick = [this] { commands_.New(); };
  tileEdit.onClick = [this] { commands_.Edit(); };
  tileDelete.onClick = [this] { commands_.Delete(); };
  tileStart.onClick = [this] { commands_.Start(PreviewType::AsJobSays); };
  // The entry index is ignored: Edit, like Delete below, works on whatever the commands take as
  // the current selection.
  listJobs.onDoubleClick = [this](std::size_t) { commands_.Edit(); };
  listJobs.onDeleteKey = [this] { commands_.Delete(); };
  // Any column click re-sorts the same way; the column number is not passed on.
  listJobs.onColumnClick = [this](int) { commands_.SortAgain(); };
  listJobs.onContextMenu = [this](POINT at) { ShowContextMenu(at); };
  listJobs.onHoverEntry = [this](std::optional<std::size_t> entry) { OnHoverEntry(entry); };
  LoadTileIcons();
}

void JobListPage::LoadTileIcons() {
  const int sizePx = ScaleForDpi(kTileIconDesignPx, Dpi());
  const int ids[] = {MV_ICON_JOB_ONE_WAY, MV_ICON_JOB_TWO_WAY, MV_ICON_RESULT_CANCELLED, MV_ICON_PROGRAM};
  FlatButton* tiles[] = {&tileNew, &tileEdit, &tileDelete, &tileStart};
  for (std::size_t i = 0; i < std::size(tiles); ++i) {
    // The page keeps ownership of each icon in tileIcons_, in the same order as tiles, while the
    // button only gets the raw handle.
    tileIcons_[i] = LoadProgramIcon(ids[i], sizePx);
    tiles[i]->SetIcon(tileIcons_[i].Get());
  }
}

void JobListPage::OnPageResized(int widthPx, int heightPx) { Place({0, 0, widthPx, heightPx}); }

std::vector<JobListGroupState> JobListPage::GroupStates() const {
  std::vector<JobListGroupState> states;
  // One state per group, in the model's group order, with the header text and whether it is
  // collapsed.
  for (const JobListGroup& group : model_.Groups()) states.push_back({group.header, group.collapsed});
  return states;
}

void JobListPage::SetStatusText(const std::wstring& job, const std::wstring& text) {
  // Only the first entry with that caption changes, and an unknown job name does nothing.
  if (const auto entry = model_.Find(job)) {
    model_.Entry(*entry).status = text;
    ShowList();
  }
}

void JobListPage::SetMinutesText(const std::wstring& job) {
  if (const auto entry = model_.Find(job)) commands_.RefreshStatus(*entry);
}

std::vector<std::wstring> JobListPage::JobsInListOrder() const {
  std::vector<std::wstring> jobs;
  for (const JobListEntry& entry : model_.Entries()) jobs.push_back(entry.caption);
  return jobs;
}

void JobListPage::ShowList() {
  listJobs.Refresh();
  // UpdateWindow paints any pending region of the list at once, so the new status shows without
  // waiting for the message loop.
  UpdateWindow(listJobs.Handle());
}

void JobListPage::OnHoverEntry(std::optional<std::size_t> entry) {
  // The hover line stays empty both when the pointer is over no entry and when the entry's caption
  // yields no JobName.
  const std::optional<JobName> job = entry ? JobName::FromKeyName(model_.Entries()[*entry].caption) : std::nullopt;
  if (!job) {
    labelHover.Clear();
    return;
  }
  labelHover.ShowLine(
      ComposeHoverLine(services_.registry, *job, model_.Entries()[*entry].outcome, services_.strings));
}

void JobListPage::PrepareContextMenu() {
  // The state is kept in menuState_, because the toggle handlers read it after the menu closes.
  menuState_ = commands_.MenuState();
  std::vector<MenuItem*> stack;
  for (MenuItem& item : contextMenu_.Items()) stack.push_back(&item);
  // A depth-first walk with an explicit stack gives every item at every level, submenus and
  // separators included, the same enabled flag.
  while (!stack.empty()) {
    MenuItem* item = stack.back();
    stack.pop_back();
    item->enabled = menuState_.enabled;
    for (MenuItem& child : item->children) stack.push_back(&child);
  }
  // The last-report item additionally needs a report to exist, on top of the general flag.
  contextMenu_.Find(L"MenuJobsLastReport")->enabled = menuState_.enabled && menuState_.lastReport;
  contextMenu_.Find(L"MenuJobsInactive")->checked = menuState_.inactive;
  contextMenu_.Find(L"MenuJobsManual")->checked = menuState_.manual;
  contextMenu_.Find(L"MenuJobsInterval")->checked = menuState_.interval;
  contextMenu_.Find(L"MenuJobsTime")->checked = menuState_.time;
}

void JobListPage::ShowContextMenu(POINT screenPoint) {
  // The states are computed right before showing, so they match the selection at the moment the
  // menu opens.
  PrepareContextMenu();
  contextMenu_.ShowAt(Handle(), screenPoint);
}

template <class Dialog>
Dialog& JobListPage::Prepared(std::unique_ptr<Dialog>& dialog) {
  // Each dialog is created once, on first use, and owned by the top-level window rather than the
  // child page.
  if (!dialog) {
    dialog = std::make_unique<Dialog>();
    dialog->Create(L"Mirrovantica", GetAncestor(Handle(), GA_ROOT));
  }
  // At every opening: the language may have changed since the last one.
  if (dialog->Handle() && services_.translate) services_.translate(*dialog);
  return *dialog;
}

bool JobListPage::ConfirmDelete() {
  // MB_SYSTEMMODAL and MB_SETFOREGROUND bring the question to the front. Only a Yes answer
  // confirms the deletion.
  return MessageBoxW(GetAncestor(Handle(), GA_ROOT), services_.strings.Str(Msg::ConfirmDeleteJobs).c_str(),
                     L"Mirrovantica", MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL | MB_SETFOREGROUND) == IDYES;
}

std::optional<std::wstring> JobListPage::ChooseGroup(const std::vector<std::wstring>& groups) {
  // The dialog's own Ask decides the answer; this page passes the root window as owner and the
  // group names to choose from.
  return Prepared(formGroups_).Ask(GetAncestor(Handle(), GA_ROOT), groups);
}

std::optional<std::wstring> JobListPage::AskGroupName() {
  return Prepared(formRenameGroup_).Ask(GetAncestor(Handle(), GA_ROOT));
}

std::optional<InactiveAnswer> JobListPage::AskInactive(double now) {
  return Prepared(formInactive_).Ask(GetAncestor(Handle(), GA_ROOT), now);
}

}  // namespace mv
