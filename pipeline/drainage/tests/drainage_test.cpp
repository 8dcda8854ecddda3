// Catchment lines and ditches drawn from small outlines: layers, widths, vertices and labels.
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "pipeline/drainage/ditch_lines.h"
#include "pipeline/drainage/drainage_commands.h"
#include "pipeline/module_state.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The corners are given once and only the flag closes the shape, so an outline read from it should
// have four points.
AcDbObjectId addRectangle(bool closed) {
  auto* pline = new AcDbPolyline;
  const AcGePoint2d corners[] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
  for (unsigned i = 0; i < 4; ++i) pline->addVertexAt(i, corners[i]);
  pline->setClosed(closed);
  pline->setDatabaseDefaults();
  AcDbObjectId id;
  EXPECT_EQ(M_Append(pline, id), 1);
  pline->close();
  return id;
}

// The polylines and texts added after the first `skip` entities of model space.
struct Drawn {
  // The first three lists share one index per polyline; texts holds ids, so a test opens the
  // labels itself.
  std::vector<std::vector<AcGePoint2d>> plines;
  std::vector<double> widths;
  std::vector<std::wstring> layers;
  std::vector<AcDbObjectId> texts;
};

Drawn drawnAfter(size_t skip) {
  Drawn d;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  size_t index = 0;
  for (AcDbObjectId id : space->entityIds()) {
    // Passes over what the test itself put in the drawing, such as one rectangle with skip 1.
    if (index++ < skip) continue;
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    if (auto* p = AcDbPolyline::cast(e.get())) {
      std::vector<AcGePoint2d> points;
      for (unsigned i = 0; i < p->numVerts(); ++i) {
        AcGePoint2d v;
        p->getPointAt(i, v);
        points.push_back(v);
      }
      d.plines.push_back(points);
      double width = -1;
      p->getConstantWidth(width);
      d.widths.push_back(width);
      // The string returned by layer() belongs to the caller, so the array pointer frees it after
      // the copy.
      const std::unique_ptr<wchar_t[]> layer(e->layer());
      d.layers.push_back(layer.get());
    } else if (AcDbText::cast(e.get())) {
      d.texts.push_back(id);
    }
  }
  return d;
}

// Runs a command on scripted answers and returns how many were left unread. The queue is moved
// into the input stack, so the count is taken through the raw pointer before the pop. A result of
// 0 shows that the command asked for everything, the final cancel included.
size_t play(void (*command)(), std::initializer_list<std::wstring> answers) {
  auto queue = std::make_unique<QueueInput>(answers);
  QueueInput* input = queue.get();
  pxaPushInput(std::move(queue));
  command();
  const size_t left = input->remaining();
  pxaPopInput();
  return left;
}

// Each test starts with reset module state, because the commands remember their last answers and
// an empty answer takes the remembered one.
class Drainage : public ::testing::Test {
 protected:
  Drainage() {
    plandb::registerClassesOnce();
    pipeline::resetModuleState();
  }
  TestDrawing drawing;
};

TEST_F(Drainage, BorderKindsTakeTheirLayersAndWidthsAtOneToAThousand) {
  struct Case {
    const wchar_t* kind;
    const wchar_t* layerKey;
    double width;
  };
  // Widths are the per-scale factors times 1000, as in 0.0008 × 1000 = 0.8.
  const Case cases[] = {{L"0", L"GX-GDHS", 0},
                        {L"1", L"GX-FQHS", 0.8},
                        {L"2", L"GX-GDFJ", 1.2},
                        {L"3", L"GX-LWJX", 0.8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(wideToUtf8(c.kind));
    // A drawing for each case, so that drawnAfter(0) finds one polyline and not those of the
    // earlier kinds.
    TestDrawing own;
    EXPECT_EQ(
        play(&pipeline::BorderLine, {c.kind, L"2", L"0,0", L"30,0", L"30,30", L"", L"*cancel*"}),
        0u);
    const Drawn d = drawnAfter(0);
    ASSERT_EQ(d.plines.size(), 1u);
    EXPECT_EQ(d.widths[0], c.width);
    EXPECT_EQ(d.layers[0], M_GetLayerText(c.layerKey, 0).str());
  }
}

TEST_F(Drainage, AnObjectsOutlineKeepsItsVerticesUnrepeated) {
  addRectangle(true);
  // The pick at 20,0 lies on the rectangle's lower side, which runs from 0,0 to 40,0.
  EXPECT_EQ(play(&pipeline::BorderLine, {L"1", L"1", L"20,0", L"*cancel*"}), 0u);
  const Drawn d = drawnAfter(1);
  ASSERT_EQ(d.plines.size(), 1u);
  EXPECT_EQ(d.plines[0].size(), 4u);
}

TEST_F(Drainage, ATracedDitchIsLabelledOnEachStraightSegmentAndDoesNotReturn) {
  // The first empty answer accepts the default mode 1, tracing. Three points give two straight
  // segments, hence two labels.
  EXPECT_EQ(play(&pipeline::Pipeditch, {L"", L"0,0", L"100,0", L"100,80", L"", L"*cancel*"}), 0u);
  const Drawn d = drawnAfter(0);
  ASSERT_EQ(d.plines.size(), 1u);
  EXPECT_EQ(d.plines[0].size(), 3u);
  EXPECT_EQ(d.widths[0], 0.8);
  ASSERT_EQ(d.texts.size(), 2u);
  Opened<AcDbText> first(d.texts[0], AcDb::kForRead);
  EXPECT_STREQ(first->textStringConst(), L"排水沟渠");
  EXPECT_DOUBLE_EQ(first->height(), 3.5);
  EXPECT_DOUBLE_EQ(first->widthFactor(), 0.8);
  EXPECT_EQ(first->horizontalMode(), AcDb::kTextCenter);
  EXPECT_EQ(first->verticalMode(), AcDb::kTextBottom);
  EXPECT_NEAR(first->alignmentPoint().x, 50, 1e-9);
  // The first segment's midpoint is (50, 0) and the label height is 1000 × 0.0035 = 3.5, so the
  // text sits 0.4 × 3.5 = 1.4 above it.
  EXPECT_NEAR(first->alignmentPoint().y, 1.4, 1e-9);
}

TEST_F(Drainage, LabelsSkipArcsAndNeverReadUpsideDown) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  for (const AcGePoint2d& p :
       {AcGePoint2d(100, 0), AcGePoint2d(0, 0), AcGePoint2d(-20, 20), AcGePoint2d(-20, 60)})
    points.append(p);
  // The 0.4 makes the second segment, from (0, 0) to (-20, 20), an arc without a label. The first
  // runs leftward, so its angle is turned from π to 0; the third runs straight up and keeps π/2.
  for (double b : {0.0, 0.4, 0.0, 0.0}) bulges.append(b);
  EXPECT_EQ(pipeline::M_LabelDitch(L"0", points, bulges, 3.5, AcDbObjectId::kNull), 1);
  const Drawn d = drawnAfter(0);
  ASSERT_EQ(d.texts.size(), 2u);
  Opened<AcDbText> leftward(d.texts[0], AcDb::kForRead);
  EXPECT_NEAR(leftward->rotation(), 0, 1e-12);
  EXPECT_NEAR(leftward->alignmentPoint().y, 1.4, 1e-9) << "above the segment";
  Opened<AcDbText> upward(d.texts[1], AcDb::kForRead);
  EXPECT_NEAR(upward->rotation(), kPi / 2, 1e-12);
  // Three bulges for four points: lists of unequal length are refused before any label is made.
  bulges.removeLast();
  EXPECT_EQ(pipeline::M_LabelDitch(L"0", points, bulges, 3.5, AcDbObjectId::kNull), 0);
}

TEST_F(Drainage, ACirclesDitchCoversThreeQuartersWithoutLabels) {
  auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10);
  circle->setDatabaseDefaults();
  M_Append(circle);
  circle->close();
  EXPECT_EQ(play(&pipeline::Pipeditch, {L"0", L"10,0", L"*cancel*"}), 0u);
  const Drawn d = drawnAfter(1);
  ASSERT_EQ(d.plines.size(), 1u);
  // Four vertices span three segments, all arcs, so the quarter back to the start is not drawn and
  // no segment qualifies for a label.
  EXPECT_EQ(d.plines[0].size(), 4u);
  EXPECT_TRUE(d.texts.empty());
}

}  // namespace
