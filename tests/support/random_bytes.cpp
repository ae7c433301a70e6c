/*
 * Fills a string of the requested length from a Mersenne Twister seeded by the caller.
 */
#include "tests/support/random_bytes.h"

#include <random>

namespace mv::test {

std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 engine(seed);
  std::string bytes(count, '\0');
  // Each byte keeps only the low eight bits of one 32-bit engine output.
  for (char& b : bytes) b = static_cast<char>(engine());
  return bytes;
}

}  // namespace mv::test
