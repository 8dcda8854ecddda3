// LandView.dat, the index-block definitions and library blocks of the data folder.
#include "rgix/common/data_folder.h"

#include <cstring>
#include <gtest/gtest.h>

#include "plandb/entities/land/tests/index_block_fixture.h"
#include "rgix/common/tests/parcels_fixture.h"

namespace {

using parceltest::blockEntities;
using parceltest::dataFile;
using parceltest::hasBlock;
using parceltest::writeDrawing;

// The file's bytes: ten int32 flags, then the width as a double, cut to `size` bytes.
std::vector<std::uint8_t> landView(const std::vector<std::int32_t>& flags, double width,
                                   size_t size = rgix::kLandViewBytes) {
  // Ten flags of 4 bytes and a double of 8 make 48 bytes; a smaller `size` cuts into the end of
  // the width, which gives the short-file case.
  ArchiveBytes bytes;
  for (std::int32_t f : flags) bytes.int32(static_cast<std::uint32_t>(f));
  std::vector<std::uint8_t> out = bytes.bytes();
  std::uint8_t raw[8];
  std::memcpy(raw, &width, 8);
  out.insert(out.end(), raw, raw + 8);
  out.resize(size);
  return out;
}

TEST(LandView, FlagsAndWidthComeFromTheFileAndTheCodeTextShowsWhenNothingElseWould) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;  // empty: no file
    int result;
    std::vector<int> flags;
    double width;
  };
  // Flags 0, 2, 3, 5 and 8 are on here and flag 7 is expected to stay off. In the low-byte case
  // flag 0 alone is on and flag 7 is still expected on, so flag 0 by itself does not keep it off.
  const std::vector<std::int32_t> some = {1, 0, 1, 1, 0, 1, 0, 0, 1, 0};
  for (const Case& c : std::initializer_list<Case>{
           {"missing", {}, 0, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, -1},
           {"all zero",
            landView({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0),
            1,
            {0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
            0},
           {"as filed", landView(some, 0.35), 1, {1, 0, 1, 1, 0, 1, 0, 0, 1, 0}, 0.35},
           {"low byte of each value",
            landView({0x101, 0, 0, 0x100, 0, 0, 0, 0, 0, 0}, 2),
            1,
            {1, 0, 0, 0, 0, 0, 0, 1, 0, 0},
            2},
           {"one byte short",
            landView(some, 0.35, rgix::kLandViewBytes - 1),
            0,
            {0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
            -1},
       }) {
    SCOPED_TRACE(c.name);
    TestDist dist;
    if (!c.bytes.empty()) dist.write(dataFile(L"LandView.dat"), c.bytes);
    AcArray<Adesk::UInt8> flags;
    // No case files a width of -1, so finding it afterwards shows that a failed read left the
    // width alone.
    double width = -1;
    EXPECT_EQ(rgix::M_ReadLandView(flags, width), c.result);
    // Ten flags are expected after a failed read too; the check must stop the test because the
    // loop below indexes all ten.
    ASSERT_EQ(flags.length(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(flags[i], c.flags[i]) << "flag " << i;
    EXPECT_EQ(width, c.width);
  }
}

class IndexBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each drawing gets its own number, which the test reads back as the end of the block's line
    // and so knows which file a definition came from. No drawing is written for the second place.
    const std::pair<const wchar_t*, double> drawings[] = {
        {L"Rgix.dwg", 1}, {L"Power.dwg", 3}, {L"Telec.dwg", 4}, {L"GasFire.dwg", 5}};
    for (const auto& [name, length] : drawings) writeDrawing(dist, name, length);
  }
  TestDist dist;
  TestDrawing drawing;
};

TEST_F(IndexBlocks, AMissingDrawingLeavesANullIdInItsPlace) {
  AcDbObjectIdArray ids;
  // If the list were not emptied, this entry would make it 6 long and shift each id by one place.
  ids.append(AcDbObjectId::kNull);  // emptied first
  EXPECT_EQ(rgix::M_LoadIndexBlocks(ids), 1);
  ASSERT_EQ(ids.length(), 5);
  EXPECT_TRUE(ids[1].isNull());
  const wchar_t* names[] = {L"控制指标", L"用水指标", L"用电指标", L"电信指标", L"用气指标"};
  const double lengths[] = {1, 0, 3, 4, 5};
  // Place 1 is left out because its id is null and has no block to open.
  for (int i : {0, 2, 3, 4}) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(ids[i].isNull());
    Opened<AcDbBlockTableRecord> block(ids[i], AcDb::kForRead);
    const wchar_t* name = nullptr;
    block->getName(name);
    EXPECT_STREQ(name, names[i]);
    ASSERT_EQ(block->entityIds().size(), 1u);
    Opened<AcDbLine> line(block->entityIds()[0], AcDb::kForRead);
    EXPECT_EQ(line->endPoint().x, lengths[i]);
  }
  // The failed load must not leave an empty definition of that name behind either.
  EXPECT_FALSE(hasBlock(drawing.db, L"用水指标"));
}

TEST_F(IndexBlocks, ADefinitionTheDrawingHasIsKeptAsItIs) {
  // Made before loading, with a content that differs from the file's: two entities against the
  // single line in Rgix.dwg, so the count below shows which one survived.
  const AcDbObjectId own = landtest::makeBlock(drawing.db, L"控制指标", {});
  AcDbObjectIdArray ids;
  rgix::M_LoadIndexBlocks(ids);
  EXPECT_EQ(ids[0], own);
  EXPECT_EQ(blockEntities(own).size(), 2u);  // the fixture's frame and divider, not the file's line
}

TEST(LibraryBlock, ComesFromTheLibraryOnlyWhenTheDrawingLacksIt) {
  TemporaryFolder folder{L"rgix-library"};
  const CString library = joinPath(folder.path(), L"lib.dwg");
  {
    // The library lives in its own database and scope, so it is saved and gone before anything is
    // read from it.
    AcDbDatabase lib;
    landtest::makeBlock(lib, L"学校", {}, 2, 2);
    ASSERT_EQ(lib.saveAs(library.GetString()), Acad::eOk);
  }
  TestDrawing drawing;
  AcDbObjectId id;
  // Later checks compare against this id, so the test stops here if the block did not arrive.
  ASSERT_EQ(rgix::M_GetBlockFromDwg(L"学校", library, id), 1);
  EXPECT_EQ(blockEntities(id).size(), 2u);
  // Present now: the library is never read again, even from a path that does not exist.
  AcDbObjectId again;
  EXPECT_EQ(rgix::M_GetBlockFromDwg(L"学校", joinPath(folder.path(), L"gone.dwg"), again), 1);
  EXPECT_EQ(again, id);

  // A library without the block and a path without a file must end alike: result 0, a null id and
  // no definition added to the drawing.
  for (const CString& path : {library, joinPath(folder.path(), L"gone.dwg")}) {
    AcDbObjectId none;
    EXPECT_EQ(rgix::M_GetBlockFromDwg(L"医院", path, none), 0);
    EXPECT_TRUE(none.isNull());
    EXPECT_FALSE(hasBlock(drawing.db, L"医院"));
  }
}

TEST(DataFolder, PathsNeedAnInstallationFolder) {
  // The text makes an untouched output visible: the failed call must leave it as it is.
  CString path = L"kept";
  {
    // The registry is confined to this scope, so it is gone before TestDist provides the
    // installation folder for the second half.
    TestRegistry registry;
    EXPECT_EQ(rgix::M_GetDataFilePath(L"LandView.dat", path), 0);
    EXPECT_EQ(path, L"kept");
  }
  TestDist dist;
  ASSERT_EQ(rgix::M_GetDataFilePath(L"LandView.dat", path), 1);
  EXPECT_EQ(path, joinPath(dist.path(), L"data/Code2011/LandView.dat"));
}

}  // namespace
