// The parameter files the build writes into each data folder, read back through the module's
// readers.
#include <gtest/gtest.h>
#include <set>

#include "host/base/codepage.h"
#include "host/ed/sysvars.h"
#include "host/rx/nocase.h"
#include "host/rx/resbuf.h"
#include "layer/layers/layer_order.h"
#include "layer/layers/layer_table.h"
#include "layer/sysvars/sysvar_files.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/process_state.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

// The value read is dropped; the return code alone decides, so a variable counts as known when
// acedGetVar gives RTNORM.
bool hostHas(const CString& name) {
  ResbufChain value(acutNewRb(RTNONE));
  return acedGetVar(name, value.get()) == RTNORM;
}

TEST(ShippedData, EveryDataFolderHasItsTablesAndTheyReadBack) {
  for (const wchar_t* codeType : {L"0", L"1", L"2"}) {
    TestRegistry registry;
    // Both values are set before the first path is asked for, because layerFilePath() and the
    // readers below are meant to answer for this pass's data folder.
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
    registry.set(L"CodeType", codeType);
    SCOPED_TRACE(wideToUtf8(layer::layerFilePath().str()));

    layer::LayerTable table;
    // ASSERT and not EXPECT: the loops below index the table's columns row by row, which says
    // nothing useful about a table read in part.
    ASSERT_TRUE(layer::loadLayerTable(table).complete());
    std::set<std::wstring> keys;
    for (int i = 0; i < table.size(); ++i) {
      // Keys are kept upper-cased, so "HX-BACK" and "hx-back" would fall together in the set and
      // make it smaller than the table. The same form serves the upper-case literals looked up
      // below.
      keys.insert(rxUpper(table.keys[i].str()));
      EXPECT_EQ(table.names[i], table.keys[i]);
      EXPECT_FALSE(layer::formatColourText(table.colours[i]).IsEmpty()) << table.keys[i];
      EXPECT_FALSE(table.linetypes[i].IsEmpty());
    }
    EXPECT_EQ(int(keys.size()), table.size());  // no key twice
    // Every layer of the default draw order is a standard one.
    for (const wchar_t* key : layer::defaultOrderKeys())
      EXPECT_TRUE(keys.count(key)) << wideToUtf8(key);
    for (const wchar_t* key : {L"HX-BACK", L"HX-FBL", L"HX-WXR", L"HX-WXH", L"TX-LIN"})
      EXPECT_TRUE(keys.count(key)) << wideToUtf8(key);

    // Counted because a file without records would run the lambda zero times and pass the host
    // check without testing anything.
    int settings = 0;
    EXPECT_TRUE(layer::readSysVarSet(layer::sysVarFilePath(layer::kSysVarSetFile),
                                   [&](const layer::SysVarRecord& r) {
                                     ++settings;
                                     EXPECT_TRUE(hostHas(r.name)) << wideToUtf8(r.name.str());
                                   })
                    .complete());
    EXPECT_GT(settings, 0);
    std::vector<CString> names;
    EXPECT_TRUE(
        layer::readSysVarNames(layer::sysVarFilePath(layer::kSysVarComFile), names).complete());
    EXPECT_FALSE(names.empty());
    for (const CString& name : names) EXPECT_TRUE(hostHas(name)) << wideToUtf8(name.str());
  }
}

// A parcel's fill shows its layer's colour: every land-use code of a data folder gives its new
// layer a colour of its class, never white 7 (drawn black on paper).
TEST(ShippedData, EveryLandUseCodeLayerHasAColourOfItsClass) {
  for (const wchar_t* codeType : {L"0", L"1", L"2"}) {
    TestRegistry registry;
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
    registry.set(L"CodeType", codeType);
    // Dropped after the registry points at this pass's folder, so that layers remembered from the
    // previous code type cannot answer the lookups below.
    plandb::resetLayerTable();
    plandb::LandCodeTable codes;
    ASSERT_TRUE(codes.read(plandb::kLandCodeCategoryColumns));
    for (int row = 0; row < codes.rows(); ++row) {
      if (codes.text(row, plandb::kCategoryColumn) == L"23") continue;  // the root
      const CString key = L"YD-" + codes.text(row, plandb::kCodeColumn);
      CString layer, linetype;
      unsigned long colour = 0;
      EXPECT_EQ(M_GetLayTxtClrTyp(key, layer, linetype, colour), 1) << wideToUtf8(key.str());
      EXPECT_EQ(layer, key);
      // The test looks at the low 16 bits, so bits set above them cannot hide the colour: 0x10007
      // still counts as 7.
      EXPECT_NE(colour & 0xFFFF, 7u) << wideToUtf8(key.str());
    }
  }
  // Leaves no table of the last code type behind for tests that run later in the same process.
  plandb::resetLayerTable();
}

}  // namespace
