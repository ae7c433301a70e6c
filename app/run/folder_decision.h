#pragma once
// What a run does with one folder: the folder phase (create a folder that is
// missing on the target side) and the folder deletion phase (remove a surplus
// folder). The facts come through a probe, read only when a rule needs them.

#include <cstdint>
#include <string>
#include <vector>

#include "app/run/decision.h"

namespace mv {

enum class FolderSide { One, Two };

// The facts of one folder entry on either side. The run answers from the
// two-sided scan's entry where it has one, else from the file system.
class FolderProbe {
 public:
  virtual ~FolderProbe() = default;
  virtual bool Exists(FolderSide side) = 0;
  // The attribute word, read as the "FollowLinks" option says; all bits set
  // when the folder does not exist.
  virtual std::uint32_t Attributes(FolderSide side) = 0;
  // The creation time as a local OLE date; -1.0 when it cannot be read.
  virtual double CreationDate(FolderSide side) = 0;
  // Whether the job's filters leave the folder on that side out.
  virtual bool Filtered(FolderSide side) = 0;
};

struct FolderRules {
  SyncDirection direction = SyncDirection::OneToTwo;
  bool archiveBitFilter = false;  // "ArchivBit"
  bool ignoreHidden = false;      // "IgnoreHidden"
  bool deleteOthers = false;      // "DelOthers"; off for a two-way run without state file
  double stateDate = -1.0;        // last-write time of the state file; -1.0 without one
};

enum class FolderPassResult {
  Nothing,
  CreateInTarget,
  // Missing on the target side because it was deleted there since the last
  // two-way run; the folder deletion phase deals with it.
  LeftForDeletion,
};

// One pass of the folder phase for the folder on side `source`: whether its
// counterpart on the other side is to be created.
FolderPassResult DecideFolderPass(FolderProbe& probe, FolderSide source, const FolderRules& rules);

enum class SurplusFolder { Keep, RemoveInOne, RemoveInTwo };

// The folder deletion phase (run only with "DelOthers" on): whether the
// folder is surplus on one side. Two-way: it exists on one side only and was
// created before the state date. One-way: it exists in the target only. A
// hidden surplus folder is kept when hidden items are left out.
SurplusFolder DecideSurplusFolder(FolderProbe& probe, const FolderRules& rules);

// The preview lists a two-way surplus folder only when no text of its new list
// contains the path of the folder's counterpart on the other side.
bool CounterpartPlannedAsNew(const std::vector<std::wstring>& newListTexts, const std::wstring& counterpartPath);

}  // namespace mv
