// The clean-up tools on small drawings, and the module tools' memory.
#include <gtest/gtest.h>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/line.h"
#include "host/db/objectiterator.h"
#include "host/db/polyline.h"
#include "host/db/polyline3d.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "layer/tests/support/command_runs.h"
#include "layer/module_state.h"
#include "layer/tools/tools_memory.h"
#include "layer/tools/tools_commands.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Gives each test a drawing of its own. The module's memory, such as the recorded commands and the
// switched layers, is not part of that drawing, so TearDown resets it to keep one test's leftovers
// out of the next.
class DrawingTools : public ::testing::Test {
 protected:
  TestDrawing drawing;
  void TearDown() override { layer::resetModuleState(); }

  // Adds the entity to model space and returns its id, through which the tests open it again after
  // a command has run.
  AcDbObjectId add(AcDbEntity* entity) {
    entity->setDatabaseDefaults();
    return appendToBlock(drawing.db.modelSpaceId(), entity);
  }
  static bool erased(AcDbObjectId id) { return layer_test::isErased(id); }
  std::wstring run(void (*command)(), std::initializer_list<std::wstring> answers) {
    return layer_test::runCommand(command, answers);
  }
  static std::wstring handleOf(AcDbObjectId id) { return layer_test::handleOf(id); }
};

// 0 erases only curves of no length; a curve of the given length goes; Enter takes everything.
TEST_F(DrawingTools, DelShortErasesCurvesUpToTheLength) {
  // The lengths are 0, 2 and 3, one on each side of the limits tried below and one exactly on the
  // limit 2.
  const AcDbObjectId none = add(new AcDbLine({0, 0, 0}, {0, 0, 0}));
  const AcDbObjectId two = add(new AcDbLine({0, 0, 0}, {2, 0, 0}));
  const AcDbObjectId three = add(new AcDbLine({0, 5, 0}, {3, 5, 0}));
  // The first answer is the length, the second is Enter at the selection.
  const std::wstring said = run(&layer::DelShortCmd, {L"0", L""});
  EXPECT_NE(said.find(L"\n输入最小距离<0.10>:"), std::wstring::npos);
  EXPECT_NE(said.find(L"\n共计删除实体1个!"), std::wstring::npos);
  EXPECT_TRUE(erased(none));
  EXPECT_FALSE(erased(two));
  // The limit itself is included, so the line of length 2 goes. The count is again 1, because the
  // line without length was erased by the first run.
  EXPECT_NE(run(&layer::DelShortCmd, {L"2", L""}).find(L"\n共计删除实体1个!"), std::wstring::npos);
  EXPECT_TRUE(erased(two));
  EXPECT_FALSE(erased(three));
  EXPECT_NE(run(&layer::DelShortCmd, {L"-1"}).find(L"\n数值须大于零!"), std::wstring::npos);
}

// Covers four ways of flattening: points set one by one, vertices opened separately, a centre
// moved with the normal kept, and a centre moved with the normal set upright.
TEST_F(DrawingTools, AllZ0FlattensEachKind) {
  const AcDbObjectId line = add(new AcDbLine({0, 0, 5}, {1, 1, 7}));
  auto* raised = new AcDb3dPolyline;
  const AcDbObjectId poly3d = add(raised);
  {
    // The polyline is in the drawing before it gets vertices, so each appended vertex belongs to
    // the drawing as well and is closed here, not deleted.
    Opened<AcDb3dPolyline> p(poly3d, AcDb::kForWrite);
    for (const AcGePoint3d& at : {AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)}) {
      auto* vertex = new AcDb3dPolylineVertex(at);
      p->appendVertex(vertex);
      vertex->close();
    }
  }
  // Tilted by 45 degrees, yet at right angles to the major axis (3,0,0) used below, as an ellipse
  // requires.
  const AcGeVector3d tilted = AcGeVector3d(0, 1, 1).normal();
  const AcDbObjectId ellipse = add(new AcDbEllipse({0, 0, 4}, tilted, AcGeVector3d(3, 0, 0), 0.5));
  const AcDbObjectId circle = add(new AcDbCircle({1, 1, 9}, tilted, 2));
  // A single Enter at the selection takes every entity that passes the command's filter.
  run(&layer::AllZ0Cmd, {L""});
  {
    Opened<AcDbLine> l(line, AcDb::kForRead);
    EXPECT_EQ(l->startPoint(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(l->endPoint(), AcGePoint3d(1, 1, 0));
  }
  {
    Opened<AcDb3dPolyline> p(poly3d, AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> it(p->vertexIterator());
    std::vector<AcGePoint3d> points;
    for (; !it->done(); it->step()) {
      Opened<AcDb3dPolylineVertex> v(it->objectId(), AcDb::kForRead);
      points.push_back(v->position());
    }
    // x and y must come through unchanged and in the same order: only the 3 and the 6 turn into 0.
    EXPECT_EQ(points, (std::vector<AcGePoint3d>{{1, 2, 0}, {4, 5, 0}}));
  }
  Opened<AcDbEllipse> e(ellipse, AcDb::kForRead);
  EXPECT_EQ(e->center().z, 0);
  // The ellipse keeps its tilt and only its centre comes down; the circle checked next, given the
  // same normal, must end up with +Z.
  EXPECT_TRUE(e->normal().isEqualTo(tilted));
  Opened<AcDbCircle> c(circle, AcDb::kForRead);
  EXPECT_EQ(c->center(), AcGePoint3d(1, 1, 0));
  EXPECT_TRUE(c->normal().isEqualTo(AcGeVector3d::kZAxis));
}

// The radius of 5 around (3,4) gives a box from (-2,-1) to (8,9). The circle is picked by its
// handle, and the empty answer ends the selection.
TEST_F(DrawingTools, BoundBoxOfACircleIsTenByTen) {
  const AcDbObjectId circle = add(new AcDbCircle({3, 4, 0}, AcGeVector3d::kZAxis, 5));
  EXPECT_NE(run(&layer::BoundBoxCmd, {handleOf(circle), L""}).find(L"\n长：10.000 高：10.000"),
            std::wstring::npos);
  {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    // The outline was appended last, so it is the last entity of model space.
    Opened<AcDbPolyline> box(space->entityIds().back(), AcDb::kForRead);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isClosed());
    EXPECT_EQ(M_GetEntLayer(box.get()), L"TX-TUK");
    AcGePoint2d first;
    box->getPointAt(0, first);
    // The outline begins at the upper right corner, 3+5 and 4+5.
    EXPECT_EQ(first, AcGePoint2d(8, 9));
  }
  // A line from a point to itself has a box without width or height, so the command must end
  // before it prints the measures.
  const AcDbObjectId point = add(new AcDbLine({1, 1, 0}, {1, 1, 0}));
  EXPECT_EQ(run(&layer::BoundBoxCmd, {handleOf(point), L""}).find(L"长"), std::wstring::npos);
}

// Enter at the question switches back on every land-use layer, also one already off before.
TEST_F(DrawingTools, SetYDlayOffSwitchesLandUseLayersOffAndBackOn) {
  TestDist dist;
  // The row ties the key YD-R to the layer name 居住用地, a name that does not itself begin with YD-.
  dist.write(L"data/Code2011/layerParm.dat",
             ArchiveBytes().int32(1).row(L"YD-R", L"居住用地", L"", 0xC3000002).bytes());
  // The layer table is dropped so that it is read again from the file just written; the same call
  // at the end keeps this row from later tests.
  plandb::resetLayerTable();
  // One layer counts through its key in the table, one through its own name, and ROAD through
  // neither, so it must stay on throughout.
  for (const wchar_t* name : {L"居住用地", L"YD-M", L"ROAD"}) M_MakeLayer(name, 1, false);
  // Opens the layer anew on each call, so the answer is the state in the drawing after the last
  // command.
  auto off = [&](const wchar_t* name) {
    Opened<AcDbLayerTable> table(drawing.db.layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(name, id);
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    return layer->isOff();
  };
  {
    Opened<AcDbLayerTable> table(drawing.db.layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(L"YD-M", id);
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    // Off before the command runs, to show that the restore does not remember the earlier state.
    layer->setIsOff(true);
  }
  // The list is still empty, so the first run asks nothing and gets no answers; the second finds
  // the list filled and asks.
  run(&layer::SetYDlayOffCmd, {});
  EXPECT_TRUE(off(L"居住用地") && off(L"YD-M"));
  EXPECT_FALSE(off(L"ROAD"));
  run(&layer::SetYDlayOffCmd, {L""});
  EXPECT_FALSE(off(L"居住用地") || off(L"YD-M"));
  // An empty list makes the next run switch off again instead of asking.
  EXPECT_TRUE(layer::toolsMemory().landUseLayers.empty());
  plandb::resetLayerTable();
}

// 1 then 2 prints nothing; 5 prints the recording three a line in fields of 20.
TEST_F(DrawingTools, ArxChkRecordsAndCompares) {
  run(&layer::ArxChkCmd, {L"1"});
  // Compared with the whole output: the prompt and the echoed 2 may be followed by nothing, as no
  // command was added since the recording.
  EXPECT_EQ(run(&layer::ArxChkCmd, {L"2"}), L"\n选择[列表(0)/记录(1)/比较(2)]<0>:2");
  // Four names fill one line and start another. The long name is cut to its field of 20 and runs
  // straight into C, and D stands alone on the last line with its 19 spaces.
  layer::toolsMemory().recordedCommands = {L"A", L"BBBBBBBBBBBBBBBBBBBBBBBBB", L"C", L"D"};
  EXPECT_EQ(run(&layer::ArxChkCmd, {L"5"}),
            L"\n选择[列表(0)/记录(1)/比较(2)]<0>:5\nA                   BBBBBBBBBBB"
            L"BBBBBBBBBC                   \nD                   ");
}

}  // namespace
