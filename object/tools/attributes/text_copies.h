// Texts made from attributes and attribute definitions, and attribute definitions from texts:
// the placement and layer taken from the source, the other properties the drawing's current ones.
#pragma once

#include <memory>

#include "host/db/attribute.h"
#include "host/db/text.h"

namespace object {

// A text of the attribute's value, the definition's tag or the text's string.
std::unique_ptr<AcDbText> textCopyOf(const AcDbText& source);
// A visible attribute definition whose string, tag and prompt are the text's string.
std::unique_ptr<AcDbAttributeDefinition> attributeDefinitionOf(const AcDbText& source);

}  // namespace object
