#pragma once
// Keys pressed and released through the system's input queue, as the user
// types them: they reach whatever has the keyboard, an open menu included.

#include <windows.h>

#include <vector>

namespace mv::test {

inline void PressKeys(const std::vector<WORD>& keys) {
  for (const WORD key : keys) {
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
  }
}

}  // namespace mv::test
