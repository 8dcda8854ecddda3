// The layer and colour tools: a layer purged through its dialog, the colour numbers printed and
// charted, the outlines of land-use hatches and the hatches whose code agrees with their layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/layer_tools/colour_chart.h"
#include "pxa/checks/layer_tools/layer_tools_commands.h"
#include "pxa/checks/layer_tools/parcel_hatches.h"

namespace {

// Appending gives the database ownership but leaves the entity open, so it is closed here;
// afterwards the tests reach it by id only.
AcDbObjectId appendTo(AcDbObjectId spaceId, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> space(spaceId, AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  return id;
}

// The layer has to exist before this is called, since setLayer looks the name up; the tests make
// it with colouredLayer first.
AcDbObjectId line(AcDbObjectId space, const wchar_t* layer) {
  auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  l->setDatabaseDefaults();
  l->setLayer(layer);
  return appendTo(space, l);
}

std::wstring layerOf(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  return std::wstring(M_GetEntLayer(entity.get()).GetString());
}

// The entities of model space of the class.
template <class Kind>
std::vector<AcDbObjectId> modelSpace(AcDbDatabase& db) {
  std::vector<AcDbObjectId> out;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  // Opening as Kind fails for an entity of another class, so the open itself serves as the filter.
  for (AcDbObjectId id : space->entityIds())
    if (Opened<Kind>(id, AcDb::kForRead)) out.push_back(id);
  return out;
}

// Each test gets a drawing of its own, and its answers to the dialog are scripted with play. The
// classes are registered in the constructor, before a test creates entities.
class DelLayer : public RunnerTest {
 protected:
  DelLayer() { plandb::registerClassesOnce(); }
  bool hasLayer(const wchar_t* name) {
    return !acdbSymbolLookup(drawing.db.layerTableId(), name).isNull();
  }
  TestDrawing drawing;
};

// Covers both places where an entity can sit, model space and a block definition, and checks that
// a line on another layer keeps it.
TEST_F(DelLayer, MovesLinesOfModelSpaceAndOfABlockToLayerZeroAndErasesTheLayer) {
  colouredLayer(drawing.db, L"旧图层");
  colouredLayer(drawing.db, L"其它");
  const AcDbObjectId inModel = line(drawing.db.modelSpaceId(), L"旧图层");
  const AcDbObjectId other = line(drawing.db.modelSpaceId(), L"其它");
  AcDbObjectId block;
  {
    // The table and the new record are closed at the end of this scope, so that line() can open
    // the record for writing.
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"块");
    blocks->add(block, record);
    record->close();
  }
  const AcDbObjectId inBlock = line(block, L"旧图层");
  // The first "click ok" presses the dialog's button and the second dismisses the message box that
  // reports the result.
  play({L"show", L"set 224 旧图层", L"click ok", L"click ok"});
  pxa::DelLaynm();
  // The list shows both layers but not "0", which fillLayerList leaves out.
  EXPECT_NE(transcript().find("[其它|旧图层]"), std::string::npos) << transcript();
  EXPECT_NE(transcript().find("\"已成功删除!\""), std::string::npos) << transcript();
  EXPECT_EQ(layerOf(inModel), L"0");
  EXPECT_EQ(layerOf(inBlock), L"0");
  EXPECT_EQ(layerOf(other), L"其它");
  EXPECT_FALSE(hasLayer(L"旧图层"));
}

// The line itself moves to layer "0", but the layer is the drawing's current one, and that
// reference keeps it from being purged.
TEST_F(DelLayer, ALayerStillInUseStaysAndTheListIsLeftEmpty) {
  drawing.db.setClayer(colouredLayer(drawing.db, L"当前"));
  line(drawing.db.modelSpaceId(), L"当前");
  // After the failure message the dialog is still open: "show" records the emptied list as "[]",
  // and "click cancel" is needed to end it.
  play({L"set 224 当前", L"click ok", L"click ok", L"show", L"click cancel"});
  pxa::DelLaynm();
  const std::string t = transcript();
  EXPECT_NE(t.find("\"删除失败!\""), std::string::npos) << t;
  EXPECT_NE(t.find("[]"), std::string::npos) << t;
  EXPECT_TRUE(hasLayer(L"当前"));
}

TEST(ColourTable, TwoEntriesToALineAndTheLastAlone) {
  const std::wstring table(pxa::colourTable().GetString());
  std::vector<std::wstring> lines;
  // at stands on the line break that begins an entry line, so the text starts at at + 1. The last
  // line has no break after it; next is then npos, which takes the rest of the table and ends the
  // loop.
  for (size_t at = 0; at != std::wstring::npos;) {
    const size_t next = table.find(L'\n', at + 1);
    lines.push_back(table.substr(at + 1, next == std::wstring::npos ? next : next - at - 1));
    at = next;
  }
  ASSERT_EQ(table.front(), L'\n');
  // 255 numbers at two to a line make 127 full lines and one with 255 alone, 128 in all.
  ASSERT_EQ(lines.size(), 128u);
  // Each entry is padded to 26 characters: "  1:(R:255,G:0,B:0)" has 19 and takes 7 blanks, the
  // entry for 2 has 21 and takes 5.
  EXPECT_EQ(lines.front(), L"  1:(R:255,G:0,B:0)" + std::wstring(7, L' ') + L"  2:(R:255,G:255,B:0)" +
                              std::wstring(5, L' '));
  EXPECT_EQ(lines.back().size(), 26u);
  EXPECT_EQ(lines.back().substr(0, 4), L"255:");
  EXPECT_EQ(std::wstring(pxa::colourText(1).GetString()), L"1(R:255,G:0,B:0)");
}

// The answer "1" prints a single entry, and an empty answer stands for the default, the whole
// table. The output is cleared in between so that the second check cannot be met by text of the
// first run.
TEST(ColourRgb, EnterPrintsAllAndANumberOneLine) {
  TestDrawing drawing;
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"1"};
    pxa::ColorRGB();
  }
  EXPECT_NE(out.text().find(L"\n1(R:255,G:0,B:0)"), std::wstring::npos);
  out.clear();
  {
    ScriptedAnswers answers{L""};
    pxa::ColorRGB();
  }
  EXPECT_NE(out.text().find(pxa::colourTable().GetString()), std::wstring::npos);
}

// The column is the number divided by ten and the remainder picks the row: 0, 1 and 2 land on rows
// 5, 4 and 6, and 9 on row 0. For 259 that gives column 25 and, with remainder 9, row 0.
TEST(SwatchPlace, TenToAColumnFromTheMiddleRowOutwards) {
  struct Case {
    int number, column, row;
  };
  for (const Case& c : {Case{0, 0, 5}, Case{1, 0, 4}, Case{2, 0, 6}, Case{9, 0, 0},
                        Case{10, 1, 5}, Case{259, 25, 0}}) {
    const pxa::SwatchPlace place = pxa::swatchPlace(c.number);
    EXPECT_EQ(place.column, c.column) << c.number;
    EXPECT_EQ(place.row, c.row) << c.number;
  }
}

// 26 columns of 10 swatches make 260 hatches with a label each, and one polyline as the frame. The
// extents are compared with the frame's size of 81 by 53.
TEST(Color256, TheChartsSwatchesAndLabelsLieInsideItsFrame) {
  plandb::registerClassesOnce();
  TestDrawing drawing;
  pxa::Color256();
  const auto hatches = modelSpace<AcDbHatch>(drawing.db);
  const auto labels = modelSpace<AcDbText>(drawing.db);
  ASSERT_EQ(hatches.size(), 260u);
  ASSERT_EQ(labels.size(), 260u);
  ASSERT_EQ(modelSpace<AcDbPolyline>(drawing.db).size(), 1u);
  for (AcDbObjectId id : hatches) {
    Opened<AcDbEntity> hatch(id, AcDb::kForRead);
    AcDbExtents box;
    ASSERT_EQ(hatch->getGeomExtents(box), Acad::eOk);
    EXPECT_GE(box.minPoint().x, 0);
    EXPECT_GE(box.minPoint().y, 0);
    EXPECT_LE(box.maxPoint().x, 81);
    EXPECT_LE(box.maxPoint().y, 53);
  }
  // Number 259 is no colour index: its swatch keeps the default colour; its label still says so.
  Opened<AcDbHatch> last(hatches.back(), AcDb::kForRead);
  // 256 is the index for ByLayer, the colour an entity has when none of its own is set.
  EXPECT_EQ(last->colorIndex(), 256);
  Opened<AcDbText> label(labels.back(), AcDb::kForRead);
  EXPECT_STREQ(label->textStringConst(), L"259");
  // 259 sits in column 25 and row 0, so its label is expected at x = 78 and y = 1.4.
  EXPECT_NEAR(label->alignmentPoint().x, 3 * 25 + 2 + 1, 1e-9);
  EXPECT_NEAR(label->alignmentPoint().y, 2 - 0.6, 1e-9);
}

// Builds land-use hatches in a drawing made anew for each test, and reads back their extended data
// and visibility.
class ParcelHatches : public ::testing::Test {
 protected:
  ParcelHatches() { plandb::registerClassesOnce(); }
  // A square hatch on the layer, with a second square loop inside when asked.
  AcDbObjectId hatch(const wchar_t* layer, bool twoLoops = false) {
    // The layer is made before the hatch is put on it, as setLayer needs an existing name.
    colouredLayer(drawing.db, layer);
    auto* h = new AcDbHatch;
    h->setDatabaseDefaults();
    h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    h->setLayer(layer);
    auto square = [&](double a, double b) {
      AcGePoint2dArray points;
      for (const AcGePoint2d& p :
           {AcGePoint2d(a, a), AcGePoint2d(b, a), AcGePoint2d(b, b), AcGePoint2d(a, b)})
        points.append(p);
      // The empty bulge array makes all sides of the loop straight.
      h->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, points, AcGeDoubleArray());
    };
    square(0, 10);
    if (twoLoops) square(3, 6);
    // The loops are complete at this point, and the hatch is evaluated before it goes into the
    // drawing.
    h->evaluateHatch();
    return appendTo(drawing.db.modelSpaceId(), h);
  }
  // value stays empty when the entity has no data under the application name; the test of the
  // untouched road hatch relies on that.
  CString xdata(AcDbObjectId id, const wchar_t* application) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    CString value;
    M_GetXdata(entity.get(), application, value);
    return value;
  }
  void setLandCode(AcDbObjectId id, const wchar_t* code) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    M_AddXdata(entity.get(), L"LandCode", code);
  }
  bool visible(AcDbObjectId id) {
    return Opened<AcDbEntity>(id, AcDb::kForRead)->visibility() == AcDb::kVisible;
  }
  TestDrawing drawing;
};

// The parcel has two loops and so gets two outlines, all carrying the handle that the hatch itself
// carries. The hatch on the road layer has no "YD-" key and gets neither outline nor M_ID.
TEST_F(ParcelHatches, HatchOutLnOutlinesEachLoopOnTheOutlineLayerWithTheHatchsHandle) {
  const AcDbObjectId parcel = hatch(L"YD-R", true);
  const AcDbObjectId other = hatch(L"道路");
  pxa::HatchOutLn();
  const CString handle = Opened<AcDbEntity>(parcel, AcDb::kForRead)->handle().text().c_str();
  EXPECT_EQ(xdata(parcel, L"M_ID"), handle);
  EXPECT_TRUE(xdata(other, L"M_ID").IsEmpty());
  const auto outlines = modelSpace<AcDbPolyline>(drawing.db);
  ASSERT_EQ(outlines.size(), 2u);
  for (AcDbObjectId id : outlines) {
    EXPECT_EQ(layerOf(id), pxa::kParcelOutlineLayer);
    EXPECT_EQ(xdata(id, L"M_ID"), handle);
  }
  // A second run draws a second set.
  pxa::HatchOutLn();
  // Existing outlines are not looked for, so two more join the two of the first run.
  EXPECT_EQ(modelSpace<AcDbPolyline>(drawing.db).size(), 4u);
}

// Three hatches on the same layer differ only in their LandCode: "r" agrees with "YD-R" because
// letter case is ignored, "M" does not, and the third has none.
TEST_F(ParcelHatches, ChgNormalHidesOnlyTheHatchesWhoseCodeAgreesWithTheirLayer) {
  const AcDbObjectId agrees = hatch(L"YD-R");
  const AcDbObjectId differs = hatch(L"YD-R");
  const AcDbObjectId unmarked = hatch(L"YD-R");
  setLandCode(agrees, L"r");
  setLandCode(differs, L"M");
  {
    ScriptedAnswers answers{L"1"};  // no road check: nothing changes
    pxa::ChgNormal();
  }
  EXPECT_TRUE(visible(agrees));
  {
    // The land check is answered explicitly, because the previous run chose 1 and the module keeps
    // a remembered choice.
    ScriptedAnswers answers{L"0"};
    pxa::ChgNormal();
  }
  EXPECT_FALSE(visible(agrees));
  EXPECT_TRUE(visible(differs));
  EXPECT_TRUE(visible(unmarked));
}

}  // namespace
