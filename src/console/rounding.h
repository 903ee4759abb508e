// Conversions to int that are safe for every value: what is too large saturates at a billion (so that two
// results can still be added), and not-a-number gives 0.
#pragma once

#include <algorithm>
#include <cmath>

namespace gorvan {

inline int Truncated(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -1e9, 1e9));
}

// The nearest integer, halves to the even neighbour.
inline int Nearest(double value) { return Truncated(std::nearbyint(value)); }

// The nearest integer, halves away from zero.
inline int HalfAway(double value) { return Truncated(std::round(value)); }

// The largest integer that is not above the value.
inline int WholePart(double value) { return Truncated(std::floor(value)); }

}  // namespace gorvan
