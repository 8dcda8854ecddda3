// One repeat of a grass edge: where its points lie along the repeat and how far out they stand.
#pragma once

#include <array>

namespace text {

struct TuftPoint {
  double t;  // along the repeat, a fraction of its length; steps back where tufts lean
  double h;  // out from the boundary, a fraction of the repeat length
};

extern const std::array<TuftPoint, 107> GrassTuftProfile;

// The repeat length of a grass edge is this many tooth lengths.
constexpr double kTuftRepeat = 20;

}  // namespace text
