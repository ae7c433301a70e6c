/*
 * Keeps a job's action list in before-group-then-after-group order: GroupActionsByTime sorts a
 * mixed list once, InsertAction and MoveAction then keep that grouping, and MoveAction relies on
 * CanMoveAction as its test.
 */
#include "app/jobs/action_list.h"

#include <algorithm>
#include <utility>

namespace mv {

void GroupActionsByTime(std::vector<JobAction>& actions) {
  std::stable_partition(actions.begin(), actions.end(),
                        [](const JobAction& a) { return a.time == ActionTime::Before; });
}

std::size_t InsertAction(std::vector<JobAction>& actions, JobAction action) {
  auto at = actions.end();
  if (action.time == ActionTime::Before) {
    // Stops at the first action that is not a before-action, so the new one lands after the last
    // before-action; in B,B,A it is inserted at index 2.
    at = std::find_if(actions.begin(), actions.end(), [](const JobAction& a) { return a.time != ActionTime::Before; });
  }
  const auto index = static_cast<std::size_t>(at - actions.begin());
  actions.insert(at, std::move(action));
  return index;
}

bool CanMoveAction(const std::vector<JobAction>& actions, std::size_t index, MoveDirection direction) {
  if (index >= actions.size()) return false;
  const bool up = direction == MoveDirection::Up;
  if (up ? index == 0 : index + 1 == actions.size()) return false;
  // A move never crosses the group border: in B,A, moving index 1 up compares Before with After
  // and is refused.
  return actions[up ? index - 1 : index + 1].time == actions[index].time;
}

std::optional<std::size_t> MoveAction(std::vector<JobAction>& actions, std::size_t index, MoveDirection direction) {
  if (!CanMoveAction(actions, index, direction)) return std::nullopt;
  const std::size_t target = direction == MoveDirection::Up ? index - 1 : index + 1;
  std::swap(actions[index], actions[target]);
  return target;
}

}  // namespace mv
