// The constant tables of the sun model: the truncated Earth series of heliocentric longitude (L0
// to L5), latitude (B0, B1) and radius (R0 to R4), each term used as A·cos(B + C·τ), and the
// nutation table (five argument multipliers and the coefficients a, b, c, d per row).
#pragma once

#include <array>
#include <span>

namespace pxa::sun {

struct SunTerm {
  double a, b, c;
};

struct NutationRow {
  int multipliers[5];
  double a, b, c, d;
};

extern const std::array<std::span<const SunTerm>, 6> kLSeries;
extern const std::array<std::span<const SunTerm>, 2> kBSeries;
extern const std::array<std::span<const SunTerm>, 5> kRSeries;
extern const std::span<const NutationRow> kNutation;

}  // namespace pxa::sun
