// Symbols and labels made from the stored CAD values of a layer's features: the renderers' value
// classes, the label classes with their clauses, and what they draw.
#include <cmath>
#include <gtest/gtest.h>

#include "mapdesk/map/map_control.h"
#include "mapdesk/map/symbol_drawing.h"
#include "mapdesk/symbols/area_renderer.h"
#include "mapdesk/symbols/distinct_values.h"
#include "mapdesk/symbols/line_renderer.h"
#include "mapdesk/view/mapdesk_view.h"

namespace {

// A feature layer of the fields given; each row is a feature's values, its shape a short line
// (or a point) at x = 10 × its index.
MapLayer tableLayer(std::vector<CString> fields, const std::vector<std::vector<CString>>& rows,
                    int type = kMapPolyline) {
  // Fields and values are matched by position, so a row needs its values in the order of the
  // fields.
  MapLayer layer(MapLayerKind::kFeature, L"T");
  layer.fieldNames = std::move(fields);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    MapFeature feature;
    feature.id = static_cast<std::int64_t>(i + 1);
    feature.type = type;
    const double x = 10.0 * static_cast<double>(i);
    // Shapes are 5 long and start 10 apart, so they do not touch. A polygon layer gets the same
    // two points, which is enough for tests that look at values and do not draw; a point layer
    // drops the second.
    feature.parts.push_back({{AcGePoint3d(x, 0, 0), AcGePoint3d(x + 5, 0, 0)}});
    if (type == kMapPoint) feature.parts.back().points.pop_back();
    feature.values = rows[i];
    layer.features.push_back(std::move(feature));
  }
  return layer;
}

// Dereferences the renderer, so callers first assert that one was made.
std::vector<CString> classValues(const MapLayer& layer) {
  std::vector<CString> values;
  for (const MapValueClass& valueClass : layer.renderer->classes)
    values.push_back(valueClass.value);
  return values;
}

std::vector<CString> labelNames(const MapLayer& layer) {
  std::vector<CString> names;
  for (const MapLabelClass& label : layer.labels) names.push_back(label.name);
  return names;
}

}  // namespace

TEST(DistinctValues, LeadingBlanksAreDroppedAndBlanksOnlyLeftOut) {
  struct Case {
    const char* what;
    std::vector<CString> stored;
    // What the call returns; listed is what the list holds afterwards.
    bool gives;
    std::vector<CString> listed;
  };
  // In the first case "  255" and "255" become one value, the blank one is dropped, and the rest
  // keep their order of first appearance. Blanks count as stored values even though none is
  // listed, so that case returns true; with nothing but empty values the call returns false.
  for (const Case& c : std::initializer_list<Case>{
           {"blanks", {L"  255", L"   ", L"255", L"0"}, true, {L"255", L"0"}},
           {"blanks only", {L"  ", L" "}, true, {}},
           {"nulls only", {L"", L""}, false, {L"kept"}},
       }) {
    std::vector<std::vector<CString>> rows;
    for (const CString& value : c.stored) rows.push_back({value});
    const MapLayer layer = tableLayer({L"YS"}, rows);
    // The seed shows that a call returning false leaves the caller's list as it was. It is removed
    // where success is expected, so that just the collected values are compared.
    std::vector<CString> values{L"kept"};
    if (c.gives) values.clear();
    EXPECT_EQ(CollectDistinctValues(layer, L"YS", values), c.gives) << c.what;
    EXPECT_EQ(values, c.listed) << c.what;
  }
  std::vector<CString> none;
  // A field the layer does not have gives false, the same as a field without values.
  EXPECT_FALSE(CollectDistinctValues(tableLayer({L"YS"}, {{L"1"}}), L"NOFIELD", none));
}

TEST(LineRenderer, AClassForEveryCombinationOfTheStoredValues) {
  struct Case {
    const char* what;
    CString colorField, linetypeField, widthField;
    std::vector<CString> values;  // of the classes, in order
    double width;                 // of the first class, in points
  };
  const MapLayer stored = tableLayer({L"YS", L"XX", L"XK"}, {{L"255", L"Continuous", L"0.000"},
                                                             {L"16711680", L"Continuous", L"0.500"},
                                                             {L"255", L"Continuous", L"1.000"}});
  // The classes are the product of the distinct values, not the combinations that occur: 2
  // colours, 1 linetype and 3 widths give 6 classes for 3 features. The colour changes slowest and
  // the width fastest. A stored width of 0 and a missing width field end in different line widths.
  for (const Case& c : std::initializer_list<Case>{
           {"two colours, one linetype, three widths",
            L"YS",
            L"XX",
            L"XK",
            {L"255,Continuous,0.000", L"255,Continuous,0.500", L"255,Continuous,1.000",
             L"16711680,Continuous,0.000", L"16711680,Continuous,0.500",
             L"16711680,Continuous,1.000"},
            0.0001},
           {"no width field",
            L"YS",
            L"XX",
            L"",
            {L"255,Continuous,0.0001", L"16711680,Continuous,0.0001"},
            0.00038348},
           {"no field at all", L"", L"", L"", {L"0,Continuous,0.0001"}, 0.00038348},
       }) {
    // Each case gets a layer of its own, since ApplyLineRenderer writes its result into the layer.
    MapLayer layer = tableLayer(stored.fieldNames, {});
    layer.features = stored.features;
    ApplyLineRenderer(layer, c.colorField, c.linetypeField, c.widthField);
    ASSERT_TRUE(layer.renderer) << c.what;
    EXPECT_EQ(classValues(layer), c.values) << c.what;
    const MapValueClass& first = layer.renderer->classes.front();
    // The heading joins the field names and keeps the commas of those not given: "YS,XX," without
    // a width field and ",," without any.
    CString heading;
    heading.Format(L"%s,%s,%s", c.colorField, c.linetypeField, c.widthField);
    EXPECT_EQ(first.heading, heading) << c.what;
    EXPECT_NEAR(first.line.width, c.width, 1e-12) << c.what;
    EXPECT_EQ(first.line.style, kLineSolid) << c.what;
  }
  // A width of 0.5 at 1:1000 is 1.4175 points; colours are stored red + 256 green + 65536 blue.
  MapLayer layer = tableLayer({L"YS", L"XK"}, {{L"16711680", L"0.500"}});
  ApplyLineRenderer(layer, L"YS", L"", L"XK");
  EXPECT_NEAR(layer.renderer->classes[0].line.width, 1.4175, 1e-9);
  // 16711680 is 0xFF0000 as a number, but its high byte is blue, so the line's red-green-blue
  // colour is 0x0000FF. Taking the number over unchanged would draw red.
  EXPECT_EQ(layer.renderer->classes[0].line.color, 0x0000FFu);
}

TEST(LineRenderer, LinetypeNamesGiveTheirStylesIgnoringCase) {
  struct Case {
    const wchar_t* linetype;
    int style;
  };
  // The names are matched whole, so DASHED, which is not among those known, falls back to a solid
  // line just as an empty name does.
  for (const Case& c : std::initializer_list<Case>{{L"HIDDEN", kLineDash},
                                                   {L"hidden", kLineDash},
                                                   {L"DashDot", kLineDashDot},
                                                   {L"DIVIDE", kLineDashDotDot},
                                                   {L"Continuous", kLineSolid},
                                                   {L"DASHED", kLineSolid},
                                                   {L"", kLineSolid}})
    EXPECT_EQ(LineStyleOfLinetype(c.linetype), c.style) << wideToUtf8(c.linetype);
}

TEST(AreaRenderer, AFillPerColourOrTheDefaultDrawingKept) {
  // The third feature repeats 255, so three features give two classes, in order of first
  // appearance.
  MapLayer coloured = tableLayer({L"YS"}, {{L"255"}, {L"65280"}, {L"255"}}, kMapPolygon);
  ASSERT_TRUE(ApplyAreaRenderer(coloured, L"YS"));
  ASSERT_EQ(classValues(coloured), (std::vector<CString>{L"255", L"65280"}));
  const MapValueClass& green = coloured.renderer->classes[1];
  ASSERT_TRUE(green.fill);
  EXPECT_EQ(green.fill->color, 0x00FF00u);
  EXPECT_EQ(green.fill->outline.color, 0x00FF00u);
  EXPECT_EQ(green.heading, L"YS");

  // Three ways of having no colour: no field name, a field the layer lacks, and a field whose
  // values are empty. In these cases the renderer must stay unset, which is what keeps the default
  // drawing.
  for (const wchar_t* field : {L"", L"MISSING", L"EMPTY"}) {
    MapLayer plain = tableLayer({L"EMPTY"}, {{L""}}, kMapPolygon);
    EXPECT_FALSE(ApplyAreaRenderer(plain, field)) << wideToUtf8(field);
    EXPECT_FALSE(plain.renderer) << wideToUtf8(field);
  }
}

class LabelClassesTest : public ::testing::Test {
 protected:
  // Run before the tests because the label classes take their fonts from the view, and 宋体 and 黑体
  // are expected below.
  void SetUp() override { view_.OnInitialUpdate(); }
  CMapdeskView view_;
};

TEST_F(LabelClassesTest, AClassForEveryColourHeightAndStyle) {
  struct Case {
    const char* what;
    CString heightField;
    std::vector<CString> names;
    CString firstClause;
    double size;
  };
  const std::vector<std::vector<CString>> rows = {{L"路", L"255", L"3.500", L"0", L"0.000"},
                                                  {L"桥", L"16711680", L"3.500", L"1", L"0.000"}};
  // Two colours, one height and two styles give four classes, though the rows hold just two of the
  // combinations; the style changes fastest. Without a height field the height is 3.5, and the
  // clause keeps a comparison with no name in front of it.
  for (const Case& c : std::initializer_list<Case>{
           {"two colours, one height, styles 0 and 1",
            L"GD",
            {L"255_3.500_0", L"255_3.500_1", L"16711680_3.500_0", L"16711680_3.500_1"},
            L"YS=255 and GD=3.500 and FG='0'",
            12.25},
           {"no height field",
            L"",
            {L"255_3.5_0", L"255_3.5_1", L"16711680_3.5_0", L"16711680_3.5_1"},
            L"YS=255 and =3.5 and FG='0'",
            12.25},
       }) {
    MapLayer layer = tableLayer({L"NR", L"YS", L"GD", L"FG", L"JD"}, rows, kMapPoint);
    layer.labels.push_back({});  // replaced, not merged
    ASSERT_TRUE(view_.ApplyLabelClasses(layer, L"NR", L"JD", c.heightField, L"FG", L"YS"));
    EXPECT_EQ(labelNames(layer), c.names) << c.what;
    EXPECT_EQ(layer.labels[0].whereClause, c.firstClause) << c.what;
    EXPECT_EQ(layer.labels[0].size, c.size) << c.what;
    EXPECT_EQ(layer.labels[0].expression, L"[NR]");
    EXPECT_EQ(layer.labels[0].rotationField, L"JD");
    EXPECT_EQ(layer.labels[0].font, L"宋体");
    // Index 1 is the first colour with style 1, and index 3 the second colour, blue, with style 1.
    EXPECT_EQ(layer.labels[1].font, L"黑体");
    EXPECT_EQ(layer.labels[3].color, 0x0000FFu);
    EXPECT_TRUE(layer.labelsOn);
    // A renderer without classes is not the same as no renderer, which would leave the default
    // drawing in place.
    ASSERT_TRUE(layer.renderer);
    EXPECT_TRUE(layer.renderer->classes.empty());
  }
}

TEST_F(LabelClassesTest, AValueHoldingAQuoteLabelsExactlyItsFeatures) {
  // The first style holds quotes of its own. Each is doubled in the clause, so the value stays one
  // text; taken over as it is, it would end early and the rest would read as a condition true for
  // every feature.
  MapLayer layer =
      tableLayer({L"NR", L"FG"}, {{L"a", L"1' or '1'='1"}, {L"b", L"1"}, {L"c", L"0"}}, kMapPoint);
  ASSERT_TRUE(view_.ApplyLabelClasses(layer, L"NR", L"", L"", L"FG", L""));
  ASSERT_EQ(layer.labels.size(), 3u);
  EXPECT_EQ(layer.labels[0].whereClause, L"=0 and =3.5 and FG='1'' or ''1''=''1'");
  // Each class labels its one feature.
  const std::vector<MapLabelClass> classes = layer.labels;
  // The classes are copied first because the loop replaces the layer's labels with one class at a
  // time. That way a text in the list can only come from the class under test.
  for (std::size_t i = 0; i < classes.size(); ++i) {
    layer.labels = {classes[i]};
    AcGiDisplayList list;
    drawLabels(layer, {1, 1}, list);
    ASSERT_EQ(list.texts.size(), 1u) << i;
    // Picks the character at i, so class i must label feature i with a, b or c.
    EXPECT_EQ(list.texts[0].text, std::wstring(1, L"abc"[i])) << i;
  }
}

TEST(SymbolDrawing, SizesHoldAtTheReferenceScaleAndGrowAsTheMapZoomsIn) {
  MapLayer layer =
      tableLayer({L"NR", L"GD", L"JD", L"XK"}, {{L"文字", L"3.5", L"90", L"0.500"}}, kMapPoint);
  layer.scaleSymbols = true;
  CMapdeskView view;
  view.ApplyLabelClasses(layer, L"NR", L"JD", L"GD", L"", L"");
  struct Case {
    double mapScale;
    double lineWidthMm;  // of a 0.5 wide CAD line
  };
  // A text 3.5 high is 12.25 points at 1:1000: 4.3215 m on the map at any scale.
  const double textHeight = 12.25 * 0.0254 / 72 * 1000;
  for (const Case& c : std::initializer_list<Case>{{1000, 0.5}, {500, 1.0}, {2000, 0.25}}) {
    // Line widths on screen grow by the reference scale over the map scale: at 1:500 that is 1000
    // / 500 = 2, and 1.4175 points * 2 * 25.4 / 72 is about 1.0001 mm. The tolerance of 1e-3
    // covers the rounding in 1.4175.
    const SymbolScaling scaling = symbolScalingOf(layer, 1000, c.mapScale);
    AcGiDisplayList list;
    drawLabels(layer, scaling, list);
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_NEAR(list.texts[0].height, textHeight, 1e-9) << c.mapScale;
    // Turned by the rotation field's degrees, at the feature's point.
    EXPECT_NEAR(list.texts[0].direction.y, 1, 1e-12);
    EXPECT_EQ(list.texts[0].position, AcGePoint3d(0, 0, 0));
    EXPECT_NEAR(1.4175 * scaling.screenPointsPerPoint * 25.4 / 72, c.lineWidthMm, 1e-3)
        << c.mapScale;
  }
  // Without symbol scaling the sizes keep to the screen.
  layer.scaleSymbols = false;
  // With scaling on, this scale would give 2.
  EXPECT_DOUBLE_EQ(symbolScalingOf(layer, 1000, 500).screenPointsPerPoint, 1);
}

TEST(SymbolDrawing, FeaturesDrawInTheirClassesDashedLinesInPieces) {
  MapLayer layer = tableLayer(
      {L"YS", L"XX"}, {{L"255", L"HIDDEN"}, {L"65280", L"Continuous"}, {L"  255", L"Continuous"}});
  // Two colours and two linetypes give four classes. The third feature is stored as "  255" while
  // the class value has lost its blanks, so the feature must be matched without them or it would
  // not be drawn as red.
  ApplyLineRenderer(layer, L"YS", L"XX", L"");
  AcGiDisplayList list;
  // A dash and a gap take 0.9 units, so dashes start at 0, 0.9, 1.8, 2.7, 3.6 and 4.5; the last is
  // cut off at the line's end at 5, which makes six pieces.
  drawRenderedFeatures(layer, {0.1, 1}, list);  // dashes of 0.6 and gaps of 0.3 map units
  std::size_t red = 0, green = 0;
  for (const AcGiPrimitive& primitive : list.primitives) {
    const AcCmEntityColor& color = primitive.traits->color;
    // Green must be 0 as well, so that a mixed colour such as yellow is not counted as red.
    if (color.red() == 255 && color.green() == 0) ++red;
    if (color.green() == 255) ++green;
  }
  // The dashed red line of 5 units in 6 pieces, the solid one (stored with a leading blank) whole.
  EXPECT_EQ(red, 6u + 1u);
  EXPECT_EQ(green, 1u);
}
