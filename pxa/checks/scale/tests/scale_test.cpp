// The scale change: the drawing settings and dashes, the passes over a drawing made here, the
// dimension variables by kind, MyDimScale and lldd.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "host/base/codepage.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dimension.h"
#include "host/db/dimvars.h"
#include "host/db/line.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/scale/annotation_sizes.h"
#include "pxa/checks/scale/scale_commands.h"
#include "pxa/module_state.h"

namespace {

// A fresh drawing and registry for each test, with helpers that add entities on a layer given by
// its key. Commands are driven through run with scripted answers, and the helpers then reopen the
// entities by id to read the result.
class Scale : public ::testing::Test {
 protected:
  Scale() {
    plandb::registerClassesOnce();
    // Puts the remembered scale back to 1000, so no test depends on what an earlier one typed.
    pxa::resetModuleState();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    // Reset here and again in the destructor, so that no layer table passes from one test to the
    // next.
    plandb::resetLayerTable();
  }
  ~Scale() override { plandb::resetLayerTable(); }

  std::wstring run(void (*command)(), std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers queue(answers);
    command();
    // Leftover answers mean the command asked less than the test expects, for example because it
    // ended early; the captured output is shown to tell where.
    EXPECT_EQ(queue.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
  // Takes a newly allocated entity. Once appended it belongs to the database, so it is closed and
  // not deleted. A null key keeps the layer the entity already has, and a null owner means model
  // space.
  AcDbObjectId add(AcDbEntity* entity, const wchar_t* key, AcDbObjectId owner = {}) {
    if (key) entity->setLayer(M_GetLayerText(key, 1));
    Opened<AcDbBlockTableRecord> space(owner.isNull() ? drawing.db.modelSpaceId() : owner,
                                       AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    return id;
  }
  AcDbObjectId addText(const wchar_t* key, double height) {
    return add(new AcDbText({0, 0, 0}, L"文字", AcDbObjectId::kNull, height), key);
  }
  // A block holding one text of the height, and a reference of it on the key's layer.
  AcDbObjectId insert(const wchar_t* name, const wchar_t* key, double textHeight = 0) {
    AcDbObjectId block;
    {
      Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
      // A block of this name is reused, so textHeight matters only in the first call for the name.
      if (blocks->getAt(name, block) != Acad::eOk) {
        auto* record = new AcDbBlockTableRecord;
        record->setName(name);
        blocks->add(block, record);
        // Closed before the text goes in, because add opens the same record for write by its id.
        record->close();
        // With textHeight 0 the block stays empty, which suits passes that do not look for a text
        // in it.
        if (textHeight > 0) add(new AcDbText({0, 0, 0}, L"x", AcDbObjectId::kNull, textHeight), nullptr, block);
      }
    }
    return add(new AcDbBlockReference({0, 0, 0}, block), key);
  }
  double height(AcDbObjectId id) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    return text->height();
  }
  AcGeScale3d scales(AcDbObjectId id) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    return reference->scaleFactors();
  }
  CString setting(const wchar_t* key) {
    CString text;
    M_GetXrecord(key, text);
    return text;
  }

  TestRegistry registry;
  TestDrawing drawing;
};

// The text starts at height 1 and ends at 1000 * 0.0035 = 3.5, which shows that the passes ran
// although the prompt was cancelled.
TEST_F(Scale, ACancelledPromptStillWritesTheSettingsAndRunsThePassesAtTheRememberedScale) {
  const AcDbObjectId text = addText(L"TX-TXT", 1);
  const std::wstring out = run(&pxa::mypageScale, {L"*cancel*"});
  // Position 0 means the prompt is the very first output, offering the default scale.
  EXPECT_EQ(out.find(L"\n输入新的图纸比例1比<1000>:"), 0u) << wideToUtf8(out);
  EXPECT_EQ(setting(L"图纸比例"), L"1:1000");
  EXPECT_EQ(setting(L"字体高度"), L"3.50");
  EXPECT_EQ(setting(L"绘图单位"), L"米");
  CString status;
  M_GetSysVar(L"MODEMACRO", status);
  EXPECT_EQ(status, L"比例1:1000");
  EXPECT_DOUBLE_EQ(height(text), 3.5);
}

TEST_F(Scale, ZeroAndNegativeScalesAreRefusedAndAskedAgain) {
  // The first two answers are refused, and only the third leaves the loop.
  const std::wstring out = run(&pxa::mypageScale, {L"0", L"-5", L"500"});
  EXPECT_NE(out.find(L"\n数值须大于零!"), std::wstring::npos);
  EXPECT_EQ(setting(L"图纸比例"), L"1:500");
  // Enter in a second run must keep 500 instead of going back to 1000.
  run(&pxa::mypageScale, {L""});
  EXPECT_EQ(setting(L"图纸比例"), L"1:500");  // remembered
}

TEST_F(Scale, AtFiveHundredEachKindOfAnnotationGetsItsPaperSize) {
  const AcDbObjectId text = addText(L"TX-TXT", 1);
  const AcDbObjectId slope = addText(L"DM-POD", 1);
  const AcDbObjectId roadName = addText(L"TX-DL", 1);
  const AcDbObjectId symbol = insert(L"医院", L"KZ-ZBF");
  // The block's text is 3.5 high, so reaching 1.75 takes a scale of 0.5.
  const AcDbObjectId coordinate = insert(L"坐标", L"DM-ZB", 3.5);
  const AcDbObjectId arrow = insert(L"箭头", L"DM-POD");
  // On a layer that no text pass selects, so its height must stay 1.
  const AcDbObjectId other = addText(L"DL-HX", 1);
  auto* label = new AcDbText({0, 0, 0}, L"A", AcDbObjectId::kNull, 5);
  // Both modes are needed, since AdjustSectionLabel skips texts that are not centred both ways.
  label->setHorizontalMode(AcDb::kTextCenter);
  label->setVerticalMode(AcDb::kTextVertMid);
  const AcDbObjectId section = add(label, L"TX-DMF");
  {
    // The inner scope closes the label before the command opens it for write.
    Opened<AcDbEntity> entity(section, AcDb::kForWrite);
    M_AddXdata(entity.get(), L"Left", L"1");
  }
  run(&pxa::mypageScale, {L"500"});
  EXPECT_DOUBLE_EQ(height(text), 1.75);
  EXPECT_DOUBLE_EQ(height(slope), 1.75);
  EXPECT_DOUBLE_EQ(height(roadName), 2.5);
  EXPECT_DOUBLE_EQ(height(section), 2.625);
  EXPECT_DOUBLE_EQ(height(other), 1);
  EXPECT_DOUBLE_EQ(scales(symbol).sx, 1.0);
  EXPECT_DOUBLE_EQ(scales(coordinate).sx, 0.5);
  EXPECT_DOUBLE_EQ(scales(arrow).sy, 1.75);
}

// The second answer is taken by the first break test, which falls in the road name pass because
// its selection is the first with an entity. The test comes before the resize, so the road name
// stays at 1, while the next pass brings the other text to 1.75.
TEST_F(Scale, ABreakEndsOnePassAndTheNextStillRuns) {
  const AcDbObjectId roadName = addText(L"TX-DL", 1);
  const AcDbObjectId text = addText(L"TX-TXT", 1);
  run(&pxa::mypageScale, {L"500", L"*cancel*"});
  EXPECT_DOUBLE_EQ(height(roadName), 1);
  EXPECT_DOUBLE_EQ(height(text), 1.75);
}

// The factor is 3.5 / 0.5 = 7, taken from the X scale. Y becomes 0.7 * 7 = 4.9 and the attribute
// height 0.5 * 7 = 3.5. The attribute lies (1,2) from the insertion point (10,10), so it moves to
// (7,14) from it, which is (17,24).
TEST_F(Scale, AnElevationBlockIsScaledToItsSizeWithItsVariableAttributes) {
  const AcDbObjectId mark = insert(L"室外标高", L"DM-BG");
  {
    Opened<AcDbBlockReference> reference(mark, AcDb::kForWrite);
    reference->setPosition({10, 10, 0});
    // Uneven scales, to show that the proportions are kept and not levelled to one value.
    reference->setScaleFactors(AcGeScale3d(0.5, 0.7, 1));
    auto* value = new AcDbAttribute({11, 12, 0}, L"12.50", L"标高", AcDbObjectId::kNull);
    value->setHeight(0.5);
    reference->appendAttribute(value);
    value->close();
  }
  run(&pxa::mypageScale, {L"1000"});
  const AcGeScale3d s = scales(mark);
  EXPECT_NEAR(s.sx, 3.5, 1e-9);
  EXPECT_NEAR(s.sy, 4.9, 1e-9);
  Opened<AcDbBlockReference> reference(mark, AcDb::kForRead);
  std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  Opened<AcDbAttribute> value(it->objectId(), AcDb::kForRead);
  EXPECT_NEAR(value->height(), 3.5, 1e-9);
  EXPECT_NEAR(value->position().x, 17, 1e-9);
  EXPECT_NEAR(value->position().y, 24, 1e-9);
}

// Calls the operation directly with size 3, so neither a command nor a pass filter takes part.
TEST_F(Scale, SectionLabelsMoveByTheirSideAndBarsGrow) {
  auto* label = new AcDbText({0, 0, 0}, L"A", AcDbObjectId::kNull, 5);
  label->setHorizontalMode(AcDb::kTextCenter);
  label->setVerticalMode(AcDb::kTextVertMid);
  label->setAlignmentPoint({0, 0, 0});
  const AcDbObjectId text = add(label, L"TX-DMF");
  auto* bar = new AcDbPolyline;
  bar->addVertexAt(0, {0, 0});
  // The bar points straight up, so its new length can be read from the Y of its end.
  bar->addVertexAt(1, {0, 10});
  const AcDbObjectId line = add(bar, L"TX-DMF");
  for (AcDbObjectId id : {text, line}) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    M_AddXdata(entity.get(), L"Left", L"1");
  }
  pxa::AdjustSectionLabel(text, 3);
  pxa::AdjustSectionLabel(line, 3);
  Opened<AcDbText> moved(text, AcDb::kForRead);
  // The height falls by 5 - 3 = 2, so the point goes 2 along the text and 2 down.
  EXPECT_NEAR(moved->alignmentPoint().x, 2, 1e-9);
  EXPECT_NEAR(moved->alignmentPoint().y, -2, 1e-9);
  EXPECT_DOUBLE_EQ(moved->height(), 3);
  Opened<AcDbPolyline> grown(line, AcDb::kForRead);
  AcGePoint2d end;
  grown->getPointAt(1, end);
  // The tight tolerance holds the length to the constant as written, 3.9999999 and not 4.
  EXPECT_NEAR(end.y, 3 * 1.3333333, 1e-12);
  double width = 0;
  grown->getConstantWidth(width);
  // The width is a fifth of the size: 3 / 5.
  EXPECT_DOUBLE_EQ(width, 0.6);
}

TEST_F(Scale, DashPatternsAndLinetypeScalesDoNotFollowTheScale) {
  const AcDbObjectId road = add(new AcDbLine({0, 0, 0}, {10, 0, 0}), L"DL-ZX");
  const AcDbObjectId pipe = add(new AcDbLine({0, 0, 0}, {10, 0, 0}), L"GX-GSX");
  // Any scale other than 1 would do; if the linetype scales followed it they would come out as
  // 2000 and 12000.
  run(&pxa::mypageScale, {L"2000"});
  Opened<AcDbEntity> a(road, AcDb::kForRead), b(pipe, AcDb::kForRead);
  EXPECT_DOUBLE_EQ(a->linetypeScale(), 1.0);
  EXPECT_DOUBLE_EQ(b->linetypeScale(), 6.0);
  Opened<AcDbLinetypeTable> table(drawing.db.linetypeTableId(), AcDb::kForRead);
  AcDbObjectId id;
  ASSERT_EQ(table->getAt(L"DASHDOT", id), Acad::eOk);  // loaded with the centre-line layer
  Opened<AcDbLinetypeTableRecord> dashdot(id, AcDb::kForRead);
  EXPECT_EQ(dashdot->numDashes(), 4);
  // The sum of the magnitudes, 12.7 + 6.35 + 0 + 6.35.
  EXPECT_DOUBLE_EQ(dashdot->patternLength(), 25.4);
}

// Adds dimension helpers to the drawing set up by Scale.
class Dimensions : public Scale {
 protected:
  // The centre is the origin and the chord point lies on the X axis, so the text's X is the radius
  // less the distance it was moved in.
  AcDbObjectId radial(double radius) {
    return add(new AcDbRadialDimension({0, 0, 0}, {radius, 0, 0}, 0, nullptr, AcDbObjectId::kNull),
               L"DM-ARC");
  }
  double value(AcDbObjectId id, AcDbDimVar var) {
    Opened<AcDbDimension> d(id, AcDb::kForRead);
    return d->dimValue(var).number;
  }
  AcGePoint3d textAt(AcDbObjectId id) {
    Opened<AcDbDimension> d(id, AcDb::kForRead);
    return d->textPosition();
  }
};

// One radius on each side of the limit of 50. Radius 40 puts the text halfway, at 20; radius 60
// puts it 6 * 3.5 * 0.8 = 16.8 in from the chord point, at 43.2.
TEST_F(Dimensions, RadialTextsSitHalfwayOrBesideTheChordByTheirLabelsLength) {
  const AcDbObjectId near = radial(40), far = radial(60);
  run(&pxa::mypageScale, {L"1000"});
  EXPECT_NEAR(textAt(near).x, 20, 1e-9);
  EXPECT_NEAR(textAt(far).x, 60 - 6 * 3.5 * 0.8, 1e-9);
  EXPECT_DOUBLE_EQ(value(near, AcDbDimVar::dimtxt), 3.5);
}

// Samples the table in three of its four columns. DIMEXO tells the columns apart well: 0 for
// radial but 3 for aligned.
TEST_F(Dimensions, EachKindGetsTheVariablesOfItsColumn) {
  const AcDbObjectId r = radial(40);
  const AcDbObjectId rotated =
      add(new AcDbRotatedDimension(0, {0, 0, 0}, {10, 0, 0}, {5, 5, 0}, nullptr, AcDbObjectId::kNull),
          L"DM-DIM");
  const AcDbObjectId aligned =
      add(new AcDbAlignedDimension({0, 0, 0}, {10, 0, 0}, {5, 5, 0}, nullptr, AcDbObjectId::kNull),
          L"DM-DIM");
  run(&pxa::mypageScale, {L"1000"});
  // The text height at 1:1000, which the expected shares multiply.
  const double t = 3.5;
  const struct {
    AcDbObjectId id;
    AcDbDimVar var;
    double expected;
  } cases[] = {
      {r, AcDbDimVar::dimgap, 0.25 * t},      {r, AcDbDimVar::dimasz, 0.8 * t},
      {r, AcDbDimVar::dimtmove, 1},           {r, AcDbDimVar::dimzin, 8},
      {r, AcDbDimVar::dimdsep, L'.'},         {r, AcDbDimVar::dimexo, 0},
      {rotated, AcDbDimVar::dimgap, 0.5 * t}, {rotated, AcDbDimVar::dimdle, 0.25 * t},
      {rotated, AcDbDimVar::dimasz, 0.01 * t}, {rotated, AcDbDimVar::dimtofl, 1},
      {rotated, AcDbDimVar::dimatfit, 3},     {rotated, AcDbDimVar::dimtmove, 2},
      {aligned, AcDbDimVar::dimexo, 3.0},     {aligned, AcDbDimVar::dimdec, 2},
      {aligned, AcDbDimVar::dimtad, 1},       {aligned, AcDbDimVar::dimtix, 1},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(value(c.id, c.var), c.expected) << static_cast<int>(c.var);
  Opened<AcDbDimension> d(rotated, AcDb::kForRead);
  // Rotated dimensions have no rule for these two variables, so no override may appear on them.
  EXPECT_FALSE(d->hasOverride(AcDbDimVar::dimdec));
  EXPECT_FALSE(d->hasOverride(AcDbDimVar::dimzin));
}

TEST_F(Dimensions, MyDimScaleMultipliesOrSetsTheTextHeight) {
  const AcDbObjectId r = radial(40);
  {
    Opened<AcDbDimension> d(r, AcDb::kForWrite);
    // Gives the dimension a known DIMTXT, so that the factor has a definite value to multiply.
    d->setDimValue(AcDbDimVar::dimtxt, {3.5, {}, {}});
  }
  // Factor 1 ends the command before the selection prompt, so no second answer is queued.
  run(&pxa::MyDimScale, {L"1.0"});
  EXPECT_DOUBLE_EQ(value(r, AcDbDimVar::dimtxt), 3.5);
  run(&pxa::MyDimScale, {L"2", L""});  // Enter: every dimension
  EXPECT_DOUBLE_EQ(value(r, AcDbDimVar::dimtxt), 7);
  // H switches to a height, so 5 is taken as it is and does not multiply the 7 left by the run
  // before.
  run(&pxa::MyDimScale, {L"H", L"5", L""});
  EXPECT_DOUBLE_EQ(value(r, AcDbDimVar::dimtxt), 5);
  // A negative height ends the command before the selection, which is why there is no answer for
  // it and DIMTXT stays 5.
  run(&pxa::MyDimScale, {L"H", L"-1"});
  EXPECT_DOUBLE_EQ(value(r, AcDbDimVar::dimtxt), 5);
}

// The first line's layer has a key that is also its name; the second's has no key, so its name
// stands in for it. The lines lie 20 apart, so each pick point meets just one.
TEST_F(Scale, LlddNamesTheKeyOrTheNameTwice) {
  add(new AcDbLine({0, 0, 0}, {10, 0, 0}), L"DL-ZX");
  EXPECT_NE(run(&pxa::lldd, {L"5,0"}).find(L"\n图层代码:DL-ZX  图层名称:DL-ZX"), std::wstring::npos);
  M_MakeLayer(L"道路", 7, false);
  auto* line = new AcDbLine({0, 20, 0}, {10, 20, 0});
  line->setLayer(L"道路");
  // The null key keeps the layer that was set by name above.
  add(line, nullptr);
  EXPECT_NE(run(&pxa::lldd, {L"5,20"}).find(L"\n图层代码:道路  图层名称:道路"), std::wstring::npos);
}

}  // namespace
