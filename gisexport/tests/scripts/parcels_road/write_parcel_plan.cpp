// write_parcel_plan FILE: a regulatory plan of four land parcels of the enabler on their land-use
// layers, each with its number, name and control indexes and its control-index block shown: A-01
// residential R2 with a courtyard left out (a hole), A-02 commercial B1, A-03 park G1 and A-04 a
// school A33. The layers take their colours from the installation's standard layer table, as the
// parcels' codes make them.
#include <cstdio>

#include "host/base/codepage.h"
#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/rx/rxclass.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/class_table.h"

namespace {

struct Parcel {
  const wchar_t* number;
  const wchar_t* code;
  const wchar_t* name;
  double x0, y0, x1, y1;
  double plotRatio, density, green;
  int heightLimit;
};

// The plan's parcels; the first has the hole.
constexpr Parcel kParcels[] = {
    {L"A-01", L"R2", L"二类居住用地", 0, 0, 120, 90, 1.8, 30, 35, 24},
    {L"A-02", L"B1", L"商业用地", 140, 0, 240, 90, 3.5, 50, 20, 60},
    {L"A-03", L"G1", L"公园绿地", 0, 110, 120, 180, 0, 0, 80, 0},
    {L"A-04", L"A33", L"中小学用地", 140, 110, 240, 180, 1.2, 28, 40, 18},
};

AcGePoint2dArray rectangle(double x0, double y0, double x1, double y1) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p :
       {AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1), AcGePoint2d(x0, y1)})
    points.append(p);
  return points;
}

AcGeDoubleArray straight(int count) {
  AcGeDoubleArray bulges;
  for (int i = 0; i < count; ++i) bulges.append(0);
  return bulges;
}

// The control-index block: a frame of 30 by 12 and the fields number, code, plot ratio and
// density.
AcDbObjectId indexBlock(AcDbDatabase& db) {
  AcDbObjectId id;
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
  auto* block = new AcDbBlockTableRecord;
  block->setName(L"控制指标");
  table->add(id, block);
  auto* frame = new AcDbPolyline;
  const AcGePoint2dArray corners = rectangle(0, 0, 30, 12);
  for (int i = 0; i < corners.length(); ++i) frame->addVertexAt(i, corners[i]);
  frame->setClosed(true);
  block->appendAcDbEntity(frame);
  frame->close();
  const struct {
    const wchar_t* tag;
    const wchar_t* format;
    AcGePoint3d at;
  } fields[] = {{L"地块编号", L"", {1, 8, 0}},
                {L"用地代码", L"", {16, 8, 0}},
                {L"容积率", L"0.00", {1, 2, 0}},
                {L"建筑密度", L"0", {16, 2, 0}}};
  for (const auto& f : fields) {
    auto* field = new AcDbAttributeDefinition(f.at, f.format, f.tag, f.tag);
    field->setHeight(2.5);
    block->appendAcDbEntity(field);
    field->close();
  }
  block->close();
  return id;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  plandb::registerClasses(plandb::classTable());
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const AcDbObjectId block = indexBlock(db);
  for (const Parcel& p : kParcels) {
    auto* land = new AcdbPxaLand;
    land->setDatabaseDefaults(&db);
    land->setOutpts(rectangle(p.x0, p.y0, p.x1, p.y1), straight(4));
    if (&p == &kParcels[0]) land->addInpts(rectangle(40, 30, 70, 60), straight(4));
    land->setLandIndex(p.number);
    land->setLandCode(p.code);
    land->setLandName(p.name);
    land->setCaseRate(p.plotRatio);
    land->setBuldRate(p.density);
    land->setGreenRate(p.green);
    land->setMaxHeight(Adesk::UInt16(p.heightLimit));
    land->setMainWayS(1);
    land->setRgixBlockId(block);
    land->setRgixpt(AcGePoint3d(p.x0 + 5, p.y0 + 5, 0));
    land->setViewrgixflg(0, 1);
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    space->appendAcDbEntity(land);
    land->close();
  }
  const bool saved = db.saveAs(utf8ToWideLenient(argv[1]).c_str()) == Acad::eOk;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (!saved) std::fprintf(stderr, "write_parcel_plan: %s cannot be written\n", argv[1]);
  return saved ? 0 : 1;
}
