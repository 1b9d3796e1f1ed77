/*
 * Draws whole and real numbers from two engines set up from one seed, so using one leaves the
 * other's sequence as it was.
 */
#include "platform/random.h"

#include <cmath>
#include <random>

namespace mirvo {
namespace {

class TwoStreams final : public Random {
 public:
  // The inverted seed always differs from the seed itself.
  explicit TwoStreams(std::uint64_t seed) : wholes(seed), reals(~seed) {}

  int Between(int min, int max) override { return std::uniform_int_distribution(min, max)(wholes); }

  float RealBetween(float min, float max) override {
    // Step 0 gives min and step 1 << 20 gives max exactly; a float holds every step without
    // rounding.
    constexpr int kSteps = 1 << 20;
    const int step = std::uniform_int_distribution(0, kSteps)(reals);
    return std::lerp(min, max, static_cast<float>(step) / kSteps);
  }

 private:
  std::mt19937_64 wholes;
  std::mt19937_64 reals;
};

}  // namespace

std::unique_ptr<Random> SeededRandom(std::uint64_t seed) {
  return std::make_unique<TwoStreams>(seed);
}

}  // namespace mirvo
