#pragma once
// What one run is to leave alone beside what its decisions say: files the
// job's filters leave out and folders they give no entry, files its hidden,
// archive-bit and age rules leave out, a folder whose listing fails in this
// run (on either side), and whatever a deletion would reach behind a link.

#include <optional>
#include <set>
#include <string>

#include "tests/support/sync_filter_cases.h"
#include "tests/support/sync_scenario.h"

namespace mv::test {

// A folder the run cannot list.
struct UnlistedFolder {
  Side side = Side::One;
  std::wstring path;  // relative; empty: the job folder itself
};

class RunBounds {
 public:
  enum class Reason { None, Filters, Rules, Unlisted };

  // Leaves nothing alone: a job without filters, rules or links.
  RunBounds();
  // The bounds of a run of `shape` over the folders `before` (as the run
  // found them), with `unlisted` failing to be listed.
  RunBounds(const JobShape& shape, const PairSnapshot& before, std::optional<UnlistedFolder> unlisted);

  // Why the run must leave the file as it is on both sides (None: it need not).
  Reason WhyLeftAlone(const std::wstring& file) const;
  bool LeavesAlone(const std::wstring& file) const { return WhyLeftAlone(file) != Reason::None; }

  // The folder is the unlisted one or lies in it: it stays as it is on both sides.
  bool InUnlisted(const std::wstring& folder) const;
  // The filters give the folder an entry (see FilterCase::managesFolder).
  bool Manages(const std::wstring& folder) const { return filters_->managesFolder(folder); }
  // The folder phase makes the folder, missing in the target, from its
  // source folder with the attributes `sourceAttributes`.
  bool MakesFolder(const std::wstring& folder, std::uint32_t sourceAttributes) const;
  // The folder deletion phase may remove the folder, surplus on `side` with
  // the attributes `attributes`, once it is empty.
  bool MayRemoveFolder(Side side, const std::wstring& folder, std::uint32_t attributes) const;
  // Deleting `path` on `side` would act behind a link, so it must not happen.
  bool BehindLink(Side side, const std::wstring& path) const;

  const std::optional<UnlistedFolder>& Unlisted() const { return unlisted_; }

 private:
  const FilterCase* filters_;
  bool ignoreHidden_ = false;
  bool archiveBit_ = false;
  std::set<std::wstring, PathLess> leftOutByRules_;
  std::set<std::wstring, PathLess> links_[2];
  std::optional<UnlistedFolder> unlisted_;
};

}  // namespace mv::test
