// The coordinate grid inside a frame: positions at a whole-number spacing and what hzbw draws.
#include <numbers>

#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ed/sysvars.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "vexo/furniture/frames/coordinate_grid.h"
#include "vexo/furniture/frames/tests/frames_fixture.h"

namespace {

using framestest::Frames;

TEST(GridPositions, MultiplesStrictlyInsideFromTheNextAfterTheMinimum) {
  struct Case {
    const char* what;
    // Given as minimum x, maximum x, minimum y, maximum y.
    vexo::GridArea area;
    int spacing;
    bool drawn;
    // The expected first position and count, for the columns and then for the rows.
    std::int64_t column, columns, row, rows;
  };
  // Positions on the bounds do not count: from 1000 to 1300 at spacing 100 only 1100 and 1200
  // remain. In the negative case -150 / 100 is cut to -1, and one step further gives 0 as the
  // first column. The last case counts 2147483100 to 2147483600, six positions just below the
  // 32-bit limit.
  for (const Case& c : std::initializer_list<Case>{
           {"millimetres", {3500050, 3790020, 520020, 710040}, 100000, true, 3600000, 2, 600000, 2},
           {"metres", {1050, 1320, 2030, 2210}, 100, true, 1100, 3, 2100, 2},
           {"bounds on positions", {1000, 1300, 2000, 2200}, 100, true, 1100, 2, 2100, 1},
           {"negative minimum cut toward zero", {-150, 120, -250, -10}, 100, true, 0, 2, -100, 1},
           {"nothing inside", {1010, 1090, 0, 50}, 100, true, 1100, 0, 100, 0},
           {"spacing 0", {0, 10, 0, 10}, 0, false, 0, 0, 0, 0},
           {"negative spacing", {0, 10, 0, 10}, -5, false, 0, 0, 0, 0},
           {"beyond 32 bits", {0, 3e9, 0, 10}, 1000000, false, 0, 0, 0, 0},
           {"far below 32 bits", {-3e9, -2.9e9, 0, 10}, 1000, false, 0, 0, 0, 0},
           {"up to the last 32-bit multiple", {2147483000, 2147483647, 0, 10}, 100, true,
            2147483100, 6, 100, 0},
       }) {
    const auto positions = vexo::GridPositionsIn(c.area, c.spacing);
    ASSERT_EQ(positions.has_value(), c.drawn) << c.what;
    // A refused area has no positions to compare.
    if (!positions) continue;
    EXPECT_EQ(positions->columns.first, c.column) << c.what;
    EXPECT_EQ(positions->columns.count, c.columns) << c.what;
    EXPECT_EQ(positions->rows.count, c.rows) << c.what;
    // The first row is compared only when there are rows, while the first column is compared even
    // at count 0, as in the case from 1010 to 1090 that expects 1100.
    if (c.rows) EXPECT_EQ(positions->rows.first, c.row) << c.what;
  }
}

class Grid : public Frames {
 protected:
  // Draws the closed rectangle that hzbw is to pick. Once appended it belongs to the drawing, and
  // it must be closed before the command can open it.
  void frame(double x1, double y1, double x2, double y2) {
    auto* line = new AcDbPolyline;
    for (const AcGePoint2d& p : {AcGePoint2d(x1, y1), AcGePoint2d(x2, y1), AcGePoint2d(x2, y2),
                                 AcGePoint2d(x1, y2)})
      line->addVertexAt(line->numVerts(), p);
    line->setClosed(true);
    line->setDatabaseDefaults();
    ASSERT_TRUE(M_Append(line));
    line->close();
  }
  struct Label {
    std::wstring text;
    AcGePoint3d at;
    double rotation;
  };
  // Returns the labels in drawing order, so the tests can index them, and checks layer and width
  // factor of each text on the way. A test that reads labels therefore checks those too.
  std::vector<Label> labels() const {
    std::vector<Label> found;
    for (AcDbObjectId id : entities<AcDbText>()) {
      Opened<AcDbText> t(id, AcDb::kForRead);
      EXPECT_EQ(M_GetEntLayer(t.get()), M_GetLayerText(L"TX-ZBW", 0));
      EXPECT_DOUBLE_EQ(t->widthFactor(), 0.8);
      found.push_back({t->textStringCopy().GetString(), t->position(), t->rotation()});
    }
    return found;
  }
  std::vector<std::wstring> labelTexts() const {
    std::vector<std::wstring> found;
    for (const Label& l : labels()) found.push_back(l.text);
    return found;
  }
  int osmode() const {
    // Stays -1 when the variable cannot be read, which differs from the mode the tests set.
    int value = -1;
    M_GetSysVar(L"osmode", value);
    return value;
  }
};

TEST_F(Grid, AMillimetreFrameGetsLabelsInMetresAndCrossesOfATwentiethSpacing) {
  M_SetXrecord(L"绘图单位", L"毫米");
  frame(3500050, 520020, 3790020, 710040);
  // The first answer picks a point on the frame's left edge; the empty one accepts the offered
  // spacing of 100000.
  ASSERT_TRUE(run(L"hzbw", {L"3500050,600000", L""}));
  EXPECT_TRUE(printed(L"\n选择图框的内框线[回车输对角点]:"));
  EXPECT_TRUE(printed(L"网格间距<100000>:"));
  // Rows are labelled X and columns Y, both in metres: y 600000 becomes X600. The column labels
  // follow the first row's pair, since they are drawn with that row only.
  EXPECT_EQ(labelTexts(), (std::vector<std::wstring>{L"X600", L"X600", L"Y3600", L"Y3700",
                                                     L"X700", L"X700"}));
  const auto all = labels();
  // The labels' offset from the frame: a row label stands h in from the left edge and h / 2 above
  // its line, a column label h up from the bottom edge and h / 2 left of its line.
  const double h = 3.5;
  EXPECT_TRUE(all[0].at.isEqualTo({3500050 + h, 600000 + h / 2, 0}));
  EXPECT_TRUE(all[2].at.isEqualTo({3600000 - h / 2, 520020 + h, 0}));
  EXPECT_NEAR(all[2].rotation, std::numbers::pi / 2, 1e-12);
  // Rows: two ticks each; the first row also a tick per column; a cross of two lines per node.
  const auto lines = entities<AcDbLine>();
  EXPECT_EQ(lines.size(), 2u * 2 + 2 + 4 * 2);
  int arms = 0;
  for (AcDbObjectId id : lines) {
    // An arm is a full line through the node, reaching a twentieth of the spacing to each side: 2
    // * 5000 = 10000. Two columns and two rows make four nodes, hence eight arms.
    Opened<AcDbLine> line(id, AcDb::kForRead);
    if (std::abs(line->startPoint().distanceTo(line->endPoint()) - 10000) < 1e-6) ++arms;
  }
  EXPECT_EQ(arms, 8);
}

TEST_F(Grid, AMetreAreaByCornersRestoresTheSnapMode) {
  M_SetSysVar(L"osmode", 7);
  // The empty first answer skips the pick and leads to the two corner prompts.
  ASSERT_TRUE(run(L"hzbw", {L"", L"1050,2030", L"1320,2210", L"100"}));
  EXPECT_TRUE(printed(L"\n左下角坐标点:"));
  EXPECT_TRUE(printed(L"\n右上角坐标点:"));
  // No drawing unit is set here, and the coordinates appear undivided: y 2100 gives X2100.
  EXPECT_EQ(labelTexts(), (std::vector<std::wstring>{L"X2100", L"X2100", L"Y1100", L"Y1200",
                                                     L"Y1300", L"X2200", L"X2200"}));
  EXPECT_EQ(osmode(), 7);
  // A cancelled corner ends with the mode as it was too.
  ASSERT_TRUE(run(L"hzbw", {L"", L"1050,2030", L"*cancel*"}));
  EXPECT_EQ(osmode(), 7);
}

TEST_F(Grid, ASpacingOfZeroIsRefusedAndABreakStopsAfterARowsLabels) {
  // Four answers are consumed, so the refusal comes after the spacing has been read.
  ASSERT_TRUE(run(L"hzbw", {L"", L"0,0", L"1000,1000", L"0"}));
  EXPECT_TRUE(printed(L"\n网格间距必须大于0!"));
  EXPECT_TRUE(entities().empty());
  // The fifth answer is taken while drawing. By then the first row has its two labels and ticks,
  // but the column labels and the second row are still to come.
  ASSERT_TRUE(run(L"hzbw", {L"", L"1050,2030", L"1320,2210", L"100", L"*cancel*"}));
  EXPECT_EQ(labelTexts(), (std::vector<std::wstring>{L"X2100", L"X2100"}));
  EXPECT_EQ(entities<AcDbLine>().size(), 2u);  // the row's ticks, no crosses
}

TEST_F(Grid, AnAreaBeyondThirtyTwoBitsDrawsNothing) {
  // 3000000000 does not fit in 32 bits; the command still runs to its end and leaves the drawing
  // empty.
  ASSERT_TRUE(run(L"hzbw", {L"", L"0,0", L"3000000000,10", L"1"}));
  EXPECT_TRUE(entities().empty());
}

TEST_F(Grid, APickedEntityThatIsNoPolylineEndsQuietly) {
  ASSERT_TRUE(M_MakeLine(L"0", AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 0)));
  // Drops earlier output, so the checks below see only what this run prints.
  out.clear();
  ASSERT_TRUE(run(L"hzbw", {L"50,50"}));
  // Only the line itself is left, and neither later prompt appeared: a wrong pick does not fall
  // back to the corner prompts.
  EXPECT_EQ(entities().size(), 1u);
  EXPECT_FALSE(printed(L"网格间距"));
  EXPECT_FALSE(printed(L"左下角坐标点"));
}

}  // namespace
