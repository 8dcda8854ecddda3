// The leader: texts at the line's end, arrowheads, world draw by regeneration type, edits,
// records and listing.
#include "plandb/entities/drafting/leader.h"

#include "host/db/gitextstyle.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/gi/mapper.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;

// The base point lies at z = 5 so that tests can tell which results keep its height and which drop
// to z = 0. An empty arrow list gives a leader with just its texts and text line.
std::unique_ptr<AcdbPxaLeader> leader(double length, std::initializer_list<AcGePoint3d> arrows,
                                      unsigned char style = 0) {
  auto l = std::make_unique<AcdbPxaLeader>();
  l->setTxt1(L"上方");
  l->setTxt2(L"下方文字");
  l->setBasept({0, 0, 5});
  l->setLength(length);
  l->setTxthgt(2);
  l->setArwscale(4);
  l->setArwsty(style);
  l->setArwpts(AcGePoint3dArray(arrows));
  return l;
}

// Measures with the null text style, since leader() sets none, and with size 2 to match its text
// height. The expected text positions rest on this width.
double widthOf(const wchar_t* text) {
  AcGiTextStyle style;
  fromAcDbTextStyle(style, AcDbObjectId::kNull);
  style.setTextSize(2);
  style.setXScale(1);
  return style.extents(text, true).x;
}

// With a positive length the texts end at the line's end, with a negative one they start there.
TEST(LeaderDrawing, TextsAboveAndBelowTheLineEnd) {
  Drawing drawing;
  for (double length : {10.0, -10.0}) {
    auto l = leader(length, {});
    Exploded parts(*l);
    ASSERT_EQ(parts.items.size(), 3u);  // two texts and the text line
    auto* up = AcDbText::cast(parts.items[0].get());
    auto* down = AcDbText::cast(parts.items[1].get());
    ASSERT_TRUE(up && down);
    // For length 10 the text starts its own width before x = 10, and for -10 it starts at x = -10.
    // Both cases put the text on the far side of the base.
    const double upX = length > 0 ? 10 - widthOf(L"上方") : -10;
    const double downX = length > 0 ? 10 - widthOf(L"下方文字") : -10;
    EXPECT_NEAR(up->position().x, upX, 1e-9) << length;
    // With height 2 the upper text stands at y = 1. The lower one stands at y = -3 and so reaches
    // up to -1, which leaves a gap of 1 on either side of the line.
    EXPECT_EQ(up->position().y, 1);
    EXPECT_EQ(up->position().z, 0);
    EXPECT_NEAR(down->position().x, downX, 1e-9) << length;
    EXPECT_EQ(down->position().y, -3);
    EXPECT_EQ(up->colorIndex(), 7);
    auto* line = AcDbLine::cast(parts.items[2].get());
    ASSERT_TRUE(line);
    // The line's end has z = 0 although the base point lies at z = 5.
    EXPECT_EQ(line->endPoint(), AcGePoint3d(length, 0, 0));
  }
}

TEST(LeaderDrawing, ArrowheadsByStyle) {
  Drawing drawing;
  const AcGePoint3d tip(0, 20, 0);
  // style, figures after the texts: leader line and head, then the text line
  struct Case {
    unsigned char style;
    std::size_t figures;
  };
  // Styles 0 and 1 add one polyline as head, which makes three figures. Style 2 adds the two lines
  // of a cross, which makes four. Styles 3 and 5 add no head, which leaves the leader line and the
  // text line.
  for (const Case& c : {Case{0, 3}, Case{1, 3}, Case{2, 4}, Case{3, 2}, Case{5, 2}}) {
    auto l = leader(10, {tip}, c.style);
    Exploded parts(*l);
    ASSERT_EQ(parts.items.size(), 2 + c.figures) << int(c.style);
    if (c.style == 0) {
      // Items 0 and 1 are the texts and item 2 is the leader line, so the head is item 3.
      auto* head = AcDbPolyline::cast(parts.items[3].get());
      ASSERT_TRUE(head);
      AcGePoint2d back;
      head->getPointAt(1, back);
      // The head runs from the tip at y = 20 back towards the base by the arrow scale of 4, to y =
      // 16. Its width grows from 0 at the tip to 1, a quarter of the scale.
      EXPECT_NEAR(back.y, 16, 1e-9);
      double start = -1, end = -1;
      head->getWidthsAt(0, start, end);
      EXPECT_EQ(std::make_pair(start, end), std::make_pair(0.0, 1.0));
    }
    if (c.style == 1) {  // a disc of radius 1: quarter arcs of radius 0.5, width 1
      auto* dot = AcDbPolyline::cast(parts.items[3].get());
      ASSERT_TRUE(dot);
      // Four quarter arcs need five vertices, the last one closing the circle.
      ASSERT_EQ(dot->numVerts(), 5u);
      AcGePoint2d first;
      dot->getPointAt(0, first);
      EXPECT_EQ(first, AcGePoint2d(0.5, 20));
      double width = 0;
      dot->getConstantWidth(width);
      EXPECT_EQ(width, 1);
    }
  }
}

// Drawn: the texts in colour 7 with marker 3, the lines by layer on the entity's layer.
TEST(LeaderDrawing, TraitsOfTextsAndLines) {
  Drawing drawing;
  // Style 2 is used because its head consists of plain lines, which the count below can include.
  auto l = leader(10, {{0, 20, 0}}, 2);
  const AcGiDisplayList list = displayList(l.get());
  const auto drawnTexts = texts(list);
  ASSERT_EQ(drawnTexts.size(), 2u);
  int lines = 0;
  for (const AcGiPrimitive& p : list.primitives) {
    // Texts are told apart by textOf. Primitives that are neither text nor polyline are left out
    // of the count.
    if (list.textOf(p)) {
      EXPECT_EQ(p.traits->color.colorIndex(), 7);
      EXPECT_EQ(p.traits->marker, 3);
    } else if (acgiShapeIf<AcGiPolylinePrimitive>(p.shape)) {
      EXPECT_TRUE(p.traits->color.isByLayer());
      ++lines;
    }
  }
  EXPECT_EQ(lines, 4);  // the leader line, the cross's two lines and the text line
  // The text line comes last. It starts at the base point with its z of 5 and ends at z = 0.
  EXPECT_EQ(polylines(list).back(),
            (std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 0)}));
}

TEST(LeaderDrawing, RegenerationTypes) {
  Drawing drawing;
  auto l = leader(10, {{0, 20, 0}});
  EXPECT_FALSE(displayList(l.get()).primitives.empty());
  // The hide or shade command gets nothing at all, while the normal draw above gives primitives.
  EXPECT_TRUE(displayList(l.get(), false, kAcGiHideOrShadeCommand).primitives.empty());
  AcGiDisplayList shaded;
  AcGiCapture capture(shaded, kAcGiShadedDisplay);
  capture.setDatabase(&drawing.db);
  AcGiWorldDraw& world = capture.worldDraw();
  // In shaded display the world draw returns false and adds no primitive, but it does leave a
  // mapper on the traits. The traits are read from the same world object after the call.
  EXPECT_FALSE(l->worldDraw(&world));
  ASSERT_TRUE(world.subEntityTraits().mapper());
  EXPECT_EQ(world.subEntityTraits().mapper()->projection(), AcGiMapper::kBox);
  EXPECT_EQ(world.subEntityTraits().mapper()->uTiling(), AcGiMapper::kMirror);
  EXPECT_TRUE(shaded.primitives.empty());
}

TEST(LeaderEdits, GripsStretchAndExtents) {
  Drawing drawing;
  auto l = leader(10, {{0, 20, 0}, {5, 20, 0}});
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  l->getGripPoints(grips, modes, ids);
  // The end of the text line, the base point and the two arrow points. The end of the line comes
  // first.
  ASSERT_EQ(grips.length(), 4);
  EXPECT_EQ(grips[0], AcGePoint3d(10, 0, 0));

  // Grip 0 changes the length by the x part of the offset alone: 10 + 3 = 13, and the 4 in y has
  // no effect.
  l->moveGripPointsAt(AcDbIntArray{0}, {3, 4, 0});
  double length = 0;
  l->length(length);
  EXPECT_EQ(length, 13);

  // Only the first index of the list moves.
  l->moveStretchPointsAt(AcDbIntArray{3, 1, 2}, {1, 1, 0});
  AcGePoint3dArray arrows;
  AcGePoint3d base;
  l->arwpts(arrows);
  l->basept(base);
  // Index 3 stands for the second arrow point, so (5, 20) moves by (1, 1) to (6, 21). Indexes 1
  // and 2 are in the list too, but the other arrow point and the base stay where they were.
  EXPECT_EQ(arrows[1], AcGePoint3d(6, 21, 0));
  EXPECT_EQ(arrows[0], AcGePoint3d(0, 20, 0));
  EXPECT_EQ(base, AcGePoint3d(0, 0, 5));

  // Without arrow points the box shrinks to the base point. Neither the texts nor the text line
  // widen it.
  auto bare = leader(10, {});
  AcDbExtents box;
  bare->getGeomExtents(box);
  EXPECT_EQ(box.minPoint(), AcGePoint3d(0, 0, 5));
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(0, 0, 5));

  l->setBasept({0, 0, 0});
  AcGePoint3dArray snaps;
  l->getOsnapPoints(AcDb::kOsModeEnd, 0, {}, {}, AcGeMatrix3d(), snaps, ids);
  EXPECT_EQ(snaps.length(), 6);  // both ends of two leader lines and of the text line
  EXPECT_EQ(snaps[5], AcGePoint3d(13, 0, 0));

  // Scaling moves the points, (6, 21) to (12, 42), but leaves the stored length at 13.
  l->transformBy(AcGeMatrix3d::scaling(2));
  // arwpts replaces the contents of the array. If it appended, index 1 would still hold the
  // earlier point.
  l->arwpts(arrows);
  l->length(length);
  EXPECT_EQ(arrows[1], AcGePoint3d(12, 42, 0));
  EXPECT_EQ(length, 13);
  l->setBasept({0, 0, 0});
  // At y = 10 the segment crosses the leader line to (0, 40) at x = 0 and the one to (12, 42) at x
  // = 12 x 10 / 42, about 2.86. The text line runs along y = 0 and is not met.
  AcDbLine across({-5, 10, 0}, {20, 10, 0});
  AcGePoint3dArray hits;
  l->intersectWith(&across, AcDb::kOnBothOperands, hits);
  EXPECT_EQ(hits.length(), 2);
}

TEST(LeaderAccessors, AnErasedStyleIsStoredAsNull) {
  Drawing drawing;
  AcDbObjectId style;
  M_MakeCurFontstyle(L"ERASED", L"simsun.ttf", 1.0, style);
  M_MakePxaStyle(0);
  auto l = leader(10, {});
  l->setTxtsty(style);
  EXPECT_EQ(l->txtsty(), style);
  {
    // The scope closes the erased record before the id is set a second time.
    Opened<AcDbTextStyleTableRecord> record(style, AcDb::kForWrite);
    ASSERT_TRUE(record);
    record->erase();
  }
  // The same id was accepted before the erase, so the setter must look at the state of the record
  // and not just at the id.
  l->setTxtsty(style);
  EXPECT_TRUE(l->txtsty().isNull());
}

// --- records ---

TEST(LeaderFiling, ItemSequenceRoundTripAndDamage) {
  auto l = leader(10, {{0, 20, 0}, {5, 20, 0}});
  // After the version come the two texts, the base point, the number of arrow points and the
  // points themselves. The length, the style id, the arrow style byte and two more reals follow.
  std::vector<T> want = {T::kUInt16,        T::kString,  T::kString,  T::kPoint3d,
                         T::kUInt32,        T::kPoint3d, T::kPoint3d, T::kDouble,
                         T::kHardPointerId, T::kUInt8,   T::kDouble,  T::kDouble};
  EXPECT_EQ(recordItems(*l), want);

  RecordingDwgFiler written;
  l->dwgOutFields(&written);
  Acad::ErrorStatus es;
  auto copy = readRecord<AcdbPxaLeader>(written, es);
  ASSERT_EQ(es, Acad::eOk);
  RecordingDwgFiler again;
  copy->dwgOutFields(&again);
  // Comparing the bytes of a second write covers every filed member without naming them one by
  // one.
  EXPECT_EQ(again.bytes(), written.bytes());

  RecordingDwgFiler damaged;
  startRecord<AcdbPxaLeader>(damaged, 1);
  damaged.writeString(L"a");
  damaged.writeString(L"b");
  damaged.writePoint3d({});
  // Announces over two thousand million arrow points with none behind them. Reading has to end in
  // an error and not go by the count.
  damaged.writeUInt32(0x7FFFFFF0);
  readRecord<AcdbPxaLeader>(damaged, es);
  EXPECT_NE(es, Acad::eOk);
}

TEST(LeaderListing, RowsAsPrinted) {
  Drawing drawing;
  auto l = leader(10, {}, 5);
  AcDbObjectId style;
  M_GetPxaStyle(0, style);
  l->setTxtsty(style);
  // The comparison runs to the end of the listing, so the closing line break and the padding
  // blanks are part of it.
  const std::wstring rows =
      L"\n      线上文字:  \"上方\"                          线下文字:  \"下方文字\""
      L"\n       位置点:  0.000,0.000,5.000                标注线长度:  10.000"
      L"\n      文字高度:  2.000                          文字式样:  \"DIMST\""
      L"\n      箭头样式:  点                          箭头大小:  4.000"
      L"\n";
  expectListingEndsWith(*l, rows);
}

}  // namespace
