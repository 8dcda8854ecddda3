// Index blocks recomputed from areas, green areas into blocks, area labels and per-layer totals.
#include "rgix/lines/area_tools/area_statistics.h"

#include <memory>

#include "host/base/paths.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/objectiterator.h"
#include "host/db/polyline2d.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/tests/attributed_blocks.h"
#include "rgix/indexes/index_editor/index_block_kinds.h"
#include "rgix/lines/area_tools/area_tools_commands.h"
#include "rgix/lines/area_tools/area_tools_memory.h"
#include "rgix/lines/area_tools/tests/areas_fixture.h"

namespace {

// Checks how measured areas reach index blocks, labels and per-layer totals. The fixture defines
// an empty block and inserts references to it that carry the index captions as attributes, filled
// from the few input values held here. A test then runs a command or M_SetRgixBlockAreas and reads
// the attributes, texts, printed lines or sheet cells back. Attribute values are addressed by
// their position in the caption list of M_GetLandAttTags, so the numbers used in the tests depend
// on that order.
struct BlockValues {
  const wchar_t *ratio, *total, *road, *green, *car, *bicycle, *perHousehold;
};

class AreaStatistics : public areastest::AreasTest {
 protected:
  AreaStatistics() {
    // With FILEDIA at 0 file names are asked for at the command line, where a scripted answer can
    // give them.
    M_SetSysVar(L"FILEDIA", 0);
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"RGIX");
    blocks->add(block_, block);
    block->close();
  }

  // An index block holding all 33 captions as attribute tags, with the values given.
  AcDbObjectId indexBlock(const BlockValues& v, const CString& layer, double x = 0) {
    CStringArray tags;
    rgix::M_GetLandAttTags(tags);
    auto* reference = new AcDbBlockReference({x, 0, 0}, block_);
    reference->setDatabaseDefaults();
    // The layer has to exist before the reference can be set to it.
    M_MakeLayer(layer, 7, false);
    reference->setLayer(layer.GetString());
    const AcDbObjectId id = add(reference);
    // Opened again once it is in the drawing, so that each appended attribute joins the drawing
    // with it; every attribute then needs its own close.
    Opened<AcDbBlockReference> open(id, AcDb::kForWrite);
    // Position in the caption list and the value to put there; the other captions get an empty
    // text.
    const std::pair<int, const wchar_t*> given[] = {
        {3, v.ratio}, {7, v.total},    {9, v.road},         {10, v.green},
        {25, v.car},  {24, v.bicycle}, {26, v.perHousehold}};
    for (int i = 0; i < 33; ++i) {
      const wchar_t* text = L"";
      for (auto [entry, value] : given)
        if (entry == i) text = value;
      auto* attribute = new AcDbAttribute({0, 0, 0}, text, tags[i].GetString());
      open->appendAttribute(attribute);
      attribute->close();
    }
    return id;
  }
  std::vector<CString> values(AcDbObjectId id) {
    CStringArray tags;
    rgix::M_GetLandAttTags(tags);
    // One slot for each tag, because the values are written straight into this array in tag order.
    std::vector<CString> out(tags.GetSize());
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    M_GetAttribValu(reference.get(), tags.GetData(), out.data());
    return out;
  }
  static std::vector<CString> pick(const std::vector<CString>& all, std::initializer_list<int> at) {
    std::vector<CString> out;
    for (int i : at) out.push_back(all[i]);
    return out;
  }
  // The positions of the recomputed values, in the order in which the cases list them.
  static constexpr std::initializer_list<int> kWritten = {7, 8, 9, 10, 11, 13, 14, 19, 20};
  AcDbObjectId block_;
};

// The land area is 10000 less 1500 of road and 2000 of green, so 6500; times the ratio 1.5 that is
// 9750 of floor. At 120 per household this gives 81 households, the fraction cut off. Per 100 of
// floor, 2.0 bicycles and 0.8 cars give 195 and 78. With 0 per household the households and people
// are 0 instead of a division by zero.
TEST_F(AreaStatistics, ABlockRecomputesItsIndexesFromItsAreas) {
  struct Case {
    const char* what;
    BlockValues block;
    int value, road, green;
    std::vector<CString> written;  // total, land, road, green, floor, households, people,
                                   // bicycles, cars
  } cases[] = {
      {"total and road",
       {L"1.5", L"0", L"0", L"2000", L"0.8", L"2.0", L"120"},
       10000,
       1500,
       0,
       {L"10000", L"6500", L"1500", L"2000", L"9750", L"81", L"283", L"195", L"78"}},
      {"green only keeps total and road",
       {L"1.5", L"10000", L"1500", L"0", L"0.8", L"2.0", L"120"},
       2000,
       0,
       1,
       {L"10000", L"6500", L"1500", L"2000", L"9750", L"81", L"283", L"195", L"78"}},
      {"no floor area per household",
       {L"1.5", L"0", L"0", L"2000", L"0.8", L"2.0", L"0"},
       10000,
       1500,
       0,
       {L"10000", L"6500", L"1500", L"2000", L"9750", L"0", L"0", L"195", L"78"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AcDbObjectId block = indexBlock(c.block, M_GetLayerText(L"KZ-KZB", 1));
    ads_name name;
    acdbGetAdsName(name, block);
    // With the last argument 1 the value is the green area, and total and road are read from the
    // block; with 0 the green area is the one read.
    rgix::M_SetRgixBlockAreas(name, c.value, c.road, c.green);
    EXPECT_EQ(pick(values(block), kWritten), c.written);
  }
}

// This block has only four of the captions. The land area becomes 10000 less 1500, so 8500, with
// no green area to take off. The number, the code and the ratio stay, and no attribute is added
// for the missing captions.
TEST_F(AreaStatistics, AnExplodedParcelsBlockKeepsItsNumberAndCode) {
  const CString layer = M_GetLayerText(L"KZ-KZB", 1);
  const AcDbObjectId block = blocktest::addAttributedReference(
      drawing.db, block_,
      {{L"地块编号", L"A-01"}, {L"用地代码", L"R2"}, {L"容积率", L"1.5"}, {L"用地面积", L"0"}},
      layer.GetString());
  ads_name name;
  acdbGetAdsName(name, block);
  rgix::M_SetRgixBlockAreas(name, 10000, 1500, 0);
  std::vector<CString> shown;
  Opened<AcDbBlockReference> reference(block, AcDb::kForRead);
  std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  for (; !it->done(); it->step()) {
    Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
    shown.push_back(CString(attribute->tagConst()) + L"=" + attribute->textStringConst());
  }
  EXPECT_EQ(shown, (std::vector<CString>{L"地块编号=A-01", L"用地代码=R2", L"容积率=1.5",
                                         L"用地面积=8500"}));
}

TEST_F(AreaStatistics, BlocksOffTheIndexLayerOrOfAnotherKindStayAsTheyAre) {
  const CString layer = M_GetLayerText(L"KZ-KZB", 0);
  CString other = layer;
  // The name differs from the index layer's only in case, which shows that the layer is compared
  // exactly.
  other.MakeLower();
  if (other == layer) other.MakeUpper();
  const AcDbObjectId block = indexBlock({L"1", L"5", L"0", L"0", L"0", L"0", L"0"}, other);
  // An entity that is no block reference must be passed over without harm.
  const AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1));
  for (AcDbObjectId id : {block, circle}) {
    ads_name name;
    acdbGetAdsName(name, id);
    rgix::M_SetRgixBlockAreas(name, 100, 10, 0);
  }
  EXPECT_EQ(values(block)[7], CString(L"5"));
}

TEST_F(AreaStatistics, GreenAreasAreAskedForOnlyWhenAboveZero) {
  // Placed at x 500, away from the crossing windows, so that the selections catch only the box.
  const AcDbObjectId block = indexBlock({L"1", L"10000", L"1000", L"0", L"0", L"0", L"0"},
                                        M_GetLayerText(L"KZ-KZB", 1), 500);
  box(0, 0, 40, 50);  // 2000
  CapturedOutput out;
  // Method 1, then a selection and its Enter, and the block named by its handle. The same
  // selection again is followed by an empty pick, so its area is printed instead. The last empty
  // answer selects nothing and ends the loop.
  ScriptedAnswers answers{L"1", L"c 39,1 41,2", L"", block.handle().text(), L"c 39,1 41,2", L"",
                          L"", L""};
  rgix::grenarea();
  // The land area is 10000 less 1000 of road and 2000 of green, so 7000.
  EXPECT_EQ(pick(values(block), {7, 8, 9, 10}),
            (std::vector<CString>{L"10000", L"7000", L"1000", L"2000"}));
  EXPECT_NE(out.text().find(L"\n绿地面积:2000.00"), std::wstring::npos) << out.text();
  EXPECT_EQ(rgix::areaToolsMemory().greenMethod, 1);
}

TEST_F(AreaStatistics, LabelsAtTheirPointsAndFailuresCounted) {
  box(0, 0, 20, 10);
  add(new AcDbCircle(AcGePoint3d(100, 0, 0), AcGeVector3d::kZAxis, 10));
  AcGePoint3dArray corners;
  for (AcGePoint3d p : {AcGePoint3d(200, 0, 0), AcGePoint3d(210, 0, 0), AcGePoint3d(210, 10, 0)})
    corners.append(p);
  add(new AcDb2dPolyline(AcDb::k2dSimplePoly, corners, 0, true));  // old 2D: never measured
  CapturedOutput out;
  // The last answer is the text height, checked on each label below.
  ScriptedAnswers answers{L"0", L"all", L"", L"5"};
  rgix::plinearea();
  EXPECT_NE(out.text().find(L"\n错误!有1个对象获取面积失败!"), std::wstring::npos) << out.text();
  std::vector<std::pair<CString, AcGePoint3d>> labels;
  for (AcDbObjectId id : live(L"AcDbText")) {
    Opened<AcDbText> t(id, AcDb::kForRead);
    EXPECT_EQ(M_GetEntLayer(t.get()), M_GetLayerText(L"TX-SHO", 0));
    EXPECT_DOUBLE_EQ(t->height(), 5);
    labels.emplace_back(t->textStringCopy(), t->position());
  }
  // Three entities were selected but the old polyline gives no label, only the count of one
  // failure. The box is labelled at its middle with 20 by 10, the circle at its centre with pi
  // times 100.
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].first, CString(L"200.00"));
  EXPECT_TRUE(labels[0].second.isEqualTo(AcGePoint3d(10, 5, 0)));
  EXPECT_EQ(labels[1].first, CString(L"314.16"));
  EXPECT_TRUE(labels[1].second.isEqualTo(AcGePoint3d(100, 0, 0)));
}

// "B" and "b" are one layer, so 100 and 10 make 110 under the name met first. B stays before A
// because nothing sorts the entries here, and the total is 310.
TEST_F(AreaStatistics, TotalsPerLayerInFirstMetOrderPrintedOrWritten) {
  M_MakeLayer(L"B", 7, false);
  M_MakeLayer(L"A", 7, false);
  box(0, 0, 10, 10, L"B");
  box(20, 0, 30, 20, L"A");
  box(40, 0, 45, 2, L"b");
  {
    CapturedOutput out;
    // The empty last answer gives no file name, so the totals are printed; the second run gives a
    // path and writes a sheet.
    ScriptedAnswers answers{L"1", L"all", L"", L""};
    rgix::plinearea();
    EXPECT_EQ(out.text().substr(out.text().find(L"\n图层名")),
              L"\n图层名:       面积\n──────────\nB:  110.00\nA:  200.00\n──────────\n总计:  "
              L"310.00");
  }
  TemporaryFolder folder;
  const CString path = joinPath(folder.path(), L"面积.xlsx");
  // The apostrophe in the layer name must reach the sheet unchanged; its box of 1 raises the total
  // to 311.
  M_MakeLayer(L"it's", 7, false);
  box(60, 0, 61, 1, L"it's");
  CapturedOutput out;
  ScriptedAnswers answers{L"1", L"all", L"", path.GetString()};
  rgix::plinearea();
  EXPECT_NE(out.text().find(L"\n输出成功!"), std::wstring::npos) << out.text();
  EXPECT_EQ(areastest::sheetCells(path),
            (std::vector<CString>{L"图层名", L"面积", L"B", L"110", L"A", L"200", L"it's", L"1",
                                  L"总计", L"311"}));
}

}  // namespace
