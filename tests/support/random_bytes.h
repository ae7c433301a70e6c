#pragma once
// Reproducible pseudo-random test data.

#include <cstddef>
#include <string>

namespace mv::test {

// The same bytes for the same count and seed.
std::string RandomBytes(std::size_t count, unsigned seed);

}  // namespace mv::test
