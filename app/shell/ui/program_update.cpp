/*
 * Checks a server for a newer program version, then downloads and starts its setup. Two
 * UpdateTransfer workers, one for the version information and one for the setup file, post their
 * events to the main window. A handler installed by Create passes these events on to
 * OnInformation, OnDownloadProgress and OnDownloadFinished. state_ goes from Idle to Requesting
 * when the panel asks, to Shown once an answer or an error is shown, and to Downloading during a
 * download; Cancel returns it to Idle. Create must succeed before the other methods run, because
 * they use its workers and panel.
 */
#include "app/shell/ui/program_update.h"

#include <wininet.h>

#include <optional>
#include <vector>

#include "app/fs/digest_win.h"
#include "app/shell/ui/main_program_win.h"
#include "app/shell/update_news.h"
#include "app/shell/update_server.h"
#include "common/file_exists_win.h"
#include "common/handles_win.h"
#include "common/reg_values.h"

namespace mv {
namespace {

// Message ids for the two workers' posts. Offsets from WM_APP stay out of the range of the
// system's own messages.
constexpr UINT kInformationMessage = WM_APP + 62;
constexpr UINT kDownloadMessage = WM_APP + 63;
constexpr wchar_t kLastUpdateCheck[] = L"LastUpdateCheck";
constexpr wchar_t kProgramTitle[] = L"Mirrovantica";
// How long the tray balloon is shown, in milliseconds: one minute.
constexpr DWORD kBalloonMs = 60000;

// The SHA-256 digest of a file in lower-case hexadecimal; empty when it cannot be read.
std::wstring FileSha256(const std::wstring& path) {
  const UniqueHandle<FileHandleTraits> file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  HashContext digest;
  // A file that cannot be opened, or a failed hash start, gives the empty text.
  if (!file || HashInit(&digest, kHashSha256) != kHashOk) return {};
  std::vector<std::uint8_t> block(64 * 1024);
  DWORD read = 0;
  // Reads 64 KiB blocks until ReadFile fails or reports zero bytes at the end of the file.
  while (ReadFile(file.Get(), block.data(), static_cast<DWORD>(block.size()), &read, nullptr) && read > 0)
    HashUpdate(&digest, block.data(), read);
  std::wstring text;
  return HashFinal(&digest, text) == kHashOk ? text : std::wstring();
}

std::optional<std::uint64_t> FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  // The size is joined from its two 32-bit halves: high 1 and low 5 give 4294967301 bytes.
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool IsOnline() {
  DWORD flags = 0;
  // Any connection the system reports counts as online; the kind of connection returned in flags
  // is not looked at.
  return InternetGetConnectedState(&flags, 0) != FALSE;
}

// The answer is read as UTF-8 text.
std::wstring AnswerText(const std::string& body) {
  // MultiByteToWideChar fails on a zero input length, so an empty body is answered here.
  if (body.empty()) return {};
  // The first call only measures the UTF-16 length; the second fills a string of exactly that
  // size.
  const int length = MultiByteToWideChar(CP_UTF8, 0, body.data(), static_cast<int>(body.size()), nullptr, 0);
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, body.data(), static_cast<int>(body.size()), text.data(), length);
  return text;
}

}  // namespace

void MessageBoxUpdatePrompts::RetryCancel(const std::wstring& text) {
  MessageBoxW(owner_, text.c_str(), kProgramTitle, MB_RETRYCANCEL | MB_ICONWARNING);
}

void MessageBoxUpdatePrompts::Warning(const std::wstring& text) {
  // MB_SYSTEMMODAL keeps the warning above all other windows.
  MessageBoxW(owner_, text.c_str(), kProgramTitle, MB_OK | MB_ICONWARNING | MB_SYSTEMMODAL);
}

bool MessageBoxUpdatePrompts::AskYesNo(const std::wstring& text, const std::wstring& title) {
  return MessageBoxW(owner_, text.c_str(), title.c_str(), MB_YESNO | MB_ICONWARNING) == IDYES;
}

ProgramUpdate::ProgramUpdate(MainProgram& program, ProgramUpdateServices services)
    : program_(program), s_(std::move(services)) {
  // Both versions start as this program's version until an answer replaces NetVersion.
  info_.ThisVersion = s_.thisVersion;
  info_.NetVersion = s_.thisVersion;
}

ProgramUpdate::~ProgramUpdate() {
  // The workers end before the panel and the window they post to.
  information_.reset();
  download_.reset();
  // Detached only while the window still has a handle, so the page stops pointing at panel_.
  if (program_.Window().Handle()) program_.Window().AttachPageContent(PageId::Update, nullptr);
}

bool ProgramUpdate::Create() {
  MainWindow& window = program_.Window();
  // A panel that cannot be created attaches nothing and makes no workers, and the caller gets
  // false.
  if (!panel_.Create(window.PageHost(PageId::Update))) return false;
  window.AttachPageContent(PageId::Update, &panel_);
  panel_.Show();
  program_.Language().AddWindow(panel_);
  panel_.onDownload = [this] { Download(); };
  panel_.onCancel = [this] { Cancel(); };
  // Each worker posts under its own message id, which the handler below uses to tell them apart.
  information_ = std::make_unique<UpdateTransfer>(window.Handle(), kInformationMessage);
  download_ = std::make_unique<UpdateTransfer>(window.Handle(), kDownloadMessage);
  // The handler stays with the window, which may outlive this object.
  window.AddMessageHandler([this, alive = std::weak_ptr<bool>(alive_)](UINT message, WPARAM wParam,
                                                                       LPARAM lParam) -> std::optional<LRESULT> {
    // The weak pointer expires once alive_ is released with this object; posts that arrive later
    // pass by untouched.
    if (alive.expired()) return std::nullopt;
    if (message == kInformationMessage) {
      // Only a Finished event for which IsCurrent(lParam) holds is acted on. Every other
      // information post is still consumed.
      if (static_cast<TransferEvent>(wParam) == TransferEvent::Finished && information_->IsCurrent(lParam))
        OnInformation();
      return 0;
    }
    if (message != kDownloadMessage) return std::nullopt;
    // Posts for which IsCurrent is false are consumed without effect; progress and the end are
    // told apart by wParam.
    if (!download_->IsCurrent(lParam)) return 0;
    if (static_cast<TransferEvent>(wParam) == TransferEvent::Progress) OnDownloadProgress();
    if (static_cast<TransferEvent>(wParam) == TransferEvent::Finished) OnDownloadFinished();
    return 0;
  });
  // Showing the update panel starts a request whose errors are reported on the panel.
  program_.SetUpdatePanelShown([this] { RequestInformation(true); });
  // After a language switch, an open update panel is cancelled. This resets its texts in the new
  // language and returns to the job list.
  program_.Language().AddAfterSwitch([this] {
    if (program_.Window().CurrentPage() == PageId::Update) Cancel();
  });
  ResetTexts();
  return true;
}

void ProgramUpdate::ShowUpdatePanel() {
  // Does nothing during a synchronisation run.
  if (program_.State().IsSynchronisation) return;
  program_.Window().ShowPage(PageId::Update);
}

void ProgramUpdate::OnTimerTick() {
  // An automatic check waits while the panel is busy or an information request still runs.
  if (state_ != UpdateState::Idle || information_->Running()) return;
  // updateCheck_ is set only after a successful answer in OnInformation, so failed checks leave
  // the last check time as it was.
  if (!AutomaticCheckDue(program_.Options().NotifyUpdates, IsOnline() ? Online::Yes : Online::No, updateCheck_,
                         s_.clock.Now()))
    return;
  RequestInformation(false);
}

void ProgramUpdate::RequestInformation(bool fromPanel) {
  // A panel request reports errors and an automatic one stays silent. Only a panel request stops
  // the job timer and moves to Requesting; an automatic one leaves state_ at Idle.
  requestFromPanel_ = fromPanel;
  ignoreErrors_ = !fromPanel;
  if (fromPanel) {
    program_.SetJobTimerEnabled(false);
    panel_.thisVersion.SetText(info_.ThisVersion);
    state_ = UpdateState::Requesting;
  }
  information_->StartToMemory(Request(kUpdateInfoPath, kUpdateInfoReferer));
}

HttpsRequest ProgramUpdate::Request(const wchar_t* path, const wchar_t* referer) const {
  // The server is read from the registry at every request, so a changed setting applies to the
  // next one.
  const UpdateServer server = ReadUpdateServer(s_.registry);
  return HttpsRequest{server.host, server.port, path, referer};
}

void ProgramUpdate::OnInformation() {
  // Join waits for the worker before its outcome and body are read.
  information_->Join();
  // Taken before anything else: a Cancel in the meantime has set state_ to Idle and ignoreErrors_
  // to true, so no error appears on the panel.
  const bool shownOnPanel = requestFromPanel_ && state_ == UpdateState::Requesting;
  if (information_->Outcome() != FetchOutcome::Done) {
    if (shownOnPanel && !ignoreErrors_) ShowInformationError();
    return;
  }
  // The check time is stored in the program key only when the information arrived.
  updateCheck_ = s_.clock.Now();
  RegValues(s_.registry, kProgramKey).SetDate(kLastUpdateCheck, updateCheck_);
  ReadUpdateAnswer(AnswerText(information_->Body()), info_);
  // An automatic answer always goes on to ShowAnswer, so a newer version reaches the balloon and
  // the update label even without the panel open.
  if (requestFromPanel_ && state_ != UpdateState::Requesting) return;  // cancelled meanwhile
  ShowAnswer();
}

void ProgramUpdate::ShowAnswer() {
  const LangStrings& strings = program_.Strings();
  const VersionVerdict verdict = CompareVersions(info_.ThisVersion, info_.NetVersion);
  // Unreadable versions are shown as an error only for a panel request; an automatic check then
  // shows nothing.
  if (verdict == VersionVerdict::Unreadable) {
    if (requestFromPanel_) ShowInformationError();
    return;
  }
  // An automatic check leaves state_ at Idle, so later timer ticks can check again.
  if (requestFromPanel_) state_ = UpdateState::Shown;
  panel_.netVersion.SetText(info_.NetVersion);
  panel_.status1.SetText(strings.Str(Msg::VersionInfoReceived));
  if (verdict == VersionVerdict::NotNewer) {
    panel_.status2.SetText(strings.Str(Msg::LatestVersionInUse));
    panel_.news.SetText(L"");
    return;
  }
  panel_.status2.SetText(strings.Str(Msg::NewVersionAvailableSize) + info_.NetVersionSize +
                         strings.Str(Msg::NewVersionSizeEnd));
  panel_.download.SetVisible(true);
  MainWindow& window = program_.Window();
  // No balloon while the tray shows its paused images.
  if (window.Tray().Images() != TrayIconSet::Paused)
    window.Tray().ShowBalloon(strings.Str(Msg::UpdateAvailable),
                              strings.Str(Msg::VersionTextStart) + info_.NetVersion +
                                  strings.Str(Msg::VersionAvailableClickHere),
                              kBalloonMs);
  window.ShowUpdateLabel();
  // The news follow the language button: the exact text "DE" picks the German news, anything else
  // the English ones.
  panel_.news.SetText(NewsPlainText(window.buttonLanguage.Text() == L"DE" ? info_.UpdNewsDE : info_.UpdNewsEN));
}

void ProgramUpdate::ShowInformationError() {
  state_ = UpdateState::Shown;
  panel_.status1.SetText(program_.Strings().Str(Msg::VersionInfoNotRetrieved));
  panel_.status2.SetText(program_.Strings().Str(Msg::CheckInternetConnection));
}

void ProgramUpdate::Download() {
  if (state_ == UpdateState::Downloading) return;
  const TProgramOptions& options = program_.Options();
  // A size that cannot be read gives the progress bar a maximum of 0.
  const std::optional<std::uint64_t> sizeBytes = SetupSizeBytes(info_.NetVersionSize);
  panel_.progress.SetMaximum(static_cast<int>(sizeBytes.value_or(0)));
  panel_.progress.SetPosition(0);
  panel_.progress.SetVisible(true);
  // The target folder is created first; a folder that already exists is left as it is.
  CreateDirectoryW(UpdateTargetFolder(options.SaveUpdates, options.UpdatesDir, s_.appDataDir).c_str(), nullptr);
  target_ = UpdateTargetPath(options.SaveUpdates, options.UpdatesDir, s_.appDataDir, info_.NetVersion);
  // A leftover file of the same name is deleted first. If it cannot be deleted, the user is told
  // and no download starts.
  if (FileExists(target_) && !DeleteFileW(target_.c_str())) {
    s_.prompts.RetryCancel(program_.Strings().Str(Msg::SetupFileNotDeleted) + L"\r\n\r\n" + target_);
    return;
  }
  // A started download reports its errors even when an earlier automatic check or Cancel set
  // ignoreErrors_.
  ignoreErrors_ = false;
  if (!download_->StartToFile(Request(kSetupFilePath, kSetupFileReferer), target_)) {
    s_.prompts.Warning(program_.Strings().Str(Msg::DownloadFailed));
    return;
  }
  // Downloading is set only after a successful start. The check at the top uses it to refuse a
  // second start.
  state_ = UpdateState::Downloading;
}

void ProgramUpdate::OnDownloadProgress() {
  const std::uint64_t bytes = download_->TakeProgress();
  // The position counts bytes, as the maximum does. The text shows whole kilobytes: 150000 bytes
  // give 146.
  panel_.progress.SetPosition(static_cast<int>(bytes));
  panel_.received.SetText(std::to_wstring(bytes / 1024) + program_.Strings().Str(Msg::KilobytesReceived));
}

void ProgramUpdate::OnDownloadFinished() {
  download_->Join();
  // The worker is always joined; an event that arrives after Cancel finds state_ at Idle and stops
  // here.
  if (state_ != UpdateState::Downloading) return;
  state_ = UpdateState::Shown;
  const FetchOutcome outcome = download_->Outcome();
  if (outcome == FetchOutcome::Cancelled || ignoreErrors_) return;
  const std::optional<std::uint64_t> size = FileSize(target_);
  // A failed transfer that still left a file goes on to the check below. Only a failure with no
  // readable file is reported here, and a success without a readable size is judged with size 0.
  if (outcome == FetchOutcome::Failed && !size) {
    s_.prompts.Warning(program_.Strings().Str(Msg::DownloadFailed));
    return;
  }
  FinishDownload(size.value_or(0));
}

void ProgramUpdate::FinishDownload(std::uint64_t sizeBytes) {
  const LangStrings& strings = program_.Strings();
  // The setup is judged by its size and its SHA-256 against the values from the answer. Any
  // verdict but Install deletes the file and warns.
  const SetupVerdict verdict = JudgeSetupFile(sizeBytes, info_.SetupSha256, FileSha256(target_));
  if (verdict != SetupVerdict::Install) {
    // Neither an error page nor an unverified program is kept where it could be started later.
    DeleteFileW(target_.c_str());
    s_.prompts.Warning(strings.Str(Msg::DownloadFailed));
    return;
  }
  const std::wstring question = strings.Str(Msg::DownloadFinished) + L"\r" + strings.Str(Msg::NewVersionCanBeInstalled) +
                                L"\r\r" + strings.Str(Msg::SetupFileSavedAs) + L"\r" + target_ + L"\r\r" +
                                strings.Str(Msg::ClosesForInstallation) + L"\r" +
                                strings.Str(Msg::StartInstallationNow);
  if (!s_.prompts.AskYesNo(question, strings.Str(Msg::InstallUpdate))) return;
  // Starts the downloaded setup through the shell with its arguments, then ends the program, as
  // the question announced.
  s_.shell.Open(target_, L"/SP- /silent /noicons");
  program_.EndProgram();
}

void ProgramUpdate::Cancel() {
  // Set first, so late results from the workers stay quiet; then both workers are cancelled and
  // the panel goes back to its starting texts.
  ignoreErrors_ = true;
  information_->Cancel();
  download_->Cancel();
  state_ = UpdateState::Idle;
  ResetTexts();
  program_.Window().ShowPage(PageId::JobList);
}

void ProgramUpdate::ResetTexts() {
  const LangStrings& strings = program_.Strings();
  panel_.status1.SetText(strings.Str(Msg::LookingForNewVersion));
  panel_.status2.SetText(strings.Str(Msg::PleaseWaitAMoment));
  panel_.news.SetText(L"");
  panel_.download.SetVisible(false);
  panel_.progress.SetVisible(false);
  panel_.received.SetText(L"0" + strings.Str(Msg::KilobytesReceived));
}

}  // namespace mv
