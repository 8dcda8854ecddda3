// Loading linetypes from a linetype file into a drawing.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/testbox.h"

namespace {

class LinetypeLoading : public ::testing::Test {
 protected:
  void SetUp() override { registerTestClasses(); }

  // Gives a null id both when the table cannot be opened and when it lacks the name. The table is
  // closed again before returning, so that a later load can write to it.
  AcDbObjectId linetype(const wchar_t* name) {
    AcDbLinetypeTable* table = nullptr;
    AcDbObjectId id;
    if (db.getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(name, id);
    table->close();
    return id;
  }

  AcDbDatabase db;
};

TEST_F(LinetypeLoading, LoadsOneLinetypeWithItsDashesOnce) {
  // The empty wide literal in front makes the joined path a wide string.
  const wchar_t* file = L"" PXA_SOURCE_DIR "/dist/sys64/cad2012/acadiso.lin";
  // Shows that a new drawing lacks the linetype, so its later presence comes from the load.
  ASSERT_TRUE(linetype(L"DASHED").isNull());
  ASSERT_EQ(db.loadLineTypeFile(L"dashed", file), Acad::eOk);
  AcDbObjectId id = linetype(L"DASHED");
  ASSERT_FALSE(id.isNull());
  EXPECT_TRUE(linetype(L"DASHED2").isNull());  // only the name asked for
  {
    Opened<AcDbLinetypeTableRecord> record(id, AcDb::kForRead);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->numDashes(), 2);
    EXPECT_DOUBLE_EQ(record->dashLengthAt(0), 9);
    EXPECT_DOUBLE_EQ(record->dashLengthAt(1), -3);
    // Gaps are stored as negative lengths but count in full: 9 + 3 = 12.
    EXPECT_DOUBLE_EQ(record->patternLength(), 12);
  }
  // A second load leaves the record alone and says so.
  EXPECT_EQ(db.loadLineTypeFile(L"DASHED", file), Acad::eDuplicateKey);
  EXPECT_EQ(linetype(L"DASHED"), id);
  EXPECT_EQ(db.loadLineTypeFile(L"NOSUCH", file), Acad::eKeyNotFound);
  EXPECT_EQ(db.loadLineTypeFile(L"DASHED", L"no/such/file.lin"), Acad::eFileNotFound);
}

TEST_F(LinetypeLoading, WildcardsLoadSeveralAndTextsKeepTheirDash) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "linetype_loading_test.lin";
  {
    // The inner block closes the stream, so the text is on disk before it is loaded.
    std::ofstream out(path);
    out << "*GAS,Gas line ---- GAS ----\nA,10,-2,[\"GAS\",STANDARD,S=2,X=-1,Y=-0.5],-3\n"
        << "*GAP,Gaps\nA,5,-5\n*OTHER,Other\nA,1,-1\n";
  }
  ASSERT_EQ(db.loadLineTypeFile(L"GA*", path.wstring().c_str()), Acad::eOk);
  std::filesystem::remove(path);
  EXPECT_FALSE(linetype(L"GAP").isNull());
  EXPECT_TRUE(linetype(L"OTHER").isNull());
  Opened<AcDbLinetypeTableRecord> record(linetype(L"GAS"), AcDb::kForRead);
  ASSERT_TRUE(record);
  // The bracketed text is not a dash of its own: it hangs on the -2 before it, leaving 10, -2 and
  // -3, with the text at index 1.
  ASSERT_EQ(record->numDashes(), 3);
  AcDbLinetypeDash dash;
  ASSERT_EQ(record->dashAt(1, dash), Acad::eOk);
  EXPECT_DOUBLE_EQ(dash.length, -2);
  EXPECT_EQ(dash.text, L"GAS");
  EXPECT_DOUBLE_EQ(dash.shapeScale, 2);
  EXPECT_DOUBLE_EQ(dash.shapeOffset.x, -1);
  // The style name in the file was resolved to a text style of the drawing.
  EXPECT_FALSE(dash.shapeStyle.isNull());
}

}  // namespace
