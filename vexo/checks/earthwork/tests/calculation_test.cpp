// The cut and fill of the whole grid (tfcal), of one square against the red line and finely, and
// of one square from four picked texts (tfcs).
#include <string>
#include <vector>

#include "host/db/circularcurve.h"
#include "host/db/highlight.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/usrbrk.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_memory.h"
#include "vexo/checks/earthwork/elevations.h"
#include "vexo/checks/earthwork/fine_square.h"
#include "vexo/checks/earthwork/grid_record.h"
#include "vexo/checks/earthwork/red_line.h"
#include "vexo/checks/earthwork/tests/earthwork_fixture.h"

namespace {

using earthworktest::Earthwork;
using vexo::EarthworkLayer;
using vexo::TfLayer;

AcGePoint2dArray polygon(std::initializer_list<AcGePoint2d> corners) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : corners) points.append(p);
  return points;
}

// A grid of 5 x 4 squares of 20 with its upper-left corner at (0, 80): the squares calculated
// are columns 1 to 3 of rows 1 and 2. Every node is 10.00 now; the design lies 1 higher but at
// node (2, 2), 1 lower, so that the four squares round it have a cut corner and the two on the
// right are all fill.
class Calculation : public Earthwork {
 protected:
  static constexpr double kSpacing = 20;
  void SetUp() override {
    Earthwork::SetUp();
    ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(0, 80, 0), kSpacing, 5, 4), 1);
  }
  void elevations(bool withDesignAt33 = true) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) {
        const double x = c * kSpacing, y = 80 - r * kSpacing;
        vexo::TfMakeElevationText(L"10.00", x, y, kSpacing, 0);
        if (c == 3 && r == 3 && !withDesignAt33) continue;
        vexo::TfMakeElevationText(c == 2 && r == 2 ? L"9.00" : L"11.00", x, y, kSpacing, 1);
      }
  }
  void redLine(std::initializer_list<AcGePoint2d> corners) {
    auto* line = new AcDbPolyline;
    for (const AcGePoint2d& p : corners) line->addVertexAt(line->numVerts(), p);
    line->setClosed(true);
    line->setLayer(M_GetLayerText(L"HX-YDJ", 1).GetString());
    AcDbObjectId id;
    ASSERT_TRUE(M_Append(line, id));
    line->close();
  }
  void siteRedLine() { redLine({{20, 60}, {80, 60}, {80, 20}, {20, 20}}); }

  struct Volume {
    std::wstring text, area;
    double x, y;
  };
  std::vector<Volume> volumes() const {
    std::vector<Volume> found;
    for (AcDbObjectId id : entities<AcDbText>(TfLayer(EarthworkLayer::kVolume))) {
      Opened<AcDbText> text(id, AcDb::kForRead);
      CString area;
      M_GetXdata(text.get(), L"TuFang", area);
      found.push_back({text->textStringCopy().GetString(), area.GetString(), text->position().x,
                       text->position().y});
    }
    return found;
  }
  std::vector<std::wstring> numbers() const {
    std::vector<std::wstring> found;
    for (const Text& t : texts(TfLayer(EarthworkLayer::kNumber))) found.push_back(t.string);
    return found;
  }
  std::size_t count(const CString& layer, bool lines) const {
    return lines ? entities<AcDbLine>(layer).size() : entities<AcDbCircle>(layer).size();
  }
};

TEST_F(Calculation, ARegularRunWritesDifferencesVolumesNumbersAndZeroLines) {
  elevations();
  siteRedLine();
  ASSERT_TRUE(run(L"tfcal", {L"0"}));
  EXPECT_TRUE(printed(L"选择计算方式[常规(0)/精细(1)]<0>:"));
  // Differences at the nodes of columns 1 to 4 (column 0 is not visited).
  const auto differences = texts(TfLayer(EarthworkLayer::kDifference));
  ASSERT_EQ(differences.size(), 16u);
  int cut = 0;
  for (const Text& t : differences) {
    if (t.string == L"-1.00") {
      ++cut;
      EXPECT_NEAR(t.x, 40 - 0.21 * kSpacing, 1e-9);
      EXPECT_NEAR(t.y, 40 + 0.05 * kSpacing, 1e-9);
      EXPECT_NEAR(t.height, 0.09 * kSpacing, 1e-9);
    } else {
      EXPECT_EQ(t.string, L"1.00");
    }
    EXPECT_GT(t.x, 0);
  }
  EXPECT_EQ(cut, 1);
  // Squares in calculation order: the cut corner lies lower-right, lower-left, upper-right and
  // upper-left of the first four squares; the last two are all fill and still get "-0.00".
  const auto found = volumes();
  ASSERT_EQ(found.size(), 12u);
  const std::wstring fill[6] = {L"+210.00", L"+210.00", L"+400.00",
                                L"+210.00", L"+210.00", L"+400.00"};
  const std::wstring cutText[6] = {L"-16.67", L"-16.67", L"-0.00", L"-16.67", L"-16.67", L"-0.00"};
  const std::wstring fillArea[6] = {L"350.000", L"350.000", L"400.000",
                                    L"350.000", L"350.000", L"400.000"};
  const std::wstring cutArea[6] = {L"-50.000", L"-50.000", L"0.000",
                                   L"-50.000", L"-50.000", L"0.000"};
  const AcGePoint2d corner[6] = {{20, 60}, {40, 60}, {60, 60}, {20, 40}, {40, 40}, {60, 40}};
  for (int i = 0; i < 6; ++i) {
    const Volume& f = found[2 * i];
    const Volume& c = found[2 * i + 1];
    EXPECT_EQ(f.text, fill[i]) << i;
    EXPECT_EQ(f.area, fillArea[i]) << i;
    EXPECT_EQ(c.text, cutText[i]) << i;
    EXPECT_EQ(c.area, cutArea[i]) << i;
    EXPECT_NEAR(f.x, corner[i].x + 10, 1e-9);
    EXPECT_NEAR(f.y, corner[i].y - 7, 1e-9);
    EXPECT_NEAR(c.y, corner[i].y - 10.4, 1e-9);
  }
  EXPECT_EQ(numbers(), (std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5", L"6"}));
  EXPECT_EQ(count(TfLayer(EarthworkLayer::kNumber), false), 6u);  // circles
  EXPECT_EQ(count(TfLayer(EarthworkLayer::kNumber), true), 4u);   // zero lines
  EXPECT_FALSE(printed(L"没有找到有效的用地红线"));

  // A second run leaves one set of results.
  ASSERT_TRUE(run(L"tfcal", {L""}));
  EXPECT_EQ(texts(TfLayer(EarthworkLayer::kDifference)).size(), 16u);
  EXPECT_EQ(volumes().size(), 12u);
  EXPECT_EQ(numbers().size(), 6u);
  EXPECT_EQ(count(TfLayer(EarthworkLayer::kNumber), true), 4u);
}

TEST_F(Calculation, ANodeWithoutItsDesignElevationInvalidatesItsSquares) {
  // Node (3, 3) lacks it: a corner of the last two squares of row 2.
  elevations(false);
  siteRedLine();
  ASSERT_TRUE(run(L"tfcal", {L"0"}));
  EXPECT_EQ(texts(TfLayer(EarthworkLayer::kDifference)).size(), 15u);
  EXPECT_EQ(numbers(), (std::vector<std::wstring>{L"1", L"2", L"3", L"4"}));
  const auto found = volumes();
  ASSERT_EQ(found.size(), 8u);
  EXPECT_EQ(found[6].text, L"+210.00");  // the fourth square is the first of row 2
  EXPECT_NEAR(found[6].x, 30, 1e-9);
  EXPECT_NEAR(found[6].y, 33, 1e-9);
}

// The squares of the site that no volume is written for are told with their reason: those of the
// outer ring, which is never calculated, and those with a corner node lacking an elevation.
TEST_F(Calculation, TheSquaresOfTheSiteLeftOutAreNamedWithTheirReason) {
  struct Case {
    const char* what;
    std::vector<AcGePoint2d> redLine;  // none: the grid's rectangle, as from two typed corners
    bool designAt33;
    const wchar_t* ring;  // the line told, or none
    const wchar_t* unset;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"two typed corners", {}, true, L"\n网格外圈有14个方格在用地范围内，未计算", nullptr},
           {"the red line the grid was laid round", {{20, 60}, {80, 60}, {80, 20}, {20, 20}},
            false, nullptr,
            L"\n有2个方格在用地范围内，但角点缺少现状或设计标高，未计算：第3行第3列、第3行第4列。"},
           {"a red line reaching into the ring", {{10, 70}, {80, 70}, {80, 20}, {10, 20}}, true,
            L"\n网格外圈有6个方格在用地范围内，未计算", nullptr},
       }) {
    TestDrawing fresh;
    vexo::TfLoadLayers();
    ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(0, 80, 0), kSpacing, 5, 4), 1);
    elevations(c.designAt33);
    if (!c.redLine.empty()) {
      auto* line = new AcDbPolyline;
      for (const AcGePoint2d& p : c.redLine) line->addVertexAt(line->numVerts(), p);
      line->setClosed(true);
      line->setLayer(M_GetLayerText(L"HX-YDJ", 1).GetString());
      ASSERT_TRUE(M_Append(line));
      line->close();
    }
    CapturedOutput here;
    ASSERT_TRUE(run(L"tfcal", {L"0"})) << c.what;
    const std::wstring told = here.text();
    EXPECT_EQ(told.find(L"网格外圈") != std::wstring::npos, c.ring != nullptr) << c.what;
    if (c.ring) EXPECT_NE(told.find(c.ring), std::wstring::npos) << c.what;
    EXPECT_EQ(told.find(L"角点缺少") != std::wstring::npos, c.unset != nullptr) << c.what;
    if (c.unset) EXPECT_NE(told.find(c.unset), std::wstring::npos) << c.what;
  }
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
}

// Each way a run ends or goes on with a message.
TEST_F(Calculation, FailuresTellWhyAndKeepWhatTheyShould) {
  {  // without a grid nothing changes
    TestDrawing empty;
    vexo::TfLoadLayers();
    ASSERT_TRUE(run(L"tfcal", {L"0"}));
    EXPECT_TRUE(printed(vexo::kGridError));
  }
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
  vexo::TfLoadLayers();
  {  // without a red line the grid's rectangle serves
    CapturedOutput here;
    elevations();
    ASSERT_TRUE(run(L"tfcal", {L"0"}));
    EXPECT_NE(here.text().find(L"\n没有找到有效的用地红线!\n"), std::wstring::npos);
    EXPECT_EQ(numbers().size(), 6u);
  }
  {  // a red line crossing itself changes nothing, the earlier results included
    CapturedOutput here;
    redLine({{20, 60}, {80, 20}, {80, 60}, {20, 20}});
    ASSERT_TRUE(run(L"tfcal", {L"0"}));
    EXPECT_NE(here.text().find(L"\n用地红线不符合要求，可能存在自交或共线!\n"), std::wstring::npos);
    EXPECT_EQ(numbers().size(), 6u);
  }
}

TEST_F(Calculation, WithoutElevationsOfAKindTheRunSaysWhichAndCountsNoSquare) {
  struct Case {
    int kind;  // the kind the drawing has
    const wchar_t* message;
  };
  for (const Case& c : {Case{1, L"\n请用\"采集现高\"命令，生成现状标高!"},
                        Case{0, L"\n请用\"采集设高\"命令，生成设计标高!"}}) {
    for (int kind = 0; kind < 2; ++kind) vexo::TfEraseLayer(vexo::TfElevationLayer(kind));
    for (int r = 0; r < 4; ++r)
      for (int col = 0; col < 5; ++col)
        vexo::TfMakeElevationText(L"10.00", col * kSpacing, 80 - r * kSpacing, kSpacing, c.kind);
    CapturedOutput here;
    ASSERT_TRUE(run(L"tfcal", {L"0"}));
    EXPECT_NE(here.text().find(c.message), std::wstring::npos) << c.kind;
    EXPECT_TRUE(volumes().empty());
    EXPECT_TRUE(texts(TfLayer(EarthworkLayer::kDifference)).empty());
  }
}

// Asks for a user break, as the window's Cancel does, once the first difference text is there.
class BreakAtFirstDifference : public AcDbDatabaseReactor {
 public:
  void objectAppended(const AcDbDatabase*, const AcDbObject* object) override {
    const AcDbText* text = AcDbText::cast(object);
    if (asked_ || !text || text->layerName() != TfLayer(EarthworkLayer::kDifference).GetString())
      return;
    asked_ = true;
    pxaRequestUserBreak();
  }

 private:
  bool asked_ = false;
};

// A break in the difference pass ends the run there: the nodes not reached still hold
// elevations, which the volume pass would take as differences. The first row's texts stay.
TEST_F(Calculation, ABreakInTheDifferencePassEndsTheRunWithoutVolumes) {
  elevations();
  siteRedLine();
  BreakAtFirstDifference breaker;
  drawing.db.addReactor(&breaker);
  ASSERT_TRUE(run(L"tfcal", {L"0"}));
  drawing.db.removeReactor(&breaker);
  EXPECT_EQ(texts(TfLayer(EarthworkLayer::kDifference)).size(), 4u);  // row 0
  EXPECT_TRUE(volumes().empty());
  EXPECT_TRUE(numbers().empty());
  EXPECT_EQ(count(TfLayer(EarthworkLayer::kNumber), true), 0u);
}

TEST_F(Calculation, TheFineModeWithoutSamplesChangesNothingAndKeepsItsSpacing) {
  elevations();
  siteRedLine();
  ASSERT_TRUE(run(L"tfcal", {L"0"}));
  ASSERT_TRUE(run(L"tfcal", {L"1", L"15"}));
  EXPECT_TRUE(printed(L"选择计算方式[常规(0)/精细(1)]<1>:") || printed(L"<0>:"));
  EXPECT_TRUE(printed(L"\n请先生成高程点或等高线!"));
  EXPECT_EQ(numbers().size(), 6u);  // the regular run's results stay
  // With a spacing of 20, 15 gives two divisions and a sample spacing of 10, the next default;
  // 0.01 is raised to 0.02.
  EXPECT_EQ(vexo::earthworkMemory().sampleSpacing, 10);
  EXPECT_EQ(vexo::earthworkMemory().calculationMode, 1);
  ASSERT_TRUE(run(L"tfcal", {L"", L"0.01"}));
  EXPECT_TRUE(printed(L"<10.00>:") || printed(L"<10>:")) << wideToUtf8(out.text());
  EXPECT_EQ(vexo::earthworkMemory().sampleSpacing, 20.0 / 100);
}

// The fine mode over sampled surfaces: the current ground from elevation-point markers at 10, the
// design from a contour round the site at 11. Every square fills by 1 throughout, whatever its
// node texts say; the node texts still choose the squares and draw the zero lines.
TEST_F(Calculation, AFineRunTakesTheVolumesFromTheSampledSurfaces) {
  elevations();
  siteRedLine();
  auto add = [](AcDbPolyline* line, const wchar_t* key, double z) {
    line->setElevation(z);
    line->setLayer(M_GetLayerText(key, 1).GetString());
    ASSERT_TRUE(M_Append(line));
    line->close();
  };
  for (const AcGePoint2d& p : {AcGePoint2d(-60, -60), AcGePoint2d(160, -60),
                               AcGePoint2d(160, 160), AcGePoint2d(-60, 160), AcGePoint2d(50, 50)}) {
    auto* marker = new AcDbPolyline;
    marker->addVertexAt(0, AcGePoint2d(p.x - 1, p.y));
    marker->addVertexAt(1, AcGePoint2d(p.x + 1, p.y));
    add(marker, L"DX-LSD", 10);
  }
  auto* contour = new AcDbPolyline;
  for (const AcGePoint2d& p : {AcGePoint2d(-50, -50), AcGePoint2d(150, -50),
                               AcGePoint2d(150, 150), AcGePoint2d(-50, 150)})
    contour->addVertexAt(contour->numVerts(), p);
  contour->setClosed(true);
  add(contour, L"DX-SDGX", 11);
  ASSERT_TRUE(run(L"tfcal", {L"1", L"10"}));
  EXPECT_TRUE(printed(L"输入采样点的间距<1.00>:")) << wideToUtf8(out.text());
  const auto found = volumes();
  ASSERT_EQ(found.size(), 12u);
  for (std::size_t i = 0; i < found.size(); i += 2) {
    EXPECT_EQ(found[i].text, L"+400.00") << i;
    EXPECT_EQ(found[i].area, L"400.000") << i;
    EXPECT_EQ(found[i + 1].text, L"-0.00") << i;
  }
  EXPECT_EQ(numbers().size(), 6u);
  EXPECT_EQ(count(TfLayer(EarthworkLayer::kNumber), true), 4u);  // from the node differences
}

// The clipping makes its outlines in the drawing and takes them away again.
class RedLine : public Earthwork {};

// How a whole square counts against the red line.
TEST_F(RedLine, ASquareCountsWhollyInPartOrNotAtAll) {
  const vexo::TfCorners allFill = {1, 1, 1, 1};
  struct Case {
    const char* what;
    AcGePoint2dArray redLine;
    bool counted;
    double fillArea;
  };
  const Case cases[] = {
      {"a corner on the line", polygon({{0, 20}, {30, 20}, {30, -10}, {-10, -10}}), true, 400},
      {"all outside, the line poking in",
       polygon({{5, 25}, {10, 15}, {15, 25}}), false, 0},
      {"one piece: the left half", polygon({{-10, 30}, {10, 30}, {10, -10}, {-10, -10}}), true,
       200},
      {"the red line is the square itself",
       polygon({{0, 20}, {20, 20}, {20, 0}, {0, 0}}), true, 400},
  };
  for (const Case& c : cases) {
    const auto result = vexo::TfCalcSquareInRedLine({0, 20}, 20, allFill, c.redLine);
    ASSERT_EQ(result.has_value(), c.counted) << c.what;
    if (result) {
      EXPECT_NEAR(result->fillArea, c.fillArea, 1e-6) << c.what;
    }
  }
}

// Two separate pieces inside: not counted, though most of the square lies inside.
TEST_F(RedLine, ASquareInTwoPiecesIsNotCounted) {
  const AcGePoint2dArray line = polygon(
      {{-10, 30}, {8, 30}, {8, 5}, {12, 5}, {12, 30}, {30, 30}, {30, -10}, {-10, -10}});
  // The notch from the top reaches below the square: the square falls into a left and a right
  // piece.
  const AcGePoint2dArray through = polygon(
      {{-10, 30}, {8, 30}, {8, -5}, {12, -5}, {12, 30}, {30, 30}, {30, -10}, {-10, -10}});
  EXPECT_FALSE(vexo::TfCalcClippedSquare({0, 20}, 20, {1, 1, 1, 1}, through).has_value());
  const auto one = vexo::TfCalcClippedSquare({0, 20}, 20, {1, 1, 1, 1}, line);
  ASSERT_TRUE(one.has_value());
  EXPECT_NEAR(one->fillArea, 400 - 4 * 15, 1e-6);
  EXPECT_TRUE(entities().empty());  // no outline is left behind
}

// Flat surfaces 1 apart: any number of divisions gives the whole square's volume; where the
// current samples do not reach, heights enter at -1.
TEST(FineSquare, SubSquaresAddUpAndPointsOutsideTheSamplesEnterAtMinusOne) {
  auto plane = [](double z, double from, double to) {
    AcGePoint3dArray points;
    for (const AcGePoint2d& p : {AcGePoint2d(from, from), AcGePoint2d(to, from),
                                 AcGePoint2d(to, to), AcGePoint2d(from, to),
                                 AcGePoint2d((from + to) / 2, (from + to) / 2)})
      points.append(AcGePoint3d(p.x, p.y, z));
    return points;
  };
  const AcGePoint2dArray redLine = polygon({{-100, 100}, {100, 100}, {100, -100}, {-100, -100}});
  for (double sampleSpacing : {10.0, 0.2}) {  // 2 and 100 divisions of 20
    AcGePoint3dArray current = plane(10, -50, 50), design = plane(11, -50, 50);
    const auto result = vexo::TfCalcSquareFine(current, design, 0, 0, 20, sampleSpacing,
                                               AcGePoint2d(0, 20), redLine, false);
    ASSERT_TRUE(result.has_value());
    EXPECT_NEAR(result->fillVolume, 400, 1e-6) << sampleSpacing;
    EXPECT_NEAR(result->fillArea, 400, 1e-6) << sampleSpacing;
    EXPECT_NEAR(result->cutArea, 0, 1e-9);
  }
  // Current samples far away: every current height is -1, the design 11, the difference 12.
  AcGePoint3dArray current = plane(10, 500, 600), design = plane(11, -50, 50);
  const auto outside = vexo::TfCalcSquareFine(current, design, 0, 0, 20, 10, AcGePoint2d(0, 20),
                                              redLine, false);
  ASSERT_TRUE(outside.has_value());
  EXPECT_NEAR(outside->fillVolume, 400 * 12, 1e-6);
  AcGePoint3dArray a = plane(10, -50, 50), b = plane(11, -50, 50);
  EXPECT_FALSE(vexo::TfCalcSquareFine(a, b, 0, 0, 20, 0.00001, AcGePoint2d(0, 20), redLine, false)
                   .has_value());
  EXPECT_FALSE(vexo::TfCalcSquareFineInRedLine(a, b, 0, 0, 20, 10, AcGePoint2d(500, 520), redLine)
                   .has_value());
}

class SingleSquare : public Earthwork {
 protected:
  void SetUp() override {
    Earthwork::SetUp();
    const wchar_t* strings[4] = {L"1.00", L"1.00", L"-1.00", L"-1.00"};
    for (int i = 0; i < 4; ++i)
      vexo::TfMakeText(L"0", L"STANDARD", strings[i], CString(), 100.0 * i, 0, 5, 0);
    pxaClearHighlights();
  }
};

TEST_F(SingleSquare, FourPickedTextsGiveTheSquaresFiguresAndEnterTakesTwenty) {
  ASSERT_TRUE(run(L"tfcs", {L"", L"0,1", L"100,1", L"200,1", L"300,1"}));
  EXPECT_TRUE(printed(L"\n输入方格间距<20.0>:"));
  EXPECT_TRUE(printed(L"\n选择左下高差:"));
  EXPECT_TRUE(
      printed(L"\n填方量:+100.00,挖方量:-100.00,填方面积:200.00,挖方面积:-200.00"))
      << wideToUtf8(out.text());
  EXPECT_TRUE(pxaHighlightedPaths().empty());
  EXPECT_TRUE(entities<AcDbText>(TfLayer(EarthworkLayer::kVolume)).empty());  // nothing written
}

TEST_F(SingleSquare, ACancelledThirdPickUnhighlightsTheFirstTwo) {
  ASSERT_TRUE(run(L"tfcs", {L"10", L"0,1", L"100,1", L"*cancel*"}));
  EXPECT_TRUE(pxaHighlightedPaths().empty());
  EXPECT_FALSE(printed(L"填方量"));
  ASSERT_TRUE(run(L"tfcs", {L"*cancel*"}));  // no picks after a cancelled spacing
  EXPECT_FALSE(printed(L"\n选择左上高差:\n选择左上高差:"));
}

// A pick that is no text reuses the string of the pick before it.
TEST_F(SingleSquare, APickThatIsNoTextReusesThePreviousString) {
  auto* line = new AcDbLine(AcGePoint3d(500, -10, 0), AcGePoint3d(500, 10, 0));
  ASSERT_TRUE(M_Append(line));
  line->close();
  ASSERT_TRUE(run(L"tfcs", {L"", L"0,1", L"500,0", L"200,1", L"300,1"}));
  // Corners 1, 1, -1, -1 again: the line gave the first text's 1.00.
  EXPECT_TRUE(printed(L"\n填方量:+100.00,挖方量:-100.00")) << wideToUtf8(out.text());
}

}  // namespace
