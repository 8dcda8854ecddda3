// The curve utilities and the plain copy of the drawing, through their commands.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/base/paths.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "text/common/tests/planar_fixture.h"
#include "text/tools/curves/curves_commands.h"

namespace {

using namespace texttest;

class Curves : public RunnerTest {
 protected:
  TestRegistry registry;
  TestDrawing drawing;
  CapturedOutput printed;
  // System variables are global, so they are reset before and after a test to keep one test's
  // settings out of the next.
  void SetUp() override {
    pxaResetSysVars();
    registry.set(L"PxaDir", PXA_SOURCE_DIR L"/dist");
  }
  void TearDown() override { pxaResetSysVars(); }
};

// Runs the command twice on one line without touching it in between. The second pass has to
// recognise the HIDDEN that the first one set, and answer with Continuous rather than ByLayer.
TEST_F(Curves, Hid2ContSwitchesABylayerCurveToHiddenAndBack) {
  const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  for (const wchar_t* want : {L"HIDDEN", L"Continuous"}) {
    // The handle picks the line and the empty answer ends the selection; the answers are renewed
    // for each run.
    ScriptedAnswers answers{handleOf(line), L""};
    text::hid2Cont();
    Opened<AcDbEntity> read(line, AcDb::kForRead);
    EXPECT_EQ(M_GetEntLineType(read.get()), CString(want));
  }
}

// Selects everything, hatch included, so the entity filter has to leave out what is no curve.
TEST_F(Curves, GetCurLenAddsTheLengthsOfTheCurvesOnly) {
  append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1));
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
  addPolyline(rectangle(10, 10, 3, 4), false);  // 3 + 4 + 3
  addHatch({{AcDbHatch::kExternal, rectangle(0, 0, 5, 5)}});  // filtered out
  ScriptedAnswers answers{L"ALL", L""};
  text::GetCurLen();
  EXPECT_NE(printed.text().find(L"\n总长度为:18.28"), std::wstring::npos) << printed.text();
}

// Shows that the start point's elevation decides: the polyline at elevation 0 goes, the one at 5
// stays, and the line goes although it ends at z = 10.
TEST_F(Curves, GetCurByBgErasesTheCurvesThatStartAtZero) {
  addPolyline(rectangle(0, 0, 5, 5), true, 0);
  const AcDbObjectId raised = addPolyline(rectangle(0, 0, 5, 5), true, 5);
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 0, 10)));
  ScriptedAnswers answers{L"ALL", L""};
  text::GetCurByBg();
  EXPECT_EQ(modelSpaceEntities(drawing.db), std::vector<AcDbObjectId>{raised});
}

// Saves a drawing with one entity of an exploded class and one of a class that is not in the list,
// then reads the file back. Both must arrive as themselves, and plain pieces must be found beside
// the first.
TEST_F(Curves, SaveOldVerWritesTheModelSpaceWithThePiecesOfTheStyledLineOnLayerZero) {
  plandb::registerClassesOnce();
  M_GetLayerText(L"道路", 1);
  auto* styled = new AcdbPxaLine;
  AcDbPolyline path;
  path.addVertexAt(0, AcGePoint2d(0, 0));
  path.addVertexAt(1, AcGePoint2d(50, 0));
  styled->setPline(&path);
  styled->setParm(0, 0, 1, 1, 0xC2FF0000, 0xC2404040, 2, 1, 1, 1, 0.05, 0.2, 0, 0);
  // The styled line is put on another layer, so pieces found on layer 0 cannot have taken that
  // layer from it.
  styled->setLayer(L"道路");
  append(styled);
  auto* parcel = new AcdbPxaLand;
  parcel->setOutpts(rectangle(0, 10, 20, 20), AcGeDoubleArray{0, 0, 0, 0});
  append(parcel);
  // Compared again after the save, since exploding for the copy must not add anything to the open
  // drawing.
  const size_t before = modelSpaceEntities(drawing.db).size();

  TemporaryFolder folder{L"oldver"};
  const CString file = folder.path() + L"/copy.dwg";
  // Queues the path as the answer to the file dialog that the command opens.
  play({(L"file " + std::wstring(file.GetString())).c_str()});
  text::SaveOldVer();
  EXPECT_NE(printed.text().find(L"\n保存为R2000格式成功!"), std::wstring::npos);
  EXPECT_EQ(modelSpaceEntities(drawing.db).size(), before);

  // The first argument leaves the database without default contents, as readDwgFile requires of
  // the database it fills.
  AcDbDatabase copy(false, true);
  ASSERT_EQ(copy.readDwgFile(file.GetString()), Acad::eOk);
  int styledLines = 0, parcels = 0, piecesOnZero = 0;
  for (AcDbObjectId id : modelSpaceEntities(copy)) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // The two custom classes are sorted out first, so that only other entities reach the layer
    // test.
    if (AcdbPxaLine::cast(entity.get())) ++styledLines;
    else if (AcdbPxaLand::cast(entity.get())) ++parcels;
    else if (M_GetEntLayer(entity.get()) == L"0") ++piecesOnZero;
  }
  EXPECT_EQ(styledLines, 1);
  EXPECT_EQ(parcels, 1);
  // Only the presence of pieces is checked, so the test does not depend on how many the line's
  // style yields.
  EXPECT_GT(piecesOnZero, 0);
}

// The folder does not exist, so the save itself fails after the dialog was accepted. The output
// has to name the path, followed by a colon, and must not contain the word for success.
TEST_F(Curves, SaveOldVerThatCannotWriteTellsTheFileAndNoSuccess) {
  play({L"file /nonexistent-folder/copy.dwg"});
  text::SaveOldVer();
  EXPECT_EQ(printed.text().find(L"成功"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"/nonexistent-folder/copy.dwg:"), std::wstring::npos)
      << printed.text();
}

}  // namespace
