#pragma once
#include <cstdint>

namespace mv {

// Seconds since the user's last keyboard or mouse input.
std::uint32_t IdleSeconds();

}  // namespace mv
