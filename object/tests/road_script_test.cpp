// The road script run by cadhost with the enabler, this module and the layer module: its drawing
// read back, every key of the centre lines and every side tag of the edge and red lines.
#include <cmath>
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
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/dimension.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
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

// Runs the script of the folder in a work folder of its own; the folder.
fs::path runScript(const char* name) {
  const fs::path work = fs::path(testing::TempDir()) / ("object-" + std::string(name));
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path script =
      fs::path(PXA_SOURCE_DIR) / "object/tests/scripts" / (name + std::string(".scr"));
  const std::string command = "cd " + quoted(work) +
                              " && PXA_REGISTRY=" + quoted(work / "registry.reg") + " " +
                              PXA_BINARY_DIR + "/bin/cadhost -l plandb -l object -l layer -s " +
                              quoted(script) + " >cadhost.log 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  std::stringstream log;
  log << std::ifstream(work / "cadhost.log").rdbuf();
  EXPECT_EQ(status, 0) << log.str();
  return work;
}

TEST(RoadScript, EveryKeyAndSideTagOfTheRoadsReadsBack) {
  const fs::path work = runScript("roads");
  if (HasFailure()) return;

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

// Width dimensions, section symbols and the section line of the annotating script read back:
// four 24 m roads, two along x (0 to 600) and two along y (0 to 500), crossing at 100 and 400.
TEST(RoadScript, TheAnnotationsOfTheRoadsReadBack) {
  const fs::path work = runScript("annotations");
  if (HasFailure()) return;
  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile((work / "annotations.dwg").wstring().c_str()), Acad::eOk);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  std::multiset<std::wstring> widths, slopes;
  int parts = 0, sectionLines = 0, marks = 0, radii = 0, arrows = 0;
  std::vector<std::wstring> names, headings;
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    const CString layer = M_GetEntLayer(entity.get());
    CString name;
    if (layer == L"DL-ZX" && M_GetXdata(entity.get(), L"RD-NAM", name))
      names.push_back(name.GetString());
    if (layer == L"DM-BG") ++marks;
    if (auto* text = AcDbText::cast(entity.get()); text && layer == L"DL-HDM")
      headings.push_back(text->textStringConst());
    if (layer == L"DM-ARC") radii += AcDbRadialDimension::cast(entity.get()) != nullptr;
    if (layer == L"DM-POD") {
      if (auto* text = AcDbText::cast(entity.get())) slopes.insert(text->textStringConst());
      arrows += AcDbBlockReference::cast(entity.get()) != nullptr;
    }
    if (layer == L"DM-DIM") {
      auto* dim = AcDbRotatedDimension::cast(entity.get());
      ASSERT_TRUE(dim);
      widths.insert(dim->dimensionText());
    } else if (layer == L"XG-SEC") {
      auto* line = AcDbPolyline::cast(entity.get());
      ASSERT_TRUE(line);
      EXPECT_EQ(line->numVerts(), 6u);
      ++sectionLines;
    } else if (layer == L"TX-DMF") {
      ++parts;
      CString parm, left;
      ASSERT_TRUE(M_GetXdata(entity.get(), L"RD-PRM", parm));
      ASSERT_TRUE(M_GetXdata(entity.get(), L"Left", left));
      EXPECT_EQ(std::wstring(parm.GetString()), L"0;3.0+5.0+14.0+5.0+3.0");
      // Roads along x run east: their first strips lie south; roads along y run north, their
      // first strips east, and their letters turned to read from the south swap sides.
      AcGePoint3d at;
      bool along = false, letter = false;
      if (auto* text = AcDbText::cast(entity.get())) {
        letter = true;
        EXPECT_EQ(text->textStringCopy().str(), L"A");
        at = text->alignmentPoint();
        along = std::fabs(text->rotation() - M_PI / 2) < 1e-9;
      } else {
        auto* bar = AcDbPolyline::cast(entity.get());
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->numVerts(), 2u);
        bar->getPointAt(0, at);
        AcGePoint3d end;
        bar->getPointAt(1, end);
        along = std::fabs(at.x - end.x) < 1e-9;
      }
      const double across = along ? std::fmod(at.y, 300) - 100 : std::fmod(at.x, 300) - 100;
      const bool first = along ? across < 0 : (letter ? across < 0 : across > 0);
      EXPECT_EQ(std::wstring(left.GetString()), first ? L"1" : L"0")
          << (letter ? "letter" : "bar") << " at " << at.x << "," << at.y;
    }
  }
  // Stretches longer than 120 after a crossing: 100 to 400 and 400 to 600 along x, 100 to 400
  // along y; six places of five strips each, and six symbols of four parts.
  std::multiset<std::wstring> expected;
  for (int place = 0; place < 6; ++place)
    expected.insert({L"3.0", L"5.0", L"14.0", L"5.0", L"3.0"});
  EXPECT_EQ(widths, expected);
  EXPECT_EQ(parts, 24);
  EXPECT_EQ(sectionLines, 1);
  // Four heights by slope around the plan, one mark at each of the four junctions from them, and
  // a label on each centre line between its two junctions, 300 apart.
  EXPECT_EQ(marks, 8);
  EXPECT_EQ(arrows, 4);
  EXPECT_EQ(slopes.count(L"L=300.00"), 4u);
  EXPECT_EQ(slopes.size(), 8u);
  EXPECT_EQ(names, std::vector<std::wstring>{L"人民路"});
  EXPECT_EQ(radii, 16) << "a radius on each corner of the edge lines";
  EXPECT_EQ(headings, (std::vector<std::wstring>{L"道路横断面图", L"A-A 道路横断面"}));
}

}  // namespace
