// The source of chance. Both ends of every range can be drawn.
#pragma once

#include <cstdint>
#include <memory>

namespace mirvo {

class Random {
 public:
  virtual ~Random() = default;
  virtual int Between(int min, int max) = 0;
  virtual float RealBetween(float min, float max) = 0;
};

// Whole and real numbers come from separate streams. Real numbers only decorate (a pitch, the
// height of a text), so how many sounds happened to play never changes the balls of a seed.
std::unique_ptr<Random> SeededRandom(std::uint64_t seed);

}  // namespace mirvo
