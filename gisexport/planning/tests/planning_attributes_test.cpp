// The attribute values of a feature: colours from the entity or its layer, texts cut to their
// field, the text and curve fields named in mixed case.
#include <gtest/gtest.h>

#include "gisexport/common/feature_fields.h"
#include "gisexport/common/tests/test_entities.h"
#include "gisexport/planning/attributes/planning_attributes.h"
#include "gisexport/planning/kinds/planning_kinds.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace gisexport;
using namespace gisexport::planning;

// The fields of the kind's class as the workspace gives them: the id, the shape, the set.
GisFields fieldsOfKind(int kind) {
  // Value i of a feature buffer belongs to field i of this list, so the tests size their buffers
  // from it. The id and the shape take the first two places and the kind's set follows in its own
  // order.
  GisFields fields(2);
  fields[0].name = L"OBJECTID";
  fields[0].type = esriFieldTypeOID;
  fields[1].name = L"SHAPE";
  fields[1].type = esriFieldTypeGeometry;
  std::span<const PlanningField> set;
  EXPECT_TRUE(GetKindFields(kind, set));
  for (const PlanningField& row : set) {
    GisField field;
    field.name = row.name;
    // Anything in the set that is not text becomes a double.
    field.type = row.type == kText ? esriFieldTypeString : esriFieldTypeDouble;
    field.length = row.width;
    fields.push_back(field);
  }
  return fields;
}

// Looks the name up in the fields and reads the buffer at the same index, so the name must exist
// and the buffer must be as long as the fields. A value of another type comes back as a marker
// text, which fails the comparison instead of throwing.
CString textOf(const GisFields& fields, const GisFeatureBuffer& buffer, const wchar_t* name) {
  const auto* text = std::get_if<CString>(&buffer.values[findGisField(fields, name)]);
  return text ? *text : CString(L"(not a text)");
}

// Returns -1 where the value is not a double, which no test here expects as a real value.
double realOf(const GisFields& fields, const GisFeatureBuffer& buffer, const wchar_t* name) {
  const auto* real = std::get_if<double>(&buffer.values[findGisField(fields, name)]);
  return real ? *real : -1;
}

class PlanningAttributes : public ::testing::Test {
 protected:
  TestDrawing drawing;

  AcDbObjectId line(const wchar_t* layer, int layerColour, int colour) {
    // The colour cases reuse one layer name with the colours 1, 1 and 5, so a repeated call has to
    // give the existing layer its new colour.
    colouredLayer(drawing.db, layer, layerColour);
    auto* entity = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    entity->setColorIndex(std::uint16_t(colour));
    return appendOnLayer(drawing.db, entity, layer);
  }
};

TEST_F(PlanningAttributes, TheColourIsTheEntitysOrItsLayers) {
  struct Case {
    int layerColour, colour;
    const wchar_t* text;
  };
  // Colour 256 is by layer and yields the layer's 1; 3 is the entity's own and hides the layer's
  // colour; 0 is by block, which for this line falls back to the layer's 5.
  for (const Case& c : {Case{1, 256, L"1"}, Case{1, 3, L"3"}, Case{5, 0, L"5"}}) {
    const GisFields fields = fieldsOfKind(24);
    GisFeatureBuffer buffer;
    // The setters fill values by field index, so the buffer needs its full length first.
    buffer.values.resize(fields.size());
    Opened<AcDbEntity> entity(line(L"HX-DKX", c.layerColour, c.colour), AcDb::kForRead);
    EXPECT_EQ(SetCommonAttributes(24, entity.get(), L"KG001", fields, buffer), 1);
    EXPECT_STREQ(textOf(fields, buffer, L"ENTCOLOR"), c.text) << c.colour;
    EXPECT_STREQ(textOf(fields, buffer, L"LAYNAME"), L"HX-DKX");
    EXPECT_STREQ(textOf(fields, buffer, L"IDXCODE"), L"AcDbLine");
    EXPECT_STREQ(textOf(fields, buffer, L"FZLNAME"), L" ") << "no extended data: a blank";
  }
  // An unknown layer answers 256, the by-layer index, and not an error. The layer below still has
  // the 5 of the last case.
  EXPECT_EQ(GetLayerColorIndex(L"NO-SUCH-LAYER"), 256);
  EXPECT_EQ(GetLayerColorIndex(L"HX-DKX"), 5);
}

TEST_F(PlanningAttributes, TextsAreCutToTheirFieldAndNamesMatchInAnyCase) {
  const GisFields fields = fieldsOfKind(3);
  GisFeatureBuffer buffer;
  buffer.values.resize(fields.size());
  // Ten characters three times over, to overrun GHCODE's width of 20. The expected text is the
  // first 20 characters, counted as characters and not as UTF-8 bytes.
  const CString thirty = L"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  EXPECT_EQ(SetTextField(fields, buffer, L"GHCODE", thirty), 1);
  EXPECT_STREQ(textOf(fields, buffer, L"GHCODE"), thirty.Left(20));
  // The numbers are angle, height, width scale and oblique angle, all different, so a value stored
  // in the wrong field would show.
  EXPECT_EQ(SetTextAttributes(fields, buffer, 90, 3.5, 0.8, 15, L"人民路", L"HZ"), 1);
  EXPECT_STREQ(textOf(fields, buffer, L"TEXTSTR"), L"人民路");
  EXPECT_STREQ(textOf(fields, buffer, L"TEXTSTY"), L"HZ");
  EXPECT_EQ(realOf(fields, buffer, L"TEXTANG"), 90);
  EXPECT_EQ(realOf(fields, buffer, L"TEXTHGT"), 3.5);
  EXPECT_EQ(realOf(fields, buffer, L"TEXTSCA"), 0.8);
  EXPECT_EQ(realOf(fields, buffer, L"TEXTOBQ"), 15);
}

TEST_F(PlanningAttributes, CurveFieldsFromTheCommonPassAndFromAnArc) {
  const GisFields fields = fieldsOfKind(4);
  GisFeatureBuffer buffer;
  buffer.values.resize(fields.size());
  Opened<AcDbEntity> entity(line(L"DL-ZX", 7, 256), AcDb::kForRead);
  // The common pass is expected to leave 0 in CURRADIUS even for a plain line. The arc's elements
  // go in afterwards and replace it; in the other order the zero could end up over the radius.
  SetCommonAttributes(4, entity.get(), L"KG001", fields, buffer);
  EXPECT_EQ(realOf(fields, buffer, L"CURRADIUS"), 0);
  // The elements are radius, angle, tangent length, curve length and arc distance. They are stored
  // as given, so they need not describe a possible arc.
  SetCurveAttributes(fields, buffer, CurveElements{10, 0.5, 2, 10, 1});
  EXPECT_EQ(realOf(fields, buffer, L"CURRADIUS"), 10);
  EXPECT_EQ(realOf(fields, buffer, L"CURVEANG"), 0.5);
  EXPECT_EQ(realOf(fields, buffer, L"CURVETANG"), 2);
  EXPECT_EQ(realOf(fields, buffer, L"CURVELEN"), 10);
  EXPECT_EQ(realOf(fields, buffer, L"CURVEARC"), 1);
}

}  // namespace
