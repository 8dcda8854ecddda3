/*
 * Turns drawing texts into point features of the target's kind. OutTextEntity opens the entity for
 * reading and picks the path by its type: a single-line text goes straight to OutText, a multiline
 * text is exploded first and its pieces go through OutText one by one. Every feature is therefore
 * inserted in OutText, with the same attributes whichever way the text came.
 */
#include "gisexport/planning/texts/text_writers.h"

#include "gisexport/planning/attributes/planning_attributes.h"
#include "gisexport/planning/classes/explode_pieces.h"
#include "gisexport/planning/classes/kind_feature.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"

namespace gisexport::planning {
namespace {

// Gives an empty name when the style record cannot be opened, so the text is still written.
CString textStyleName(const AcDbText* text) {
  Opened<AcDbTextStyleTableRecord> style(text->textStyle(), AcDb::kForRead);
  return style ? M_GetTableName(style.get()) : CString();
}

}  // namespace

int OutText(const KindTarget& target, const AcDbText* text) {
  const CString string = M_GetEntTextStr(text);
  const CString style = textStyleName(text);
  GisGeometry point{esriGeometryPoint, {{FeaturePoint(text->position())}}};
  return InsertKindFeature(
      target, text, std::move(point), [&](const GisFields& fields, GisFeatureBuffer& buffer) {
        // Rotation comes in radians and is stored in degrees, so a text turned by pi/2 gets 90.
        SetTextAttributes(fields, buffer, text->rotation() * kDegreesPerRadian, text->height(),
                          text->widthFactor(), text->oblique(), string, style);
      });
}

int OutMText(const KindTarget& target, const AcDbMText* mtext) {
  return OutTextPieces(target, mtext);
}

// Results are combined with OR, not added: three written lines still give 1. An entity that does
// not explode gives 0, and pieces of other types are passed over.
int OutTextPieces(const KindTarget& target, const AcDbEntity* entity) {
  ExplodePieces pieces(entity);
  if (!pieces.ok()) return 0;
  int written = 0;
  for (int i = 0; i < pieces.count(); ++i)
    if (const auto* text = AcDbText::cast(pieces.at(i))) written |= OutText(target, text);
  return written;
}

int OutTextEntity(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  if (const auto* text = AcDbText::cast(opened.get())) return OutText(target, text);
  if (const auto* mtext = AcDbMText::cast(opened.get())) return OutMText(target, mtext);
  return 0;
}

}  // namespace gisexport::planning
