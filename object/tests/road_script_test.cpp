// The road script run by cadhost with the enabler, this module and the layer module: its drawing
// read back, every key of the centre lines and every side tag of the edge and red lines.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Every key's value of the entity; absent keys are left out.
std::map<std::wstring, std::wstring> keysOf(const AcDbEntity* entity) {
  std::map<std::wstring, std::wstring> keys;
  for (const wchar_t* key : {L"RD-COD", L"RD-HXK", L"RD-CDK", L"RD-PRM", L"RD-TYP", L"RD-ID1"}) {
    CString value;
    if (M_GetXdata(entity, key, value)) keys[key] = value.GetString();
  }
  return keys;
}

TEST(RoadScript, EveryKeyAndSideTagOfTheRoadsReadsBack) {
  const fs::path work = fs::path(testing::TempDir()) / "object-road-script";
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path script = fs::path(PXA_SOURCE_DIR) / "object/tests/scripts/roads.scr";
  const std::string command = "cd " + quoted(work) +
                              " && PXA_REGISTRY=" + quoted(work / "registry.reg") + " " +
                              PXA_BINARY_DIR + "/bin/cadhost -l plandb -l object -l layer -s " +
                              quoted(script) + " >cadhost.log 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  std::stringstream log;
  log << std::ifstream(work / "cadhost.log").rdbuf();
  ASSERT_EQ(status, 0) << log.str();

  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile((work / "roads.dwg").wstring().c_str()), Acad::eOk);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  std::vector<std::map<std::wstring, std::wstring>> centre, edge, red;
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity || entity->isErased()) continue;
    ASSERT_TRUE(AcDbPolyline::cast(entity.get())) << "every curve became a polyline";
    const CString layer = M_GetEntLayer(entity.get());
    std::vector<std::map<std::wstring, std::wstring>>& lines = layer == L"DL-ZX"   ? centre
                                                               : layer == L"DL-BX" ? edge
                                                                                   : red;
    EXPECT_TRUE(layer == L"DL-ZX" || layer == L"DL-BX" || layer == L"DL-HX")
        << wideToUtf8(layer.GetString());
    lines.push_back(keysOf(entity.get()));
  }
  ASSERT_EQ(centre.size(), 3u);
  ASSERT_EQ(edge.size(), 8u) << "two of each centre line, two more from rdofst";
  ASSERT_EQ(red.size(), 8u);

  // setwid coded the three curves prefix + 0, 1, 2 in drawing order; rdofst recoded the middle
  // one (the only one it was given) with a prefix of its own + 0.
  const std::wstring first = centre[0].at(L"RD-COD");
  ASSERT_EQ(first.back(), L'0');
  const std::wstring prefix = first.substr(0, first.size() - 1);
  EXPECT_EQ(centre[2].at(L"RD-COD"), prefix + L"2");
  const std::wstring recoded = centre[1].at(L"RD-COD");
  EXPECT_EQ(recoded.back(), L'0');
  for (const auto& keys : centre) {
    EXPECT_EQ(keys.at(L"RD-HXK"), L"24.00");
    EXPECT_EQ(keys.at(L"RD-CDK"), L"14.00");
    EXPECT_EQ(keys.at(L"RD-PRM"), L"0;3.0+5.0+14.0+5.0+3.0");
    EXPECT_EQ(keys.at(L"RD-TYP"), L"4");
    EXPECT_EQ(keys.count(L"RD-ID1"), 0u);
  }
  for (const auto* lines : {&edge, &red}) {
    std::multiset<std::wstring> tags;
    for (const auto& keys : *lines) {
      EXPECT_EQ(keys.size(), 1u) << "side lines carry their side tag alone";
      tags.insert(keys.at(L"RD-ID1"));
    }
    const std::multiset<std::wstring> expected = {prefix + L"0-1", prefix + L"0-2", prefix + L"1-1",
                                                  prefix + L"1-2", prefix + L"2-1", prefix + L"2-2",
                                                  recoded + L"-1", recoded + L"-2"};
    EXPECT_EQ(tags, expected);
  }
}

}  // namespace
