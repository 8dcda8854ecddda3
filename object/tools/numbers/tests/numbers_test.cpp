// Number texts computed with, entities rescaled, elevation marks from texts, picks and the
// terrain, and entrance symbols.
#include <gtest/gtest.h>

#include <cmath>

#include "host/db/circularcurve.h"
#include "host/ge/pi.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "object/road/heights/elev_marks.h"
#include "object/tools/coordinates/coord_mark.h"
#include "object/tools/numbers/number_texts.h"
#include "object/tools/numbers/numbers_commands.h"
#include "object/tools/numbers/numbers_memory.h"
#include "object/tools/numbers/tests/numbers_fixture.h"

namespace {

using namespace numberstest;

class Numbers : public NumbersTest {};

// One run of addtxt: the option, the texts to create and select, the precision and the string
// expected in the drawing.
struct ArithmeticCase {
  const char* name;
  int option;
  std::vector<const wchar_t*> numbers;  // selected in this order
  int luprec;
  const wchar_t* placed;
};

// The last case covers texts that are not plain numbers: "7.5m" reads as 7.5 and "abc" as 0, so
// the sum with 2.5 is 10.0.
TEST_F(Numbers, AddtxtPlacesTheResultAtTheDrawingsPrecision) {
  const ArithmeticCase cases[] = {
      {"subtraction", 1, {L"10", L"3", L"2"}, 4, L"5.0000"},
      {"percentage", 4, {L"1", L"8"}, 2, L"12.50%"},
      {"zero divisor skipped", 3, {L"6", L"0"}, 2, L"6.00"},
      {"first number sets the result", 0, {L"7.5m", L"abc", L"2.5"}, 1, L"10.0"},
  };
  for (const ArithmeticCase& c : cases) {
    SCOPED_TRACE(c.name);
    M_SetSysVar(L"LUPREC", c.luprec);
    std::vector<std::wstring> answers = {std::to_wstring(c.option)};
    double y = 0;
    // Each text is put 5 higher than the one before, and its handle serves as the selection
    // answer.
    for (const wchar_t* n : c.numbers) answers.push_back(handleOf(text(n, {0, y += 5, 0})));
    // The empty answer ends the selection and the point drops the dragged result.
    answers.insert(answers.end(), {L"", L"50,50"});
    const std::wstring out = run(&object::addtxt, answers);
    ASSERT_FALSE(texts(L"TX-TXT").empty());
    // The cases share one drawing and earlier results remain in it, so the newest text is the one
    // compared.
    EXPECT_EQ(texts(L"TX-TXT").back(), c.placed);
    EXPECT_NE(out.find(std::wstring(L"\n结果是:") + c.placed), std::wstring::npos);
  }
}

TEST_F(Numbers, RatioModeWritesPercentagesWithoutASignAndStopsAtAZeroTotal) {
  M_SetSysVar(L"LUPREC", 2);
  const AcDbObjectId total = text(L"200", {0, 0, 0});
  const AcDbObjectId part = text(L"50", {0, 5, 0});
  // Option 5, the total, one part, the point where its result is dropped, then an empty answer to
  // end the loop: 50 * 100 / 200 is 25.
  run(&object::addtxt, {L"5", handleOf(total), handleOf(part), L"9,9", L""});
  EXPECT_EQ(texts(L"TX-TXT"), std::vector<std::wstring>({L"25.00"}));
  // The empty first answer accepts the remembered option, still 5 from the run before, so the next
  // answer is the total.
  const std::wstring out = run(&object::addtxt, {L"", handleOf(text(L"0", {0, 9, 0}))});
  EXPECT_NE(out.find(L"  0.0000"), std::wstring::npos) << wideToUtf8(out);
  EXPECT_EQ(texts(L"TX-TXT").size(), 1u) << "a zero total places nothing";
}

// Needs no drawing, since both functions work on plain values. Adding starts from 0 and reaches 5;
// multiplying stays at 0 whatever follows.
TEST(NumberArithmetic, AnUnreadableFirstNumberLeavesTheResultAtZero) {
  EXPECT_DOUBLE_EQ(object::combineNumbers(object::kAdd, {std::nullopt, 4.0, 1.0}), 5);
  EXPECT_DOUBLE_EQ(object::combineNumbers(object::kMultiply, {std::nullopt, 4.0}), 0);
  EXPECT_EQ(object::resultText(0.125, 1, object::kPercent), L"12.5%");
}

TEST_F(Numbers, MyscaleDoublesABlockWithItsAttributesAndRefusesZero) {
  const CString layer = M_GetLayerText(L"DM-BG", 1);
  // Inserted at a text height of 1, which is why a factor of 2 is expected to end at a scale of
  // exactly 2.
  ASSERT_TRUE(object::M_InsertElevMark(layer, {10, 10, 0}, 3.5, 1, 2, 1));
  const AcDbObjectId mark = references(L"DM-BG").front().id;
  AcGePoint3d before;
  double height = 0;
  {
    // The inner block ends these openings for reading before myscale opens the same mark for
    // writing.
    Opened<AcDbBlockReference> reference(mark, AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
    Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
    before = attribute->position();
    height = attribute->height();
  }
  const AcDbObjectId circle = append(new AcDbCircle({0, 0, 0}, {0, 0, 1}, 3), L"0");
  run(&object::myscale, {L"2", handleOf(mark), handleOf(circle), L""});
  Opened<AcDbBlockReference> reference(mark, AcDb::kForRead);
  EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 2);
  std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
  EXPECT_DOUBLE_EQ(attribute->height(), 2 * height);
  // Measured from the insertion point 10,10: the attribute has to move away from it by the factor,
  // not merely grow.
  EXPECT_NEAR(attribute->position().distanceTo({10, 10, 0}), 2 * before.distanceTo({10, 10, 0}),
              1e-9);
  EXPECT_DOUBLE_EQ(Opened<AcDbCircle>(circle, AcDb::kForRead)->radius(), 6);
  // The prompt refuses 0 before any selection, so no further answers are needed and the factor 2
  // of the earlier run remains.
  run(&object::myscale, {L"0"});
  EXPECT_DOUBLE_EQ(object::numbersMemory().scale, 2) << "0 is not stored";
}

TEST_F(Numbers, ChgbgInHeightModeMakesTheScaleTheHeight) {
  const CString layer = M_GetLayerText(L"DM-BG", 1);
  ASSERT_TRUE(object::M_InsertElevMark(layer, {0, 0, 0}, 1, 2, 2, 1));
  // The empty answer at the selection takes all marks. The mark starts at scale 2, so height 3
  // becomes the factor 1.5 and the scale ends at 3.
  run(&object::chgbg, {L"H", L"3", L""});
  EXPECT_DOUBLE_EQ(references(L"DM-BG").front().scale, 3);
  run(&object::chgbg, {L"1"});  // a scale of exactly 1 ends at once
  EXPECT_DOUBLE_EQ(references(L"DM-BG").front().scale, 3);
}

TEST_F(Numbers, DiminbgOffersThePointsZAndDimoutbgTellsOfAMissingTerrain) {
  // D and 2 switch the source to the picked point's Z; the first empty answer accepts the offered
  // 12.30 and the second ends the loop.
  const std::wstring out = run(&object::diminbg, {L"D", L"2", L"10,10,12.3", L"", L""});
  EXPECT_NE(out.find(L"输入高度值<12.30>:"), std::wstring::npos) << wideToUtf8(out);
  ASSERT_EQ(references(L"DM-BG").size(), 1u);
  EXPECT_EQ(references(L"DM-BG").front().value, L"12.30");
  // The source chosen above is still remembered, so it is set back to the ground for the next run.
  object::numbersMemory().source = 0;
  // The triangles are built before the first point prompt, so the message appears although the
  // only answer ends the command.
  const std::wstring missing = run(&object::dimoutbg, {L""});
  EXPECT_NE(missing.find(L"\n请先生成高程点或等高线!"), std::wstring::npos);
}

TEST_F(Numbers, DimoutbgUnderACoordinateMarkGivesItsPointTheHeight) {
  const CString layer = M_GetLayerText(L"DM-ZB", 1);
  ASSERT_TRUE(object::M_AddCoordMark(layer, {4, 4, 0}, {9, 9, 0}, 2, 3));
  const AcDbObjectId mark = onLayer(layer).front();
  // D and 3 choose the last value as source, U moves on to coordinate marks, one mark gets 15.5,
  // and the empty answer ends the picking.
  const std::wstring out = run(&object::dimoutbg, {L"D", L"3", L"U", handleOf(mark), L"15.5", L""});
  Opened<AcdbPxaZb> zb(mark, AcDb::kForRead);
  AcGePoint3d p;
  zb->pt0(p);
  int shown = 0;
  zb->viewhgtflg(shown);
  // Both effects are checked: the height goes into the Z of the mark's point, and the flag that
  // shows it is set.
  EXPECT_DOUBLE_EQ(p.z, 15.5);
  EXPECT_EQ(shown, 1);
  EXPECT_NE(out.find(L"\n选择坐标:"), std::wstring::npos);
}

TEST_F(Numbers, SjBgbyTxtTakesTheBlocksDecimalsAndLeavesTheText) {
  const AcDbObjectId number = text(L"45.5", {3, 4, 0});
  run(&object::SjBgbyTxt, {handleOf(number), L""});
  ASSERT_EQ(references(L"DM-BG").size(), 1u);
  // The text reads 45.5, but the mark is expected with two decimals.
  EXPECT_EQ(references(L"DM-BG").front().value, L"45.50");
  EXPECT_TRUE(references(L"DM-BG").front().at.isEqualTo({3, 4, 0}));
  EXPECT_FALSE(number.isErased());
}

TEST_F(Numbers, InscrkTurnsTheSymbolTowardsItsPointFromTheReference) {
  M_SetSysVar(L"TEXTSIZE", 2.0);
  // Two symbols, with H and 4 changing the size between them. Each is expected half the text size
  // from its second point towards its first: 0 + 2/2 = 1 along X, then 2 + 4/2 = 4 along Y.
  run(&object::inscrk, {L"10,0", L"0,0", L"H", L"4", L"0,10", L"0,2", L""});
  const std::vector<Reference> symbols = references(L"KZ-ZBF");
  ASSERT_EQ(symbols.size(), 2u);
  EXPECT_TRUE(symbols[0].at.isEqualTo({1, 0, 0}));
  EXPECT_DOUBLE_EQ(symbols[0].scale, 2);
  EXPECT_NEAR(symbols[0].rotation, 0, 1e-12);
  EXPECT_TRUE(symbols[1].at.isEqualTo({0, 4, 0}));
  EXPECT_DOUBLE_EQ(symbols[1].scale, 4);
  // The direction from 0,2 to 0,10 points straight up, hence a quarter turn.
  EXPECT_NEAR(symbols[1].rotation, kPi / 2, 1e-12);
  double size = 0;
  M_GetSysVar(L"TEXTSIZE", size);
  EXPECT_DOUBLE_EQ(size, 4) << "H rewrites TEXTSIZE";
}

}  // namespace
