// Sheet frames read from a frame drawing, placed by the user and exploded onto the frame layer.
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/blockreference.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/sheets/sheet_tools/sheet_tools_memory.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"
#include "rgix/sheets/sheet_tools/viewport_tools.h"

namespace {

using sheettest::entitiesOf;
using sheettest::xdataOf;

// Writes a small frame drawing to disk for each test: a marked map window and one line, enough to
// tell the pieces apart after the explosion.
class FrameInsertion : public sheettest::SheetToolsTest {
 protected:
  void SetUp() override {
    SheetToolsTest::SetUp();
    path = joinPath(dist.path(), L"frame.dwg");
    AcDbDatabase frame;
    Opened<AcDbBlockTableRecord> model(frame.modelSpaceId(), AcDb::kForWrite);
    auto* window = new AcDbPolyline;
    // The window spans (10, 10) to (30, 20), away from the origin, so the tests can see the
    // insertion point being added.
    const AcGePoint2dArray corners = landtest::rectangle(10, 10, 30, 20);
    for (int i = 0; i < corners.length(); ++i) window->addVertexAt(i, corners[i]);
    window->setClosed(true);
    model->appendAcDbEntity(window);
    acdbHostApplicationServices()->setWorkingDatabase(&frame);  // the mark's application there
    M_AddXdata(window, L"TUZE", L"1");
    // The test drawing has to be current again before the commands run, as they work on the
    // working database.
    acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
    window->close();
    model->appendAcDbEntity(new AcDbLine({0, 0, 0}, {40, 0, 0}));
    // Model space is closed before the drawing is saved.
    model.close();
    ASSERT_EQ(frame.saveAs(path), Acad::eOk);
  }
  TestDist dist;
  CString path;
  rgix::CLayout layout;
};

TEST_F(FrameInsertion, ThePlacedFrameLiesInPiecesOnTheFrameLayerAndGivesTheClipWindow) {
  {
    // The only answer needed is the insertion point.
    ScriptedAnswers answers{L"100,50"};
    EXPECT_EQ(layout.InsertFrame(L"图则-规划", path), 1);
  }
  // No reference may remain: the explosion replaces it with its pieces.
  EXPECT_TRUE(entitiesOf<AcDbBlockReference>().empty());
  const std::vector<AcDbObjectId> lines = entitiesOf<AcDbLine>();
  ASSERT_EQ(lines.size(), 1u);
  Opened<AcDbLine> line(lines[0], AcDb::kForRead);
  // The line began at the origin of the frame drawing, so it now starts at the insertion point
  // itself.
  EXPECT_EQ(line->startPoint(), AcGePoint3d(100, 50, 0));
  EXPECT_EQ(M_GetEntLayer(line.get()), M_GetLayerText(L"TX-TUZ", 0));
  const AcGePoint2dArray& window = rgix::sheetToolsMemory().clipWindow;
  ASSERT_EQ(window.length(), 4);
  // Opposite corners of the window, moved by the insertion point: (10 + 100, 10 + 50) and (30 +
  // 100, 20 + 50).
  EXPECT_EQ(window[0], AcGePoint2d(110, 60));
  EXPECT_EQ(window[2], AcGePoint2d(130, 70));
}

TEST_F(FrameInsertion, ADefinedFrameBlockIsNotReadAgainAndACancelLeavesTheReference) {
  EXPECT_EQ(layout.LoadFrameBlock(L"图则-现状", path), 1);
  // The file doesn't exist, so success here can only come from the block defined by the line
  // before. The next call has neither a block nor a file and fails.
  EXPECT_EQ(layout.LoadFrameBlock(L"图则-现状", L"missing.dwg"), 1);
  EXPECT_EQ(layout.LoadFrameBlock(L"其它", L"missing.dwg"), 0);
  {
    ScriptedAnswers answers{L"*cancel*"};
    // Again the missing file doesn't matter, because the block is defined; the 0 comes from the
    // cancelled placement.
    EXPECT_EQ(layout.InsertFrame(L"图则-现状", L"missing.dwg"), 0);
  }
  // The reference was added before the point was asked for, and a cancel leaves it whole: one
  // reference and no loose line.
  EXPECT_EQ(entitiesOf<AcDbBlockReference>().size(), 1u);
  EXPECT_TRUE(entitiesOf<AcDbLine>().empty());
}

}  // namespace
