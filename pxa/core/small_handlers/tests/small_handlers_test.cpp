// The small handlers: the hatch gap, the definition list printed by type code, the arc-length
// dimension with its variables and the values it keeps, the north arrow at the drawing scale
// and the tree labels with their leaders.
#include <gtest/gtest.h>

#include <cmath>

#include "host/base/codepage.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/dimension.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/solid.h"
#include "host/db/symbolrecords.h"
#include "host/db/opened.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "pxa/core/small_handlers/resbuf_printing.h"
#include "pxa/core/small_handlers/small_handlers_commands.h"
#include "pxa/module_state.h"

namespace {

// Every test starts from reset system variables, fresh module memory and a drawing of its own, and
// drives a command through scripted answers. What the command did is then read from its printed
// text and from the drawing.
class SmallHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    pxaResetSysVars();
    // Puts DimArcLen's remembered height back to 0 and its decimals to 2, so that no test sees the
    // values of another.
    pxa::resetModuleState();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
  }
  void TearDown() override { pxaResetSysVars(); }

  std::wstring run(void (*command)(), std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers queue(answers);
    command();
    // Answers left in the queue show that the command ended early or asked less than expected; the
    // captured text tells where.
    EXPECT_EQ(queue.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
  // The drawing owns the entity after the append and the pointer is closed, so callers go on with
  // the id alone.
  AcDbObjectId add(AcDbEntity* entity) {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    return id;
  }
  // In the order of appending, which is why back() is the entity a command has just placed.
  std::vector<AcDbObjectId> entities() {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    return space->entityIds();
  }
  double gap() {
    // -1 is outside the range SetBhatch keeps, so a variable that cannot be read fails the
    // comparisons.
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
  // Had -3 been taken, the clamp would have stored 0; the 12.5 read at the end shows that neither
  // this run nor the cancelled one changed the variable.
  const std::wstring refused = run(&pxa::SetBhatch, {L"-3"});
  EXPECT_NE(refused.find(L"数值须大于零!"), std::wstring::npos) << wideToUtf8(refused);
  run(&pxa::SetBhatch, {L"*cancel*"});
  EXPECT_EQ(gap(), 12.5);
}

// Each item is checked alone and then all of them as one chain, so both the form of a line and the
// walk along the links are covered.
TEST(ResbufPrinting, EachTypeCodePrintsInItsForm) {
  const long name[2] = {0x12, 0x34};
  const ads_point p = {1, 2.5, 3};
  struct Case {
    resbuf* item;
    const wchar_t* line;
  };
  // A code of 0 would end the argument list of acutBuildList, so the first item is asked for as
  // RTDXF0 and arrives with code 0.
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
  // Points at the link to be filled next: first chain itself, then the rbnext of the item added
  // last.
  resbuf** tail = &chain;
  std::wstring all;
  for (const Case& c : cases) {
    EXPECT_EQ(pxa::resbufLine(*c.item).str(), c.line) << c.item->restype;
    all += c.line;
    *tail = c.item;
    tail = &c.item->rbnext;
  }
  pxa::PrintResbufList(chain);
  // Releases every item of the table, since all hang on this chain by now; the item pointers must
  // not be used afterwards.
  acutRelRb(chain);
  EXPECT_EQ(out.text(), all);
}

TEST_F(SmallHandlers, LlllPrintsThePickedEntitysList) {
  const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)));
  const std::wstring printed = run(&pxa::llll, {line.handle().text()});
  EXPECT_EQ(printed.find(L"\n选择实体:"), 0u) << wideToUtf8(printed);
  // The number in the entity name is not known in advance, so only the start of that line is
  // compared. The line was added without a layer of its own and is expected on layer 0.
  for (const wchar_t* line : {L"(-1 . <Entity name: ", L"(0 . \"LINE\")\n", L"(8 . \"0\")\n",
                              L"(10 1.000 2.000 0.000)\n", L"(11 3.000 4.000 0.000)\n"})
    EXPECT_NE(printed.find(line), std::wstring::npos) << wideToUtf8(printed);
  // A cancelled pick returns before the list is fetched, so no group is printed.
  EXPECT_EQ(run(&pxa::llll, {L"*cancel*"}).find(L"(0 ."), std::wstring::npos);
}

TEST_F(SmallHandlers, TheArcDimensionShowsTheLengthAndKeepsItsValuesUntilTheModuleIsLoadedAgain) {
  // A quarter circle of radius 10 is 10 * pi / 2 = 15.708 long, which gives 15.71 with two
  // decimals and 16 with none.
  const AcDbObjectId arc = add(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, M_PI / 2));
  const std::wstring handle = arc.handle().text();
  std::wstring said = run(&pxa::DimArcLen, {handle, L"0,12"});
  EXPECT_EQ(said.find(L"\n选择圆弧:"), 0u) << wideToUtf8(said);
  EXPECT_NE(said.find(L"\n输入位置点或[字体高度(H)/精度(P)]:"), std::wstring::npos);
  {
    Opened<AcDb3PointAngularDimension> dimension(entities().back(), AcDb::kForRead);
    ASSERT_TRUE(dimension) << wideToUtf8(said);
    EXPECT_EQ(dimension->dimensionText(), L"15.71");
    EXPECT_EQ(dimension->centerPoint(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(dimension->xLine1Point(), AcGePoint3d(10, 0, 0));
    EXPECT_EQ(dimension->arcPoint(), AcGePoint3d(0, 12, 0));
    EXPECT_EQ(dimension->layerName(), M_GetLayerText(L"DM-DIM", 0).GetString());
  }

  // Both options are taken before the point. The defaults shown are those of the first run: 2
  // decimals and the height 3.50, which it read from the drawing.
  said = run(&pxa::DimArcLen, {handle, L"P", L"0", L"H", L"5", L"0,13"});
  EXPECT_NE(said.find(L"输入小数点后位数<2>:"), std::wstring::npos) << wideToUtf8(said);
  EXPECT_NE(said.find(L"输入字体高度<3.50>:"), std::wstring::npos) << wideToUtf8(said);
  {
    Opened<AcDb3PointAngularDimension> dimension(entities().back(), AcDb::kForRead);
    ASSERT_TRUE(dimension);
    EXPECT_EQ(dimension->dimensionText(), L"16");
    struct Case {
      AcDbDimVar var;
      double value;
    };
    // The values belong to the text height 5 just entered: the gap of 1.25 is a quarter of it.
    // dimdec stays at 2 although no decimals were chosen, so the 16 is the dimension's own text
    // and does not come from that variable.
    const Case cases[] = {
        {AcDbDimVar::dimtxt, 5},   {AcDbDimVar::dimgap, 1.25}, {AcDbDimVar::dimdle, 0.05},
        {AcDbDimVar::dimasz, 4},   {AcDbDimVar::dimcen, 0},    {AcDbDimVar::dimexe, 0},
        {AcDbDimVar::dimexo, 0},   {AcDbDimVar::dimdec, 2},    {AcDbDimVar::dimtix, 1},
        {AcDbDimVar::dimtad, 1},   {AcDbDimVar::dimzin, 8},    {AcDbDimVar::dimlunit, 2},
        {AcDbDimVar::dimscale, 1}, {AcDbDimVar::dimtih, 0},    {AcDbDimVar::dimdsep, L'.'},
    };
    for (const Case& c : cases) {
      // A matching value could also come from the dimension style, so the override itself is asked
      // for as well.
      EXPECT_TRUE(dimension->hasOverride(c.var)) << static_cast<int>(c.var);
      EXPECT_NEAR(dimension->dimValue(c.var).number, c.value, 1e-12) << static_cast<int>(c.var);
    }
    Opened<AcDbTextStyleTableRecord> style(dimension->dimtxsty(), AcDb::kForRead);
    ASSERT_TRUE(style);
    EXPECT_EQ(M_GetTableName(style.get()), L"DIMST");
  }

  const size_t placed = entities().size();
  said = run(&pxa::DimArcLen, {handle, L"P", L"", L"*cancel*"});
  EXPECT_NE(said.find(L"输入小数点后位数<0>:"), std::wstring::npos) << wideToUtf8(said);
  EXPECT_EQ(entities().size(), placed);  // Esc while dragging: nothing placed
  pxa::resetModuleState();  // the module unloads and loads again
  said = run(&pxa::DimArcLen, {handle, L"H", L"*cancel*"});
  // 3.50 and not the 5 entered earlier: the fresh memory holds 0, which sends DimArcLen back to
  // the drawing's height.
  EXPECT_NE(said.find(L"输入字体高度<3.50>:"), std::wstring::npos) << wideToUtf8(said);
  EXPECT_EQ(entities().size(), placed);
}

TEST_F(SmallHandlers, TheNorthArrowIsSizedByTheDrawingScaleAndTurnedFromUp) {
  struct Case {
    const wchar_t* scale;
    std::initializer_list<std::wstring> answers;
    AcGePoint3d position;
    double size;
    // The angle to north less a quarter turn, since the block points to +Y: from 20,20 to 30,20 is
    // angle 0, which gives -pi / 2.
    double rotation;
  };
  // The last two answer where the run before did: the arrow still goes there.
  const Case cases[] = {
      {L"1:500", {L"10,10", L""}, {10, 10, 0}, 1.0, 0},                // Enter: north up
      {L"1:1000", {L"20,20", L"30,20"}, {20, 20, 0}, 2.0, -M_PI / 2},  // north to the east
      {L"1:1000", {L"40,40", L"40,50"}, {40, 40, 0}, 2.0, 0},
      {L"1:1000", {L"40,40", L"30,40"}, {40, 40, 0}, 2.0, M_PI / 2},
  };
  for (const Case& c : cases) {
    // Set anew for each run, as the scale is stored in the drawing. Size 1 goes with 1:500 and
    // size 2 with 1:1000.
    M_SetXrecord(L"图纸比例", c.scale);
    run(&pxa::DrwCompass, c.answers);
    Opened<AcDbBlockReference> arrow(entities().back(), AcDb::kForRead);
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->blockTableRecord(), acdbSymbolLookup(drawing.db.blockTableId(), L"指北针"));
    EXPECT_EQ(arrow->scaleFactors().sx, c.size) << wideToUtf8(c.scale);
    EXPECT_EQ(arrow->position(), c.position);
    // The remainder takes out whole turns, so 3 * pi / 2 passes for -pi / 2.
    EXPECT_NEAR(std::remainder(arrow->rotation() - c.rotation, 2 * M_PI), 0, 1e-9);
    EXPECT_EQ(arrow->layerName(), L"TX-TUK");
  }
  const size_t placed = entities().size();
  const std::wstring said = run(&pxa::DrwCompass, {L""});
  EXPECT_EQ(said.find(L"\n指定指北针位置<退出>:"), 0u) << wideToUtf8(said);
  EXPECT_EQ(entities().size(), placed);
  // The library block points up: its tip stands on +Y.
  Opened<AcDbBlockTableRecord> block(acdbSymbolLookup(drawing.db.blockTableId(), L"指北针"),
                                     AcDb::kForRead);
  ASSERT_TRUE(block);
  bool tipUp = false;
  for (AcDbObjectId id : block->entityIds()) {
    Opened<AcDbSolid> solid(id, AcDb::kForRead);
    AcGePoint3d tip;
    if (solid && solid->getPointAt(0, tip) == Acad::eOk) tipUp = tip == AcGePoint3d(0, 12, 0);
  }
  EXPECT_TRUE(tipUp);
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
  const std::wstring said =
      run(&pxa::TextDim, {a.handle().text(), L"-30,5", b.handle().text(), L"80,5", L""});
  EXPECT_NE(said.find(L"\n选择树种:"), std::wstring::npos) << wideToUtf8(said);
  EXPECT_NE(said.find(L"\n输入位置点:"), std::wstring::npos) << wideToUtf8(said);
  std::vector<AcDbObjectId> labels, leaders;
  for (AcDbObjectId id : entities()) {
    // Opening under a class the entity does not have gives an empty pointer, which sorts the texts
    // from the polylines.
    if (Opened<AcDbText>(id, AcDb::kForRead)) labels.push_back(id);
    if (Opened<AcDbPolyline>(id, AcDb::kForRead)) leaders.push_back(id);
  }
  ASSERT_EQ(labels.size(), 2u);
  ASSERT_EQ(leaders.size(), 2u);
  Opened<AcDbText> label(labels[0], AcDb::kForRead);
  EXPECT_EQ(label->textStringCopy().str(), L"香樟");
  EXPECT_EQ(label->layerName(), L"TX-TXT");
  const double h = label->height();
  const double w = M_GetTextLen(L"香樟", L"", L"DIMST", 1.0, h);
  const AcGePoint3d q = label->position();
  // The text is centred across the picked point -30,5 and raised by half its height. With the
  // underline half a height below the text's position, the line runs exactly through y = 5.
  EXPECT_NEAR(q.x, -30 - w / 2, 1e-9);
  EXPECT_NEAR(q.y, 5 + h / 2, 1e-9);
  // Picked left of its block: block, the underline's right end, then its left end.
  Opened<AcDbPolyline> leader(leaders[0], AcDb::kForRead);
  ASSERT_EQ(leader->numVerts(), 3u);
  AcGePoint2d p;
  leader->getPointAt(0, p);
  EXPECT_EQ(p, AcGePoint2d(0, 0));
  leader->getPointAt(1, p);
  // The underline overhangs the text by a twentieth of its width at both ends. Its right end comes
  // first here because it is nearer to the tree at x = 0.
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(q.x + 1.05 * w, q.y - 0.5 * h)));
  leader->getPointAt(2, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(q.x - 0.05 * w, q.y - 0.5 * h)));
  EXPECT_EQ(leader->layerName(), L"TX-TXT");
}

}  // namespace
