/*
 * Maps the two direction flags to their message, testing the case of both first.
 */
#include "app/jobs/direction_text.h"

namespace mv {

Msg DirectionExplanation(bool down, bool up) {
  if (down && up) return Msg::CopiesBothWays;
  if (down) return Msg::CopiesFolder1ToFolder2;
  if (up) return Msg::CopiesFolder2ToFolder1;
  return Msg::NoDirectionChosen;
}

}  // namespace mv
