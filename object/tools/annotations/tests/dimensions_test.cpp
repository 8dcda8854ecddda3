// Distance dimensions with a prefix and a suffix: every variable they set, mydim's chains in
// millimetre and metre drawings, and ChangeDim's changes.
#include <gtest/gtest.h>

#include "host/db/dimension.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/annotations/annotations_commands.h"
#include "object/tools/annotations/annotations_memory.h"
#include "object/tools/annotations/dist_dim.h"
#include "object/tools/numbers/tests/numbers_fixture.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/text_styles.h"

namespace {

using namespace numberstest;

// The helpers look through the whole drawing and open each entity only briefly. dims() keeps the
// order of allEntities, on which the chain test relies when it takes dims()[1] as the later
// dimension.
class Dimensions : public NumbersTest {
 protected:
  static std::vector<AcDbObjectId> dims() {
    std::vector<AcDbObjectId> found;
    for (AcDbObjectId id : allEntities())
      if (Opened<AcDbDimension>(id, AcDb::kForRead)) found.push_back(id);
    return found;
  }
  static std::wstring textOf(AcDbObjectId id) {
    // The temporary closes the dimension at the end of the statement, so a following command can
    // open it for writing.
    return Opened<AcDbDimension>(id, AcDb::kForRead)->dimensionText();
  }
  static AcDbObjectId made(const ads_name name) {
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    return id;
  }
};

TEST_F(Dimensions, EveryVariableOfTheDistanceDimension) {
  ads_name name;
  ASSERT_TRUE(object::M_MakeDistDimWith(L"0", L"L=", L"m", L"尺寸线", {0, 0, 0}, {0, 24, 0}, 3, 2,
                                        1, name));
  Opened<AcDbRotatedDimension> d(made(name), AcDb::kForRead);
  AcDbObjectId arrow, style;
  // These lookups must succeed before the comparisons below; otherwise two null ids could match
  // and hide a missing arrow or style.
  ASSERT_TRUE(M_GetLibBlock(L"system", L"尺寸线", arrow));
  ASSERT_TRUE(M_MakePxaStyle(0, style));
  EXPECT_EQ(d->dimensionText(), L"L=24.000m");
  EXPECT_EQ(d->dimpost(), L"L=<>m");
  EXPECT_EQ(d->dimblk(), arrow);
  EXPECT_EQ(d->dimtxsty(), style);
  // Flags, integers and characters are all turned into doubles so that one loop can check them,
  // with the variable's name printed on a mismatch.
  const struct {
    const char* name;
    double value, want;
  } reals[] = {{"DIMTXT", d->dimtxt(), 2},    {"DIMGAP", d->dimgap(), 1},
               {"DIMDLE", d->dimdle(), 0.5},  {"DIMASZ", d->dimasz(), 0.02},
               {"DIMCEN", d->dimcen(), 0},    {"DIMTSZ", d->dimtsz(), 0},
               {"DIMEXO", d->dimexo(), 0},    {"DIMEXE", d->dimexe(), 0},
               {"DIMLFAC", d->dimlfac(), 1},  {"DIMSCALE", d->dimscale(), 1},
               {"DIMSAH", d->dimsah(), 0},    {"DIMSD1", d->dimsd1(), 0},
               {"DIMSD2", d->dimsd2(), 0},    {"DIMDSEP", double(d->dimdsep()), '.'},
               {"DIMTOL", d->dimtol(), 0},    {"DIMTOH", d->dimtoh(), 0},
               {"DIMUPT", d->dimupt(), 0},    {"DIMJUST", double(d->dimjust()), 0},
               {"DIMTAD", double(d->dimtad()), 1}, {"DIMSE1", d->dimse1(), 0},
               {"DIMSE2", d->dimse2(), 0},    {"DIMTOFL", d->dimtofl(), 1},
               {"DIMTIH", d->dimtih(), 0},    {"DIMTIX", d->dimtix(), 1},
               {"DIMDEC", double(d->dimdec()), 3}, {"DIMATFIT", double(d->dimatfit()), 3},
               {"DIMTMOVE", double(d->dimtmove()), 2}};
  for (const auto& r : reals) EXPECT_NEAR(r.value, r.want, 1e-12) << r.name;
  // The second dimension has neither prefix nor suffix, so setVariables must leave DIMPOST
  // untouched.
  ASSERT_TRUE(object::M_MakeDistDim(L"0", L"尺寸线", {0, 0, 0}, {5, 0, 0}, 1, 2, 1, name));
  EXPECT_EQ(Opened<AcDbDimension>(made(name), AcDb::kForRead)->dimpost(), L"")
      << "DIMPOST only with a prefix or a suffix";
}

TEST_F(Dimensions, MydimInMillimetreAndMetreDrawings) {
  for (const wchar_t* unit : {L"毫米", L"米"}) {
    TestDrawing fresh;
    M_SetXrecord(L"绘图单位", unit);
    // The two points make one dimension, and the cancel answers the start question of the next
    // pass. The text has the one decimal remembered by default: 5000 / 1000 gives 5.0 in
    // millimetres, and in metres the number stays 5000.0.
    run(&object::mydim, {L"0,0", L"5000,0", L"*cancel*"});
    ASSERT_EQ(dims().size(), 1u);
    EXPECT_EQ(textOf(dims()[0]), std::wstring(unit) == L"米" ? L"5000.0" : L"5.0");
  }
}

TEST_F(Dimensions, MydimEndsOnAFirstEnterAndChainsOnALaterOne) {
  // With no earlier end point to continue from, Enter at the first question ends the command.
  run(&object::mydim, {L""});
  EXPECT_TRUE(dims().empty());
  const std::wstring out =
      run(&object::mydim, {L"S", L"S", L"0,0", L"10,0", L"", L"10,20", L"*cancel*"});
  ASSERT_EQ(dims().size(), 2u);
  EXPECT_EQ(textOf(dims()[1]), L"20.0");
  Opened<AcDbRotatedDimension> second(dims()[1], AcDb::kForRead);
  EXPECT_TRUE(second->xLine1Point().isEqualTo({10, 0, 0}));
  for (const wchar_t* toggle : {L"捕捉开!", L"捕捉关!"}) {
    const size_t at = out.find(toggle);
    ASSERT_NE(at, std::wstring::npos) << wideToUtf8(out);
    // The toggle message must follow the prompt on the same line, so the character before it may
    // not be a line break.
    EXPECT_NE(out[at - 1], L'\n') << "no line break before the toggle";
  }
}

TEST_F(Dimensions, PrefixAndSuffixTravelInDimpostThroughChangeDim) {
  M_SetXrecord(L"绘图单位", L"毫米");
  // Each keyword is followed by its value, and both settings are in place before the first point
  // is asked.
  run(&object::mydim, {L"F", L"L=", L"L", L"m", L"0,0", L"5000,0", L"*cancel*"});
  const AcDbObjectId framed = dims().at(0);
  EXPECT_EQ(textOf(framed), L"L=5.0m");
  EXPECT_EQ(Opened<AcDbDimension>(framed, AcDb::kForRead)->dimpost(), L"L=<>m");
  ads_name name;
  ASSERT_TRUE(object::M_MakeDistDim(L"0", L"", {0, 0, 0}, {0, 24, 0}, 1, 2, 1, name));
  const AcDbObjectId bare = made(name);
  // Choice 1 with 2 decimals, then two dimensions by handle and Enter to close the selection.
  // ChangeDim writes the raw measurement, so the framed text goes from 5.0 to 5000.00 although the
  // drawing is in millimetres.
  run(&object::ChangeDim, {L"1", L"2", handleOf(framed), handleOf(bare), L""});
  EXPECT_EQ(textOf(framed), L"L=5000.00m");
  EXPECT_EQ(textOf(bare), L"24.00") << "no \"<>\": the bare number";
}

TEST_F(Dimensions, ChangeDimArrowsTwiceAndTheOverrideRemoved) {
  ads_name name;
  ASSERT_TRUE(object::M_MakeDistDim(L"0", L"", {0, 0, 0}, {10, 0, 0}, 1, 2, 1, name));
  const AcDbObjectId dim = made(name);
  // The size is taken before any change, as the reference for the factor checked below.
  const double size = Opened<AcDbDimension>(dim, AcDb::kForRead)->dimasz();
  run(&object::ChangeDim, {L"4", L"2", handleOf(dim), L""});
  // Two empty answers repeat the remembered choice 4 and factor 2. Each run multiplies the size it
  // finds, so the result is 2 * 2 = 4 times the first size.
  run(&object::ChangeDim, {L"", L"", handleOf(dim), L""});
  EXPECT_DOUBLE_EQ(Opened<AcDbDimension>(dim, AcDb::kForRead)->dimasz(), 4 * size);
  // Choice 5 with 0 clears the fixed text and sets the decimal separator to a point.
  run(&object::ChangeDim, {L"5", L"0", handleOf(dim), L""});
  EXPECT_EQ(textOf(dim), L"");
  EXPECT_EQ(Opened<AcDbDimension>(dim, AcDb::kForRead)->dimdsep(), L'.');
  // No value is asked for 9, so the handle directly answers the selection question. The dimension
  // stays unchanged, but the choice is remembered.
  run(&object::ChangeDim, {L"9", handleOf(dim), L""});  // outside the menu: still selects
  EXPECT_EQ(object::annotationsMemory().change, 9);
}

TEST(Dimpost, SplitAtTheFirstMarker) {
  CString prefix, suffix;
  object::splitDimpost(L"a<>b<>c", prefix, suffix);
  EXPECT_EQ(prefix, L"a");
  EXPECT_EQ(suffix, L"b<>c");
  // Both strings still hold the pieces of the first split, so this also shows that a text without
  // a marker clears them.
  object::splitDimpost(L"abc", prefix, suffix);
  EXPECT_TRUE(prefix.IsEmpty() && suffix.IsEmpty());
}

}  // namespace
