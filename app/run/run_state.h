#pragma once
// The state of the run in progress, owned by the main program and passed by
// reference to the run, the file-system layer and the windows.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace mv {

// The preview's answer: still waiting, carry out the checked entries, cancel.
enum class PreviewAnswer { Waiting = 0, Execute = 1, Cancel = 2 };

// What the computer does after the last run of a batch (the power-action
// panels of the progress panel select it).
enum class PowerAction { None, Standby, ShutDown, Restart };

struct RunState {
  bool IsSynchronisation = false;
  bool CancelSynchronisation = false;
  bool PauseSynchronisation = false;
  bool ActionsCancelled = false;
  bool WarningsEx = false;
  bool IsShutdown = false;
  PreviewAnswer PreviewClicked = PreviewAnswer::Waiting;
  PowerAction SelectedPowerAction = PowerAction::None;
  std::wstring CurrentJob;
  int SyncsInQueue = 0;

  // Throttled message pump: the tick of the last message processing.
  std::uint64_t LastTick = 0;

  // Transfer-rate bookkeeping of the copy loop.
  std::uint64_t TransferredTime = 0;   // milliseconds spent reading and writing
  std::uint64_t TransferredStart = 0;  // tick at the start of the current chunk
  std::int64_t TransferredKB = 0;

  // Digests of the file just copied (source) and of its copy (destination),
  // compared by the verification; the copy clears both when it starts.
  std::wstring SyncFile1Hash;
  std::wstring SyncFile2Hash;

  // The run's report list and summary list.
  // Report entries go in at the front, latest first: a deque keeps that cheap.
  std::deque<std::wstring> ErrorFiles;
  std::vector<std::wstring> MailReport;

  // A warning goes into both lists and marks the run as having warnings.
  void RecordWarning(const std::wstring& line) {
    ErrorFiles.push_back(line);
    MailReport.push_back(line);
    WarningsEx = true;
  }
};

}  // namespace mv
