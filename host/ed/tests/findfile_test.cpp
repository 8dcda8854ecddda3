/*
 * Checks the order in which acedFindFile searches and how long the default hatch pattern file is
 * remembered. SetUp builds a small folder tree with an acad.pat in both the drawing folder and the
 * support folder, so the path returned tells which place won. Setting DWGPREFIX puts the drawing
 * folder in front, and TearDown resets it so the next test starts without one.
 */
#include "host/ed/findfile.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/hatch_patterns.h"
#include "host/db/hostappservices.h"
#include "host/ed/sysvars.h"

namespace {

// Widens each byte by itself, so the path has to be ASCII.
std::wstring wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

class FindFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // With a working drawing the drawing's folder is that drawing's, whatever DWGPREFIX is set to.
    kept_ = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    root_ = std::string(PXA_BINARY_DIR) + "/findfile_test";
    makeFolders(wide(root_ + "/support/fonts").c_str());
    makeFolders(wide(root_ + "/drawing").c_str());
    touch(root_ + "/support/fonts/HZTXT.SHX");
    touch(root_ + "/drawing/acad.pat");
    touch(root_ + "/support/acad.pat");
    pxaAddSupportFolder(wide(root_ + "/support"));
    pxaAddSupportFolder(wide(root_ + "/support"));  // once only
  }
  void TearDown() override {
    pxaResetSysVars();
    acdbHostApplicationServices()->setWorkingDatabase(kept_);
  }
  static void touch(const std::string& path) {
    // Creates the file or empties it. Nothing reads the content; only its presence matters.
    if (FILE* f = std::fopen(path.c_str(), "wb")) std::fclose(f);
  }
  std::string root_;
  AcDbDatabase* kept_ = nullptr;
};

}  // namespace

TEST_F(FindFile, SearchesTheNameTheDrawingFolderThenTheSupportPath) {
  wchar_t found[512];
  // The name has a backslash and lower case while the file is HZTXT.SHX, and the answer carries
  // the spelling on disk.
  ASSERT_EQ(acedFindFile(L"fonts\\hztxt.shx", found), RTNORM);
  EXPECT_EQ(std::wstring(found), wide(root_ + "/support/fonts/HZTXT.SHX"));
  // DWGPREFIX is not set yet, so the support copy is the one found.
  ASSERT_EQ(acedFindFile(L"ACAD.PAT", found), RTNORM);
  EXPECT_EQ(std::wstring(found), wide(root_ + "/support/acad.pat"));

  std::wstring prefix = wide(root_ + "/drawing/");
  resbuf rb{};
  rb.restype = RTSTR;
  rb.resval.rstring = prefix.data();
  ASSERT_EQ(pxaSetSysVarInternal(L"DWGPREFIX", &rb), RTNORM);
  ASSERT_EQ(acedFindFile(L"acad.pat", found), RTNORM);  // the drawing's folder comes first
  EXPECT_EQ(std::wstring(found), wide(root_ + "/drawing/acad.pat"));

  // A full path is taken as it is, even though the drawing folder now wins for the bare name.
  std::wstring absolute = wide(root_ + "/support/acad.pat");
  ASSERT_EQ(acedFindFile(absolute.c_str(), found), RTNORM);
  EXPECT_EQ(std::wstring(found), absolute);
}

TEST_F(FindFile, MissingFilesAndSmallBuffersFail) {
  wchar_t found[512];
  EXPECT_EQ(acedFindFile(L"nothere.lin", found), RTERROR);
  EXPECT_EQ(acedFindFile(L"", found), RTERROR);
  // Four characters cannot hold the full path, and the call fails rather than giving a cut one.
  wchar_t tiny[4];
  EXPECT_EQ(acedFindFile(L"acad.pat", tiny), RTERROR);
}

// The pattern file is looked for once per search path: its answer stays while the file goes,
// and a new drawing folder searches again.
TEST_F(FindFile, ThePatternFileIsSearchedOncePerSearchPath) {
  const std::string support = root_ + "/support/acad.pat";
  EXPECT_EQ(acdbDefaultHatchPatternFile(), support);
  std::remove(support.c_str());
  EXPECT_EQ(acdbDefaultHatchPatternFile(), support);
  // The support copy is back before the prefix changes, so the drawing's copy wins by search order
  // and not because it is the only one left.
  touch(support);

  std::wstring prefix = wide(root_ + "/drawing/");
  resbuf rb{};
  rb.restype = RTSTR;
  rb.resval.rstring = prefix.data();
  ASSERT_EQ(pxaSetSysVarInternal(L"DWGPREFIX", &rb), RTNORM);
  EXPECT_EQ(acdbDefaultHatchPatternFile(), root_ + "/drawing/acad.pat");
}
