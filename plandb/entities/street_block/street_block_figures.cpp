// The actual figures of the member parcels, the ranges around them and the range check.
#include <array>

#include "host/db/opened.h"
#include "plandb/entities/street_block/street_block.h"

namespace {

// Lowest and highest of a range in whole numbers around a figure.
int lowerWhole(double figure) { return static_cast<int>(figure * 0.9); }
// The added 0.5 rounds the raised figure to the nearest whole number, while the lower end is
// simply cut. A height of 24 gives 21.6, cut to 21, and 26.4 + 0.5, cut to 26.
int upperWhole(double figure) { return static_cast<int>(figure * 1.1 + 0.5); }

}  // namespace

// Only the first letter decides, in either case, so "R", "r2" and "R21" all count as residential
// and an empty code does not. The empty test has to come first, as it keeps code[0] from being
// read on an empty string.
int AcdbPxaMLand::M_IsLandR(const CString& code) {
  return !code.IsEmpty() && (code[0] == L'R' || code[0] == L'r') ? 1 : 0;
}

// Appends six figures whose order the callers rely on: floor area ratio, footprint percentage,
// green percentage, total floor area, residential floor area (both in ten thousands of square
// metres) and the greatest height. The ratios are weighted by parcel area: parcels of 1000 and
// 3000 with floor areas of 2000 and 3000 give 5000 / 4000 = 1.25, not the mean of 2.0 and 1.0. A
// member that can't be opened is skipped.
void AcdbPxaMLand::M_GetValubyLandIds(AcGeDoubleArray& values) const {
  assertReadEnabled();
  double area = 0, footprint = 0, green = 0, floor = 0, residential = 0;
  Adesk::UInt16 height = 0;
  for (const AcDbObjectId& id : m_landIds) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (!land) continue;
    double landArea = 0, density = 0, greenRate = 0, budArea = 0, share = 0;
    CString code, second;
    Adesk::UInt16 maxHeight = 0;
    land->landArea(landArea);
    land->buldRate(density);
    land->greenRate(greenRate);
    land->budArea(budArea);
    land->landCode(code);
    land->secondCode(second);
    land->landScale(share);
    land->maxHeight(maxHeight);
    area += landArea;
    // The parcel's rates are percentages, so 0.01 turns them into areas that can be added up: 30
    // on a parcel of 1000 adds 300.
    footprint += density * landArea * 0.01;
    green += greenRate * landArea * 0.01;
    floor += budArea;
    if (share > 0 && share < 1 && !second.IsEmpty()) {
      if (M_IsLandR(second)) residential += budArea * share;
    } else if (M_IsLandR(code)) {
      // Reached with a share of 0 or 1 or with no second code: the whole floor area then counts by
      // the main code.
      residential += budArea;
    }
    if (maxHeight > height) height = maxHeight;
  }
  // Without any member area the three ratios are 0, which avoids a division by zero.
  const double figures[] = {area > 0 ? floor / area : 0.0,
                            area > 0 ? footprint * 100 / area : 0.0,
                            area > 0 ? green * 100 / area : 0.0,
                            floor * 0.0001,
                            residential * 0.0001,
                            static_cast<double>(height)};
  // Six places are appended and the figures go to the first six (callers pass an empty list).
  for (int i = 0; i < 6; ++i) values.append(0.0);
  for (int i = 0; i < 6; ++i) values[i] = figures[i];
}

// The figures are worked out before the ranges are touched, and the old ranges are overwritten
// without regard to their values. The floor area ratio keeps its fractions, so 1.25 gives 1.125 to
// 1.375; the other ranges are in whole numbers.
Acad::ErrorStatus AcdbPxaMLand::resetAllData() {
  AcGeDoubleArray figures;
  M_GetValubyLandIds(figures);
  assertWriteEnabled();
  m_minCaseRate = figures[0] * 0.9;
  m_maxCaseRate = figures[0] * 1.1;
  std::array<std::pair<double*, double*>, 4> whole = {{{&m_minBudRate, &m_maxBudRate},
                                                       {&m_minGrenRate, &m_maxGrenRate},
                                                       {&m_minZBudArea, &m_maxZBudArea},
                                                       {&m_minRBudArea, &m_maxRBudArea}}};
  // The pairs start at figure 1, because figure 0, the floor area ratio, was dealt with above.
  for (int i = 0; i < 4; ++i) {
    *whole[i].first = lowerWhole(figures[i + 1]);
    *whole[i].second = upperWhole(figures[i + 1]);
  }
  m_minBudHeight = static_cast<Adesk::UInt16>(lowerWhole(figures[5]));
  m_maxBudHeight = static_cast<Adesk::UInt16>(upperWhole(figures[5]));
  return Acad::eOk;
}

// Works the figures out afresh from the members on each call, so a changed parcel shows up
// although the street block itself was not touched. Both ends of a range belong to it, and the
// first figure outside its range settles the answer as 0.
int AcdbPxaMLand::M_CheckValu() const {
  AcGeDoubleArray figures;
  M_GetValubyLandIds(figures);
  const double ranges[5][2] = {{m_minCaseRate, m_maxCaseRate},
                               {m_minBudRate, m_maxBudRate},
                               {m_minGrenRate, m_maxGrenRate},
                               {m_minZBudArea, m_maxZBudArea},
                               {m_minRBudArea, m_maxRBudArea}};
  for (int i = 0; i < 5; ++i)
    if (ranges[i][0] > figures[i] || figures[i] > ranges[i][1]) return 0;
  if (figures[5] < m_minBudHeight || figures[5] > m_maxBudHeight) return 0;
  return 1;
}
