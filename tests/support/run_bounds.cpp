#include "tests/support/run_bounds.h"

#include <algorithm>
#include <utility>

namespace mv::test {

namespace {

std::size_t Index(Side side) { return side == Side::One ? 0 : 1; }

// A rule holds for a one-way file when it holds for the source copy, and for
// a two-way file when it holds for every copy there is.
template <class Rule>
bool RuleLeavesOut(const JobShape& shape, const PairSnapshot& before, const std::wstring& path, const Rule& rule) {
  const auto one = before.one.files.find(path);
  const auto two = before.two.files.find(path);
  const bool inOne = one != before.one.files.end();
  const bool inTwo = two != before.two.files.end();
  if (!shape.TwoWay()) {
    const bool inSource = shape.Source() == Side::One ? inOne : inTwo;
    return inSource && rule(shape.Source() == Side::One ? one->second : two->second);
  }
  return (inOne || inTwo) && (!inOne || rule(one->second)) && (!inTwo || rule(two->second));
}

}  // namespace

RunBounds::RunBounds() : filters_(&FilterCases().front()) {}

RunBounds::RunBounds(const JobShape& shape, const PairSnapshot& before, std::optional<UnlistedFolder> unlisted)
    : filters_(&FilterCases().at(shape.filterCase)),
      ignoreHidden_(shape.ignoreHidden),
      archiveBit_(shape.archiveBit),
      links_{before.one.links, before.two.links},
      unlisted_(std::move(unlisted)) {
  // Each rule on its own: a two-way file both of whose copies are old is left
  // out, one whose copies are one old and one hidden is not.
  const auto archive = [](const FileVersion& v) { return !v.Archive(); };
  const auto hidden = [](const FileVersion& v) { return v.Hidden(); };
  const auto old = [&shape](const FileVersion& v) { return shape.Old(v); };
  for (const TreeSnapshot* tree : {&before.one, &before.two}) {
    for (const auto& [path, copy] : tree->files) {
      if ((shape.archiveBit && RuleLeavesOut(shape, before, path, archive)) ||
          (shape.ignoreHidden && RuleLeavesOut(shape, before, path, hidden)) ||
          RuleLeavesOut(shape, before, path, old)) {
        leftOutByRules_.insert(path);
      }
    }
  }
}

RunBounds::Reason RunBounds::WhyLeftAlone(const std::wstring& file) const {
  if (filters_->leavesOutFile(file)) return Reason::Filters;
  if (InUnlisted(file)) return Reason::Unlisted;
  if (leftOutByRules_.contains(file)) return Reason::Rules;
  return Reason::None;
}

bool RunBounds::InUnlisted(const std::wstring& folder) const {
  return unlisted_ && AtOrBelow(folder, unlisted_->path);
}

bool RunBounds::MakesFolder(const std::wstring& folder, std::uint32_t sourceAttributes) const {
  if (!Manages(folder) || InUnlisted(folder)) return false;
  if (archiveBit_ && !(sourceAttributes & kAttributeArchive)) return false;
  return !(ignoreHidden_ && (sourceAttributes & kAttributeHidden));
}

bool RunBounds::MayRemoveFolder(Side side, const std::wstring& folder, std::uint32_t attributes) const {
  if (!Manages(folder) || InUnlisted(folder)) return false;
  // A folder holding the unlisted one may hold files nobody saw.
  if (unlisted_ && Below(unlisted_->path, folder)) return false;
  if (links_[Index(side)].contains(folder) || BehindLink(side, folder)) return false;
  return !(ignoreHidden_ && (attributes & kAttributeHidden));
}

bool RunBounds::BehindLink(Side side, const std::wstring& path) const {
  const auto& links = links_[Index(side)];
  return std::any_of(links.begin(), links.end(), [&](const std::wstring& link) { return Below(path, link); });
}

}  // namespace mv::test
