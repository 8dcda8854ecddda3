// pipemat.dat read and written byte by byte: both string forms, the long length forms, a file
// that says more than it holds, and a load and save that give the same bytes.
#include "pipeline/materials/pipe_mat_table.h"

#include <gtest/gtest.h>

#include "pipeline/materials/tests/pipe_mat_fixture.h"

namespace {

using pipemattest::CatalogueBytes;

class PipeMatFile : public ::testing::Test, protected pipemattest::CatalogueFolder {};

std::string asString(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }

TEST_F(PipeMatFile, ACountOfNoneIsFourZeroBytesAndAnEmptyTable) {
  pipeline::PipeMatTable table;
  // One material is put in beforehand, so the empty table at the end proves that loading clears
  // what was there.
  table.materials.resize(1);
  CString why;
  // Saves a fresh empty table, not the one filled above.
  ASSERT_TRUE(pipeline::SavePipeMatTable(pipeline::PipeMatTable(), why)) << why.str();
  EXPECT_EQ(bytes(), std::string(4, '\0'));
  EXPECT_TRUE(pipeline::LoadPipeMatTable(table).complete());
  EXPECT_TRUE(table.materials.empty());
}

TEST_F(PipeMatFile, EachMaterialKeepsItsOwnRowsAndSavesBackByteForByte) {
  write(pipemattest::threeMaterials());
  pipeline::PipeMatTable table;
  ASSERT_TRUE(pipeline::LoadPipeMatTable(table).complete());
  ASSERT_EQ(table.materials.size(), 3u);
  // The first material has no rows; if its zero count were misread, the materials behind it would
  // come out wrong.
  EXPECT_TRUE(table.materials[0].rows.empty());
  const pipeline::PipeMatEntry& concrete = table.materials[1];
  EXPECT_EQ(concrete.name, L"II级钢筋混凝土管");
  EXPECT_EQ(concrete.label, L"d");
  EXPECT_EQ(concrete.hazen, 120);
  EXPECT_EQ(concrete.colebrook, 0.2);
  EXPECT_EQ(concrete.manning, 0.014);
  EXPECT_EQ(concrete.rows, (std::vector<pipeline::PipeDiaRow>{{300, 360, 30}, {400, 470, 35}}));
  EXPECT_EQ(table.materials[2].rows, (std::vector<pipeline::PipeDiaRow>{{100, 118, 6}}));
  // Taken before the save, which writes over the same file.
  const std::string before = bytes();
  CString why;
  ASSERT_TRUE(pipeline::SavePipeMatTable(table, why)) << why.str();
  EXPECT_EQ(bytes(), before);
}

TEST_F(PipeMatFile, ANamePast254CharactersTakesTheThreeByteLength) {
  pipeline::PipeMatTable table;
  table.materials.push_back({CString(std::wstring(300, L'管').c_str()), L"", 1, 2, 3, {}});
  CString why;
  ASSERT_TRUE(pipeline::SavePipeMatTable(table, why)) << why.str();
  CatalogueBytes want;
  want.int32(1).material(std::wstring(300, L'管'), L"", 1, 2, 3, {});
  EXPECT_EQ(bytes(), asString(want.bytes));
  // The four bytes of the material count are skipped. FF FE FF marks a 16-bit string, the next FF
  // says that the length follows in two bytes, and 2C 01 is 0x012C, or 300, low byte first.
  EXPECT_EQ(bytes().substr(4, 6), std::string("\xFF\xFE\xFF\xFF\x2C\x01", 6));
  pipeline::PipeMatTable read;
  ASSERT_TRUE(pipeline::LoadPipeMatTable(read).complete());
  EXPECT_EQ(read.materials[0].name.GetLength(), 300);
}

TEST_F(PipeMatFile, EightBitStringsLoadAndSaveBackAsSixteenBitOnes) {
  CatalogueBytes narrow, wide;
  // The final false asks the fixture for 8-bit strings; wide holds the same material with 16-bit
  // ones and is what the save must produce.
  narrow.int32(1).material(L"球墨铸铁管", L"DN", 130, 0.3, 0.013, {{100, 118, 6}}, false);
  wide.int32(1).material(L"球墨铸铁管", L"DN", 130, 0.3, 0.013, {{100, 118, 6}});
  write(narrow);
  pipeline::PipeMatTable table;
  ASSERT_TRUE(pipeline::LoadPipeMatTable(table).complete());
  EXPECT_EQ(table.materials[0].name, L"球墨铸铁管");
  CString why;
  ASSERT_TRUE(pipeline::SavePipeMatTable(table, why)) << why.str();
  EXPECT_EQ(bytes(), asString(wide.bytes));
}

// A count the bytes cannot hold is refused before anything is made of it; the table stays
// empty and the damaged bytes are kept beside the file.
TEST_F(PipeMatFile, AFileThatSaysMoreThanItHoldsIsRefusedWhole) {
  struct Case {
    const char* what;
    CatalogueBytes bytes;
  };
  CatalogueBytes cut = pipemattest::threeMaterials();
  // Three bytes fewer leave the first two materials whole, yet the load must not hand over even
  // those.
  cut.bytes.resize(cut.bytes.size() - 3);
  CatalogueBytes negativeRows;
  negativeRows.int32(1).text(L"a").text(L"b").real(1).real(2).real(3).int32(-1);
  CatalogueBytes hugeRows;
  // The largest positive 32-bit count, with no row behind it.
  hugeRows.int32(1).text(L"a").text(L"b").real(1).real(2).real(3).int32(0x7FFFFFFF);
  CatalogueBytes trailing = pipemattest::threeMaterials();
  // Here all three materials can be read in full; the one byte left over is enough to refuse the
  // file.
  trailing.byte(0);
  const Case cases[] = {
      {"cut in the last row", cut},
      {"negative material count", CatalogueBytes().int32(-2)},
      {"more materials than bytes", CatalogueBytes().int32(1000000)},
      {"negative row count", negativeRows},
      {"more rows than bytes", hugeRows},
      {"a byte after the last material", trailing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(c.bytes);
    pipeline::PipeMatTable table;
    // Two materials are put in so that a refused load has something to clear.
    table.materials.resize(2);
    const plandb::ParameterFileRead read = pipeline::LoadPipeMatTable(table);
    EXPECT_TRUE(read.damaged());
    EXPECT_TRUE(table.materials.empty());
    std::string kept;
    EXPECT_TRUE(readWholeFile(path() + L".damaged", kept));
    // The copy must match the whole file as written, including what lies beyond the point where
    // reading stopped.
    EXPECT_EQ(kept, asString(c.bytes.bytes));
  }
}

TEST_F(PipeMatFile, WithoutAFileTheTableIsEmpty) {
  pipeline::PipeMatTable table;
  // A missing file must clear the table just as a damaged one does, though it is reported as
  // missing and not as damaged.
  table.materials.resize(1);
  EXPECT_TRUE(pipeline::LoadPipeMatTable(table).missing());
  EXPECT_TRUE(table.materials.empty());
  EXPECT_EQ(pipeline::pipeMatPath(), path());
}

}  // namespace
