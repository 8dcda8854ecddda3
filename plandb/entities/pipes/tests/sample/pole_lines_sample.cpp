/*
 * Builds three pole lines with fixed names, codes and points, and appends them to a drawing's
 * model space. Each builder allocates an entity, lets annotate set the label, width and view
 * values, then gives it its points, height and colour. The caller owns the entity until addAll
 * appends it to the database.
 */
#include "plandb/entities/pipes/tests/sample/pole_lines_sample.h"

#include <initializer_list>

#include "host/db/blocktable.h"
#include "host/db/opened.h"

namespace pole_lines_sample {

namespace {

AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : list) out.append(p);
  return out;
}

// Labels 3 high, spans 0.5 wide, the corridor or channel of the width shown.
void annotate(plandb::PoleLine& line, double corridor) {
  line.setTexthgt(3);
  line.setLinewith(0.5);
  line.setLnscale(1);
  line.setWaywidth(corridor);
  line.setViewtextflg(1);
  line.setViewWayflg(1);
}

}  // namespace

AcdbPxaxgPower* powerLine() {
  auto* line = new AcdbPxaxgPower;
  line->setName(L"城东线");
  line->setCode(L"D-01");
  line->setType(L"架空线");
  line->setLoopnum(2);
  line->setCost(450);
  annotate(*line, 12);
  line->setPolePoints(
      points({{0, 0, 42.5}, {60, 10, 43}, {120, 5, 44.2}, {175, 40, 45}, {230, 45, 45.5}}));
  line->setPointHeght(12);
  line->setColorIndex(1);
  return line;
}

AcdbPxaxgPower* lampCable() {
  auto* line = new AcdbPxaxgPower;
  line->setName(L"路灯线");
  line->setCode(L"L-01");
  line->setVolrat(0);
  line->setUnderflg(1);
  annotate(*line, 4);
  line->setPolePoints(points({{0, -40, 42}, {80, -40, 42.4}, {160, -30, 43}, {230, -20, 44}}));
  // With setUnderflg(1) above, this value is the depth of laying, where powerLine gives a height
  // of 12.
  line->setPointHeght(0.8);
  line->setColorIndex(6);
  return line;
}

AcdbPxaxgTelec* telecomLine() {
  auto* line = new AcdbPxaxgTelec;
  line->setName(L"电讯一");
  line->setCode(L"T-01");
  line->setHolenum(6);
  line->setVolrat(48);
  annotate(*line, 8);
  line->setPolePoints(points({{0, 80, 43}, {70, 90, 43.5}, {140, 85, 44.5}, {230, 100, 46}}));
  line->setPointHeght(7);
  line->setViewsectflg(1);
  // The plan points of the three samples lie between y -40 and 100, so this point is well clear of
  // them.
  line->setSectpt(AcGePoint3d(0, -700, 0));
  line->setColorIndex(5);
  return line;
}

void addAll(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (AcDbEntity* line :
       std::initializer_list<AcDbEntity*>{powerLine(), lampCable(), telecomLine()}) {
    AcDbObjectId id;
    space->appendAcDbEntity(id, line);
    // Appending makes the database the owner but leaves the entity open, so it is closed here and
    // not deleted.
    line->close();
  }
}

}  // namespace pole_lines_sample
