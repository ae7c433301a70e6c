#pragma once
// The one look of all our windows: colours and design-time metrics (96 DPI).

#include <windows.h>

namespace mv::theme {

// The accent: the blue of the language button's text (Windows colour 0xB26A00).
inline constexpr COLORREF kAccent = 0xB26A00;
inline constexpr COLORREF kAccentHot = RGB(0x1F, 0x86, 0xD0);
inline constexpr COLORREF kAccentPressed = RGB(0x00, 0x4E, 0x85);
inline constexpr COLORREF kBackground = RGB(0xFF, 0xFF, 0xFF);
inline constexpr COLORREF kBar = RGB(0xF1, 0xF3, 0xF6);
inline constexpr COLORREF kText = RGB(0x1E, 0x1E, 0x1E);
inline constexpr COLORREF kTextOnAccent = RGB(0xFF, 0xFF, 0xFF);
inline constexpr COLORREF kDisabledFill = RGB(0xDA, 0xDD, 0xE2);
inline constexpr COLORREF kDisabledText = RGB(0x8C, 0x92, 0x9A);

inline constexpr wchar_t kFontFace[] = L"Segoe UI";
inline constexpr int kFontPoints = 9;

// Resize zones of borderless windows.
inline constexpr int kFrameEdgePx = 5;
inline constexpr int kFrameCornerPx = 16;

}  // namespace mv::theme
