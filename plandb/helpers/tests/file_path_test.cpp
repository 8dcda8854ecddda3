/*
 * Checks with a table of paths how the file name, extension and title are cut from a path,
 * including paths that end in a separator, have no dot or are empty.
 */
#include "plandb/helpers/registry_folders.h"

#include <gtest/gtest.h>

namespace {

TEST(FilePath, PartsOfAPath) {
  struct Case { const wchar_t* path; const wchar_t* name; const wchar_t* ext; const wchar_t* title; };
  // The extension is what follows the last dot of the whole path, so a.b\c gives b\c although the
  // name c has no dot; the title is cut from the name.
  for (const Case& c : std::initializer_list<Case>{
         {L"c:\\x\\plan.v1.dwg", L"plan.v1.dwg", L"dwg", L"plan.v1"},
         {L"a.b\\c", L"c", L"b\\c", L"c"},
         {L"c:\\x\\name", L"name", L"", L"name"},
         {L"plan.dwg", L"plan.dwg", L"dwg", L"plan"},
         {L"data/Code2011/layerParm.dat", L"layerParm.dat", L"dat", L"layerParm"},
         {L"dir/", L"", L"", L""},
         {L"", L"", L"", L""},
       }) {
    EXPECT_EQ(M_GetFileName(c.path), c.name) << c.path;
    EXPECT_EQ(M_GetFileExt(c.path), c.ext) << c.path;
    EXPECT_EQ(M_GetFileTitle(c.path), c.title) << c.path;
  }
}

}  // namespace
