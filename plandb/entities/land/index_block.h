// Index blocks: a block definition's entities drawn in place with their attribute fields showing
// an object's values, or a block reference with those values as attributes for an explode.
#pragma once

#include <functional>

#include "host/base/cstring.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/objectid.h"
#include "host/ge/matrix3d.h"
#include "host/gi/color.h"
#include "host/gi/draw.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"

namespace plandb::land {

// The text an attribute field shows, from its tag and its default text.
using AttributeValue = std::function<CString(const CString& tag, const CString& defaultText)>;

// Keeps each entity's own colour index when drawing an index block.
constexpr int kOwnColour = -1;

// How an index block's entities are drawn: each in the colour index `fixed`, or (kOwnColour) in
// its own colour, where an entity by layer or by block takes `plain` when one is given (a
// colour that stays readable on what lies below the block).
struct IndexColours {
  IndexColours(int fixedIndex = kOwnColour) : fixed(fixedIndex) {}
  int fixed = kOwnColour;
  bool hasPlain = false;
  AcCmEntityColor plain;
};

// The colour that reads on a fill of the colour: black on a light fill, white on a dark one.
PLANDB_API AcCmEntityColor contrastingColour(const AcCmEntityColor& fill);

// The scale an index block is placed at: `blockScale`, or 1 when that is 0 or less.
double indexBlockScale(double blockScale);

// Scaling by `scale` about the origin, then moving the origin to `at`.
AcGeMatrix3d indexBlockTransform(const AcGePoint3d& at, double scale);

// Decimals a default text asks for: the characters after its last ".", at most 6; 0 without one.
int decimalsOf(const CString& defaultText);

// The value of the first name equal to `tag` (case ignored), or empty when none is. A real
// (type 2) is written again with the decimals of `defaultText`; without `types` values are taken
// as they are. `value` is kept when the arrays' counts differ or are 0.
void valueByName(const CStringArray& names, const CStringArray& values, const CUIntArray* types,
                 const CString& tag, const CString& defaultText, CString& value);

// Draws the definition's entities placed at `at`: attribute definitions as texts of their values
// (invisible ones not at all), the others as they are; each in `colour`, or its own colour index
// for kOwnColour. False when the definition does not open.
bool drawIndexBlock(AcGiWorldDraw* draw, AcDbObjectId definition, const AcGePoint3d& at,
                    double scale, const AttributeValue& valueOf, const IndexColours& colour);

// One entity of a definition, cloned, placed and drawn; 0 when draw or entity is null.
int drawIndexEntity(AcGiWorldDraw* draw, const AcDbEntity* entity, const AcGePoint3d& at,
                    double scale, const AttributeValue& valueOf, const IndexColours& colour);

// One placed attribute definition as a text of its value; 0 when null or invisible.
int drawIndexAttribute(AcGiWorldDraw* draw, const AcDbAttributeDefinition* definition,
                       const AttributeValue& valueOf, const IndexColours& colour);

// Appends to the reference one attribute per non-constant attribute definition, heights and
// offsets scaled; 1 when at least one was appended.
PLANDB_API int addIndexAttributes(const AttributeValue& valueOf, AcDbBlockReference*& reference,
                       AcDbObjectId definition, double scale);

// A new block reference of the definition at `at` (rotation 0, uniform scale, database defaults)
// on `layer`, with its attributes; the caller owns it.
AcDbBlockReference* newIndexBlockReference(AcDbObjectId definition, const AcGePoint3d& at,
                                           double scale, const CString& layer,
                                           const AttributeValue& valueOf);

}  // namespace plandb::land
