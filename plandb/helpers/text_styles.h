// Text styles: making and finding them, and the system's two standard styles.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/gi/textstyle.h"
#include "plandb/helpers/export.h"

class AcDbDatabase;

// Makes the text style current, creating it when missing (TrueType face, the absolute width
// factor or 1 for 0, simplified-Chinese character set); an existing style keeps its font and
// width. 1 and its id, or 0.
PLANDB_API int M_MakeCurFontstyle(CString name, CString font, double widthFactor, AcDbObjectId& id);
PLANDB_API int M_MakeCurFontstyle(CString name, CString font, double widthFactor);

// The standard styles: "DIMHT" in 黑体 (bold not 0) or "DIMST" in 宋体, width 0.8, made current.
PLANDB_API int M_MakePxaStyle(int bold, AcDbObjectId& id);
PLANDB_API int M_MakePxaStyle(int bold);
// The id of a standard style without making it.
PLANDB_API int M_GetPxaStyle(int bold, AcDbObjectId& id);

// The id of a text style: 1, or 0 with the null id when missing (untouched for an empty name or
// no drawing).
PLANDB_API int M_GetTextstyleId(CString name, AcDbObjectId& id);

// Text widths in drawing units. The width of the two texts together in the style (by name;
// "standard" when the drawing lacks it), from the host's text box; estimated as characters x
// height x width factor x 0.8 when the box fails or is narrower than 0.001.
PLANDB_API double M_GetTextLen(CString first, CString second, CString style, double widthFactor,
                               double height);
// Width and height of the text in the style of the record (宋体 when it gives none).
PLANDB_API void M_GetTextLen(CString text, AcDbObjectId style, double height, double widthFactor,
                             double& width, double& textHeight);
namespace plandb {
// The style that M_GetTextLen measures in, loaded: the record's (宋体 when it gives none) at the
// height and width factor, upright. For measuring many texts of one style.
PLANDB_API AcGiTextStyle measuringStyle(AcDbDatabase* db, AcDbObjectId style, double height,
                                        double widthFactor);
}  // namespace plandb
// The width from the host's text box: 1, or 0 (width untouched) for an empty text, a width factor
// or height of 0 or below, or a box that fails.
PLANDB_API int M_GetTextDist(CString text, AcDbObjectId style, double widthFactor, double height,
                             double& width);
// A linetype of that name: a dash, then the name as text in the style (the current one for null)
// at the height in a gap as wide as the text padded with an "A" each side. An existing linetype
// is taken as it is. 1 and its id.
PLANDB_API int M_MakeTextLinetype(CString name, AcDbObjectId style, double dash, double height,
                                  AcDbObjectId& id);

// Strings of entities; "" for null. The text string, the plain text of a multiline text, the
// tag of an attribute definition, the tag (not the value) of an attribute.
class AcDbText;
class AcDbMText;
class AcDbAttributeDefinition;
class AcDbAttribute;
PLANDB_API CString M_GetEntTextStr(const AcDbText* text);
PLANDB_API CString M_GetEntMTextStr(const AcDbMText* text);
PLANDB_API CString M_GetEntAttdefStr(const AcDbAttributeDefinition* definition);
PLANDB_API CString M_GetEntAttStr(const AcDbAttribute* attribute);
// The plain text of multiline-text contents.
PLANDB_API CString M_GetTextbyMtext(CString contents);

namespace plandb {

// The drawing style of a text-style record, or, when the id is null or names no style, one of the
// font file with no big font and no slant; at the size and width factor.
AcGiTextStyle styleOfRecord(AcDbDatabase* db, AcDbObjectId id, const wchar_t* fallbackFont,
                            double size, double widthFactor);

}  // namespace plandb
