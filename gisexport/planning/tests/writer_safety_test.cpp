// What every writer leaves behind and refuses: an entity of another type writes nothing, an
// entity that does not explode writes nothing, and the hatch boundaries the area writers make
// are gone again; the boundaries as the area writers rely on them.
#include "gisexport/planning/tests/planning_target.h"
#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/point.h"
#include "host/db/polyline.h"
#include "host/ge/circarc2d.h"
#include "host/ge/ellipse2d.h"
#include "plandb/helpers/hatch_boundaries.h"

namespace {

using namespace gisexport::planning;

class WriterSafety : public PlanningTarget {};

TEST_F(WriterSafety, AnEntityOfAnotherTypeWritesNothing) {
  const AcDbObjectId point = add(new AcDbPoint(AcGePoint3d(1, 2, 0)), L"0");
  const int before = modelSpaceEntities();
  openGeoPackage();
  for (const gisexport::PlanningKind& kind : gisexport::PlanningKinds()) {
    if (!WriterOfKind(kind.id)) continue;
    auto featureClass = CreateKindFeatureClass(*workspace, kind.gisName, kind.id, kind.geometry);
    ASSERT_TRUE(featureClass) << wideToUtf8(kind.gisName);
    auto cursor = featureClass->Insert(true);
    const KindTarget target{kind.id, *featureClass, *cursor, L"KG001"};
    EXPECT_EQ(WriterOfKind(kind.id)(target, point), 0) << wideToUtf8(kind.gisName);
    EXPECT_TRUE(cursor->Release());
    EXPECT_EQ(featureClass->FeatureCount(), 0) << wideToUtf8(kind.gisName);
  }
  EXPECT_EQ(modelSpaceEntities(), before);
}

// The loops as boundaries at z 0 (a closed circle or ellipse edge an entity of its own, a polyline
// of two vertices dropped), each written as a ring and erased again.
TEST_F(WriterSafety, HatchBoundariesAreMadeAndErased) {
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->setElevation(5);
  AcGePoint2dArray outer;
  for (auto [x, y] : {std::pair{0, 0}, {40, 0}, {40, 20}, {0, 20}, {0, 0}})
    outer.append(AcGePoint2d(x, y));
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, outer, AcGeDoubleArray());
  AcGePoint2dArray two;
  two.append(AcGePoint2d(1, 1));
  two.append(AcGePoint2d(2, 1));
  hatch->appendLoop(AcDbHatch::kPolyline, two, AcGeDoubleArray());
  AcGeCircArc2d circle(AcGePoint2d(10, 10), 3);
  AcGeEllipArc2d ellipse(AcGePoint2d(30, 10), AcGeVector2d(1, 0), AcGeVector2d(0, 1), 4, 2);
  for (AcGeCurve2d* edge : std::initializer_list<AcGeCurve2d*>{&circle, &ellipse}) {
    AcGeVoidPointerArray edges;
    edges.append(edge);
    AcGeIntArray types;
    types.append(edge == &circle ? AcDbHatch::kCirArc : AcDbHatch::kEllArc);
    hatch->appendLoop(AcDbHatch::kDefault, edges, types);
  }
  const AcDbObjectId id = add(hatch, L"DX-DIX");
  const int before = modelSpaceEntities();
  {
    Opened<AcDbHatch> opened(id, AcDb::kForRead);
    AcArray<AcDbObjectId> ids;
    AcArray<long> loopTypes;
    EXPECT_EQ(M_GetHatchBoundId(opened.get(), ids, loopTypes), 1);
    ASSERT_EQ(ids.length(), 3) << "the two-vertex loop is dropped";
    EXPECT_EQ(modelSpaceEntities(), before + 3);
    Opened<AcDbPolyline> first(ids[0], AcDb::kForWrite);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->elevation(), 0);
    Opened<AcDbCircle> round(ids[1], AcDb::kForWrite);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->center().z, 0);
    Opened<AcDbEllipse> oval(ids[2], AcDb::kForWrite);
    ASSERT_TRUE(oval);
    for (AcDbEntity* made :
         {static_cast<AcDbEntity*>(first.get()), static_cast<AcDbEntity*>(round.get()),
          static_cast<AcDbEntity*>(oval.get())})
      made->erase();
  }
  EXPECT_EQ(modelSpaceEntities(), before);
  int written = 0;
  const std::string out = write(53, {id}, &written);
  EXPECT_EQ(written, 1) << out;
  EXPECT_EQ(modelSpaceEntities(), before) << "the writer's boundaries are erased";
  EXPECT_EQ(occurrences(out, "POLYGON Z"), 1) << out;
  EXPECT_EQ(occurrences(out, "),("), 2) << "one polygon of the outer loop and two holes\n" << out;
}

}  // namespace
