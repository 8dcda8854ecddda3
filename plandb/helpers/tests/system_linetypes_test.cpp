// Linetypes from the system folder's acadiso.lin: loaded once, and why not when they cannot be.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

TEST(SystemLinetypes, ALinetypeIsLoadedOnceAndAMissingNameOrFileGivesNothing) {
  TestDist dist;
  TestDrawing drawing;
  AcDbObjectId id;
  EXPECT_EQ(M_LoadSysLinetype(L"GX_GS", id), 0) << "no acadiso.lin";
  const CString lin = joinPath(dist.path(), L"sys64/cad2012/acadiso.lin");
  makeFolders(folderOf(lin));
  std::string bytes;
  ASSERT_TRUE(readWholeFile(PXA_SOURCE_DIR L"/dist/sys64/cad2012/acadiso.lin", bytes));
  ASSERT_TRUE(writeFileAtomically(lin, bytes));
  AcDbObjectId again;
  EXPECT_EQ(M_LoadSysLinetype(L"GX_GS", id), 1);
  EXPECT_EQ(M_LoadSysLinetype(L"GX_GS", again), 1);
  EXPECT_EQ(id, again);
  EXPECT_EQ(M_LoadSysLinetype(L"NO_SUCH_TYPE", again), 0);
}

// A linetype that cannot be had says why: the file and the system's reason, or the name it
// lacks; the reason names the file of the system folder.
TEST(SystemLinetypes, AMissingLinetypeTellsTheFileAndTheReason) {
  TestDist dist;
  TestDrawing drawing;
  const CString lin = joinPath(dist.path(), L"sys64/cad2012/acadiso.lin");
  struct Case {
    const char* what;
    const char* file;  // nullptr: no file at all
    const wchar_t* reason;
  } cases[] = {
      {"no file", nullptr, L"acadiso.lin: 无法读取文件 (No such file or directory)"},
      {"without the name", "*DASHED,__ __\nA,1,-1\n", L"acadiso.lin: 其中没有线型 GX_YS"},
  };
  for (const Case& c : cases) {
    removeFile(lin);
    if (c.file) {
      makeFolders(folderOf(lin));
      ASSERT_TRUE(writeFileAtomically(lin, c.file));
    }
    AcDbObjectId id;
    CString why;
    EXPECT_EQ(M_LoadSysLinetype(L"GX_YS", id, &why), 0) << c.what;
    EXPECT_TRUE(why.str().ends_with(c.reason)) << c.what << ": " << wideToUtf8(why.str());
    EXPECT_EQ(why.Find(dist.path()), 0) << c.what << ": " << wideToUtf8(why.str());
  }
}

}  // namespace
