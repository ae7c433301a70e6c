/*
 * Turns a dialog option into a StartAnswer. For Later, an index outside kLaterChoicesMinutes falls
 * back to the first entry, so -1 and 5 both give 5 minutes.
 */
#include "app/automation/start_question.h"

#include <iterator>

namespace mv {

StartAnswer StartAnswerOf(StartOption option, int laterIndex) {
  switch (option) {
    case StartOption::RunNow: return {StartChoice::RunNow, 0};
    case StartOption::Skip: return {StartChoice::Skip, 0};
    case StartOption::Later: break;
  }
  const int count = static_cast<int>(std::size(kLaterChoicesMinutes));
  const int index = laterIndex >= 0 && laterIndex < count ? laterIndex : 0;
  return {StartChoice::Later, kLaterChoicesMinutes[index]};
}

}  // namespace mv
