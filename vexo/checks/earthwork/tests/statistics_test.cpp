// The earthwork statistics (tftj), the number change of texts (tfchgtxt), the grid record printed
// (tfgetnum) and the volume areas against the red line (checkTufang).
#include <string>
#include <vector>

#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/grid_record.h"
#include "vexo/checks/earthwork/statistics.h"
#include "vexo/checks/earthwork/tests/earthwork_fixture.h"
#include "vexo/common/module_resources.h"

namespace {

using earthworktest::Earthwork;
using vexo::EarthworkLayer;
using vexo::TfLayer;

TEST(StripSums, VolumesAndAreasBySignAndTheirTableValues) {
  struct Case {
    const wchar_t *text, *area;
    double fillVolume, cutVolume, fillArea, cutArea;
  };
  // The sums are carried from case to case, so each row expects the running totals so far and the
  // order of the cases matters: after "-3.25" the fill volume still stands at 12.5.
  vexo::TfStripSums sums;
  for (const Case& c : std::initializer_list<Case>{
           {L"+12.50", L"25.000", 12.5, 0, 25, 0},
           {L"-3.25", L"-10.000", 12.5, -3.25, 25, -10},
           {L"+0.00", L"", 12.5, -3.25, 25, -10},  // no area data: adds 0 to the cut sums
           {L"-0.00", L"-0.500", 12.5, -3.25, 25, -10.5},
       }) {
    // The volume's sign picks the side even when its value is zero: "-0.00" leaves both volumes
    // alone, but its area of -0.500 takes the cut area from -10 to -10.5.
    vexo::TfAddVolumeText(sums, c.text, c.area);
    EXPECT_DOUBLE_EQ(sums.fillVolume, c.fillVolume) << wideToUtf8(c.text);
    EXPECT_DOUBLE_EQ(sums.cutVolume, c.cutVolume) << wideToUtf8(c.text);
    EXPECT_DOUBLE_EQ(sums.fillArea, c.fillArea) << wideToUtf8(c.text);
    EXPECT_DOUBLE_EQ(sums.cutArea, c.cutArea) << wideToUtf8(c.text);
  }
  // The table values come in the order fill volume, cut volume, fill area, cut area, with two
  // decimals and no sign, so a cut of -3.25 reads "3.25".
  const auto values = vexo::TfStripValues(vexo::TfShown(sums));
  EXPECT_EQ(values[0], L"12.50");
  EXPECT_EQ(values[1], L"3.25");
  EXPECT_EQ(values[2], L"25.00");
  EXPECT_EQ(values[3], L"10.50");
}

// A grid of 3 columns and 4 rows of squares of 10, upper-left corner (0, 40).
class Statistics : public Earthwork {
 protected:
  static constexpr double kSpacing = 10;
  const vexo::TfGridInfo grid{{0, 40, 0}, kSpacing, 3, 4};
  // The grid is saved before each test body runs, because the commands take it from the drawing. A
  // test that needs another grid saves over this one.
  void SetUp() override {
    Earthwork::SetUp();
    ASSERT_EQ(vexo::TfSaveGrid(grid.origin, kSpacing, grid.columns, grid.rows), 1);
  }
  // A volume text at the centre of square (c, r), with its area data when given.
  void volume(int c, int r, const wchar_t* text, const wchar_t* area) {
    // Columns count from the left and rows from the top, so y falls as r grows: square (1, 1) has
    // its centre at (15, 25).
    const double x = (c + 0.5) * kSpacing, y = 40 - (r + 0.5) * kSpacing;
    ASSERT_EQ(vexo::TfMakeText(TfLayer(EarthworkLayer::kVolume), vexo::kStandardStyle, text,
                               area ? area : L"", x, y, 0.1 * kSpacing, area ? 1 : 0),
              1);
  }
  // The squares of rows 1 and 2 of column 1 are calculated.
  void volumes() {
    volume(1, 1, L"+12.50", L"25.000");
    volume(1, 1, L"-3.25", L"-10.000");
    volume(1, 2, L"+0.00", nullptr);
    volume(1, 2, L"-1.75", L"-5.000");
  }
  struct Styled {
    std::wstring string;
    double x, y;
    std::wstring style;
  };
  // Reads back the texts on the statistics layer. Their alignment points are what the tests look
  // up, and style names are upper-cased so that comparisons don't depend on case.
  std::vector<Styled> tableTexts() const {
    std::vector<Styled> found;
    for (AcDbObjectId id : entities<AcDbText>(TfLayer(EarthworkLayer::kStatistics))) {
      Opened<AcDbText> text(id, AcDb::kForRead);
      Opened<AcDbTextStyleTableRecord> style(text->textStyle(), AcDb::kForRead);
      const wchar_t* name = L"";
      // If the style record can't be opened the name stays empty, and the style comparison then
      // fails instead of the test crashing.
      if (style) style->getName(name);
      CString upper(name);
      upper.MakeUpper();
      found.push_back({text->textStringCopy().GetString(), text->alignmentPoint().x,
                       text->alignmentPoint().y, upper.GetString()});
    }
    return found;
  }
  // The result points into the vector passed in, so that vector must outlive it. It is null when
  // no text lies at the point, and callers assert on that before reading it.
  const Styled* find(const std::vector<Styled>& all, double x, double y) const {
    for (const Styled& t : all)
      if (std::abs(t.x - x) < 1e-9 && std::abs(t.y - y) < 1e-9) return &t;
    return nullptr;
  }
  // A missing key gives "(none)", which keeps a value that was not stored apart from one stored as
  // empty.
  std::wstring setting(const wchar_t* key) const {
    CString value;
    return M_GetXrecord(key, value) ? value.GetString() : L"(none)";
  }
};

TEST_F(Statistics, ByRowsRightOfTheGrid) {
  volumes();
  ASSERT_TRUE(run(L"tftj", {L"0"}));
  // 5 lines down from y 40 to 0 at x 50 .. 90, and 5 across, 4 spacings long.
  const auto lines = entities<AcDbLine>(TfLayer(EarthworkLayer::kStatistics));
  // The checks on the first and last line rely on the order of drawing: the five vertical lines
  // come first, then the five horizontal ones from top to bottom.
  ASSERT_EQ(lines.size(), 10u);
  {
    Opened<AcDbLine> first(lines[0], AcDb::kForRead);
    EXPECT_EQ(first->startPoint(), AcGePoint3d(50, 40, 0));
    EXPECT_EQ(first->endPoint(), AcGePoint3d(50, 0, 0));
    Opened<AcDbLine> across(lines[9], AcDb::kForRead);
    EXPECT_EQ(across->startPoint(), AcGePoint3d(50, 0, 0));
    EXPECT_EQ(across->endPoint(), AcGePoint3d(90, 0, 0));
  }
  const auto all = tableTexts();
  struct Expect {
    double x, y;
    const wchar_t *string, *style;
  };
  // The table starts two spacings right of the grid's edge at x 30, and its rows share the grid's
  // rows: header beside row 0, strips beside rows 1 and 2, totals beside row 3. The positions are
  // cell centres, except for the units, and the totals label sits one cell left of the table.
  for (const Expect& e : std::initializer_list<Expect>{
           {55, 35, L"填方量(+)", L"DIMHT"},
           {85, 35, L"挖方面积(-)", L"DIMHT"},
           {55, 33, L"(立方米)", L"DIMHT"},  // 0.2 spacings below the header
           {85, 33, L"(平方米)", L"DIMHT"},
           {55, 25, L"12.50", L"STANDARD"},
           {65, 25, L"3.25", L"STANDARD"},
           {75, 25, L"25.00", L"STANDARD"},
           {85, 25, L"10.00", L"STANDARD"},
           {65, 15, L"1.75", L"STANDARD"},  // "+0.00" went to the cut volume
           {55, 5, L"12.50", L"STANDARD"},  // the totals
           {65, 5, L"5.00", L"STANDARD"},
           {85, 5, L"15.00", L"STANDARD"},
           {45, 5, L"总计:", L"DIMHT"},
       }) {
    const Styled* t = find(all, e.x, e.y);
    ASSERT_NE(t, nullptr) << e.x << "," << e.y;
    EXPECT_EQ(t->string, e.string) << e.x << "," << e.y;
    EXPECT_EQ(t->style, e.style) << e.x << "," << e.y;
  }
  // Header, units, two strips and the totals with their label.
  EXPECT_EQ(all.size(), 4u * 5 + 1);
  // The command also stores the total volumes in the drawing, as the same unsigned strings that
  // the table shows.
  EXPECT_EQ(setting(L"总填方量"), L"12.50");
  EXPECT_EQ(setting(L"总挖方量"), L"5.00");
}

TEST_F(Statistics, ByColumnsBelowTheGridRememberingTheAnswer) {
  volumes();
  ASSERT_TRUE(run(L"tftj", {L"1"}));
  const auto all = tableTexts();
  // The table's top edge lies at 40 - (4 + 2) * 10 = -20.
  struct Expect {
    double x, y;
    const wchar_t* string;
  };
  // Here the four quantities run downwards, from y -25 to -55, and the strips run across under
  // their grid columns. Column 1 gathers both calculated squares, so its cut volume is already
  // 5.00, the same as the total.
  for (const Expect& e : std::initializer_list<Expect>{
           {5, -25, L"填方量(+)"},
           {5, -55, L"挖方面积(-)"},
           {5, -27, L"(立方米)"},
           {15, -25, L"12.50"},
           {15, -35, L"5.00"},
           {25, -25, L"12.50"},  // the totals in column nx - 1
           {25, -15, L"总计:"},
       }) {
    const Styled* t = find(all, e.x, e.y);
    ASSERT_NE(t, nullptr) << e.x << "," << e.y;
    EXPECT_EQ(t->string, e.string) << e.x << "," << e.y;
  }
  // The second run offers the last answer and draws a second table over the first.
  ASSERT_TRUE(run(L"tftj", {L""}));
  // The empty reply accepts the default in angle brackets, which is now the 1 given in the first
  // run.
  EXPECT_TRUE(printed(L"选择[按行统计(0)/按列统计(1)]<1>:"));
  EXPECT_EQ(tableTexts().size(), 2 * all.size());
}

// Each row shows its sums rounded once; the totals add the rows as shown, so the printed table
// adds up (areas are read to thousandths: 0.005 and 0.005 show 0.01 each, the total 0.02).
TEST_F(Statistics, TheTotalsAreTheSumOfTheRowsShown) {
  // The areas are chosen so that the order of rounding shows. The cut areas 12.345 and 0.125
  // appear as 12.35 and 0.13, which add up to 12.48, while rounding their raw sum of 12.470 would
  // give 12.47.
  volume(1, 1, L"+1.25", L"0.005");
  volume(1, 1, L"-0.00", L"-12.345");
  volume(1, 2, L"+2.50", L"0.005");
  volume(1, 2, L"-0.00", L"-0.125");
  ASSERT_TRUE(run(L"tftj", {L"0"}));
  const auto all = tableTexts();
  struct Expect {
    double x, y;
    const wchar_t* string;
  };
  for (const Expect& e : std::initializer_list<Expect>{
           {75, 25, L"0.01"}, {85, 25, L"12.35"},  // row 1
           {75, 15, L"0.01"}, {85, 15, L"0.13"},   // row 2
           {55, 5, L"3.75"}, {75, 5, L"0.02"}, {85, 5, L"12.48"},  // the totals
       }) {
    const Styled* t = find(all, e.x, e.y);
    ASSERT_NE(t, nullptr) << e.x << "," << e.y;
    EXPECT_EQ(t->string, e.string) << e.x << "," << e.y;
  }
  EXPECT_EQ(setting(L"总填方量"), L"3.75");
}

TEST_F(Statistics, NoGridDrawsNothing) {
  // This replaces the usable grid saved by SetUp. The command still runs to its end, but it prints
  // the grid error, draws nothing and stores no totals.
  ASSERT_EQ(vexo::TfSaveGrid(grid.origin, 0, 3, 4), 1);  // a spacing of 0 is unusable
  ASSERT_TRUE(run(L"tftj", {L"0"}));
  EXPECT_TRUE(printed(vexo::kGridError));
  EXPECT_TRUE(entities(TfLayer(EarthworkLayer::kStatistics)).empty());
  EXPECT_EQ(setting(L"总填方量"), L"(none)");
}

TEST_F(Statistics, ChangedTextsDropSignsAndSuffixes) {
  const CString layer = M_GetLayerText(L"0", 0);
  for (const wchar_t* text : {L"+12.34", L"12.34L", L"abc"})
    vexo::TfMakeText(layer, vexo::kStandardStyle, text, CString(), 0, 0, 1, 0);
  // The replies are the amount to add, the selection, and an empty one that ends selecting.
  ASSERT_TRUE(run(L"tfchgtxt", {L"1", L"ALL", L""}));
  std::vector<std::wstring> strings;
  for (const Text& t : texts(layer)) strings.push_back(t.string);
  // The number at the start of the text is read and the rest dropped, so "12.34L" becomes 13.34.
  // "abc" has no number and counts as 0, giving 1.00.
  EXPECT_EQ(strings, (std::vector<std::wstring>{L"13.34", L"13.34", L"1.00"}));
  ASSERT_TRUE(run(L"tfchgtxt", {L"", L"ALL", L""}));  // Enter adds 0.0
  EXPECT_TRUE(printed(L"\n输入增加或减少的值<0.0>:"));
  EXPECT_TRUE(printed(L"\n选择文字:"));
  strings.clear();
  for (const Text& t : texts(layer)) strings.push_back(t.string);
  EXPECT_EQ(strings, (std::vector<std::wstring>{L"13.34", L"13.34", L"1.00"}));
}

TEST_F(Statistics, GridRecordPrintedInTwoLines) {
  ASSERT_TRUE(run(L"tfgetnum", {}));
  EXPECT_TRUE(printed(L"\n网格左上角点:(0.00,40.00,0.00)\n网格间距:10.00  网格数:横=3  纵=4"));
}

TEST_F(Statistics, VolumeAreasAgainstTheRedLine) {
  // Draws a closed square of side 20, so the red line's area is 400. The polyline is closed after
  // it is appended so that the command can open it.
  auto redLine = [&] {
    auto* line = new AcDbPolyline;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(20, 0), AcGePoint2d(20, 20),
                                 AcGePoint2d(0, 20)})
      line->addVertexAt(line->numVerts(), p);
    line->setClosed(true);
    line->setDatabaseDefaults();
    line->setLayer(M_GetLayerText(L"HX-YDJ", 1));
    ASSERT_TRUE(M_Append(line));
    line->close();
  };
  // With neither volumes nor a red line in the drawing, the message about the volumes is the one
  // expected.
  ASSERT_TRUE(run(L"checkTufang", {}));
  EXPECT_TRUE(printed(L"\n请先用\"计算土方\"命令生成土方!"));
  // The areas count by size, not by sign: 300 + 100 matches the red line's 400, where a signed sum
  // would give 200.
  volume(1, 1, L"+12.50", L"300.000");
  volume(1, 1, L"-3.25", L"-100.000");
  // Output of the previous run is cleared so that the next check sees only what this run prints.
  out.clear();
  ASSERT_TRUE(run(L"checkTufang", {}));
  EXPECT_TRUE(printed(L"\n没有找到用地红线!"));
  redLine();
  out.clear();
  ASSERT_TRUE(run(L"checkTufang", {}));
  EXPECT_TRUE(printed(L"\n土方填挖总面积与用地红线面积相等，计算结果正确！"));
  // One more unit of cut area makes the total 401. The difference is printed as red line minus
  // total, 400 - 401 = -1.00.
  volume(2, 1, L"-1.00", L"-1.000");
  out.clear();
  ASSERT_TRUE(run(L"checkTufang", {}));
  EXPECT_TRUE(printed(L"\n用地红线面积：400.00，土方填挖总面积：401.00，二者相差：-1.00。"));
  redLine();  // several red lines: silent
  out.clear();
  ASSERT_TRUE(run(L"checkTufang", {}));
  // This word occurs in both the equal and the unequal message, so its absence shows that no
  // comparison was reported.
  EXPECT_FALSE(printed(L"面积"));
  EXPECT_FALSE(printed(L"没有找到"));
}

}  // namespace
