// The CAD properties a GIS field is filled from, named as the mapping's cadname holds them
// ("基本.颜色", "文字.高度", "扩展.<application>" ...), each evaluated on one entity to a text.
#pragma once

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/text.h"
#include "host/gi/color.h"

namespace gisexport {

enum class CadProperty {
  kNone,  // a name of no property: the empty text
  kXdata,
  kClassName,
  kColor,
  kLayer,
  kLineType,
  kLineTypeScale,
  kLineWidth,
  kCurrentTime,
  kTextString,
  kTextHeight,
  kTextRotation,
  kTextWidthFactor,
  kTextStyle,
};

// A cadname resolved once: the property and, for extended data, the application (the text
// after "扩展.").
struct CadPropertyName {
  CadProperty property = CadProperty::kNone;
  CString application;
};
CadPropertyName ResolveCadProperty(const CString& cadname);

// The property's value on the entity: reals "%.3f", rotation in degrees; the empty text when
// the property does not apply.
CString CadPropertyValue(const AcDbEntity* entity, const CadPropertyName& name);

// 1 and the colour of the layer record when it opens.
int GetLayerColor(AcDbObjectId layerId, AcCmColor& color);
// Red + 256 × green + 65536 × blue ("%ld"), by-layer colours taken from the layer; "0" for null.
CString GetColorValue(const AcDbEntity* entity);
// The entity's linetype name; "BYLAYER" replaced by the layer's linetype when both open.
CString GetLineTypeValue(const AcDbEntity* entity);
// The constant width of a lightweight polyline, else "0.000".
CString GetLineWidthValue(const AcDbEntity* entity);
// "1" when the text's style uses the font file simhei.ttf (any case), else "0".
CString GetTextStyleValue(const AcDbText* text);

}  // namespace gisexport
