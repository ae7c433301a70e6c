#pragma once
// The order rules of a job's action list as the wizard edits it: every
// before-action stands above every after-action, and each group keeps the
// order the user gave it.

#include <cstddef>
#include <optional>
#include <vector>

#include "app/jobs/job_definition.h"

namespace mv {

// Puts the list into before-group-then-after-group order, keeping the order
// within each group (a list read from an older job may be mixed).
void GroupActionsByTime(std::vector<JobAction>& actions);

// Adds an action to a grouped list: a before-action at the position of the
// first after-action (at the end when there is none), an after-action at the
// end. Returns its index.
std::size_t InsertAction(std::vector<JobAction>& actions, JobAction action);

enum class MoveDirection { Up, Down };

// Whether the action at `index` can move by one row within its own group.
bool CanMoveAction(const std::vector<JobAction>& actions, std::size_t index, MoveDirection direction);

// Moves the action at `index` by one row within its own group. Returns its new
// index; nothing (and the list unchanged) when it already stands at its
// group's edge or the index is outside the list.
std::optional<std::size_t> MoveAction(std::vector<JobAction>& actions, std::size_t index, MoveDirection direction);

}  // namespace mv
