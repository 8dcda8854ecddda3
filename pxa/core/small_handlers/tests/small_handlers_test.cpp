// The small handlers: the hatch gap, the definition list printed by type code, the arc-length
// dimension remembering its values, the north arrow and the tree labels.
#include <gtest/gtest.h>

#include <cmath>

#include "host/base/codepage.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "pxa/core/small_handlers/resbuf_printing.h"
#include "pxa/core/small_handlers/small_handlers_commands.h"
#include "pxa/module_state.h"

namespace {

class SmallHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    pxaResetSysVars();
    pxa::resetModuleState();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
  }
  void TearDown() override { pxaResetSysVars(); }

  std::wstring run(void (*command)(), std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers queue(answers);
    command();
    EXPECT_EQ(queue.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
  AcDbObjectId add(AcDbEntity* entity) {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    return id;
  }
  std::vector<AcDbObjectId> entities() {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    return space->entityIds();
  }
  double gap() {
    double value = -1;
    M_GetSysVar(L"HPGAPTOL", value);
    return value;
  }

  TestRegistry registry;
  TestDrawing drawing;
};

TEST_F(SmallHandlers, TheHatchGapIsAskedWithItsValueAndKeptWithinItsRange) {
  const double start = gap();
  const std::wstring asked = run(&pxa::SetBhatch, {L"6000"});
  EXPECT_EQ(gap(), 5000);
  CString prompt;
  prompt.Format(L"\n输入点选的最小间隔距离<%.2f>:", start);
  EXPECT_EQ(asked.find(prompt.GetString()), 0u) << wideToUtf8(asked);
  run(&pxa::SetBhatch, {L""});
  EXPECT_EQ(gap(), 5000);
  run(&pxa::SetBhatch, {L"12.5"});
  EXPECT_EQ(gap(), 12.5);
  const std::wstring refused = run(&pxa::SetBhatch, {L"-3"});
  EXPECT_NE(refused.find(L"数值须大于零!"), std::wstring::npos) << wideToUtf8(refused);
  run(&pxa::SetBhatch, {L"*cancel*"});
  EXPECT_EQ(gap(), 12.5);
}

TEST(ResbufPrinting, EachTypeCodePrintsInItsForm) {
  const long name[2] = {0x12, 0x34};
  const ads_point p = {1, 2.5, 3};
  struct Case {
    resbuf* item;
    const wchar_t* line;
  };
  const Case cases[] = {
      {acutBuildList(RTDXF0, L"LINE", 0), L"(0 . \"LINE\")\n"},
      {acutBuildList(8, L"道路", 0), L"(8 . \"道路\")\n"},
      {acutBuildList(100, L"AcDbLine", 0), L"(100 . \"AcDbLine\")\n"},
      {acutBuildList(300, L"t", 0), L"(300 . \"t\")\n"},
      {acutBuildList(10, p, 0), L"(10 1.000 2.500 3.000)\n"},
      {acutBuildList(40, 2.25, 0), L"(40 . 2.250)\n"},
      {acutBuildList(39, 1.5, 0), L"(39 . 1.500)\n"},
      {acutBuildList(140, 0.5, 0), L"(140 . 0.500)\n"},
      {acutBuildList(62, 3, 0), L"(62 . 3)\n"},
      {acutBuildList(280, 1, 0), L"(280 . 1)\n"},
      {acutBuildList(90, 70000, 0), L"RTLONG : 70000l\n"},
      {acutBuildList(330, name, 0), L"(330 . <Entity name:       12>)\n"},
      {acutBuildList(-1, name, 0), L"(-1 . <Entity name:       12>)\n"},
      {acutBuildList(-3, 0), L"(-3)\n"},
      {acutBuildList(RTREAL, 4.0, 0), L"RTREAL : 4.000\n"},
      {acutBuildList(RTSHORT, 7, 0), L"RTSHORT : 7\n"},
      {acutBuildList(RTSTR, L"s", 0), L"RTSTR : s\n"},
      {acutBuildList(RTENAME, name, 0), L"(5006 . <Entity name:       12>)\n"},
      {acutBuildList(RT3DPOINT, p, 0), L"RT3DPOINT : 1.000, 2.500, 3.000\n"},
      {acutBuildList(RTLONG, 9, 0), L"RTLONG : 9l\n"},
      {acutBuildList(1000, L"x", 0), L""},
      {acutBuildList(-4, L"<AND", 0), L""},
  };
  CapturedOutput out;
  resbuf* chain = nullptr;
  resbuf** tail = &chain;
  std::wstring all;
  for (const Case& c : cases) {
    EXPECT_EQ(pxa::resbufLine(*c.item).str(), c.line) << c.item->restype;
    all += c.line;
    *tail = c.item;
    tail = &c.item->rbnext;
  }
  pxa::PrintResbufList(chain);
  acutRelRb(chain);
  EXPECT_EQ(out.text(), all);
}

TEST_F(SmallHandlers, LlllPrintsThePickedEntitysList) {
  const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)));
  const std::wstring printed = run(&pxa::llll, {line.handle().text()});
  EXPECT_EQ(printed.find(L"\n选择实体:"), 0u) << wideToUtf8(printed);
  for (const wchar_t* line : {L"(-1 . <Entity name: ", L"(0 . \"LINE\")\n", L"(8 . \"0\")\n",
                              L"(10 1.000 2.000 0.000)\n", L"(11 3.000 4.000 0.000)\n"})
    EXPECT_NE(printed.find(line), std::wstring::npos) << wideToUtf8(printed);
  EXPECT_EQ(run(&pxa::llll, {L"*cancel*"}).find(L"(0 ."), std::wstring::npos);
}

TEST_F(SmallHandlers, TheArcDimensionKeepsItsValuesUntilTheModuleIsLoadedAgain) {
  const AcDbObjectId arc = add(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, M_PI / 2));
  const std::wstring handle = arc.handle().text();
  std::wstring said = run(&pxa::DimArcLen, {L"H", L"5", L"P", L"3", handle, L"0,12"});
  EXPECT_NE(said.find(L"输入字体高度<3.50>:"), std::wstring::npos) << wideToUtf8(said);
  // The dimension arc, its two extension lines and the length with three decimals.
  Opened<AcDbText> length(entities().back(), AcDb::kForRead);
  ASSERT_TRUE(length) << wideToUtf8(said);
  EXPECT_EQ(length->textStringCopy().str(), L"15.708");
  EXPECT_EQ(length->height(), 5);
  EXPECT_EQ(entities().size(), 5u);
  said = run(&pxa::DimArcLen, {L"H", L"", L"P", L"", L"*cancel*"});
  EXPECT_NE(said.find(L"输入字体高度<5.00>:"), std::wstring::npos) << wideToUtf8(said);
  EXPECT_NE(said.find(L"输入精度<3>:"), std::wstring::npos) << wideToUtf8(said);
  pxa::resetModuleState();  // the module unloads and loads again
  said = run(&pxa::DimArcLen, {L"H", L"", L"P", L"", L"*cancel*"});
  EXPECT_NE(said.find(L"输入字体高度<3.50>:"), std::wstring::npos) << wideToUtf8(said);
  EXPECT_NE(said.find(L"输入精度<2>:"), std::wstring::npos) << wideToUtf8(said);
}

TEST_F(SmallHandlers, TheNorthArrowIsPlacedAndTurned) {
  run(&pxa::DrwCompass, {L"10,10", L""});
  Opened<AcDbBlockReference> arrow(entities().back(), AcDb::kForRead);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->blockTableRecord(), acdbSymbolLookup(drawing.db.blockTableId(), L"指北针"));
  EXPECT_EQ(arrow->position(), AcGePoint3d(10, 10, 0));
  EXPECT_NEAR(arrow->rotation(), M_PI / 2, 1e-9);
  EXPECT_EQ(arrow->layerName(), L"TX-TUK");
  arrow.close();
  run(&pxa::DrwCompass, {L"0,0", L"20,0"});
  Opened<AcDbBlockReference> east(entities().back(), AcDb::kForRead);
  EXPECT_NEAR(east->rotation(), 0, 1e-9);
}

TEST_F(SmallHandlers, TreeLabelsFollowOneAnotherUntilNoTreeIsPicked) {
  auto* tree = new AcDbBlockTableRecord;
  tree->setName(L"香樟");
  AcDbObjectId treeBlock;
  {
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    table->add(treeBlock, tree);
    tree->close();
  }
  const AcDbObjectId a = add(new AcDbBlockReference(AcGePoint3d(0, 0, 0), treeBlock));
  const AcDbObjectId b = add(new AcDbBlockReference(AcGePoint3d(50, 0, 0), treeBlock));
  run(&pxa::TextDim, {a.handle().text(), L"5,5", b.handle().text(), L"55,5", L""});
  int labels = 0;
  for (AcDbObjectId id : entities()) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (!text) continue;
    ++labels;
    EXPECT_EQ(text->textStringCopy().str(), L"香樟");
    EXPECT_EQ(text->layerName(), L"TX-TXT");
  }
  EXPECT_EQ(labels, 2);
  EXPECT_EQ(entities().size(), 6u);  // two trees, two leaders, two labels
}

}  // namespace
