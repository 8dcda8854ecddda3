// mkblkIcon gives every block record of the drawing its icon (the spaces and a name with spaces
// included), and the icons go with the blocks into the library and out of it in the listing.
#include "host/db/block_icons.h"
#include "host/db/database.h"
#include "vexo/furniture/library/block_icon_commands.h"
#include "vexo/furniture/library/library_drawing.h"
#include "vexo/furniture/library/tests/library_fixture.h"

namespace {

using librarytest::Library;

AcDbPreviewIcon iconOf(AcDbDatabase& db, const wchar_t* name) {
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForRead);
  AcDbObjectId id;
  if (table->getAt(name, id) != Acad::eOk) return {};
  Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
  return acdbBlockPreviewIcon(record.get());
}

TEST_F(Library, MkblkIconGivesEveryRecordItsIconSpacesIncluded) {
  define(drawing.db, {{L"路 灯", L""}, {L"乔木", L"", 0}});
  EXPECT_EQ(vexo::AllBlockRecordNames(&drawing.db),
            (std::vector<CString>{L"*Model_Space", L"*Paper_Space", L"路 灯", L"乔木"}));
  vexo::mkblkIcon();
  for (const wchar_t* name : {L"*Model_Space", L"*Paper_Space", L"路 灯", L"乔木"})
    EXPECT_FALSE(iconOf(drawing.db, name).empty()) << wideToUtf8(name);
  EXPECT_NE(iconOf(drawing.db, L"路 灯"), iconOf(drawing.db, L"乔木"))
      << "a line and an empty block draw differently";
}

TEST_F(Library, StoredBlocksKeepTheirIconsAndListThem) {
  define(drawing.db, {{L"路灯", L"", 4}, {L"井", L"", 0}});
  vexo::mkblkIcon();
  const CString path = makeLibrary(group(L"市政"), L"灯", {});
  vexo::LibraryDrawing library;
  ASSERT_TRUE(library.open(path));
  ASSERT_TRUE(vexo::ImportDrawingBlocks(library, &drawing.db));
  library.close();
  ASSERT_TRUE(library.open(path));
  for (const vexo::LibraryItem& item : vexo::ListLibraryItems(library.database(), false))
    EXPECT_EQ(item.icon, iconOf(drawing.db, item.name.GetString())) << wideToUtf8(item.name.GetString());
  EXPECT_EQ(vexo::ListLibraryItems(library.database(), false).size(), 2u);

  // Brought into another drawing, a block comes without its icon.
  TestDrawing other;
  ASSERT_TRUE(vexo::BringBlockIntoDrawing(library, L"路灯", &other.db));
  EXPECT_TRUE(iconOf(other.db, L"路灯").empty());
}

TEST_F(Library, ABlockWhoseIconDoesNotReadIsLeftOutOfTheListing) {
  const CString path = makeLibrary(group(L"市政"), L"坏", {{L"好", L""}, {L"坏", L""}});
  vexo::LibraryDrawing library;
  ASSERT_TRUE(library.open(path));
  {
    Opened<AcDbBlockTable> table(library.database()->blockTableId(), AcDb::kForRead);
    AcDbObjectId id;
    ASSERT_EQ(table->getAt(L"坏", id), Acad::eOk);
    Opened<AcDbBlockTableRecord> record(id, AcDb::kForWrite);
    // A header that promises a 32 x 32 bitmap of 8 bits, and nothing after it.
    AcDbPreviewIcon cut = {40, 0, 0, 0, 32, 0, 0, 0, 32, 0, 0, 0, 1, 0, 8, 0};
    cut.resize(40, 0);
    ASSERT_EQ(acdbSetBlockPreviewIcon(record.get(), cut), Acad::eOk);
  }
  std::vector<CString> names;
  for (const vexo::LibraryItem& item : vexo::ListLibraryItems(library.database(), true))
    names.push_back(item.name);
  EXPECT_EQ(names, std::vector<CString>{L"好"});
}

}  // namespace
