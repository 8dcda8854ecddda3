/*
 * Collects the parcel's derived figures in one struct by calling its own methods, and turns a
 * region type into its name.
 */
#include "plandb/entities/land/land_texts.h"

#include "plandb/entities/land/land.h"

namespace plandb::land {

Totals totalsOf(const AcdbPxaLand& land) {
  Totals t;
  double greenArea = 0;
  land.totalArea(t.totalArea);
  land.landArea(t.landArea);
  land.greenArea(greenArea);
  // What the land and the green leave of the total: 1000 less 700 and 100 gives 200.
  t.roadArea = t.totalArea - t.landArea - greenArea;
  land.budArea(t.budArea);
  land.peopleRate(t.peopleRate);
  land.totalPeople(t.people);
  land.totalHome(t.homes);
  land.totalBike(t.bikes);
  land.totalCar(t.cars);
  land.totalPower(t.power);
  land.totalWater(t.water);
  land.totalTelec(t.telec);
  land.totalGasFire(t.gasFire);
  land.totalTraffic(t.traffic);
  land.totalPrice(t.price);
  land.getOutStr(t.outStr);
  land.getShareStr(t.shareStr);
  return t;
}

const wchar_t* regionText(int regionType) {
  static const wchar_t* const kRegions[] = {L"一般地区", L"重点地区", L"发展预留区"};
  // The remainder wraps larger types, so 4 gives the second name.
  return kRegions[regionType % 3];
}

}  // namespace plandb::land
