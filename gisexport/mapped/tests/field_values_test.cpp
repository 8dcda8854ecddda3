// CAD property values put into GIS fields: each property on a small entity, converted by the
// field's type word, read from the feature buffer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gisexport/common/tests/test_fields.h"
#include "gisexport/mapped/values/field_values.h"
#include "host/base/codepage.h"
#include "host/base/date_value.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace gisexport;


// A value as text for comparing and showing: "null", "int 5", "real 2.5", "text 路".
std::string shown(const GisValue& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) return "int " + std::to_string(*i);
  // std::to_string prints six decimals, so 2.5 shows as "real 2.500000" and differences beyond the
  // sixth decimal don't count in a comparison.
  if (const auto* r = std::get_if<double>(&value)) return "real " + std::to_string(*r);
  if (const auto* t = std::get_if<CString>(&value)) return "text " + wideToUtf8(t->GetString());
  return "null";
}

// The attribute fields every case writes into.
const GisFields kFields = {testField(L"TEXT", esriFieldTypeString, 4),
                           testField(L"REAL", esriFieldTypeDouble),
                           testField(L"LONG", esriFieldTypeInteger),
                           testField(L"SHORT", esriFieldTypeSmallInteger),
                           testField(L"WHEN", esriFieldTypeDate)};

// Builds small entities on the layer DL-ZX and puts one property at a time into a feature buffer.
// The entities aren't appended to the drawing, so each test owns them through a unique_ptr, but
// they take their layer and styles from it and must not outlive it.
class FieldValues : public ::testing::Test {
 public:
  TestDrawing drawing;

  FieldValues() {
    colouredLayer(drawing.db, L"DL-ZX", 3);
  }
  // Takes ownership of the entity. The defaults come first because they would overwrite the layer
  // and colour set after them. Colour index 256 means by layer, so a caller that gives no index
  // gets the layer's colour.
  std::unique_ptr<AcDbEntity> onLayer(AcDbEntity* entity, int colourIndex = 256) {
    entity->setDatabaseDefaults(&drawing.db);
    entity->setLayer(L"DL-ZX");
    AcCmColor colour;
    colour.setColorIndex(std::int16_t(colourIndex));
    entity->setColor(colour);
    return std::unique_ptr<AcDbEntity>(entity);
  }
  std::unique_ptr<AcDbEntity> redLine() {
    return onLayer(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), 1);
  }
  std::unique_ptr<AcDbEntity> text(double height, double rotation = 0,
                                   AcDbObjectId style = AcDbObjectId::kNull) {
    // The content has five characters, one more than the TEXT field in kFields holds, so it reads
    // back as the first four.
    auto* t = new AcDbText(AcGePoint3d(1, 2, 0), L"长长的路名", style, height, rotation);
    return onLayer(t);
  }
  AcDbObjectId styleWithFont(const wchar_t* font) {
    Opened<AcDbTextStyleTable> table(drawing.db.textStyleTableId(), AcDb::kForWrite);
    auto* style = new AcDbTextStyleTableRecord;
    style->setName(font);
    style->setFileName(font);
    AcDbObjectId id;
    // EXPECT and not ASSERT, because an ASSERT returns without a value and can't be used in a
    // method that returns an id.
    EXPECT_EQ(table->add(id, style), Acad::eOk);
    style->close();
    return id;
  }
  // One constant width, or a first segment widening from 0.5 to 1.
  std::unique_ptr<AcDbEntity> polyline(bool constant) {
    auto* p = new AcDbPolyline;
    // The last two arguments are the start and end width of the segment. A constant polyline must
    // give 0.5, one that widens to 1 must give 0.
    p->addVertexAt(0, AcGePoint2d(0, 0), 0, 0.5, constant ? 0.5 : 1);
    p->addVertexAt(1, AcGePoint2d(5, 0), 0, 0.5, 0.5);
    if (constant) p->setConstantWidth(0.5);
    return onLayer(p);
  }

  // The value the buffer holds in the field after one row of the property and type word.
  static GisValue valueOf(const AcDbEntity* entity, const wchar_t* cadname, const wchar_t* type,
                          const wchar_t* gisname, int* put = nullptr) {
    FieldValueRows rows{{ResolveCadProperty(cadname), gisname, type}};
    GisFeatureBuffer buffer;
    // The buffer holds one value per field, in the order of kFields, and has to be sized before
    // values are put into it. Slots start out as null.
    buffer.values.resize(kFields.size());
    const int result = SetFieldValues(rows, entity, kFields, buffer);
    if (put) *put = result;
    const int index = findGisField(kFields, gisname);
    // A field name that kFields lacks also gives null, so a caller that needs to know whether
    // something was written has to look at put.
    return index < 0 ? GisValue{} : buffer.values[std::size_t(index)];
  }
};

struct ValueCase {
  const char* what;
  // A factory and not an entity, because the entity needs the fixture's drawing and the case table
  // is built before any case runs.
  std::function<std::unique_ptr<AcDbEntity>(FieldValues&)> entity;
  const wchar_t* cadname;
  const wchar_t* type;
  const wchar_t* gisname;
  // Expected values are spelled as std::int64_t, double or CString so that the variant holds the
  // same kind as the buffer; shown puts the kind in the text, so an integer never equals a real.
  GisValue expected;
};

TEST_F(FieldValues, EachPropertyConvertedByItsTypeWord) {
  const double pi = 3.141592653589793;
  // Texts are cut to the four characters of TEXT: DL-ZX gives DL-Z, and AcDbLine gives AcDb.
  // Colours have red in the lowest byte, so red is 255 and the layer's green is 256 * 255 = 65280.
  // A property that the entity doesn't have gives 0 or an empty text, not null.
  const ValueCase cases[] = {
      {"layer name", [](auto& f) { return f.redLine(); }, L"基本.图层", L"文本", L"TEXT",
       CString(L"DL-Z")},
      {"a line is no text", [](auto& f) { return f.redLine(); }, L"文字.高度", L"双精度型",
       L"REAL", 0.0},
      {"red as an integer", [](auto& f) { return f.redLine(); }, L"基本.颜色", L"长整型",
       L"LONG", std::int64_t(255)},
      {"colour by layer from the layer", [](auto& f) { return f.text(1); }, L"基本.颜色",
       L"长整型", L"LONG", std::int64_t(256 * 255)},
      {"text height", [](auto& f) { return f.text(2.5); }, L"文字.高度", L"双精度型", L"REAL",
       2.5},
      {"text cut to the field", [](auto& f) { return f.text(2.5); }, L"文字.内容", L"文本",
       L"TEXT", CString(L"长长的路")},
      {"rotation in degrees", [=](auto& f) { return f.text(1, pi / 2); }, L"文字.旋转",
       L"单精度型", L"REAL", 90.0},
      {"no extended data", [](auto& f) { return f.redLine(); }, L"扩展.PXA_GIS", L"文本",
       L"TEXT", CString(L"")},
      {"font file in capitals", [](auto& f) { return f.text(1, 0, f.styleWithFont(L"SIMHEI.TTF")); },
       L"文字.样式", L"整型", L"SHORT", std::int64_t(1)},
      {"another font", [](auto& f) { return f.text(1, 0, f.styleWithFont(L"arial.ttf")); },
       L"文字.样式", L"文本", L"TEXT", CString(L"0")},
      {"constant width", [](auto& f) { return f.polyline(true); }, L"基本.线宽",
       L"双精度型", L"REAL", 0.5},
      {"varying widths", [](auto& f) { return f.polyline(false); }, L"基本.线宽", L"双精度型",
       L"REAL", 0.0},
      {"class name", [](auto& f) { return f.redLine(); }, L"基本.类名", L"文本", L"TEXT",
       CString(L"AcDb")},
      {"a short keeps its low 16 bits", [](auto& f) { return f.redLine(); }, L"基本.颜色",
       L"整型", L"SHORT", std::int64_t(255)},
      {"an unknown name", [](auto& f) { return f.redLine(); }, L"基本.面积", L"长整型", L"LONG",
       std::int64_t(0)},
  };
  for (const ValueCase& c : cases) {
    auto entity = c.entity(*this);
    EXPECT_EQ(shown(valueOf(entity.get(), c.cadname, c.type, c.gisname)), shown(c.expected)) << c.what;
  }
}

TEST_F(FieldValues, IntegerFieldsKeepTheirWidths) {
  GisFeatureBuffer buffer;
  buffer.values.resize(kFields.size());
  // Only the low 16 bits are kept: 70000 - 65536 = 4464.
  EXPECT_EQ(PutFieldValue(kFields, buffer, L"SHORT", L"整型", L"70000"), 1);
  EXPECT_EQ(shown(buffer.values[3]), "int 4464");
  // Parsing stops at the first character that is no digit, so the leading 12 counts. A text with
  // no number at all, as in the next case, gives 0 and still returns 1.
  EXPECT_EQ(PutFieldValue(kFields, buffer, L"LONG", L"长整型", L"12abc"), 1);
  EXPECT_EQ(shown(buffer.values[2]), "int 12");
  EXPECT_EQ(PutFieldValue(kFields, buffer, L"REAL", L"双精度型", L"x"), 1);
  EXPECT_EQ(shown(buffer.values[1]), "real 0.000000");
  // A type word without a value kind is reported by the result 0, unlike a text that can't be read
  // as a number.
  EXPECT_EQ(PutFieldValue(kFields, buffer, L"REAL", L"OID对象", L"5"), 0) << "no value kind";
}

TEST_F(FieldValues, TheCurrentTimeGoesIntoDateAndTextFields) {
  auto line = redLine();
  // TEXT is 30 long here because the time takes 19 characters and the four of kFields would cut
  // it.
  const GisFields wide = {testField(L"TEXT", esriFieldTypeString, 30), testField(L"WHEN", esriFieldTypeDate)};
  FieldValueRows rows{{ResolveCadProperty(L"基本.当前时间"), L"TEXT", L"文本"},
                      {ResolveCadProperty(L"基本.当前时间"), L"WHEN", L"日期时间"}};
  GisFeatureBuffer buffer;
  buffer.values.resize(2);
  // Two rows are written and the result is still 1, so it tells whether something was put, not how
  // many values.
  EXPECT_EQ(SetFieldValues(rows, line.get(), wide, buffer), 1);
  const CString* asText = std::get_if<CString>(&buffer.values[0]);
  const CString* asDate = std::get_if<CString>(&buffer.values[1]);
  // The buffer holds a date as text too, so both slots are read as CString.
  ASSERT_TRUE(asText && asDate);
  double days = 0;
  EXPECT_TRUE(parseDateValue(*asText, days)) << *asText;
  EXPECT_EQ(asText->GetLength(), 19);
  // The text field's time is parsed to days and formatted again. This matches the date field only
  // if both rows got the same moment.
  EXPECT_STREQ(*asDate, formatDateValue(days)) << "the same moment, as a date";
}

TEST_F(FieldValues, AFieldTheClassLacksWritesNothingAndAnUnparsedDateLeavesItNull) {
  auto line = redLine();
  // Starts at a value that SetFieldValues isn't expected to return, so the 0 checked below must
  // come from the call.
  int put = -1;
  EXPECT_EQ(shown(valueOf(line.get(), L"基本.图层", L"文本", L"MISSING", &put)), "null");
  // The null above comes from valueOf itself, which finds no such field; this result is what shows
  // that nothing was written.
  EXPECT_EQ(put, 0);
  // The layer name DL-ZX is no date, so WHEN keeps its initial null and the row doesn't count as
  // put.
  EXPECT_EQ(shown(valueOf(line.get(), L"基本.图层", L"日期时间", L"WHEN", &put)), "null");
  EXPECT_EQ(put, 0);
  FieldValueRows none;
  GisFeatureBuffer buffer;
  // Without rows no slot is touched, so the buffer can stay unsized here.
  EXPECT_EQ(SetFieldValues(none, line.get(), kFields, buffer), 0);
}

TEST_F(FieldValues, LinetypeByLayerIsTheLayersLinetype) {
  AcDbObjectId dashed;
  {
    Opened<AcDbLinetypeTable> table(drawing.db.linetypeTableId(), AcDb::kForWrite);
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(L"DASH");
    ASSERT_EQ(table->add(dashed, record), Acad::eOk);
    record->close();
  }
  auto line = redLine();
  // The temporary holds the layer open for write only until the end of this statement, so the
  // layer is closed again before its linetype is looked up.
  Opened<AcDbLayerTableRecord>(line->layerId(), AcDb::kForWrite)->setLinetypeObjectId(dashed);
  line->setLinetype(L"BYLAYER");
  // The line itself says BYLAYER, and the value must be the name of the layer's linetype. DASH has
  // four characters and just fits TEXT uncut.
  EXPECT_EQ(shown(valueOf(line.get(), L"基本.线型", L"文本", L"TEXT")), "text DASH");
}

}  // namespace
