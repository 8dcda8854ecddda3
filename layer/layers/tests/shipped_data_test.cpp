// The parameter files the build writes into each data folder, read back through the module's
// readers.
#include <gtest/gtest.h>
#include <set>

#include "host/base/codepage.h"
#include "host/ed/sysvars.h"
#include "host/rx/nocase.h"
#include "host/rx/resbuf.h"
#include "layer/layers/layer_table.h"
#include "layer/sysvars/sysvar_files.h"
#include "plandb/helpers/process_state.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

// The keys whose layers the plan's drawing order stacks, bottom first.
constexpr const wchar_t* kOrderKeys[] = {
    L"DX-DIX",  L"DX-3DM",  L"DX-DGX",  L"DL-XZ",   L"DL-ZX",   L"DL-BX",   L"DL-FZX",  L"DL-HDM",
    L"DL-HX",   L"DL-LX",   L"DL-QIAO", L"DL-TLX",  L"GN-CUR",  L"GN-FEC",  L"GN-FLW",  L"GN-GRS",
    L"GN-STN",  L"GN-STP",  L"GN-TRE",  L"GN-WAT",  L"GN-YUL",  L"GN-ZIP",  L"DX-PMT",  L"HX-DKX",
    L"HX-DWJ",  L"HX-GHX",  L"HX-XZJ",  L"HX-YDJ",  L"XG-SHD",  L"XG-BUD",  L"XG-FLR",  L"XG-XZB",
    L"XG-JGZ",  L"XG-PRK",  L"XG-SEC",  L"XG-ZQL",  L"GX-DLLD", L"GX-DLX",  L"GX-DLXZ", L"GX-DLZL",
    L"GX-DXQY", L"GX-DXTD", L"GX-DXX",  L"GX-DXXZ", L"GX-GSX",  L"GX-GSXZ", L"GX-JCJ",  L"GX-PSJQ",
    L"GX-PSJX", L"GX-PSX",  L"GX-PSXZ", L"GX-RLX",  L"GX-RLXZ", L"GX-RQX",  L"GX-RQXZ", L"GX-WSX",
    L"GX-WSXZ", L"GX-YSX",  L"GX-YSXZ", L"TX-TUK",  L"TX-TUL",  L"TX-TUZ",  L"TX-GID",  L"KZ-ZBF",
    L"TX-DMF",  L"KZ-KZB",  L"GX-DXDM", L"GX-GSDM", L"GX-PSDM", L"GX-DLDM", L"DM-ARC",  L"DM-BG",
    L"DM-DIM",  L"DM-POD",  L"DM-ZB",   L"DX-LSD",  L"TX-COD",  L"TX-DL",   L"TX-DM",   L"TX-SHO",
    L"TX-TXT",  L"TX-ZBW",  L"YD-CODE"};

bool hostHas(const CString& name) {
  ResbufChain value(acutNewRb(RTNONE));
  return acedGetVar(name, value.get()) == RTNORM;
}

TEST(ShippedData, EveryDataFolderHasItsTablesAndTheyReadBack) {
  static_assert(std::size(kOrderKeys) == 83);
  for (const wchar_t* codeType : {L"0", L"1", L"2"}) {
    TestRegistry registry;
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
    registry.set(L"CodeType", codeType);
    SCOPED_TRACE(wideToUtf8(layer::layerFilePath().str()));

    layer::LayerTable table;
    ASSERT_TRUE(layer::loadLayerTable(table));
    std::set<std::wstring> keys;
    for (int i = 0; i < table.size(); ++i) {
      keys.insert(rxUpper(table.keys[i].str()));
      EXPECT_EQ(table.names[i], table.keys[i]);
      EXPECT_FALSE(layer::formatColourText(table.colours[i]).IsEmpty()) << table.keys[i];
      EXPECT_FALSE(table.linetypes[i].IsEmpty());
    }
    EXPECT_EQ(int(keys.size()), table.size());  // no key twice
    for (const wchar_t* key : kOrderKeys) EXPECT_TRUE(keys.count(key)) << wideToUtf8(key);
    for (const wchar_t* key : {L"HX-BACK", L"HX-FBL", L"HX-WXR", L"HX-WXH", L"TX-LIN"})
      EXPECT_TRUE(keys.count(key)) << wideToUtf8(key);

    int settings = 0;
    EXPECT_EQ(layer::readSysVarSet(layer::sysVarFilePath(layer::kSysVarSetFile),
                                   [&](const layer::SysVarRecord& r) {
                                     ++settings;
                                     EXPECT_TRUE(hostHas(r.name)) << wideToUtf8(r.name.str());
                                   }),
              layer::FileRead::kRead);
    EXPECT_GT(settings, 0);
    std::vector<CString> names;
    EXPECT_EQ(layer::readSysVarNames(layer::sysVarFilePath(layer::kSysVarComFile), names),
              layer::FileRead::kRead);
    EXPECT_FALSE(names.empty());
    for (const CString& name : names) EXPECT_TRUE(hostHas(name)) << wideToUtf8(name.str());
  }
}

}  // namespace
