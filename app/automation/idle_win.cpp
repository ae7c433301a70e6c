#include "app/automation/idle_win.h"

#include <windows.h>

namespace mv {

std::uint32_t IdleSeconds() {
  LASTINPUTINFO info{sizeof info, 0};
  if (!GetLastInputInfo(&info)) return 0;
  // Both ticks are 32-bit and wrap together after 49.7 days; unsigned
  // subtraction gives the right distance across the wrap.
  return (GetTickCount() - info.dwTime) / 1000;
}

}  // namespace mv
