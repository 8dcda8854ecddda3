/*
 * Turns a property name from a field mapping into the text that is written for one entity.
 * ResolveCadProperty does the name lookup once, and CadPropertyValue then uses its result for as
 * many entities as needed, calling a small reader for each kind of property. Every value leaves as
 * text, numbers included, and an entity that lacks the property gives a fallback, such as an empty
 * text or zero, and not an error. Records such as layers and text styles are opened for reading
 * only as long as a reader needs them.
 */
#include "gisexport/mapped/values/cad_properties.h"

#include <ctime>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace gisexport {
namespace {

constexpr const wchar_t* kXdataPrefix = L"扩展";

struct NamedProperty {
  const wchar_t* name;
  CadProperty property;
};

// The names are matched whole and without regard to case. A property missing from this table
// cannot be reached by name, apart from the extended data handled by prefix.
constexpr NamedProperty kNamedProperties[] = {
    {L"基本.类名", CadProperty::kClassName},
    {L"基本.颜色", CadProperty::kColor},
    {L"基本.图层", CadProperty::kLayer},
    {L"基本.线型", CadProperty::kLineType},
    {L"基本.线型比例", CadProperty::kLineTypeScale},
    {L"基本.线宽", CadProperty::kLineWidth},
    {L"基本.当前时间", CadProperty::kCurrentTime},
    {L"文字.内容", CadProperty::kTextString},
    {L"文字.高度", CadProperty::kTextHeight},
    {L"文字.旋转", CadProperty::kTextRotation},
    {L"文字.宽度因子", CadProperty::kTextWidthFactor},
    {L"文字.样式", CadProperty::kTextStyle},
};

constexpr double kPi = 3.141592653589793;

// Three decimals for every real value, so 2.5 gives "2.500".
CString realText(double value) {
  CString text;
  text.Format(L"%.3f", value);
  return text;
}

CString currentTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  CString text;
  text.Format(L"%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
              local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

// The cast in CadPropertyValue gives null for an entity that is not a text, so asking a line for
// its text height ends in the empty text here.
CString textPropertyValue(const AcDbText* text, CadProperty property) {
  if (!text) return L"";
  switch (property) {
    case CadProperty::kTextString: return M_GetEntTextStr(text);
    case CadProperty::kTextHeight: return realText(text->height());
    // The drawing keeps angles in radians: a quarter turn, pi / 2, comes out as "90.000".
    case CadProperty::kTextRotation: return realText(text->rotation() * 180 / kPi);
    case CadProperty::kTextWidthFactor: return realText(text->widthFactor());
    case CadProperty::kTextStyle: return GetTextStyleValue(text);
    default: return L"";
  }
}

}  // namespace

CadPropertyName ResolveCadProperty(const CString& cadname) {
  CadPropertyName resolved;
  if (cadname.Left(2) == kXdataPrefix) {
    resolved.property = CadProperty::kXdata;
    // The prefix is two characters long and the third is passed over as a separator, so "扩展.ABC"
    // gives the application name "ABC".
    resolved.application = cadname.Mid(3);
    return resolved;
  }
  for (const NamedProperty& named : kNamedProperties)
    if (cadname.CompareNoCase(named.name) == 0) resolved.property = named.property;
  return resolved;
}

CString CadPropertyValue(const AcDbEntity* entity, const CadPropertyName& name) {
  if (!entity) return L"";
  switch (name.property) {
    case CadProperty::kNone: return L"";
    case CadProperty::kXdata: {
      CString value;
      M_GetXdata(entity, name.application, value);
      return value;
    }
    case CadProperty::kClassName: return entity->isA()->name();
    case CadProperty::kColor: return GetColorValue(entity);
    case CadProperty::kLayer: return M_GetEntLayer(entity);
    case CadProperty::kLineType: return GetLineTypeValue(entity);
    case CadProperty::kLineTypeScale: return realText(entity->linetypeScale());
    case CadProperty::kLineWidth: return GetLineWidthValue(entity);
    case CadProperty::kCurrentTime: return currentTimeText();
    // Takes in all the text properties. A new property that applies to other entities needs a case
    // of its own above, or it would be read as a text's.
    default: return textPropertyValue(AcDbText::cast(entity), name.property);
  }
}

// Returns 1 with the layer's colour, or 0 with color untouched. GetColorValue relies on the
// second: its by-layer colour stays in place when the layer does not open.
int GetLayerColor(AcDbObjectId layerId, AcCmColor& color) {
  Opened<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
  if (!layer) return 0;
  color = layer->color();
  return 1;
}

CString GetColorValue(const AcDbEntity* entity) {
  if (!entity) return L"0";
  AcCmColor color = entity->color();
  if (color.isByLayer()) GetLayerColor(entity->layerId(), color);
  // By block and by layer (when the layer did not open) keep their colour bits, as the
  // conversion to a true colour reads them.
  const long value = long(color.red()) + (long(color.green()) << 8) + (long(color.blue()) << 16);
  CString text;
  text.Format(L"%ld", value);
  return text;
}

// Follows BYLAYER through the layer to the linetype record and returns that record's name. If
// either record does not open, the answer stays BYLAYER.
CString GetLineTypeValue(const AcDbEntity* entity) {
  CString name = M_GetEntLineType(entity);
  if (!entity || name.CompareNoCase(L"BYLAYER") != 0) return name;
  Opened<AcDbLayerTableRecord> layer(entity->layerId(), AcDb::kForRead);
  if (!layer) return name;
  Opened<AcDbLinetypeTableRecord> linetype(layer->linetypeObjectId(), AcDb::kForRead);
  if (!linetype) return name;
  return M_GetTableName(linetype.get());
}

CString GetLineWidthValue(const AcDbEntity* entity) {
  double width = 0;
  const AcDbPolyline* polyline = AcDbPolyline::cast(entity);
  // Entities other than polylines, and polylines without one constant width, give "0.000". The
  // reset discards whatever a failed call may have left in width.
  if (!polyline || polyline->getConstantWidth(width) != Acad::eOk) width = 0;
  return realText(width);
}

CString GetTextStyleValue(const AcDbText* text) {
  if (!text) return L"0";
  Opened<AcDbTextStyleTableRecord> style(text->textStyle(), AcDb::kForRead);
  if (!style) return L"0";
  // The answer is a flag and not the style's name: "1" when the style's font file is simhei.ttf in
  // any case, "0" for other fonts and for a style that does not open.
  return CString(style->fileName().c_str()).CompareNoCase(L"simhei.ttf") == 0 ? L"1" : L"0";
}

}  // namespace gisexport
