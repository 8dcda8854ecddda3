/*
 * Multiplies the size of single entities by a factor while their base points stay where they are.
 * scaleAboutBase chooses by class what to multiply and passes block references to M_ScaleBlockRef,
 * which also carries their attributes along.
 */
#include "object/tools/numbers/scaling.h"

#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/text.h"

namespace object {
namespace {

// With base 10 on an axis, a point at 12 and factor 2, the result is 14.
AcGePoint3d scaledFrom(const AcGePoint3d& base, const AcGePoint3d& p, double factor) {
  return base + (p - base) * factor;
}

}  // namespace

void M_ScaleBlockRef(AcDbBlockReference* reference, double factor) {
  const AcGeScale3d scale = reference->scaleFactors();
  reference->setScaleFactors(AcGeScale3d(scale.sx * factor, scale.sy * factor, scale.sz * factor));
  const AcGePoint3d base = reference->position();
  // Attributes are entities with a height and position of their own and do not follow the
  // reference's scale factors, so each is scaled by hand.
  std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  for (; !it->done(); it->step()) {
    Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForWrite);
    if (!attribute || attribute->isConstant()) continue;
    attribute->setHeight(attribute->height() * factor);
    attribute->setPosition(scaledFrom(base, attribute->position(), factor));
    // Justified text is located by its alignment point, so moving the position alone would not be
    // enough.
    attribute->setAlignmentPoint(scaledFrom(base, attribute->alignmentPoint(), factor));
  }
}

void scaleAboutBase(AcDbEntity* entity, double factor) {
  if (auto* circle = AcDbCircle::cast(entity)) {
    circle->setRadius(circle->radius() * factor);
  } else if (auto* text = AcDbText::cast(entity)) {
    text->setHeight(text->height() * factor);
  } else if (auto* reference = AcDbBlockReference::cast(entity)) {
    M_ScaleBlockRef(reference, factor);
  } else if (auto* ellipse = AcDbEllipse::cast(entity)) {
    // The radius ratio is passed on unchanged, so the minor axis grows with the major one.
    ellipse->set(ellipse->center(), ellipse->normal(), ellipse->majorAxis() * factor,
                 ellipse->radiusRatio(), ellipse->startAngle(), ellipse->endAngle());
  }
}

}  // namespace object
