/*
 * Builds the drawing that the selection tests work on. SetUp makes a fresh database and puts it in
 * place as the working one, addSegment then fills its model space, and TearDown brings the former
 * working database back. The segments are of a class of their own, which draws, measures and
 * transforms itself from its two end points.
 */
#include "host/ed/tests/ssget_fixture.h"

#include "host/ed/ssget.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(TestSegment, AcDbEntity, 29, 63, 0, L"TESTSEGMENT", L"TESTAPP")

Acad::ErrorStatus TestSegment::dxfOutFields(AcDbDxfFiler* filer) const {
  // The group borrows the string held by name, so it must not be released. The cast is there
  // because rstring is not const.
  resbuf nameGroup{nullptr, 2, {}};
  nameGroup.resval.rstring = const_cast<wchar_t*>(name.c_str());
  resbuf flagsGroup{nullptr, 70, {}};
  flagsGroup.resval.rint = static_cast<short>(flags);
  filer->writeResBuf(nameGroup);
  return filer->writeResBuf(flagsGroup);
}

bool TestSegment::subWorldDraw(AcGiWorldDraw* mode) {
  AcGePoint3d points[2] = {a, b};
  // Traits apply to what is drawn after them, so the marker is set before the line. A test expects
  // this value in the description of a pick.
  mode->subEntityTraits().setSelectionMarker(5);
  mode->geometry().polyline(2, points);
  return true;
}

Acad::ErrorStatus TestSegment::subGetGeomExtents(AcDbExtents& extents) const {
  // Starting from empty extents keeps whatever the caller passed in out of the result.
  extents = AcDbExtents();
  extents.addPoint(a);
  extents.addPoint(b);
  return Acad::eOk;
}

Acad::ErrorStatus TestSegment::subTransformBy(const AcGeMatrix3d& m) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  a.transformBy(m);
  b.transformBy(m);
  return Acad::eOk;
}

void SelectionDrawing::SetUp() {
  // Classes are registered once per process, while SetUp runs for each test.
  static bool registered = false;
  if (!registered) {
    TestSegment::rxInit();
    acrxBuildClassHierarchy();
    registered = true;
  }
  db = std::make_unique<AcDbDatabase>();
  previous_ = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

void SelectionDrawing::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(previous_); }

AcDbObjectId SelectionDrawing::addSegment(double x1, double y1, double x2, double y2,
                                          const wchar_t* layer, const wchar_t* name, int flags) {
  {
    // The inner block closes the layer table, and with it the new layer is in place before
    // setLayer names it below.
    Opened<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForWrite);
    if (!layers->has(layer)) {
      auto* record = new AcDbLayerTableRecord;
      record->setName(layer);
      layers->add(record);
      record->close();
    }
  }
  Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
  auto* segment = new TestSegment;
  segment->a = AcGePoint3d(x1, y1, 0);
  segment->b = AcGePoint3d(x2, y2, 0);
  segment->name = name;
  segment->flags = flags;
  segment->setLayer(layer);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, segment), Acad::eOk);
  segment->close();
  return id;
}

AcGePoint3d SelectionDrawing::startOf(AcDbObjectId id) {
  Opened<TestSegment> segment(id, AcDb::kForRead);
  return segment ? segment->a : AcGePoint3d();
}

AcDbObjectIdArray SelectionDrawing::all(const wchar_t* types) {
  ResbufChain filter(acutBuildList(RTDXF0, types, 0));
  SelectionSetGuard ss;
  // A search that finds nothing returns an error, which becomes an empty array here.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), ss.name()) != RTNORM) return {};
  return pxaSelectionSetIds(ss.name());
}
