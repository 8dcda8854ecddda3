// The dash layout over a table of lines and patterns, DrwLnType on lines, arcs and by-layer
// linetypes, and every letter of chglt.
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/nocase.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "text/common/tests/model_space.h"
#include "text/module_state.h"
#include "text/tools/linetypes/dash_layout.h"
#include "text/tools/linetypes/linetypes_commands.h"

namespace {

using text::DashPiece;

// Count, first and last piece show the centring: the first row leaves 0.25 at either end, and the
// third repeats the second 1000 times larger to show that the layout does not depend on the size.
TEST(DashLayout, WholePatternsAreCentredWithBalancedEndDashes) {
  struct Case {
    const char* name;
    double length;
    std::vector<double> dashes;
    double pattern;
    size_t count;
    DashPiece first, last;
  };
  // The fourth row has k = 0 and m = -120, the fifth k = 0 and m = 5. No pattern is walked in
  // either, so the closing piece alone covers the line as {0, 10}.
  const Case cases[] = {
      // k = 10, m = -0.25: end dashes of 0.25; the dots draw nothing.
      {"dash, gap, dot, gap", 10, {0.5, -0.25, 0, -0.25}, 1, 11, {0, 0.25}, {9.75, 10}},
      // k stays 26 with m = 0.
      {"dash and gap", 10, {0.25, -0.125}, 0.375, 27, {0, 0.25}, {9.75, 10}},
      {"the same 1000 times larger", 10000, {250, -125}, 375, 27, {0, 250}, {9750, 10000}},
      {"shorter than the first dash", 10, {250, -125}, 375, 1, {0, 10}, {0, 10}},
      {"a pattern of length 0", 10, {0}, 0, 1, {0, 10}, {0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<DashPiece> pieces = text::layoutDashes(c.length, c.dashes, c.pattern);
    // front() and back() need at least one piece, so a wrong count ends the test here.
    ASSERT_EQ(pieces.size(), c.count);
    EXPECT_DOUBLE_EQ(pieces.front().from, c.first.from);
    EXPECT_DOUBLE_EQ(pieces.front().to, c.first.to);
    EXPECT_DOUBLE_EQ(pieces.back().from, c.last.from);
    EXPECT_DOUBLE_EQ(pieces.back().to, c.last.to);
  }
}

TEST(DashLayout, ChgltLettersNameTheirLinetypesInEitherCase) {
  // In letter order, so index i belongs to L'A' + i; a new row in the letter table needs an entry
  // here and a higher bound in the loop.
  const wchar_t* expected[] = {L"bylayer",  L"continuous", L"hidden",   L"dashdot",  L"divide",
                               L"center",   L"hidden2",    L"dashdot2", L"divide2",  L"center2",
                               L"hiddenX2", L"dashdotX2",  L"divideX2", L"centerX2", L"dot"};
  for (int i = 0; i < 15; ++i) {
    const CString upper(static_cast<wchar_t>(L'A' + i));
    const CString lower(static_cast<wchar_t>(L'a' + i));
    ASSERT_NE(text::linetypeOfLetter(upper), nullptr) << i;
    EXPECT_STREQ(text::linetypeOfLetter(upper), expected[i]);
    EXPECT_STREQ(text::linetypeOfLetter(lower), expected[i]);
  }
  // P is the first letter past the table; the empty string and AB fail on their length, the others
  // find no row.
  for (const wchar_t* outside : {L"P", L"z", L"", L"AB", L"1"})
    EXPECT_EQ(text::linetypeOfLetter(outside), nullptr) << CString(outside);
}

// Runs the commands on a drawing made for each test. System variables and folders are reset on
// both sides of a test, so that a value one test leaves cannot reach the next.
class Linetypes : public ::testing::Test {
 protected:
  TestRegistry registry;
  TestDrawing drawing;

  void SetUp() override {
    pxaResetSysVars();
    text::resetModuleState();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    plandb::resetFolders();
  }
  void TearDown() override {
    pxaResetSysVars();
    plandb::resetFolders();
  }
  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(entity, id));
    entity->close();
    return id;
  }
  CString linetypeOf(AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    return CString(entity->linetypeName().c_str());
  }
  std::vector<AcDbObjectId> made() { return texttest::modelSpaceEntities(drawing.db); }
};

// Three originals go in: the by-layer line drops out for want of dashes, the arc at the check for
// lines in DrawDashPiece. Model space is expected in order of creation, so the pieces begin at
// index 3.
TEST_F(Linetypes, OnlyLinesWithALinetypeOfTheirOwnAreCutIntoPieces) {
  ASSERT_EQ(drawing.db.loadLineTypeFile(L"HIDDEN", PXA_SOURCE_DIR L"/dist/sys64/cad2012/acadiso.lin"),
            Acad::eOk);
  auto* dashed = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
  dashed->setDatabaseDefaults();
  dashed->setLinetype(L"HIDDEN");
  add(dashed);
  auto* byLayer = new AcDbLine(AcGePoint3d(0, 10, 0), AcGePoint3d(100, 10, 0));
  byLayer->setDatabaseDefaults();
  add(byLayer);
  auto* arc = new AcDbArc(AcGePoint3d(0, 50, 0), 20, 0, 3);
  arc->setDatabaseDefaults();
  arc->setLinetype(L"HIDDEN");
  add(arc);
  ScriptedAnswers answers{L"ALL", L""};
  text::DrwLnType();
  const std::vector<AcDbObjectId> ids = made();
  // More than four means the three originals and at least two pieces, so ids[3] exists below.
  ASSERT_GT(ids.size(), 4u);
  for (size_t i = 3; i < ids.size(); ++i) {
    Opened<AcDbLine> piece(ids[i], AcDb::kForRead);
    ASSERT_TRUE(piece) << i;
    // The by-layer line lies at y = 10 and the arc at y = 50 and above, so y = 0 ties a piece to
    // the dashed line.
    EXPECT_EQ(piece->startPoint().y, 0);
    EXPECT_TRUE(rxEqualNoCase(piece->linetypeName().c_str(), L"Continuous"));
    EXPECT_EQ(CString(piece->layerName().c_str()), L"0");
  }
  Opened<AcDbLine> first(ids[3], AcDb::kForRead);
  EXPECT_EQ(first->startPoint(), AcGePoint3d(0, 0, 0));
  Opened<AcDbLine> last(ids.back(), AcDb::kForRead);
  EXPECT_EQ(last->endPoint(), AcGePoint3d(100, 0, 0));
}

TEST_F(Linetypes, ChgltGivesTheLinetypeOfTheLetterAndLoadsAMissingOne) {
  struct Case {
    const wchar_t* answer;
    const wchar_t* linetype;
  };
  // HIDDEN2 and DOT are loaded by chglt if the drawing lacks them, and the empty answer takes the
  // default letter A, which is bylayer.
  for (const Case& c : {Case{L"g", L"HIDDEN2"}, Case{L"O", L"DOT"}, Case{L"B", L"Continuous"},
                        Case{L"", L"ByLayer"}}) {
    // Appended anew in each round, since the answer L picks the entity made last.
    const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    ScriptedAnswers answers{c.answer, L"L", L""};
    text::chglt();
    EXPECT_EQ(answers.remaining(), 0u);
    EXPECT_TRUE(rxEqualNoCase(linetypeOf(line).GetString(), c.linetype))
        << CString(c.answer) << ": " << linetypeOf(line);
  }
}

TEST_F(Linetypes, ALetterOutsideTheTableChangesNothing) {
  const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  ScriptedAnswers answers{L"Z", L"L", L""};
  text::chglt();
  // The unknown letter ends chglt before it asks for a selection, so L and the closing empty
  // answer stay unread.
  EXPECT_EQ(answers.remaining(), 2u);
  EXPECT_TRUE(rxEqualNoCase(linetypeOf(line).GetString(), L"ByLayer"));
}

}  // namespace
