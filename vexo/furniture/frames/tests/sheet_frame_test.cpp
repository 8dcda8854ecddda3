// Sheet frames: the length table, the frame about the origin, the dialog's preview and tukuan.
#include <numbers>

#include "host/db/polyline.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "vexo/furniture/frames/sheet_frame.h"
#include "vexo/furniture/frames/tests/frames_fixture.h"

namespace {

using framestest::Frames;

// Each length is the sheet's long side times 1 + 0.2k with the fraction dropped, while the width
// stays the same at every k. For A0 at k = 1, 1189 x 1.2 = 1426.8 gives 1426, so a table built by
// rounding would fail here.
TEST(SheetLengths, EverySizeAndLengthening) {
  // The lengths of the frame table, paper millimetres; the width is the short side.
  const int lengths[5][11] = {
      {1189, 1426, 1664, 1902, 2140, 2378, 2615, 2853, 3091, 3329, 3567},
      {841, 1009, 1177, 1345, 1513, 1682, 1850, 2018, 2186, 2354, 2523},
      {594, 712, 831, 950, 1069, 1188, 1306, 1425, 1544, 1663, 1782},
      {420, 504, 588, 672, 756, 840, 924, 1008, 1092, 1176, 1260},
      {297, 356, 415, 475, 534, 594, 653, 712, 772, 831, 891},
  };
  const int widths[5] = {841, 594, 420, 297, 210};
  for (int size = 0; size < 5; ++size)
    for (int k = 0; k < 11; ++k) {
      const vexo::SheetSize sheet = vexo::SheetLengths(size, k);
      EXPECT_EQ(sheet.length, lengths[size][k]) << size << " " << k;
      EXPECT_EQ(sheet.width, widths[size]) << size << " " << k;
    }
  EXPECT_EQ(vexo::SheetSizeIndex(L"A3图幅"), 3);
  // A size text that is not in the list falls back to index 0 instead of reporting an error.
  EXPECT_EQ(vexo::SheetSizeIndex(L"A9"), 0);
  // The text names what is added to the length, not the whole factor: 1.2倍 is index 6, six steps
  // of 0.2, so the sheet becomes 2.2 times as long.
  EXPECT_EQ(vexo::LengtheningIndex(L"1.2倍"), 6);
  EXPECT_EQ(vexo::LengtheningIndex(L""), 0);
}

// The last argument of FrameLayout is drawing units per paper millimetre: 1 for a metre drawing at
// 1:1000 and 500 for a millimetre drawing at 1:500. The corners lie about the origin, with index 0
// the lower left and index 2 the upper right.
TEST(FrameLayout, LandscapeMetresAndPortraitMillimetres) {
  const vexo::FrameGeometry a0 = vexo::FrameLayout(true, 1189, 841, 1);
  EXPECT_EQ(a0.margin, 10);
  EXPECT_EQ(a0.border[0], AcGePoint2d(-594.5, -420.5));
  EXPECT_EQ(a0.border[2], AcGePoint2d(594.5, 420.5));
  // The left edge keeps 25 for binding and the other three keep the margin of 10: -594.5 + 25 =
  // -569.5, -420.5 + 10 = -410.5 and 594.5 - 10 = 584.5.
  EXPECT_EQ(a0.inner[0], AcGePoint2d(-569.5, -410.5));
  EXPECT_EQ(a0.inner[2], AcGePoint2d(584.5, 410.5));
  EXPECT_EQ(a0.title, AcGePoint2d(584.5, -410.5));
  EXPECT_EQ(a0.countersign, AcGePoint2d(-569.5, 410.5));
  EXPECT_DOUBLE_EQ(a0.countersignRotation, std::numbers::pi / 2);

  const vexo::FrameGeometry a3 = vexo::FrameLayout(false, 420, 297, 500);
  EXPECT_EQ(a3.margin, 5);  // 420 is not above 420
  EXPECT_EQ(a3.border[2], AcGePoint2d(74250, 105000));
  EXPECT_EQ(a3.inner[0], AcGePoint2d(-71750, -102500));
  // Upright, the 25 binding edge is at the top: 105000 - 25 x 500 = 92500, while the sides lose
  // only 5 x 500 = 2500. The countersign block follows that edge to the inner upper right corner
  // and needs no turning there.
  EXPECT_EQ(a3.inner[2], AcGePoint2d(71750, 92500));
  EXPECT_EQ(a3.countersign, AcGePoint2d(71750, 92500));
  EXPECT_EQ(a3.countersignRotation, 0);
  // The margin follows the length and not the size name: an A3 lengthened to 504 is above 420 and
  // gets 10.
  EXPECT_EQ(vexo::FrameLayout(true, 504, 297, 1).margin, 10);

  EXPECT_EQ(vexo::ScaleDenominator(L"1:500"), 500);
  // Zero stands for a scale text without a usable number, and callers have to test for it before
  // they multiply by it.
  EXPECT_EQ(vexo::ScaleDenominator(L"1:"), 0);
  EXPECT_EQ(vexo::ScaleDenominator(L"1:abc"), 0);
}

// The lines of a preview as "x1,y1-x2,y2".
std::vector<std::string> lines(const vexo::Preview& preview) {
  // The order of the preview is kept, so the comparisons below also fix the order in which sheet,
  // inner line, countersign and title block are drawn.
  std::vector<std::string> found;
  for (const auto& l : preview.lines)
    found.push_back(std::to_string(l.x1) + "," + std::to_string(l.y1) + "-" +
                    std::to_string(l.x2) + "," + std::to_string(l.y2));
  return found;
}

// Coordinates are whole pixels with y growing downwards, and fractions are dropped at each
// division. The binding edge is 4 pixels and the others 2 in both cases. The numbers of the title
// block follow the inner width: 150 / 4 = 37 and 78 / 4 = 19 wide, with column lines every 37 / 3
// = 12 and 19 / 3 = 6.
TEST(SheetPreview, LandscapeAndPortraitWithBothBlocks) {
  // A client area of 160 x 120: inside 1..159 x 1..119, W = 156, H = 116.
  const vexo::Preview landscape = vexo::SheetPreview({0, 0, 160, 120}, true, 1189, 841, true, true);
  EXPECT_EQ(landscape.background.left, 1);
  EXPECT_EQ(landscape.background.bottom, 119);
  // h = 841 x 156 / 1189 = 110; origin (1 + 78 - 78 + 1, 1 + 58 - 55 + 1) = (2, 5).
  EXPECT_EQ(lines(landscape),
            (std::vector<std::string>{
                "2,5-2,115", "2,115-158,115", "158,115-158,5", "158,5-2,5",     // sheet
                "6,7-6,113", "6,113-156,113", "156,113-156,7", "156,7-6,7",     // inner 150 x 106
                "4,7-4,37", "4,37-6,37", "6,37-6,7", "6,7-4,7",                 // countersign 2 x 30
                "119,107-119,113", "119,113-156,113", "156,113-156,107", "156,107-119,107",
                "119,110-156,110", "131,107-131,113", "143,107-143,113"}));     // title 37 x 6
  // The upright sheet is limited by the height, so the width is the derived side. The wide edge
  // moves to the top, 2 + 4 = 6, and the countersign block lies in it, ending at the inner right
  // edge 119.
  const vexo::Preview portrait = vexo::SheetPreview({0, 0, 160, 120}, false, 420, 297, true, true);
  // w = 297 x 116 / 420 = 82; origin (1 + 78 - 41 + 1, 1 + 58 - 58 + 1) = (39, 2).
  EXPECT_EQ(lines(portrait),
            (std::vector<std::string>{
                "39,2-39,118", "39,118-121,118", "121,118-121,2", "121,2-39,2",
                "41,6-41,116", "41,116-119,116", "119,116-119,6", "119,6-41,6",  // inner 78 x 110
                "104,4-104,6", "104,6-119,6", "119,6-119,4", "119,4-104,4",      // 15 x 2
                "100,110-100,116", "100,116-119,116", "119,116-119,110", "119,110-100,110",
                "100,113-119,113", "106,110-106,116", "112,110-112,116"}));
  // A length of 0: the sheet alone, nothing divided by it.
  EXPECT_EQ(vexo::SheetPreview({0, 0, 160, 120}, true, 0, 841, true, true).lines.size(), 4u);
}

// Reads back from the drawing what tukuan has left there, so that the tests compare stored
// entities and not the values the command worked with.
class FrameCommand : public Frames {
 protected:
  struct Outline {
    std::vector<AcGePoint2d> corners;
    double width;
    std::wstring plotMark;
  };
  // The tests take index 0 as the sheet edge and index 1 as the inner line, so they depend on the
  // order in which the command draws the two.
  std::vector<Outline> outlines() const {
    std::vector<Outline> found;
    for (AcDbObjectId id : entities<AcDbPolyline>()) {
      Opened<AcDbPolyline> line(id, AcDb::kForRead);
      Outline o{{}, 0, L""};
      for (unsigned i = 0; i < line->numVerts(); ++i) {
        AcGePoint2d p;
        line->getPointAt(i, p);
        o.corners.push_back(p);
      }
      line->getConstantWidth(o.width);
      CString mark;
      // A polyline without the UsePlot data keeps an empty mark, which is how the inner line is
      // told from the sheet edge.
      if (M_GetXdata(line.get(), L"UsePlot", mark)) o.plotMark = mark.GetString();
      // The layer is checked in this helper, so every test that reads the outlines also checks it
      // for each polyline.
      EXPECT_EQ(M_GetEntLayer(line.get()), M_GetLayerText(L"TX-TUK", 0));
      found.push_back(o);
    }
    return found;
  }
  struct Block {
    std::wstring name;
    AcGePoint3d at;
    double scale, rotation;
  };
  std::vector<Block> blocks() const {
    std::vector<Block> found;
    for (AcDbObjectId id : entities<AcDbBlockReference>()) {
      Opened<AcDbBlockReference> r(id, AcDb::kForRead);
      Opened<AcDbBlockTableRecord> b(r->blockTableRecord(), AcDb::kForRead);
      const wchar_t* name = L"";
      b->getName(name);
      // The name is copied into the result while the block record is still open, because the
      // pointer from getName belongs to that record.
      found.push_back({name, r->position(), r->scaleFactors().sx, r->rotation()});
    }
    return found;
  }
};

// With nothing set, the drawing counts as metres at 1:1000, so a paper millimetre is one unit and
// the A0 corners of the layout test are just shifted by the picked point. The title block lands at
// (1584.5, 1589.5) and the countersign block at (430.5, 2410.5).
TEST_F(FrameCommand, ALandscapeMetreFrameAboutThePickedCentre) {
  play({L"show", L"click ok"});
  ASSERT_TRUE(run(L"tukuan", {L"1000,2000"}));
  EXPECT_NE(transcript().find(" 1013 combo \"1:1000\""), std::string::npos) << transcript();
  EXPECT_NE(transcript().find(" 1019 combo \"米\""), std::string::npos) << transcript();
  EXPECT_NE(transcript().find(" 1015 picture fill 1,1-159,119 #F0F0F0; line 2,5-2,115 #000080"),
            std::string::npos)
      << transcript();
  const auto drawn = outlines();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].corners[0], AcGePoint2d(1000 - 594.5, 2000 - 420.5));
  EXPECT_EQ(drawn[0].width, 0);
  EXPECT_EQ(drawn[0].plotMark, L"1");
  EXPECT_EQ(drawn[1].corners[0], AcGePoint2d(1000 - 569.5, 2000 - 410.5));
  EXPECT_EQ(drawn[1].corners[2], AcGePoint2d(1000 + 584.5, 2000 + 410.5));
  // The inner line is one paper millimetre wide, here 1 unit; in the 1:500 millimetre drawing of
  // the next test the same line is 500.
  EXPECT_EQ(drawn[1].width, 1);
  EXPECT_EQ(drawn[1].plotMark, L"");  // the inner line carries no mark
  const auto placed = blocks();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].name, L"图签");
  EXPECT_TRUE(placed[0].at.isEqualTo({1000 + 584.5, 2000 - 410.5, 0}));
  EXPECT_EQ(placed[1].name, L"会签");
  EXPECT_TRUE(placed[1].at.isEqualTo({1000 - 569.5, 2000 + 410.5, 0}));
  EXPECT_NEAR(placed[1].rotation, std::numbers::pi / 2, 1e-12);
}

TEST_F(FrameCommand, APortraitMillimetreA3WithoutBlocks) {
  M_SetXrecord(L"绘图单位", L"毫米");
  M_SetXrecord(L"图纸比例", L"1:500");
  // The clicks on 1011 and 1012 turn off the two blocks, which the test above gets by leaving
  // these controls alone.
  play({L"choose 1017 A3图幅", L"choose 1016 立式", L"click 1011", L"click 1012", L"show",
        L"click ok"});
  ASSERT_TRUE(run(L"tukuan", {L"0,0"}));
  EXPECT_NE(transcript().find(" 1007 edit \"420\""), std::string::npos) << transcript();
  EXPECT_NE(transcript().find(" 1008 edit \"297\""), std::string::npos) << transcript();
  const auto drawn = outlines();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].corners[0], AcGePoint2d(-71750, -102500));
  EXPECT_EQ(drawn[1].corners[2], AcGePoint2d(71750, 92500));
  EXPECT_EQ(drawn[1].width, 500);
  EXPECT_TRUE(blocks().empty());
}

// A1 with 1.2倍 gives 841 x 2.2 = 1850.2, shown as 1850. The first show follows that choice, so the
// 0.0倍 found later comes from the reset made by choosing A3.
TEST_F(FrameCommand, ANewSizeResetsTheLengtheningAndTypedSizesStayUntilThen) {
  play({L"choose 1017 A1图幅", L"choose 1018 1.2倍", L"show", L"set 1007 999", L"show",
        L"choose 1017 A3图幅", L"show", L"click cancel"});
  ASSERT_TRUE(run(L"tukuan", {}));
  const std::string shown = transcript();
  EXPECT_NE(shown.find(" 1007 edit \"1850\""), std::string::npos) << shown;
  EXPECT_NE(shown.find(" 1007 edit \"999\""), std::string::npos) << shown;
  EXPECT_NE(shown.find(" 1018 combo \"0.0倍\""), std::string::npos) << shown;
  EXPECT_NE(shown.find(" 1007 edit \"420\""), std::string::npos) << shown;
  EXPECT_TRUE(entities().empty());  // cancelled: nothing drawn
}

// The text 1:x has the denominator 0, which would shrink the frame to a point. OK is therefore
// refused both times, and only the cancel ends the dialog.
TEST_F(FrameCommand, AScaleWithoutANumberKeepsTheDialogOpen) {
  play({L"set 1013 1:x", L"click ok", L"click ok", L"click cancel"});
  ASSERT_TRUE(run(L"tukuan", {}));
  EXPECT_TRUE(entities().empty());
}

// The cancel answers the question for the centre after OK has closed the dialog. Calling entities
// without a type counts polylines and block references alike, so neither kind may remain.
TEST_F(FrameCommand, ACancelledPlacementErasesEverything) {
  play({L"click ok"});
  ASSERT_TRUE(run(L"tukuan", {L"*cancel*"}));
  EXPECT_TRUE(entities().empty());
}

}  // namespace
