// The filter of every kind as the list builder receives it, layer keys through the standard layer
// table, and what the whole-drawing selection gives.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "gisexport/planning/kinds/planning_kinds.h"
#include "gisexport/planning/selection/kind_selection.h"
#include "gisexport/planning/tests/planning_target.h"
#include "host/base/codepage.h"
#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using namespace gisexport::planning;
using Items = std::vector<std::pair<int, std::wstring>>;

Items filterOf(int kind) {
  AcGeIntArray codes;
  CStringArray texts;
  // These have to be EXPECT checks: the ASSERT macros return without a value, which does not
  // compile in a function that returns the items.
  EXPECT_TRUE(BuildKindFilter(kind, codes, texts)) << kind;
  EXPECT_EQ(codes.length(), texts.GetSize());
  Items items;
  // The two arrays run in parallel: entry i of one is the group code for the text at i in the
  // other. Code 8 is a layer, 0 an entity type, 2 a block name and -4 an operator.
  for (int i = 0; i < codes.length(); ++i) items.emplace_back(codes[i], texts[i].GetString());
  return items;
}

// An empty text gives no words, not one empty word, so a blank cell adds nothing to the expected
// filter.
std::vector<std::wstring> splitWords(const std::wstring& words) {
  std::vector<std::wstring> split;
  std::wstringstream in(words);
  for (std::wstring word; std::getline(in, word, L',');) split.push_back(word);
  return split;
}

// The items of one part: one, or several between "<OR" and "OR>".
void appendPart(Items& items, int code, const std::vector<std::wstring>& words) {
  // The OR brackets appear only for two or more words. One word stands alone, and none leaves the
  // list as it was.
  if (words.size() > 1) items.emplace_back(-4, L"<OR");
  for (const auto& word : words) items.emplace_back(code, word);
  if (words.size() > 1) items.emplace_back(-4, L"OR>");
}

// Combines the drawing of the base fixture with a layer table of its own, so that a kind's layer
// key can be followed to a layer name and on to the entities selected on it.
class KindSelection : public PlanningTarget {
 protected:
  TestDist dist;

  // The table must be on disk before a filter is built; without it the keys DL-ZX and HX-DKX would
  // have no names to turn into.
  void SetUp() override {
    // Two keys of the standard layer table; the others name layers of their own.
    dist.write(L"data/Code2011/layerParm.dat", ArchiveBytes()
                                                   .int32(2)
                                                   .row(L"DL-ZX", L"道路中线", L"CENTER", 1)
                                                   .row(L"HX-DKX", L"地块线", L"CONTINUOUS", 3)
                                                   .bytes());
  }
  AcDbObjectId polyline(const wchar_t* layer) {
    auto* p = new AcDbPolyline;
    p->addVertexAt(0, AcGePoint2d(0, 0));
    p->addVertexAt(1, AcGePoint2d(10, 0));
    return add(p, layer);
  }
  AcDbObjectId hatch(const wchar_t* layer) { return add(gisexport::solidSquareHatch(), layer); }
  // Returns a set, so comparisons ignore the order of selection. A test that cares about order has
  // to call SelectKindEntities itself.
  static std::set<AcDbObjectId> selected(int kind) {
    AcDbObjectIdArray ids;
    SelectKindEntities(kind, ids);
    return {ids.begin(), ids.end()};
  }
};

TEST_F(KindSelection, EveryKindsFilterAsPublished) {
  std::ifstream in(PXA_SOURCE_DIR "/gisexport/planning/tests/data/kind_filters.txt");
  ASSERT_TRUE(in) << "tests/data/kind_filters.txt";
  int kinds = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::wstring> cells;
    std::stringstream cellsIn(line);
    for (std::string cell; std::getline(cellsIn, cell, '\t');)
      cells.push_back(utf8ToWideLenient(cell));
    // getline yields no cell after a final tab, so a row without a block name may come out short.
    // Filling up to five makes the reads of cells 3 and 4 valid and leaves them empty.
    cells.resize(5);
    const int kind = std::stoi(cells[0]);
    Items expected;
    std::vector<std::wstring> layers;
    // The word "any" leaves the layer list empty, and with it go both the layer part and the AND
    // brackets.
    if (cells[2] != L"any")
      for (const auto& key : splitWords(cells[2]))
        layers.push_back(key == L"DL-ZX" ? L"道路中线" : key == L"HX-DKX" ? L"地块线" : key);
    // AND brackets are expected only when there are layers. A kind with types alone has its types
    // bare, or in OR brackets.
    if (!layers.empty()) expected.emplace_back(-4, L"<AND");
    appendPart(expected, 8, layers);
    appendPart(expected, 0, splitWords(cells[3]));
    if (!cells[4].empty()) expected.emplace_back(2, cells[4]);
    if (!layers.empty()) expected.emplace_back(-4, L"AND>");
    EXPECT_EQ(filterOf(kind), expected) << line;
    ++kinds;
  }
  // Guards against a shortened data file, which would otherwise pass with fewer kinds compared.
  EXPECT_EQ(kinds, 61);
}

TEST_F(KindSelection, TheRuleOnFourKinds) {
  // Three layers need OR brackets while the single type does not; AND then joins the two parts.
  EXPECT_EQ(filterOf(2), (Items{{-4, L"<AND"}, {-4, L"<OR"}, {8, L"HX-DWJ"}, {8, L"HX-YDJ"},
                                {8, L"HX-XZJ"}, {-4, L"OR>"}, {0, L"LWPOLYLINE"}, {-4, L"AND>"}}));
  EXPECT_EQ(filterOf(9), (Items{{-4, L"<AND"}, {8, L"DM-BG"}, {0, L"INSERT"}, {2, L"室外标高"},
                                {-4, L"AND>"}}));
  EXPECT_EQ(filterOf(45), (Items{{-4, L"<OR"}, {0, L"LINE"}, {0, L"CIRCLE"}, {0, L"ARC"},
                                 {0, L"POLYLINE"}, {0, L"SPLINE"}, {0, L"ELLIPSE"},
                                 {0, L"LWPOLYLINE"}, {-4, L"OR>"}}));
  EXPECT_EQ(filterOf(47), (Items{{0, L"HATCH"}}));
  // Item 0 is the opening AND bracket, so the layer stands at index 1.
  EXPECT_EQ(filterOf(4)[1], (std::pair<int, std::wstring>{8, L"道路中线"}))
      << "the key's layer name from the standard layer table";
}

TEST_F(KindSelection, KindsOutsideTheTableSelectNothing) {
  // A real entity is in the drawing, so the zero below comes from the kind number and not from an
  // empty drawing. The kinds run from 1 to 61, and 0 and 62 are the nearest numbers outside.
  polyline(L"地块线");
  for (int kind : {0, 62}) {
    AcDbObjectIdArray ids;
    EXPECT_EQ(SelectKindEntities(kind, ids), 0) << kind;
    EXPECT_EQ(ids.length(), 0) << kind;
  }
}

TEST_F(KindSelection, NewIdsFollowThoseAlreadyThere) {
  const AcDbObjectId parcelLine = polyline(L"地块线");
  const AcDbObjectId road = polyline(L"道路中线");
  polyline(L"HX-GHX");
  AcDbObjectIdArray ids;
  ids.append(road);
  // The result counts only the ids added by this call: 1, while the list grows to 2. The third
  // polyline, on a layer this kind does not take, must stay out.
  EXPECT_EQ(SelectKindEntities(24, ids), 1);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], road);
  EXPECT_EQ(ids[1], parcelLine);
  EXPECT_EQ(selected(4), std::set<AcDbObjectId>{road});
  AcDbObjectIdArray none;
  EXPECT_EQ(SelectKindEntities(26, none), 0) << "no pipe in the drawing";
  EXPECT_EQ(none.length(), 0);
}

TEST_F(KindSelection, SharedFiltersSelectTheSameEntities) {
  hatch(L"YD-R2");
  hatch(L"0");
  polyline(L"地块线");
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)), L"DX-DIX");
  add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2), L"GX-JCJ");
  EXPECT_EQ(selected(1).size(), 2u) << "every hatch, on any layer";
  for (auto [a, b] : {std::pair{1, 18}, {47, 60}, {45, 59}, {3, 19}, {20, 42}}) {
    EXPECT_EQ(selected(a), selected(b)) << a << " and " << b;
  }
  // The parcel polyline, the line and the circle make three; the two hatches are no curves.
  EXPECT_EQ(selected(45).size(), 3u) << "every curve of the seven types";
  EXPECT_EQ(selected(29).size(), 1u) << "the well's circle";
}

}  // namespace
