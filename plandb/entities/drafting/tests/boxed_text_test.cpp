// The boxed text: its box, drawing by border flag and dragging, grips, records and listing.
#include "plandb/entities/drafting/boxed_text.h"

#include <cmath>

#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;
using plandb::drafting::textBoxCorners;

constexpr double kPi = 3.14159265358979323846;

// A boxed text "文字框" of height 10 at (100, 200) in the drawing's current style.
std::unique_ptr<AcdbPxaText> boxedText(AcDbDatabase& db, int border = 0, double rotation = 0) {
  // The source lives on the stack and is gone when this returns, yet the tests read position,
  // string and alignment point through text(), so the boxed text has to hold its own copy. The
  // alignment point differs from the position so that the tests can tell whether each is kept,
  // moved or filed on its own.
  AcDbText source(AcGePoint3d(100, 200, 0), L"文字框", db.textstyle(), 10, rotation);
  source.setAlignmentPoint({130, 200, 0});
  auto text = std::make_unique<AcdbPxaText>();
  text->SetPxaText(&source, border);
  return text;
}

TEST(BoxedTextBox, CornersWidenedTurnedAboutTheOriginThenMoved) {
  struct Case {
    // Degrees keep the table readable; they are turned into radians for textBoxCorners.
    double degrees;
    AcGePoint2dArray want;
  };
  // The margin is 0.35 x 10 = 3.5 on each side, so the box (0, 0)-(40, 10) grows to (-3.5,
  // -3.5)-(43.5, 13.5). Unturned, adding (100, 200) gives 96.5 to 143.5 and 196.5 to 213.5. At 90
  // degrees (x, y) becomes (-y, x) before the move: (-3.5, -3.5) turns to (3.5, -3.5) and lands on
  // (103.5, 196.5).
  for (const Case& c :
       {Case{0, {{96.5, 196.5}, {143.5, 196.5}, {143.5, 213.5}, {96.5, 213.5}, {96.5, 196.5}}},
        Case{90, {{103.5, 196.5}, {103.5, 243.5}, {86.5, 243.5}, {86.5, 196.5}, {103.5, 196.5}}}}) {
    const AcGePoint2dArray box =
        textBoxCorners({0, 0}, {40, 10}, {100, 200, 0}, c.degrees * kPi / 180, 10);
    // Five points for four corners: the last repeats the first, so the outline closes without a
    // closed flag.
    ASSERT_EQ(box.length(), 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(box[i].x, c.want[i].x, 1e-9) << c.degrees << " corner " << i;
      EXPECT_NEAR(box[i].y, c.want[i].y, 1e-9) << c.degrees << " corner " << i;
    }
  }
}

TEST(BoxedTextDrawing, BackgroundBorderAndTextByFlagAndDragging) {
  Drawing drawing;
  struct Case {
    int border;
    bool dragging;
    std::vector<std::intptr_t> markers;
  };
  // Markers of what is drawn in order: 0 the background, 1 the border, 2 the text.
  for (const Case& c : {Case{0, false, {0, 2}}, Case{1, false, {0, 1, 2}}, Case{0, true, {1, 2}}}) {
    // In the last case the flag is 0 and the border is still expected: dragging shows the border
    // whatever this flag says and leaves the background out.
    auto text = boxedText(drawing.db, c.border);
    const AcGiDisplayList list = displayList(text.get(), c.dragging);
    std::vector<std::intptr_t> markers;
    // Runs of equal markers are folded into one, since one part may be drawn as several
    // primitives. A part drawn again after another would still show up, so this checks the order
    // as well as the presence.
    for (const AcGiPrimitive& p : list.primitives)
      if (markers.empty() || markers.back() != p.traits->marker)
        markers.push_back(p.traits->marker);
    EXPECT_EQ(markers, c.markers) << c.border << c.dragging;
    for (const AcGiPrimitive& p : list.primitives)
      if (p.traits->marker == 0) { EXPECT_EQ(p.traits->color.colorIndex(), 255); }
  }
}

TEST(BoxedTextDrawing, BorderIsTheBoxAndExplodeGivesTheTextAndBorder) {
  Drawing drawing;
  auto text = boxedText(drawing.db, 1);
  AcGePoint2dArray box;
  ASSERT_EQ(text->GetTextBox(&text->text(), box), Acad::eOk);
  const AcGiDisplayList list = displayList(text.get());
  const auto lines = polylines(list);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 5u);
  // The drawn border is compared with GetTextBox point by point and without tolerance, so both
  // must come from the same computation.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[0][i], AcGePoint3d(box[i].x, box[i].y, 0));
  EXPECT_EQ(box[0], AcGePoint2d(box[0].x, box[0].y));
  EXPECT_NEAR(box[0].x, 96.5, 1e-9);  // 0.35 x height left of the position
  EXPECT_NEAR(box[0].y, 196.5, 1e-9);

  AcDbExtents extents;
  text->getGeomExtents(extents);
  // The extents start at the box's left edge, 96.5, and not at the text's position, 100, so the
  // margin counts towards them.
  EXPECT_NEAR(extents.minPoint().x, 96.5, 1e-9);

  Exploded parts(*text);
  ASSERT_EQ(parts.items.size(), 2u);
  auto* copy = AcDbText::cast(parts.items[0].get());
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->textStringConst(), L"文字框");
  auto* border = AcDbPolyline::cast(parts.items[1].get());
  ASSERT_NE(border, nullptr);
  // The exploded border drops the repeated fifth point and is a closed polyline of four vertices,
  // whereas the drawn one has five points. Keeping all five here would leave a segment of zero
  // length.
  EXPECT_TRUE(border->isClosed());
  EXPECT_EQ(border->numVerts(), 4u);
  // With the flag cleared the same object explodes to its text alone.
  text->SetPxaFlg(0);
  EXPECT_EQ(Exploded(*text).items.size(), 1u);
}

// A style that cannot be measured: nothing drawn, no extents, explode gives only the text.
TEST(BoxedTextDrawing, UnmeasurableBoxDrawsNothing) {
  Drawing drawing;
  auto text = boxedText(drawing.db, 1);
  // The null text style is what makes the box impossible to measure. The border flag is 1, so a
  // missing border below comes from the failed box and not from the flag.
  AcDbText source(AcGePoint3d(1, 1, 0), L"x", AcDbObjectId::kNull, 2, 0);
  text->SetPxaText(&source, 1);
  AcGePoint2dArray box;
  EXPECT_EQ(text->GetTextBox(&text->text(), box), Acad::eInvalidInput);
  // On failure the array comes back empty, so no stale or partial corners can be drawn.
  EXPECT_TRUE(box.isEmpty());
  EXPECT_TRUE(displayList(text.get()).primitives.empty());
  AcDbExtents extents;
  // The status is eOk even though nothing was added, so a caller learns of the missing box from
  // isEmpty() and not from the returned status.
  EXPECT_EQ(text->getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(extents.isEmpty());
  EXPECT_EQ(Exploded(*text).items.size(), 1u);
}

TEST(BoxedTextGrips, OnlyAListStartingWithZeroMovesThePosition) {
  Drawing drawing;
  auto text = boxedText(drawing.db);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  text->getGripPoints(grips, modes, ids);
  // There is a single grip, at the text's position; the alignment point has none.
  EXPECT_EQ(grips, (AcGePoint3dArray{{100, 200, 0}}));
  // The list holds a 0 but does not begin with it, so nothing moves. The empty list in the next
  // call must be ignored too, without looking at a first element.
  text->moveGripPointsAt(AcDbIntArray{1, 0}, {5, 5, 0});
  text->moveStretchPointsAt(AcDbIntArray{}, {5, 5, 0});
  EXPECT_EQ(text->text().position(), AcGePoint3d(100, 200, 0));
  text->moveStretchPointsAt(AcDbIntArray{0}, {5, 6, 0});
  EXPECT_EQ(text->text().position(), AcGePoint3d(105, 206, 0));
  // Only the position took the offset (5, 6); the alignment point stays at (130, 200) and so no
  // longer keeps its distance from the text.
  EXPECT_EQ(text->text().alignmentPoint(), AcGePoint3d(130, 200, 0));
  // A null source does not bring its flag in: borderflg answers 0 and not the 1 passed here. The
  // local starts at 1 so that the getter has to write the 0.
  text->SetPxaText(nullptr, 1);
  int flag = 1;
  text->borderflg(flag);
  EXPECT_EQ(flag, 0);
}

// --- records ---

TEST(BoxedTextFiling, ItemsAreTheFlagThenTheTextsOwnAndVersionFourReadsAs401) {
  Drawing drawing;
  auto text = boxedText(drawing.db, 1);
  RecordingDwgFiler embedded;
  // The expected tail is recorded from the embedded text itself, so the test holds whatever fields
  // the text files; what it fixes is that they follow the version and the flag directly.
  text->text().dwgOutFields(&embedded);
  std::vector<T> want = {T::kUInt16, T::kBoolean};
  for (T t : embedded.itemTypes()) want.push_back(t);
  EXPECT_EQ(recordItems(*text), want);

  // Both version numbers are fed the same layout, flag first and then the text's fields, and must
  // give the same object.
  for (Adesk::UInt16 version : {4, 401}) {
    RecordingDwgFiler f(&drawing.db);
    startRecord<AcdbPxaText>(f, version);
    f.writeBoolean(true);
    text->text().dwgOutFields(&f);
    Acad::ErrorStatus es;
    auto copy = readRecord<AcdbPxaText>(f, es);
    ASSERT_EQ(es, Acad::eOk);
    int flag = 0;
    copy->borderflg(flag);
    EXPECT_EQ(flag, 1);
    EXPECT_STREQ(copy->text().textStringConst(), L"文字框");
    EXPECT_EQ(copy->text().alignmentPoint(), AcGePoint3d(130, 200, 0));
  }
}

// The DXF groups of the record in their order, read back; a record cut short at 41 keeps what
// came before it.
TEST(BoxedTextFiling, DxfGroupsInOrderAndACutRecordKeepsWhatWasRead) {
  // The writing drawing is confined to its own block, so the DXF text is all that reaches the
  // reading half.
  std::string dxf;
  {
    Drawing drawing;
    auto text = boxedText(drawing.db, 1, kPi / 2);
    drawing.add(text.release());
    dxf = dxfOf(drawing.db);
  }
  const std::size_t at = dxf.find("100\nAcdbPxaText\n");
  ASSERT_NE(at, std::string::npos);
  // The order of the codes is part of the format: 51 comes before 50, and 282 closes the record.
  const std::vector<int> groups = groupCodesAfter(dxf, dxf.find('\n', at) + 1, 282);
  EXPECT_EQ(groups, (std::vector<int>{70, 10, 11, 40, 41, 51, 50, 340, 280, 281, 1, 72, 73, 282}));

  for (bool cut : {false, true}) {
    std::string text = dxf;
    if (cut) {
      // The search string is five characters long, so g41 + 5 is where the value line begins.
      // Erasing from g41 up to the newline that ends the value removes the code line and its value
      // together, and the code and value lines that follow stay paired.
      const std::size_t g41 = text.find("\n 41\n", at);
      text.erase(g41, text.find('\n', g41 + 5) - g41);
    }
    Drawing back;
    const auto ids = readDxfInto(back, text);
    // Even the cut record yields an entity; it is not dropped from the drawing.
    ASSERT_EQ(ids.size(), 1u);
    Opened<AcdbPxaText> read(ids[0], AcDb::kForRead);
    ASSERT_TRUE(read);
    const AcDbText& t = read->text();
    // Groups 10, 11 and 40 stand before the cut, so position, alignment point and height are the
    // same in both passes.
    EXPECT_EQ(t.position(), AcGePoint3d(100, 200, 0));
    EXPECT_EQ(t.alignmentPoint(), AcGePoint3d(130, 200, 0));
    EXPECT_EQ(t.height(), 10);
    // From here on the values come from groups after 41. In the cut pass they are not read, and
    // the rotation stays 0, the string empty, the style null and the border flag 0.
    EXPECT_NEAR(t.rotation(), cut ? 0 : kPi / 2, 1e-12) << cut;
    EXPECT_STREQ(t.textStringConst(), cut ? L"" : L"文字框");
    EXPECT_EQ(t.textStyle(), cut ? AcDbObjectId::kNull : back.db.textstyle());
    int flag = -1;
    read->borderflg(flag);
    EXPECT_EQ(flag, cut ? 0 : 1);
  }
}

TEST(BoxedTextListing, LinesAsPrinted) {
  Drawing drawing;
  // The rotation is held in radians and listed in degrees: pi / 6 prints as 30.000.
  auto text = boxedText(drawing.db, 1, kPi / 6);
  const std::wstring rows =
      L"             类名:  AcdbPxaText\n"
      L"           字体样式:  \"DIMST\"\n"
      L"            插入点:  X=100.0000 Y=200.0000 Z=0.0000\n"
      L"           字体高度:  10.000\n"
      L"             文字:  文字框\n"
      L"           旋转角度:  30.000\n"
      L"           宽度因子:  1.000\n"
      L"           倾斜角度:  0.00\n"
      L"           边框显示:  是\n";
  // Just the end of the listing is compared, so rows printed ahead of these do not matter, while
  // anything printed after them fails the test.
  expectListingEndsWith(*text, rows);
}

}  // namespace
