/*
 * Builds one filled run of each class with fixed values, for tests that need known records and
 * listings. Each maker lays the wells on an eastward line and then has the shared helper set
 * diameters, texts and flags, after which it may override single values. The makers return a new
 * run that the caller owns, until a database takes it over as it does when all four are added to
 * model space.
 */
#include "plandb/entities/pipes/tests/sample/pipe_sample.h"

#include "host/db/blocktable.h"
#include "host/db/opened.h"

namespace pipe_sample {

namespace {

AcGePoint3dArray dialistOf(std::initializer_list<double> nominal) {
  AcGePoint3dArray list;
  // The second value is the first plus twice the third: 400 gives (400, 480, 40).
  for (double d : nominal) list.append(AcGePoint3d(d, d + 2 * d / 10, d / 10));
  return list;
}

AcGeDoubleArray all(int n, double value) {
  AcGeDoubleArray out;
  for (int i = 0; i < n; ++i) out.append(value);
  return out;
}

template <class Run>
void settle(Run* run, const wchar_t* name, const wchar_t* code, int wells, double diameter) {
  run->setDialist(dialistOf({400, 300, 500}));
  run->setDias(all(wells, diameter));
  run->setLinewith(0.8);
  run->setLnscale(6);
  run->setViewcodeflg(1);
  run->setViewtextflg(1);
  run->setDimtxt(L"d");
  run->setName(name);
  run->setCode(code);
  run->setPipemat(L"钢筋混凝土管");
  run->setRemark(L"样例");
  run->setRoughness(0.014);
}

}  // namespace

AcGePoint3dArray eastward(int n, double x, double y, double step) {
  AcGePoint3dArray points;
  for (int i = 0; i < n; ++i) points.append(AcGePoint3d(x + step * i, y, 10.0 - 0.1 * i));
  return points;
}

AcdbPxaxgDrain* drainRun() {
  auto* run = new AcdbPxaxgDrain;
  run->setTexthgt(3.5);
  run->setWellPoints(eastward(3, 0, 0));
  settle(run, L"W1", L"WS-1", 3, 400);
  run->setRighblock(2);
  return run;
}

AcdbPxaxgSewage* sewageRun() {
  auto* run = new AcdbPxaxgSewage;
  run->setTexthgt(3.5);
  run->setWellPoints(eastward(4, 0, 40));
  settle(run, L"S1", L"WS-2", 4, 300);
  return run;
}

AcdbPxaxgRain* rainRun() {
  auto* run = new AcdbPxaxgRain;
  run->setTexthgt(3.5);
  run->setWellPoints(eastward(3, 0, 80), 0.6, 400);
  settle(run, L"Y1", L"YS-1", 3, 500);
  run->setLeftblock(3);
  run->setRighblock(2);
  return run;
}

AcdbPxaxgSupwt* supwtRun() {
  auto* run = new AcdbPxaxgSupwt;
  run->setTexthgt(3.5);
  run->setWellPoints(eastward(3, 0, 120));
  settle(run, L"J1", L"JS-1", 3, 150);
  // Has to follow settle, which sets 0.014 for every run.
  run->setRoughness(130);
  return run;
}

void addAll(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (AcDbEntity* run :
       std::initializer_list<AcDbEntity*>{drainRun(), sewageRun(), rainRun(), supwtRun()}) {
    AcDbObjectId id;
    space->appendAcDbEntity(id, run);
    // The database owns the run once it is appended, so it is closed here and not deleted.
    run->close();
  }
}

}  // namespace pipe_sample
