// Elevation marks and heights: the mark and its attribute (also after a save and reopen), its
// reading and rewriting, CalBG by slope and between two heights, DimAllBg at junctions, and the
// conversions of HgtToLsd.
#include <filesystem>
#include <gtest/gtest.h>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/mtext.h"
#include "host/db/objectiterator.h"
#include "host/db/text.h"
#include "object/road/heights/elev_marks.h"
#include "object/road/heights/height_lines.h"
#include "object/road/heights/heights_commands.h"
#include "object/road/widths/tests/widths_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"

namespace {

using namespace widthtest;
namespace fs = std::filesystem;

// A mark as the tests compare it.
struct Mark {
  AcGePoint3d at;
  std::wstring text;
  double scale;
};

// Collects the block references of one layer in the order the model space lists them, which lets
// the tests address marks by index. A reference without a 标高 attribute is kept, with an empty
// text.
std::vector<Mark> marksOf(AcDbDatabase* db, const CString& layer) {
  std::vector<Mark> marks;
  Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (!reference || reference->isErased() || M_GetEntLayer(reference.get()) != layer) continue;
    Mark mark{reference->position(), L"", reference->scaleFactors().sx};
    std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
    for (; !it->done(); it->step()) {
      Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
      if (attribute && std::wstring(attribute->tagConst()) == L"标高")
        mark.text = attribute->textStringConst();
    }
    marks.push_back(mark);
  }
  return marks;
}

class Heights : public Annotated {
 protected:
  Heights() {
    installLibrary();
    // The text height stored in the drawing; the tests that run CalBG expect marks of scale 2 from
    // it.
    M_SetXrecord(L"字体高度", L"2");
  }
  CString bg() const { return M_GetLayerText(L"DM-BG", 1); }
  // Reads the working database instead of the fixture's own drawing, so it also serves the tests
  // that open a fresh drawing for each case.
  std::vector<Mark> marks() {
    return marksOf(acdbHostApplicationServices()->workingDatabase(), M_GetLayerText(L"DM-BG", 0));
  }
};

TEST(ElevMarks, DecimalsCountAfterTheLastPointUpToSix) {
  // "1.1234567" has seven characters after its point and is capped at 6; "1.2.345" is counted from
  // its second point; "7." has a point with nothing behind it.
  const std::pair<const wchar_t*, int> cases[] = {{L"0.00", 2}, {L"12", 0},      {L"1.1234567", 6},
                                                  {L"", 0},     {L"1.2.345", 3}, {L"7.", 0}};
  for (const auto& [text, decimals] : cases)
    EXPECT_EQ(object::M_GetTextDecimals(text), decimals) << wideToUtf8(text);
}

TEST_F(Heights, AMarkCarriesItsValueAtItsScaleOnItsLayerAndReadsBackFromTheFile) {
  // The three calls differ in decimals: -1 takes the two of the block's default text, 3 and 0 are
  // used as given. Hence 12.35, 12.346 and 12 from the same value.
  ASSERT_EQ(object::M_InsertElevMark(bg(), {10, 20, 0}, 12.3456, 2, -1, 1), 1);
  ASSERT_EQ(object::M_InsertElevMark(bg(), {30, 20, 0}, 12.3456, 2, 3, 0), 1);
  ASSERT_EQ(object::M_InsertElevMark(bg(), {50, 20, 0}, 12.3456, 2, 0, 1), 1);
  const fs::path file = fs::path(testing::TempDir()) / "elevation-marks.dwg";
  ASSERT_EQ(drawing.db.saveAs(file.wstring().c_str()), Acad::eOk);
  // Made without the default contents, as readDwgFile needs an empty database to read into.
  AcDbDatabase reopened(false);
  ASSERT_EQ(reopened.readDwgFile(file.wstring().c_str()), Acad::eOk);
  // The same checks run on the live drawing and on the reopened one, so an attribute lost in
  // saving would show up in the second pass.
  for (AcDbDatabase* db : {&drawing.db, &reopened}) {
    const std::vector<Mark> got = marksOf(db, L"DM-BG");
    ASSERT_EQ(got.size(), 3u);
    const wchar_t* texts[] = {L"12.35", L"12.346", L"12"};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(got[i].text, texts[i]) << i;
      EXPECT_EQ(got[i].scale, 2) << i;
    }
  }
  // A set, because two of the three marks use the outdoor block: three references give two names.
  std::set<std::wstring> blocks;
  Opened<AcDbBlockTableRecord> space(reopened.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (reference) blocks.insert(M_GetBlockName(reference.get()).GetString());
  }
  EXPECT_EQ(blocks, (std::set<std::wstring>{L"室外标高", L"室内标高"}));
}

TEST_F(Heights, AMarkIsReadAndRewrittenAndAnythingElseIsNoMark) {
  object::M_InsertElevMark(bg(), {10, 20, 0}, 5, 2, 2, 1);
  const AcDbObjectId mark = onLayer(bg()).back();
  AcGePoint3d at;
  CString text, handle;
  ASSERT_EQ(object::M_ElevMarkText(mark, L"", at, text, handle, 0), 1);
  EXPECT_EQ(std::wstring(text.GetString()), L"5.00");
  EXPECT_EQ(at, AcGePoint3d(10, 20, 0));
  EXPECT_EQ(std::wstring(handle.GetString()), handleOf(mark));
  ASSERT_EQ(object::M_ElevMarkText(mark, L"7.25", at, text, handle, 1), 1);
  // The new text is read from the drawing again, since a write leaves the output arguments alone.
  EXPECT_EQ(marks().at(0).text, L"7.25");
  // The note reads like a height on purpose: the entity's class decides, not its text.
  auto* note = new AcDbText({0, 0, 0}, L"5.00");
  for (AcDbObjectId other : {append(note, L"0"), addLine(L"0", {0, 0, 0}, {1, 1, 0})})
    EXPECT_EQ(object::M_ElevMarkText(other, L"", at, text, handle, 0), 0);
}

TEST_F(Heights, CalBGBySlopeMarksTheStartHeightPlusTheSlopeOverThePlanDistance) {
  // The plan distance from 0,0 to 30,40 is 50, and -2 percent of it is -1, so 10 becomes 9. The 99
  // given as z must not enter the length.
  const std::wstring said = run(&object::CalBG, {L"0,0", L"10", L"P", L"-2", L"30,40,99", L""});
  EXPECT_NE(said.find(L"\n标高:9.000,坡度:-2.000%,坡长:50.000"), std::wstring::npos)
      << wideToUtf8(said);
  ASSERT_EQ(marks().size(), 1u);
  // The z of 99 is dropped from the mark's place as well.
  EXPECT_EQ(marks()[0].at, AcGePoint3d(30, 40, 0));
  EXPECT_EQ(marks()[0].text, L"9.00");
  EXPECT_EQ(marks()[0].scale, 2);
  // The slope is offered next time, and a mark at the start offers its height.
  const std::wstring again = run(&object::CalBG, {L"30,40", L"", L"*cancel*"});
  EXPECT_NE(again.find(L"\n输入起点标高<9.00>:"), std::wstring::npos) << wideToUtf8(again);
}

TEST_F(Heights, CalBGBetweenTwoHeightsMarksTheFootAndExtrapolatesBeyondTheEnd) {
  struct Case {
    AcGePoint3d picked, foot;
    const wchar_t* text;
  };
  // The heights run from 10 at x = 0 to 20 at x = 100. The pick 150,30 has its foot at x = 150, so
  // 10 + 1.5 * 10 = 25; the pick -50,-8 lies before the start and gives 10 - 0.5 * 10 = 5.
  const Case cases[] = {
      {{50, 0, 0}, {50, 0, 15}, L"15.00"},
      {{150, 30, 0}, {150, 0, 25}, L"25.00"},  // beside and beyond E
      {{-50, -8, 0}, {-50, 0, 5}, L"5.00"},
  };
  for (const Case& c : cases) {
    // Each case gets its own drawing, so the count of one mark holds. The text height is stored
    // per drawing and has to be set again.
    TestDrawing fresh;
    M_SetXrecord(L"字体高度", L"2");
    const std::wstring p = std::to_wstring(c.picked.x) + L"," + std::to_wstring(c.picked.y);
    run(&object::CalBG, {L"0,0", L"10", L"100,0", L"20", p, L""});
    ASSERT_EQ(marks().size(), 1u);
    // The foot's z is the computed height, so this distance checks the height of the mark's place
    // as well as its plan position.
    EXPECT_NEAR(marks()[0].at.distanceTo(c.foot), 0, 1e-9);
    EXPECT_EQ(marks()[0].text, c.text);
  }
  AcGePoint3d foot;
  double height = 0;
  // The two ends differ only in z. In plan they are one point, which gives no direction to project
  // on.
  EXPECT_FALSE(object::heightAtFoot({5, 5, 0}, 1, {5, 5, 9}, 2, {0, 0, 0}, foot, height));
}

TEST_F(Heights, DimAllBgMarksEachPairOfCentreLinesWhereTheyCross) {
  // Three marks of equal height form a triangle around the origin, so the design surface is flat
  // at 10 wherever the roads cross.
  for (const AcGePoint3d& p :
       {AcGePoint3d(-200, -200, 0), AcGePoint3d(200, -200, 0), AcGePoint3d(0, 200, 0)})
    object::M_InsertElevMark(bg(), p, 10, 2, 2, 1);
  road({-100, 0, 0}, {100, 0, 0});
  road({0, -100, 0}, {0, 100, 0});
  road({-100, -100, 0}, {100, 100, 0});
  // The empty answer takes the remembered basis, which starts as the design marks.
  run(&object::DimAllBg, {L""});
  int atCentre = 0;
  for (const Mark& m : marks()) {
    if (m.at.distanceTo({0, 0, 0}) > 1e-9) continue;
    ++atCentre;
    EXPECT_EQ(m.text, L"10.00");
  }
  // Three centre lines through one point make three pairs, and each pair puts its own mark there.
  EXPECT_EQ(atCentre, 3);
}

TEST_F(Heights, CalAnyGHTellsTheDesignHeightAndMarksItWhenAsked) {
  // The heights 10, 20 and 10 lie on the plane 10 + x / 10, and 50,20 is inside the triangle, so
  // 15 is expected.
  for (const AcGePoint3d& p :
       {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(0, 100, 0)})
    object::M_InsertElevMark(bg(), p, 10 + p.x / 10, 2, 2, 1);
  // The empty first answer keeps the starting mode, a query that adds no mark; the run with 1 adds
  // the fourth.
  const std::wstring asked = run(&object::CalAnyGH, {L"", L"50,20", L""});
  EXPECT_NE(asked.find(L"\n位置(50.00,20.00,0),标高为:15.00"), std::wstring::npos)
      << wideToUtf8(asked);
  EXPECT_EQ(marks().size(), 3u) << "query only";
  run(&object::CalAnyGH, {L"1", L"50,20", L""});
  ASSERT_EQ(marks().size(), 4u);
  EXPECT_EQ(marks()[3].text, L"15.00");
  EXPECT_EQ(marks()[3].at, AcGePoint3d(50, 20, 0));
}

TEST_F(Heights, TheSurfacesSayWhenTheDrawingHasNone) {
  // The answer 1 picks the design marks here and the conversion from points to marks in HgtToLsd;
  // each needs heights that an empty drawing does not have.
  const std::wstring design = run(&object::DimAllBg, {L"1"});
  EXPECT_NE(design.find(L"\n没有找到标高块或设计等高线!"), std::wstring::npos);
  const std::wstring ground = run(&object::HgtToLsd, {L"1"});
  EXPECT_NE(ground.find(L"\n请先生成高程点或等高线!"), std::wstring::npos);
}

TEST_F(Heights, NumberTextsBecomeMarksOfTheirLeadingNumber) {
  struct Case {
    const wchar_t* text;
    const wchar_t* value;
  };
  // Parsing "45.6m" stops at the m and the block's two decimals pad the result. "abc" holds no
  // number, yet it still becomes a mark, of height 0, and its text is erased.
  for (const Case& c : {Case{L"45.6m", L"45.60"}, Case{L"abc", L"0.00"}}) {
    TestDrawing fresh;
    M_SetXrecord(L"字体高度", L"2");
    const AcDbObjectId text = append(new AcDbText({7, 8, 0}, c.text), L"0");
    run(&object::HgtToLsd, {L"2", handleOf(text), L""});
    EXPECT_TRUE(text.isErased());
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_EQ(marks()[0].text, c.value);
    EXPECT_EQ(marks()[0].at, AcGePoint3d(7, 8, 0));
  }
}

TEST_F(Heights, AMarkMadeAPointAndBackKeepsItsPlaceAndTakesTheBlocksDecimals) {
  // Four decimals write "3.1416", and that rounded text is what the later steps carry on.
  object::M_InsertElevMark(bg(), {10, 20, 0}, 3.14159, 2, 4, 1);
  run(&object::HgtToLsd, {L"0"});
  const auto dots = onLayer(M_GetLayerText(L"DX-LSD", 0));
  ASSERT_EQ(dots.size(), 2u) << "a dot and its text";
  run(&object::HgtToLsd, {L"1"});
  const std::vector<Mark> got = marks();
  // The first mark survives both conversions, so the one made from the point is the second.
  ASSERT_EQ(got.size(), 2u);
  // The height comes back as 3.1416 in z although the new mark's text shows two decimals: the way
  // back does not go through a text rounded to 3.14.
  EXPECT_EQ(got[1].at, AcGePoint3d(10, 20, 3.1416));
  EXPECT_EQ(got[1].text, L"3.14");
}

}  // namespace
