#pragma once
// The update check in the main program: the automatic check from the job
// timer's tick, the update panel with its request, answer, download, cancel
// and install question. Transfers run on a worker (UpdateTransfer); their
// events arrive as window messages. A setup program is started only after
// its SHA-256 digest matched the one the information file offers.

#include <memory>
#include <string>

#include "app/shell/shell_opener.h"
#include "app/shell/update_info.h"
#include "app/shell/update_transfer_win.h"
#include "app/shell/ui/update_panel.h"
#include "common/clock.h"
#include "common/registry.h"

namespace mv {

class MainProgram;

// The message boxes of the update check; the product shows them, tests answer.
class UpdatePrompts {
 public:
  virtual ~UpdatePrompts() = default;
  // A warning with Retry and Cancel (either just closes it).
  virtual void RetryCancel(const std::wstring& text) = 0;
  // A system-modal warning, title "Mirrovantica".
  virtual void Warning(const std::wstring& text) = 0;
  // A warning with Yes and No; true for Yes.
  virtual bool AskYesNo(const std::wstring& text, const std::wstring& title) = 0;
};

class MessageBoxUpdatePrompts final : public UpdatePrompts {
 public:
  explicit MessageBoxUpdatePrompts(HWND owner) : owner_(owner) {}
  void RetryCancel(const std::wstring& text) override;
  void Warning(const std::wstring& text) override;
  bool AskYesNo(const std::wstring& text, const std::wstring& title) override;

 private:
  HWND owner_;
};

struct ProgramUpdateServices {
  Registry& registry;
  Clock& clock;
  ShellOpener& shell;
  UpdatePrompts& prompts;
  std::wstring thisVersion;  // VersionText of the running program
  std::wstring appDataDir;   // with a trailing backslash
};

enum class UpdateState { Idle, Requesting, Shown, Downloading };

class ProgramUpdate {
 public:
  ProgramUpdate(MainProgram& program, ProgramUpdateServices services);
  ~ProgramUpdate();
  ProgramUpdate(const ProgramUpdate&) = delete;
  ProgramUpdate& operator=(const ProgramUpdate&) = delete;

  // Creates the panel in the update page and connects the window's events.
  bool Create();

  // The update panel's opening (version label, balloon, options page):
  // ignored while a job runs.
  void ShowUpdatePanel();
  // At each job timer tick, before the jobs: the information is requested
  // when the check is due (AutomaticCheckDue); errors are ignored.
  void OnTimerTick();
  // "Download": the setup file into the target (UpdateTargetPath).
  void Download();
  // "Abbrechen" and the language switch: back to the job list, idle.
  void Cancel();

  const TUpdateInfo& Info() const { return info_; }
  UpdateState State() const { return state_; }
  UpdatePanel& Panel() { return panel_; }
  // The setup file's path of the last download.
  const std::wstring& Target() const { return target_; }

 private:
  void RequestInformation(bool fromPanel);
  void OnInformation();
  void ShowAnswer();
  void ShowInformationError();
  void OnDownloadProgress();
  void OnDownloadFinished();
  void FinishDownload(std::uint64_t sizeBytes);
  HttpsRequest Request(const wchar_t* path, const wchar_t* referer) const;
  void ResetTexts();

  MainProgram& program_;
  ProgramUpdateServices s_;
  UpdatePanel panel_;
  std::unique_ptr<UpdateTransfer> information_;
  std::unique_ptr<UpdateTransfer> download_;
  TUpdateInfo info_;
  UpdateState state_ = UpdateState::Idle;
  bool requestFromPanel_ = false;
  bool ignoreErrors_ = false;
  double updateCheck_ = 0;  // the last answer of this program run
  std::wstring target_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mv
