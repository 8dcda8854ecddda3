// A drawing read while xref loading is off keeps its external references unloaded: the file they
// name is never read. Outside the scope the same drawing loads them.
#include <gtest/gtest.h>
#include <optional>

#include "host/base/paths.h"
#include "host/db/line.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/xref.h"
#include "host/db/xref_loading.h"

TEST(XrefLoading, OffForAScopeLeavesTheNamedDrawingUnread) {
  TemporaryFolder folder;
  const CString master = joinPath(folder.path(), L"master.dwg");
  const CString sheet = joinPath(folder.path(), L"sheet.dwg");
  {
    AcDbDatabase db;
    appendToBlock(db.modelSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    ASSERT_EQ(db.saveAs(master), Acad::eOk);
  }
  {
    AcDbDatabase db;
    AcDbObjectId block;
    ASSERT_EQ(acdbAttachXref(&db, master, L"M", block), Acad::eOk);
    ASSERT_EQ(db.saveAs(sheet), Acad::eOk);
  }
  for (bool off : {true, false}) {
    std::optional<AcDbXrefLoadingOff> scope;
    if (off) scope.emplace();
    EXPECT_EQ(acdbXrefLoadingOn(), !off);
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(sheet), Acad::eOk);
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForRead);
    AcDbObjectId block;
    ASSERT_EQ(blocks->getAt(L"M", block), Acad::eOk);
    EXPECT_EQ(acdbXrefDatabase(block) == nullptr, off);
  }
  EXPECT_TRUE(acdbXrefLoadingOn());
}
