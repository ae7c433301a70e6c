#pragma once
// The two deletion boxes of the job editor ("delete surplus items" and "move
// to the recycle bin") follow the direction and the criterion: a two-way job
// that copies only newer files cannot delete, since it could not tell a
// deleted file from one that is new on the other side.

namespace mv {

struct DeletionBoxes {
  bool deleteEnabled = true;
  bool deleteTicked = false;
  bool recycleEnabled = false;
  bool recycleTicked = false;
  bool operator==(const DeletionBoxes&) const = default;
};

// The boxes after the rule: both unticked and disabled for a two-way job
// with newer files only; otherwise the deletion box enabled and the recycle
// box enabled exactly while the deletion box is ticked (and unticked when it
// is not).
DeletionBoxes ApplyDeletionRule(bool bothDirections, bool newerFilesOnly, DeletionBoxes boxes);

}  // namespace mv
