/*
 * Returns the four box states after the deletion rule.
 */
#include "app/jobs/deletion_boxes.h"

namespace mv {

DeletionBoxes ApplyDeletionRule(bool bothDirections, bool newerFilesOnly, DeletionBoxes boxes) {
  if (bothDirections && newerFilesOnly)
    return {.deleteEnabled = false, .deleteTicked = false, .recycleEnabled = false, .recycleTicked = false};
  boxes.deleteEnabled = true;
  // The recycle box follows the deletion box, so unticking deletion also unticks recycle.
  boxes.recycleEnabled = boxes.deleteTicked;
  boxes.recycleTicked = boxes.recycleTicked && boxes.deleteTicked;
  return boxes;
}

}  // namespace mv
