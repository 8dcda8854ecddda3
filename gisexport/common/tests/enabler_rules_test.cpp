// What the module relies on of the enabler: the filter list's nulls, the registry write that
// creates no key, and the data folder that follows the code standard.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/rx/resbuf.h"
#include "host/win/registry.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/xdata.h"

namespace {

// The arrays grow step by step so that the same call meets no values, one code without a text, and
// three codes against two texts before the lengths agree.
TEST(EnablerRules, BuildListGivesNoChainForEmptyOrUnequalArraysAndEveryValueAsText) {
  AcGeIntArray codes;
  CStringArray texts;
  EXPECT_EQ(M_BuildList(codes, texts), nullptr);
  codes.append(8);
  EXPECT_EQ(M_BuildList(codes, texts), nullptr);
  texts.Add(L"DL-ZX");
  codes.append(-4);
  texts.Add(L"<AND");
  codes.append(0);
  EXPECT_EQ(M_BuildList(codes, texts), nullptr) << "three codes, two texts";
  texts.Add(L"LINE");
  ResbufChain chain(M_BuildList(codes, texts));
  ASSERT_TRUE(chain);
  const wchar_t* values[] = {L"DL-ZX", L"<AND", L"LINE"};
  const int types[] = {8, -4, 0};
  int i = 0;
  for (const resbuf* item = chain.get(); item; item = item->rbnext, ++i) {
    // Stops a chain that is too long before it reads past the two arrays; the count after the loop
    // catches one that is too short.
    ASSERT_LT(i, 3);
    EXPECT_EQ(item->restype, types[i]);
    EXPECT_STREQ(item->resval.rstring, values[i]);
  }
  EXPECT_EQ(i, 3);
}

// The same write is tried twice: first with no product key, where it must give 0 and leave the key
// missing, then after setting `pxadir` has made the key.
TEST(EnablerRules, SetPxaRegWritesOnlyIntoAnExistingProductKey) {
  TestRegistry registry;
  EXPECT_EQ(M_SetPxaReg(CString(L"gistype"), CString(L"ShapeFiles")), 0);
  RegistryKey key;
  EXPECT_FALSE(key.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6")) << "no key was created";
  TestRegistry::set(L"pxadir", L"/installation");
  EXPECT_EQ(M_SetPxaReg(CString(L"gistype"), CString(L"ShapeFiles")), 1);
  CString value;
  ASSERT_TRUE(key.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6"));
  EXPECT_TRUE(key.queryString(L"gistype", value));
  EXPECT_STREQ(value, L"ShapeFiles");
}

TEST(EnablerRules, TheDataFolderFollowsTheCodeStandard) {
  struct Case {
    const wchar_t* codeType;
    const wchar_t* folder;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"0", L"data/Code2011/"}, {L"1", L"data/Code1990/"}, {L"2", L"data/Village/"}}) {
    // A new installation for each case, so no code type carries over from the case before.
    TestDist dist;
    dist.registry().set(L"CodeType", c.codeType);
    CString folder;
    ASSERT_EQ(M_GetPxaDataDir(folder), 1);
    CString normal = folder;
    // Slashes are made alike and only the end is compared, because the folder in front depends on
    // where the test installation lies.
    normal.Replace(L"\\", L"/");
    EXPECT_TRUE(normal.Right(int(wcslen(c.folder))) == c.folder) << wideToUtf8(normal.str());
  }
}

}  // namespace
