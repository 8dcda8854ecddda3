// The kind tests of an id and the system linetypes.
#include "pipeline/common/pipe_ids.h"

#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/db/opened.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

template <class T>
AcDbObjectId addPipe() {
  auto* pipe = new T;
  AcDbObjectId id;
  EXPECT_EQ(M_Append(pipe, id), 1);
  pipe->close();
  return id;
}

TEST(PipeIds, EachTestAnswersOneOnlyForItsOwnLiveClass) {
  plandb::registerClassesOnce();
  TestDrawing drawing;
  const AcDbObjectId drain = addPipe<AcdbPxaxgDrain>();
  const AcDbObjectId rain = addPipe<AcdbPxaxgRain>();
  const AcDbObjectId sewage = addPipe<AcdbPxaxgSewage>();
  const AcDbObjectId supply = addPipe<AcdbPxaxgSupwt>();
  const AcDbObjectId erased = addPipe<AcdbPxaxgRain>();
  {
    Opened<AcdbPxaxgRain> pipe(erased, AcDb::kForWrite);
    pipe->erase();
  }
  using Test = int (*)(AcDbObjectId);
  const Test tests[] = {&pipeline::M_IsDrainId, &pipeline::M_IsRainId, &pipeline::M_IsSewageId,
                        &pipeline::M_IsSupwtId};
  const AcDbObjectId ids[] = {drain, rain, sewage, supply};
  for (int t = 0; t < 4; ++t) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tests[t](ids[i]), t == i ? 1 : 0) << t << " on " << i;
    EXPECT_EQ(tests[t](AcDbObjectId::kNull), 0);
  }
  EXPECT_EQ(pipeline::M_IsRainId(erased), 0);
}

TEST(SystemLinetypes, ALinetypeIsLoadedOnceAndAMissingNameOrFileGivesNothing) {
  TestDist dist;
  TestDrawing drawing;
  AcDbObjectId id;
  EXPECT_EQ(pipeline::M_LoadSysLinetype(L"GX_GS", id), 0) << "no acadiso.lin";
  const CString lin = joinPath(dist.path(), L"sys64/cad2012/acadiso.lin");
  makeFolders(folderOf(lin));
  std::string bytes;
  ASSERT_TRUE(readWholeFile(PXA_SOURCE_DIR L"/dist/sys64/cad2012/acadiso.lin", bytes));
  CFile(lin, CFile::modeCreate | CFile::modeWrite).Write(bytes.data(), UINT(bytes.size()));
  AcDbObjectId again;
  EXPECT_EQ(pipeline::M_LoadSysLinetype(L"GX_GS", id), 1);
  EXPECT_EQ(pipeline::M_LoadSysLinetype(L"GX_GS", again), 1);
  EXPECT_EQ(id, again);
  EXPECT_EQ(pipeline::M_LoadSysLinetype(L"NO_SUCH_TYPE", again), 0);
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
      {"no file", nullptr, L"acadiso.lin: the file cannot be read (No such file or directory)"},
      {"without the name", "*DASHED,__ __\nA,1,-1\n", L"acadiso.lin: no linetype GX_YS in it"},
  };
  for (const Case& c : cases) {
    removeFile(lin);
    if (c.file) {
      makeFolders(folderOf(lin));
      ASSERT_TRUE(writeFileAtomically(lin, c.file));
    }
    AcDbObjectId id;
    CString why;
    EXPECT_EQ(pipeline::M_LoadSysLinetype(L"GX_YS", id, &why), 0) << c.what;
    EXPECT_TRUE(why.str().ends_with(c.reason)) << c.what << ": " << wideToUtf8(why.str());
    EXPECT_EQ(why.Find(dist.path()), 0) << c.what << ": " << wideToUtf8(why.str());
  }
}

}  // namespace
