/*
 * Converts plane points between three grids by running them through fixed similarity transforms
 * and adding or taking off large offsets on the way. A mode number selects both the pair of grids,
 * looked up in kModes, and the arithmetic, chosen in convertGridPoint; nothing but that number
 * ties the two together, so they must change together. Callers test the mode with gridConversionOf
 * first, because convertGridPoint hands a point back unchanged for a mode it does not know. No
 * state is kept between calls.
 */
#include "layer/coords/grid_conversion.h"

#include <iterator>

namespace layer {
namespace {

// S(a, b, c, d): (u, v) to (u·a − v·b + c, v·a + u·b + d).
struct Similarity {
  double a, b, c, d;
  // Sharing a and b between both rows makes this a rotation with one scale, the root of a² + b²,
  // and then a shift. For kT1 that scale is about 1.0000266.
  AcGePoint2d operator()(double u, double v) const {
    return AcGePoint2d(u * a - v * b + c, v * a + u * b + d);
  }
};

// kT4 undoes kT1 and kT3 undoes kT2, but each has its own rounded constants, so a round trip
// returns to within a small error, not exactly. Changing one of a pair means changing the other.
constexpr Similarity kT1{0.9999505101477, 0.0123343344285, -759.35617, -79242.13604};
constexpr Similarity kT2{1.000015101, -0.012372163, -185893.9286, 7050.0272};
constexpr Similarity kT3{0.999831859170276, 0.0123698959364492, 185949.8803434176, -4749.35325};
constexpr Similarity kT4{0.9998973570536106, -0.0123336787880141, 1736.625279838823,
                         79224.63673859219};

// The index is the mode, so the order here must match the cases of convertGridPoint: row 3 is zone
// 1.5 to local, as case 3 computes.
constexpr GridConversion kModes[] = {
    {GridSystem::kLocal, GridSystem::kZone15}, {GridSystem::kLocal, GridSystem::kZone3},
    {GridSystem::kZone3, GridSystem::kLocal},  {GridSystem::kZone15, GridSystem::kLocal},
    {GridSystem::kZone15, GridSystem::kZone3}, {GridSystem::kZone3, GridSystem::kZone15},
};

AcGePoint2d shifted(const AcGePoint2d& p, double dx, double dy) {
  return AcGePoint2d(p.x + dx, p.y + dy);
}

}  // namespace

bool gridConversionOf(int mode, GridConversion& conversion) {
  // A mode out of range leaves the caller's conversion untouched.
  if (mode < 0 || mode >= int(std::size(kModes))) return false;
  conversion = kModes[mode];
  return true;
}

const wchar_t* gridSystemName(GridSystem system) {
  switch (system) {
    case GridSystem::kLocal: return L"澄州独立坐标";
    case GridSystem::kZone15: return L"北京1.5度带坐标";
    case GridSystem::kZone3: return L"北京三度带坐标";
  }
  return L"";
}

AcGePoint2d convertGridPoint(int mode, const AcGePoint2d& p) {
  switch (mode) {
    // The point (41234.567, 52345.678) leaves kT1 at about (39827.5, -26390.4), and the offsets
    // make it about (7539827.5, 3073609.6).
    case 0: return shifted(kT1(p.x, p.y), 7500000, 3100000);
    case 1: {
      // Mode 0 followed by mode 4 in one step: x gets 500000 instead of 7500000, since mode 4
      // would take the other 7000000 off again before kT2.
      const AcGePoint2d u = shifted(kT1(p.x, p.y), 500000, 3100000);
      return shifted(kT2(u.x, u.y), 38000000, 0);
    }
    case 2: {
      // Mode 5 followed by mode 3, again without adding 7000000 only to subtract it. The prefix
      // 38000000 has to come off before kT3, which would otherwise scale and rotate it too.
      const AcGePoint2d u = kT3(p.x - 38000000, p.y);
      return kT4(u.x - 500000, u.y - 3100000);
    }
    case 3: return kT4(p.x - 7500000, p.y - 3100000);
    case 4: return shifted(kT2(p.x - 7000000, p.y), 38000000, 0);
    case 5: return shifted(kT3(p.x - 38000000, p.y), 7000000, 0);
    default: return p;
  }
}

}  // namespace layer
