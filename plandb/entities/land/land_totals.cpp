/*
 * Works out the parcel's figures from its geometry and its per-unit indexes. Everything starts
 * from the net outline area: the floor area is that times the floor-area ratio, homes, bikes and
 * cars follow from the floor area, people from the homes, and density from people over the total
 * area. Utilities, traffic and price go back to the outline area directly. Nothing is cached, so
 * each call measures the outline again. The totals return eOk even when an input is missing, and
 * the value is then usually zero.
 */
#include <cmath>

#include "plandb/entities/land/land.h"
#include "plandb/entities/land/outline.h"

namespace {

double notNegative(double v) { return v < 0 ? 0.0 : v; }
// Cuts towards zero, so a part of a home or a parking place is not counted: 12.9 gives 12.
int truncated(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

bool AcdbPxaLand::hasOutline() const { return plandb::land::isUsable(m_outpts, m_outbulges, 2); }

double AcdbPxaLand::outlineArea() const {
  if (!hasOutline()) return 0.0;
  double area = plandb::land::outlineArea(m_outpts, m_outbulges);
  // Each hole group: a count k, then k indices into the hole vertices.
  if (m_inbulges.length() == m_inpts.length()) {
    // With 3,0,1,2,4,3,4,5,6 the first group has k = 3 and moves i to 4; there k = 4 moves it to
    // 9, which ends the walk.
    for (int i = 0; i < m_innums.length();) {
      const int k = m_innums[i];
      // After a bad count the start of the next group is unknown, so the walk stops; holes already
      // taken off stay off.
      if (k < 0 || i + k >= m_innums.length()) break;
      AcGePoint2dArray points;
      AcGeDoubleArray bulges;
      for (int j = 1; j <= k; ++j) {
        const int index = m_innums[i + j];
        if (!m_inpts.isValid(index)) break;
        points.append(m_inpts[index]);
        bulges.append(m_inbulges[index]);
      }
      // An invalid index leaves fewer than k points, and the whole hole is then skipped rather
      // than measured in part; the walk still goes on to the next group.
      if (points.length() == k) area -= plandb::land::outlineArea(points, bulges);
      i += k + 1;
    }
  }
  return area > 0 ? area : 0.0;
}

Acad::ErrorStatus AcdbPxaLand::landArea(double& value) const {
  assertReadEnabled();
  value = outlineArea();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::totalArea(double& value) const {
  assertReadEnabled();
  // A usable gross-area outline takes precedence over the sum of the parts, and the road and green
  // fields then play no role here.
  if (plandb::land::isUsable(m_zareapts, m_zareabulges, 3))
    value = plandb::land::outlineArea(m_zareapts, m_zareabulges);
  else
    value = outlineArea() + m_roadArea + m_greenArea;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::budArea(double& value) const {
  assertReadEnabled();
  value = notNegative(outlineArea() * m_caseRate);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::totalHome(int& value) const {
  double bud = 0;
  budArea(bud);
  // m_perHome is floor area per home: 12050 at 100 gives 120 homes. The test also prevents a
  // division by zero.
  value = m_perHome > 0 ? truncated(bud / m_perHome) : 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::totalPeople(int& value) const {
  int homes = 0;
  totalHome(homes);
  // Starts from whole homes, so 120 homes at 3.2 give 384 people.
  value = truncated(notNegative(homes * m_perPeop));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::peopleRate(double& value) const {
  double area = 0;
  totalArea(area);
  int people = 0;
  totalPeople(people);
  // People per 10000 of total area: 384 on 20000 give 192.
  value = area > 0 ? people * 10000.0 / area : 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::totalBike(int& value) const {
  double bud = 0;
  budArea(bud);
  // The index is per 100 of floor area: 1.5 on 12050 is 180.75, so 180.
  value = truncated(notNegative(m_perBike * bud * 0.01));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::totalCar(int& value) const {
  double bud = 0;
  budArea(bud);
  value = truncated(notNegative(m_perCar * bud * 0.01));
  return Acad::eOk;
}

// Power per land area (W per 10 m²) without a floor-area ratio, else per floor area in kW.
Acad::ErrorStatus AcdbPxaLand::totalPower(double& value) const {
  assertReadEnabled();
  const double land = outlineArea();
  // m_powerScale counts only in the second branch: land 10000, ratio 2, index 50 and scale 0.8
  // give 800.
  if (m_caseRate < 0.0001)
    value = notNegative(land * m_powerParm * 0.0001);
  else
    value = notNegative(land * m_caseRate * m_powerParm * m_powerScale * 0.001);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::totalWater(double& value) const {
  assertReadEnabled();
  // Goes by land area alone; the floor-area ratio has no effect on water.
  value = notNegative(m_waterParm * outlineArea() * 0.01);
  return Acad::eOk;
}

namespace {
// The development area: the land area, times the floor-area ratio when there is one.
double developmentArea(double land, double caseRate) {
  // Keeps the demand of a parcel without a ratio from dropping to zero. Land of 10000 gives 20000
  // at ratio 2 and stays 10000 at ratio 0.
  return caseRate < 0.0001 ? land : land * caseRate;
}
}  // namespace

Acad::ErrorStatus AcdbPxaLand::totalTelec(double& value) const {
  assertReadEnabled();
  // Here the index divides, being the area served by one line: 20000 at 50 gives 400 lines.
  value =
      m_telecParm > 0 ? notNegative(developmentArea(outlineArea(), m_caseRate) / m_telecParm) : 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::totalGasFire(double& value) const {
  assertReadEnabled();
  value = notNegative(developmentArea(outlineArea(), m_caseRate) * m_gasfireParm * 0.01);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::totalTraffic(double& value) const {
  assertReadEnabled();
  value = notNegative(developmentArea(outlineArea(), m_caseRate) * m_trafficParm * 0.0001);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::totalPrice(double& value) const {
  assertReadEnabled();
  // The factor turns the price into ten thousands, the unit the listing shows: 500 on 20000 gives
  // 1000.
  value = notNegative(m_price * outlineArea() * 0.0001);
  return Acad::eOk;
}
