/*
 * Builds new texts and attribute definitions, not yet in any database, from an existing text. Both
 * makers let takePlacement set the geometry, style and layer, then fill in the strings; the caller
 * appends the result and deals with the source.
 */
#include "object/tools/attributes/text_copies.h"

namespace object {
namespace {

// The database defaults first, then what the copy takes from its source.
void takePlacement(const AcDbText& from, AcDbText& to) {
  to.setDatabaseDefaults();
  to.setPosition(from.position());
  to.setRotation(from.rotation());
  to.setTextStyle(from.textStyle());
  to.setHeight(from.height());
  to.mirrorInX(from.isMirroredInX());
  to.mirrorInY(from.isMirroredInY());
  to.setOblique(from.oblique());
  to.setWidthFactor(from.widthFactor());
  to.setHorizontalMode(from.horizontalMode());
  to.setVerticalMode(from.verticalMode());
  // A text that is not left-aligned on its baseline is placed by its alignment point, so the
  // position alone would not put the copy in the same spot.
  to.setAlignmentPoint(from.alignmentPoint());
  to.setLayer(from.layerName().c_str());
}

}  // namespace

std::unique_ptr<AcDbText> textCopyOf(const AcDbText& source) {
  auto text = std::make_unique<AcDbText>();
  takePlacement(source, *text);
  // A definition shows its tag in the drawing: the tag NAME with the string "default" gives the
  // text NAME.
  if (auto* definition = AcDbAttributeDefinition::cast(&source))
    text->setTextString(definition->tagConst());
  else
    text->setTextString(source.textStringConst());
  return text;
}

std::unique_ptr<AcDbAttributeDefinition> attributeDefinitionOf(const AcDbText& source) {
  auto definition = std::make_unique<AcDbAttributeDefinition>();
  takePlacement(source, *definition);
  definition->setTextString(source.textStringConst());
  definition->setTag(source.textStringConst());
  definition->setPrompt(source.textStringConst());
  definition->setInvisible(false);
  return definition;
}

}  // namespace object
