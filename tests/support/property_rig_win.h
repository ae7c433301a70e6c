#pragma once
// One job over two test folders, run through the whole run driver, for the
// data-safety property tests: the job is written from a JobShape, the
// conflict questions are answered by a seeded choice, and a run can be
// cancelled after a number of message rounds, have a folder's listing fail,
// or show its preview to a script.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/jobs/job_name.h"
#include "app/run/preview_lists.h"
#include "common/language.h"
#include "common/program_options.h"
#include "common/registry_win.h"
#include "common/run_control.h"
#include "tests/support/folder_pair_win.h"
#include "tests/support/run_bounds.h"
#include "tests/support/sync_properties.h"

namespace mv::test {

struct RunResult {
  std::vector<AskedQuestion> questions;
  int messageRounds = 0;
  bool cancelled = false;
  bool previewShown = false;
};

enum class Remembering { Allowed, Never };

struct RunScript {
  std::uint64_t seed = 0;  // with the round, chooses the answers to questions
  int round = 0;
  std::optional<int> cancelAfterRounds;
  Remembering remembering = Remembering::Allowed;
  std::optional<UnlistedFolder> unlisted;
  std::uint32_t listingError = 5;  // the system error the unlisted folder's listing fails with
  // When set, the preview is forced on and this is called in its wait with
  // the lists, sorted as the preview panel sorts them; it returns the answer.
  std::function<PreviewAnswer(PreviewLists&)> preview;
};

class PropertyRig {
 public:
  // The runs copy `copyWorkers` files at once (the program option CopyWorkers).
  explicit PropertyRig(int copyWorkers);

  const std::wstring& Folder(Side side) const { return side == Side::One ? folder1_ : folder2_; }
  std::wstring StateFile() const;
  PairSnapshot Read() const { return ReadPair(folder1_, folder2_); }
  // Puts both job folders back as the snapshot shows them, links and what
  // lies behind them included.
  void Restore(const PairSnapshot& pair);

  // Empty folders, no state file, the job written afresh.
  void Start(const JobShape& shape);
  // Makes the link kLinkName in the job folder `side` to a folder outside
  // the job that holds LinkedFiles(). False when the platform cannot.
  bool AddLink(Side side);
  // Saving the job deletes its remembered answers (the folders stay, so the
  // state file stays too).
  void SaveJobAgain();

  RunResult Run(const RunScript& script);

 private:
  // The question names the file by its full paths; the kinds about a file on
  // one side only may leave the other path empty.
  std::wstring RelativePath(const std::wstring& path1, const std::wstring& path2) const;
  double ClockDate() const;

  std::wstring folder1_, folder2_, appData_, outside_;
  FolderLinks links1_, links2_;
  JobName job_;
  Win32Registry registry_;
  LangStrings strings_;
  TProgramOptions options_;
  int copyWorkers_;
  JobShape shape_;
};

}  // namespace mv::test
