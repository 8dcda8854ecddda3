/*
 * Turns one survey text into an elevation point by reading its leading number, lifting the text to
 * that height and placing a marker beside it. ConvertHgtText opens the entity and hands it to the
 * converter for its class, which fills a HeightText with the number, the height and the point to
 * measure from. Both converters ask heightTextQualifies, but they differ in what they have already
 * changed when it refuses. The marker is made last, from the HeightText alone, once the entity is
 * out of scope.
 */
#include "text/terrain/elevation_points/height_texts.h"

#include "host/db/attribute.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/text_selection.h"
#include "text/terrain/common/elevation_point.h"

namespace text {
namespace {

// Colour index 256 is ByLayer, so the label follows the colour of the layer it is moved to.
constexpr Adesk::UInt16 kLabelByLayer = 256;

// The reference point, height and value of a qualifying entity, moved to the layer.
struct HeightText {
  AcGePoint3d reference;
  double height = 0;
  double value = 0;
};

// The test comes before the first change, so a refused text keeps its layer, colour and position.
bool convertText(AcDbText* text, bool definition, const CString& layer, double highest,
                 double lowest, int filter, HeightText& found) {
  const CString string = definition ? M_GetEntAttdefStr(AcDbAttributeDefinition::cast(text))
                                    : M_GetEntTextStr(text);
  found.value = leadingNumber(string.GetString());
  found.height = text->height();
  if (!heightTextQualifies(string, found.value, lowest, highest, filter)) return false;
  text->setLayer(layer.GetString());
  text->setColorIndex(kLabelByLayer);
  AcGePoint3d position = text->position();
  position.z = found.value;
  text->setPosition(position);
  found.reference = position;
  return true;
}

// Layer and colour are set before the test, so a refused multiline text has moved as well; its
// location changes only when it qualifies.
bool convertMText(AcDbMText* text, const CString& layer, double highest, double lowest,
                  int filter, HeightText& found) {
  text->setLayer(layer.GetString());
  text->setColorIndex(kLabelByLayer);
  const CString string = M_GetEntMTextStr(text);
  found.value = leadingNumber(string.GetString());
  found.height = text->actualHeight();
  if (!heightTextQualifies(string, found.value, lowest, highest, filter)) return false;
  AcGePoint3d location = text->location();
  location.z = found.value;
  text->setLocation(location);
  // The location is lowered by the actual height, so that the marker offsets start from below the
  // text as they do for a single-line one: location y 10 and height 2 give 8.
  found.reference = AcGePoint3d(location.x, location.y - found.height, location.z);
  return true;
}

}  // namespace

bool heightTextQualifies(const CString& string, double value, double lowest, double highest,
                         int filter) {
  // Both bounds are exclusive: with a highest value of 1000, "1000.00" is refused. A filter other
  // than 0 or 1 refuses whatever the string.
  if (!(lowest < value && value < highest)) return false;
  return filter == 0 || (filter == 1 && string.Find(L'.') >= 0);
}

int ConvertHgtText(AcDbObjectId id, const CString& layer, double highest, double lowest,
                   double disx, double disy, double disr, int filter) {
  HeightText found;
  {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity) return 0;
    bool qualifies = false;
    // An attribute definition derives from AcDbText, so one cast and one converter serve both; the
    // flag just switches the string that is read.
    if (isClassNamed(entity.get(), L"AcDbText") ||
        isClassNamed(entity.get(), L"AcDbAttributeDefinition"))
      qualifies = convertText(AcDbText::cast(entity.get()),
                              isClassNamed(entity.get(), L"AcDbAttributeDefinition"), layer,
                              highest, lowest, filter, found);
    else if (isClassNamed(entity.get(), L"AcDbMText"))
      qualifies = convertMText(AcDbMText::cast(entity.get()), layer, highest, lowest, filter,
                               found);
    if (!qualifies) return 0;
  }
  const double h = found.height;
  // The marker goes left of and above the reference: a text at (100, 200) of height 3.5 with
  // ratios 0.6, 0.5 and 0.1 gets one at (97.9, 201.75) with radius 0.35.
  MakeLsdMarker(layer, disr * h,
                AcGePoint3d(found.reference.x - disx * h, found.reference.y + disy * h,
                            found.value));
  return 1;
}

}  // namespace text
