// The distance dimension (its text, arrows and overrides) and the block reference on a layer.
#include <filesystem>
#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/db/dimension.h"
#include "object/tests/support/road_fixture.h"
#include "object/tools/annotations/block_refs.h"
#include "object/tools/annotations/dist_dim.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using namespace roadtest;

// The library drawing is absent until a test calls installLibrary, so a test can check the
// behaviour without it first and with it afterwards.
class Annotations : public RoadTest {
 protected:
  // The library drawing of the build in the installation's data folder.
  void installLibrary() const {
    // The library must have been built before the tests run: copy_file throws when the source is
    // missing, which fails the test.
    const std::filesystem::path built =
        std::filesystem::path(PXA_SOURCE_DIR) / "dist/data/Code2011/system.dwg";
    const std::filesystem::path to =
        std::filesystem::path(wideToUtf8(dist.path().GetString())) / "data/Code2011";
    std::filesystem::create_directories(to);
    std::filesystem::copy_file(built, to / "system.dwg",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The functions under test hand back an ads_name, while Opened needs an object id.
  AcDbObjectId made(const ads_name name) const {
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    return id;
  }
  TestDist dist;
};

TEST_F(Annotations, TheTextIsTheDistanceByTheDivisorAndTheUnitWithItsDecimals) {
  struct Case {
    const wchar_t* unit;  // nullptr: no unit setting
    double divisor;
    int decimals;
    const wchar_t* text;
  };
  // The length is always 24. Millimetres divide it by 1000 to 0.024, a divisor of 2 gives 12.0, a
  // divisor of 0 is passed over, and -3 decimals count as 0. Without a unit setting the number is
  // left as drawn.
  const Case cases[] = {
      {nullptr, 1, 2, L"24.00"}, {L"米", 1, 1, L"24.0"},   {L"毫米", 1, 3, L"0.024"},
      {nullptr, 0, 0, L"24"},    {nullptr, 2, 1, L"12.0"}, {nullptr, 1, -3, L"24"},
  };
  for (const Case& c : cases) {
    // Each case gets its own drawing, so a case without a unit does not meet the setting of the
    // case before.
    TestDrawing fresh;
    M_MakeLayer(L"标注", 7, false);
    if (c.unit) M_SetXrecord(L"绘图单位", c.unit);
    ads_name name;
    ASSERT_EQ(
        object::M_MakeDistDim(L"标注", L"", {0, 0, 0}, {0, 24, 0}, c.decimals, 2, c.divisor, name),
        1);
    Opened<AcDbRotatedDimension> dim(made(name), AcDb::kForRead);
    ASSERT_TRUE(dim);
    EXPECT_EQ(dim->dimensionText(), c.text);
    EXPECT_EQ(std::wstring(M_GetEntLayer(dim.get()).GetString()), L"标注");
    // From (0, 0) to (0, 24) the direction is straight up, a quarter turn in radians.
    EXPECT_NEAR(dim->rotation(), M_PI / 2, 1e-12);
    EXPECT_NEAR(dim->dimLinePoint().distanceTo({0, 24, 0}), 0, 1e-12);
  }
}

TEST_F(Annotations, ArrowsFromTheLibraryOrTheHostsOwnAndTheSizesByTheHeight) {
  ads_name name;
  // Coincident points have no direction, so no dimension is made.
  EXPECT_EQ(object::M_MakeDistDim(L"0", L"尺寸线", {5, 5, 0}, {5, 5, 0}, 1, 2, 1, name), 0);
  ASSERT_EQ(object::M_MakeDistDim(L"0", L"尺寸线", {0, 0, 0}, {10, 0, 0}, 1, 2, 1, name), 1);
  {
    // The inner scope closes this dimension before the library is installed and the next one is
    // made.
    Opened<AcDbRotatedDimension> dim(made(name), AcDb::kForRead);
    EXPECT_TRUE(dim->dimblk().isNull()) << "no library drawing: the host's arrowheads";
  }
  installLibrary();
  ASSERT_EQ(object::M_MakeDistDim(L"0", L"尺寸线", {0, 0, 0}, {10, 0, 0}, 1, 2, 1, name), 1);
  Opened<AcDbRotatedDimension> dim(made(name), AcDb::kForRead);
  AcDbObjectId block;
  // Fetching the block again must give the id the dimension already holds, so a repeated lookup
  // may not import a second definition.
  ASSERT_EQ(M_GetLibBlock(L"system", L"尺寸线", block), 1);
  EXPECT_EQ(dim->dimblk(), block);
  // All sizes follow from the height 2: gap 0.5 * 2, line extension 0.25 * 2 and arrow size 0.01 *
  // 2.
  EXPECT_DOUBLE_EQ(dim->dimtxt(), 2);
  EXPECT_DOUBLE_EQ(dim->dimgap(), 1);
  EXPECT_DOUBLE_EQ(dim->dimdle(), 0.5);
  EXPECT_DOUBLE_EQ(dim->dimasz(), 0.02);
  EXPECT_EQ(dim->dimtad(), 1);
}

TEST_F(Annotations, ABlockReferenceStandsAtTheOffsetBaseMirroredByTheSign) {
  installLibrary();
  AcDbObjectId block;
  ASSERT_EQ(M_GetLibBlock(L"system", L"尺寸线", block), 1);
  M_MakeLayer(L"块", 7, false);
  // The sign reaches the x scale alone; y and z stay at 2 in both rounds.
  for (int sign : {1, -1}) {
    ads_name name;
    ASSERT_EQ(object::M_InsertBlockRef(L"块", block, {2, 3, 9}, {10, 20, 5}, 2, name, sign), 1);
    Opened<AcDbBlockReference> reference(made(name), AcDb::kForRead);
    ASSERT_TRUE(reference);
    // The position is 10 + 2 and 20 + 3; the heights 5 and 9 given in z are both dropped.
    EXPECT_EQ(reference->position(), AcGePoint3d(12, 23, 0));
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, sign * 2);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sy, 2);
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sz, 2);
    EXPECT_EQ(std::wstring(M_GetEntLayer(reference.get()).GetString()), L"块");
  }
}

}  // namespace
