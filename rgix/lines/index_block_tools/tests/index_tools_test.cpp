// Index-block tools: old blocks converted, values read by caption from this drawing and from
// another, facility symbols placed below a block and facilities asked for.
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"
#include "rgix/lines/index_block_tools/facility_symbols.h"
#include "rgix/lines/index_block_tools/index_block_tools_commands.h"
#include "rgix/lines/index_block_tools/index_block_tools_memory.h"
#include "rgix/lines/index_block_tools/index_block_values.h"
#include "rgix/lines/index_block_tools/old_index_blocks.h"
#include "rgix/lines/index_block_tools/parcel_value_text.h"
#include "rgix/module_state.h"

namespace {

using Attributes = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

// Runs the index-block tools on small drawings built by the tests themselves. Before each test the
// fixture resets the module state, makes the index layer and defines an empty block; addBlock then
// puts references with chosen attributes into model space. Commands get their prompt answers from
// ScriptedAnswers and their file choice from a line pushed to actions, and are judged by the
// captured output, the remembered choices and the entities left in the drawing. Functions that
// need no drawing are tested without the fixture.
class IndexTools : public RunnerTest {
 protected:
  IndexTools() {
    rgix::resetModuleState();
    // With FILEDIA at 1 file commands ask through a dialog, which the queued "file" lines answer;
    // the destructor sets it to 0 so that the setting does not leak into later tests.
    M_SetSysVar(L"FILEDIA", 1);
    M_MakeLayer(L"KZ-KZB", 3, false);
    block_ = defineBlock(L"控制指标");
  }
  ~IndexTools() override { M_SetSysVar(L"FILEDIA", 0); }

  // Adds an empty definition under the name. The id is set only by add, and the record is closed
  // here so that a test can open it again for writing, as the conversion test does to fill it with
  // texts.
  AcDbObjectId defineBlock(const wchar_t* name) {
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    AcDbObjectId id;
    blocks->add(id, block);
    block->close();
    return id;
  }
  // An index block at the point with the attributes as (tag, text) pairs.
  AcDbObjectId addBlock(Attributes attributes, AcGePoint3d at = {0, 0, 0},
                        const wchar_t* layer = L"KZ-KZB") {
    // The reference enters model space on its layer first, then takes its attributes one by one,
    // each closed once appended. Model space itself is closed when the function returns, so tests
    // can open it afterwards.
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    auto* reference = new AcDbBlockReference(at, block_);
    reference->setLayer(layer);
    AcDbObjectId id;
    space->appendAcDbEntity(id, reference);
    for (auto [tag, text] : attributes) {
      auto* attribute = new AcDbAttribute(at, text, tag);
      reference->appendAttribute(attribute);
      attribute->close();
    }
    reference->close();
    return id;
  }
  // Members are constructed in this order before the constructor body runs, which is why the body
  // can already use drawing.db to define block_.
  TestDist dist;
  TestDrawing drawing;
  AcDbObjectId block_;
};

// The sum is 1200.4 + 8000.2 + 0 = 9200.6, rounded to 9201. Field 1 has to land at index 0, the
// total at index 11, right after the eleven fields, and index 12 is the first of the empty entries
// that fill the lists up to 50.
TEST(OldIndexFields, TotalAreaIsTheSumOfTheThreeAreas) {
  CString fields[12];
  fields[1] = L"A-01";
  fields[8] = L"1200.4";
  fields[9] = L"8000.2";
  fields[10] = L"0";
  CStringArray tags, values;
  rgix::M_OldFieldsToValues(fields, tags, values);
  ASSERT_EQ(tags.GetSize(), 50);
  EXPECT_EQ(tags[11], L"总面积");
  EXPECT_EQ(values[11], L"9201");
  EXPECT_EQ(tags[0], L"地块编码");
  EXPECT_EQ(values[0], L"A-01");
  EXPECT_EQ(tags[12], L"");
}

TEST_F(IndexTools, OldBlocksBecomeCurrentBlocksAtTheirPlaceAndScale) {
  const AcDbObjectId old = defineBlock(L"RGIX1");
  {
    Opened<AcDbBlockTableRecord> record(old, AcDb::kForWrite);
    // Mark 12 lies one past the last field, so its text must be skipped and not written beyond the
    // array of twelve.
    const struct {
      int mark;
      const wchar_t* text;
    } marked[] = {{1, L"A-07"}, {2, L"R2"}, {8, L"100"}, {9, L"900.6"}, {10, L"0"}, {12, L"x"}};
    for (const auto& m : marked) {
      auto* text = new AcDbText({0, 0, 0}, m.text);
      AcDbObjectId id;
      record->appendAcDbEntity(id, text);
      M_AddXdata(text, L"PXA", L"");  // registers the application
      // Group 1001 names the application and 1070 carries the mark as a 16-bit integer, the form
      // in which the conversion looks for it; the final 0 ends the argument list.
      ResbufChain data(acutBuildList(1001, L"PXA", 1070, m.mark, 0));
      text->setXData(data.get());
      text->close();
    }
  }
  AcDbObjectId reference;
  {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    auto* r = new AcDbBlockReference({50, 60, 0}, old);
    r->setScaleFactors(AcGeScale3d(2, 2, 2));
    space->appendAcDbEntity(reference, r);
    r->close();
  }
  ASSERT_EQ(rgix::M_ConvertOldIndexBlock(L"KZ-KZB", block_, reference), 1);
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  // Ids come in the order of appending, so the converted reference is the second one.
  const std::vector<AcDbObjectId> ids = space->entityIds();
  ASSERT_EQ(ids.size(), 2u);  // the old one stays
  Opened<AcDbBlockReference> made(ids[1], AcDb::kForRead);
  EXPECT_EQ(made->blockTableRecord(), block_);
  EXPECT_EQ(made->position(), AcGePoint3d(50, 60, 0));
  EXPECT_EQ(made->scaleFactors().sx, 2);
  EXPECT_EQ(made->layerName(), L"KZ-KZB");
}

TEST_F(IndexTools, BlockValuesAreReadByCaptionOrTheBlocksTag) {
  const AcDbObjectId block =
      addBlock({{L"地块编码", L"A-01"}, {L"配套公建", L"公厕"}, {L"其它", L"x"}, {L"other", L"y"}});
  rgix::IndexValues values;
  // Preset because the reader must touch only the entries that an attribute names; no attribute of
  // this block belongs to entry 2.
  values[2] = L"kept";
  EXPECT_EQ(rgix::M_ReadIndexBlockValues(block, values), 1);
  EXPECT_EQ(values[0], L"A-01");
  EXPECT_EQ(values[23], L"公厕");
  EXPECT_EQ(values[32], L"x");
  EXPECT_EQ(values[2], L"kept");
  // An exploded parcel's block carries the drawing's tags.
  rgix::IndexValues exploded;
  EXPECT_EQ(rgix::M_ReadIndexBlockValues(
                addBlock({{L"地块编号", L"A-02"}, {L"用地代码", L"R2"}}), exploded),
            1);
  EXPECT_EQ(exploded[0], L"A-02");
  EXPECT_EQ(exploded[1], L"R2");
  // An attribute whose tag merely resembles a caption does not count, so the block yields 0.
  rgix::IndexValues none;
  EXPECT_EQ(rgix::M_ReadIndexBlockValues(addBlock({{L"用地面积公顷", L"0.8"}}), none), 0);
}

// With scale 2 the first row lies 1.1 * 2 = 2.2 below the base, at y = 47.8, and the next row 3 *
// 2 = 6 lower, at 41.8. Three symbols fill a row in the order middle, left, right, at x = 100, 94
// and 106; a fourth starts the next row in the middle. Just two stand 1.5 * 2 = 3 to either side,
// at 97 and 103, and a single one is centred.
TEST(FacilityPlaces, ThreeToARowBelowTheBlockAndTwoSideBySide) {
  const AcGePoint3d base(100, 50, 0);
  const double s = 2;
  const struct {
    int j, count;
    double x, y;
  } cases[] = {{0, 3, 100, 47.8}, {1, 3, 94, 47.8},  {2, 3, 106, 47.8}, {3, 4, 100, 41.8},
               {0, 2, 97, 47.8},  {1, 2, 103, 47.8}, {0, 1, 100, 47.8}};
  for (const auto& c : cases) {
    const AcGePoint3d p = rgix::M_FacilityPoint(base, s, c.j, c.count);
    EXPECT_NEAR(p.x, c.x, 1e-9) << c.j << "/" << c.count;
    EXPECT_NEAR(p.y, c.y, 1e-9) << c.j << "/" << c.count;
  }
  CStringArray library;
  for (const wchar_t* name : {L"公共厕所", L"厕所", L"变电站", L"幼儿园"}) library.Add(name);
  // The result follows the library's order, not the order of the request. 厕所 is found as well
  // because its name is contained in 公共厕所, while 变电站 occurs nowhere in the text.
  const CStringArray named = rgix::M_FacilitiesNamed(L"幼儿园;公共厕所", library);
  ASSERT_EQ(named.GetSize(), 3);
  EXPECT_EQ(named[0], L"公共厕所");
  EXPECT_EQ(named[1], L"厕所");
  EXPECT_EQ(named[2], L"幼儿园");
}

// Block b-02 matches because 厕所 is part of 公共厕所, and A-09 is left out for lying on layer 0
// although it names the facility. The blocks are added with b-02 first, so the expected
// "A-01;b-02" also shows the sorting.
TEST_F(IndexTools, TheQueryListsTheParcelsNamingTheFacilityOnceEach) {
  addBlock({{L"地块编码", L"b-02"}, {L"配套公建", L"公共厕所;幼儿园"}});
  addBlock({{L"地块编码", L"A-03"}});  // names no facility: not the block before's
  addBlock({{L"地块编码", L"A-01"}, {L"配套公建", L"厕所"}});
  addBlock({{L"地块编码", L"A-09"}, {L"配套公建", L"公共厕所"}}, {0, 0, 0}, L"0");
  CapturedOutput out;
  ScriptedAnswers answers{L"1", L"厕所"};
  rgix::InstBlkRgix();
  EXPECT_TRUE(out.text().ends_with(L"\n以下地块包含\"厕所\"设施:\nA-01;b-02"))
      << wideToUtf8(out.text());
  EXPECT_EQ(rgix::indexBlockToolsMemory().facilityChoice, 1);
  EXPECT_EQ(rgix::indexBlockToolsMemory().facilityName, L"厕所");
}

// The fixture's drawing is saved as the plan file and then read back from disk. Two of its three
// blocks are on the index layer, so two points come back, and A-02, which has no land-use
// attribute, must give an empty code and not repeat the R2 of the block before it.
TEST_F(IndexTools, CodesOfAnotherDrawingGoWhereItsBlocksAre) {
  addBlock({{L"地块编码", L"A-01"}, {L"用地性质", L"R2"}}, {10, 20, 0});
  addBlock({{L"地块编码", L"A-02"}}, {30, 20, 0});
  addBlock({{L"地块编码", L"A-03"}}, {50, 20, 0}, L"0");  // not on the index layer
  TemporaryFolder folder{L"pxa-index-tools"};
  const CString plan = joinPath(folder.path(), L"控制指标规划图.dwg");
  ASSERT_EQ(drawing.db.saveAs(plan.GetString()), Acad::eOk);
  // Made after the save, this second drawing is the one the command writes to; it starts without
  // the blocks, so the texts counted below can come only from the file.
  TestDrawing current;

  AcGePoint3dArray points;
  CStringArray values, codes;
  ASSERT_EQ(rgix::M_ReadIndexBlocksFromDwg(plan, 0, points, values, codes), 1);
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(values[1], L"A-02");
  EXPECT_EQ(codes[0], L"R2");
  EXPECT_EQ(codes[1], L"");

  // The queued line answers the file dialog with the plan's path, and the scripted 5 answers the
  // choice prompt, which the command must then remember.
  actions.lines.push_back(L"file " + plan);
  ScriptedAnswers answers{L"5"};
  rgix::InsRgixCode();
  EXPECT_EQ(rgix::indexBlockToolsMemory().rgixCodeChoice, 5);
  Opened<AcDbBlockTableRecord> space(current.db.modelSpaceId(), AcDb::kForRead);
  std::vector<std::wstring> made;
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (text) made.push_back(std::wstring(M_GetEntTextStr(text.get()).GetString()) + L"|" + text->layerName());
  }
  EXPECT_EQ(made, (std::vector<std::wstring>{L"A-01|TX-COD", L"A-02|TX-COD"}));
}

TEST_F(IndexTools, AnUnreadableDrawingSaysSoAndWhy) {
  TemporaryFolder folder{L"pxa-index-tools"};
  const CString broken = joinPath(folder.path(), L"broken.dwg");
  {
    // The inner scope closes the file before the command tries to read it.
    CFile file(broken, CFile::modeCreate | CFile::modeWrite);
    file.Write("not a drawing", 13);
  }
  CapturedOutput out;
  actions.lines.push_back(L"file " + broken);
  ScriptedAnswers answers{L"1"};
  rgix::InsRgixCode();
  EXPECT_TRUE(out.text().ends_with(L"\n错误，不能读取指标数据！\n" + std::wstring(broken) +
                                   L": The file is not a drawing."))
      << wideToUtf8(out.text());
}

// A hatch on the layer; its id.
AcDbObjectId addHatch(const wchar_t* layer) {
  // The layer has to exist before the hatch can be put on it. Being outside the fixture, this
  // function reaches the drawing through the working database.
  M_MakeLayer(layer, 1, false);
  auto* hatch = new AcDbHatch;
  hatch->setLayer(layer);
  Opened<AcDbBlockTableRecord> space(
      acdbHostApplicationServices()->workingDatabase()->modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  space->appendAcDbEntity(id, hatch);
  hatch->close();
  return id;
}

CString fieldOf(AcDbObjectId id, const wchar_t* application) {
  // The preset tells a missing entry from an empty one: it survives when the entity has no data
  // for the application, whereas a field written as empty comes back as an empty string.
  CString value = L"(none)";
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  M_GetXdata(entity.get(), application, value);
  return value;
}

// Each round names a block, then both hatches, then gives two empty answers to end the prompts.
// The hatch on yd-c2 is taken although the layer name is in lower case; the one on LAND must stay
// visible and without data. The second round uses a block without facilities, so the 幼儿园 written
// in the first round has to be replaced by an empty value.
TEST_F(IndexTools, HatchesOfLandUseLayersTakeTheBlocksValuesAndHide) {
  const AcDbObjectId first = addBlock({{L"地块编码", L"A-01"}, {L"配套公建", L"幼儿园"}});
  const AcDbObjectId second = addBlock({{L"地块编码", L"A-02"}});
  const AcDbObjectId lower = addHatch(L"yd-c2"), other = addHatch(L"LAND");
  auto handle = [](AcDbObjectId id) { return std::wstring(id.handle().text()); };
  for (AcDbObjectId block : {first, second}) {
    CapturedOutput out;
    ScriptedAnswers answers{handle(block), handle(lower), handle(other), L"", L""};
    rgix::YDDataInfo();
    EXPECT_TRUE(out.text().ends_with(L"\n请用\"SHOWALL\"命令显示地块，\"DDD\"命令调整显示顺序!"))
        << wideToUtf8(out.text());
  }
  EXPECT_EQ(fieldOf(lower, L"RPPlotID"), L"A-02");
  EXPECT_EQ(fieldOf(lower, L"ComEstabl"), L"");  // not the first block's
  EXPECT_EQ(fieldOf(lower, L"other"), L"");
  EXPECT_EQ(Opened<AcDbEntity>(lower, AcDb::kForRead)->visibility(), AcDb::kInvisible);
  EXPECT_EQ(fieldOf(other, L"RPPlotID"), L"(none)");
  EXPECT_EQ(Opened<AcDbEntity>(other, AcDb::kForRead)->visibility(), AcDb::kVisible);
}

TEST_F(IndexTools, AParcelValueBecomesATextAtItsBlockUnlessEmpty) {
  landtest::registerLand();
  auto* land = new AcdbPxaLand;
  land->setOutpts(landtest::rectangle(0, 0, 10, 10), landtest::zeros(4));
  land->setLandCode(L"R2");
  // The point lies outside the 10 by 10 outline, so a text placed by the outline instead of the
  // index-block point would fail the position check below.
  land->setRgixpt(AcGePoint3d(40, 30, 0));
  AcDbObjectId parcel;
  {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    space->appendAcDbEntity(parcel, land);
    land->close();
  }
  EXPECT_EQ(rgix::M_MakeParcelValueText(L"KZ-KZB", AcDbObjectId(), 2, L"用地代码", parcel), 1);
  // The parcel was given no unit name, so this call must return 0 and leave no text; the list at
  // the end holds only R2.
  EXPECT_EQ(rgix::M_MakeParcelValueText(L"KZ-KZB", AcDbObjectId(), 2, L"单位名称", parcel), 0);
  std::vector<std::wstring> made;
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (!text) continue;
    made.push_back(M_GetEntTextStr(text.get()).GetString());
    EXPECT_EQ(text->alignmentPoint(), AcGePoint3d(40, 30, 0));
  }
  EXPECT_EQ(made, std::vector<std::wstring>{L"R2"});
}

// An ordering by character codes would put the capitals first, as A-10, B-01, a-01, b-02. Without
// regard to case a-01 comes before A-10 and B-01 before b-02.
TEST(SortNoCase, AscendingWithoutRegardToCase) {
  CStringArray texts;
  for (const wchar_t* t : {L"b-02", L"A-10", L"a-01", L"B-01"}) texts.Add(t);
  rgix::M_SortNoCase(texts);
  const wchar_t* sorted[] = {L"a-01", L"A-10", L"B-01", L"b-02"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i], sorted[i]);
}

}  // namespace
