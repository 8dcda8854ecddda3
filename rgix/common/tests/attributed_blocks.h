// Block references carrying attributes, as index blocks do, for the tests of their readers.
#pragma once

#include <utility>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"

namespace blocktest {

using Attributes = std::vector<std::pair<const wchar_t*, const wchar_t*>>;

// A reference of the definition at the origin in the database's model space, on the layer
// (the database's current one when null), with the attributes (tag, text) in order; its id.
inline AcDbObjectId addAttributedReference(AcDbDatabase& db, AcDbObjectId definition,
                                           const Attributes& attributes,
                                           const wchar_t* layer = nullptr) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  auto* reference = new AcDbBlockReference({0, 0, 0}, definition);
  if (layer) reference->setLayer(layer);
  AcDbObjectId id;
  space->appendAcDbEntity(id, reference);
  for (auto [tag, text] : attributes) {
    auto* attribute = new AcDbAttribute({0, 0, 0}, text, tag);
    reference->appendAttribute(attribute);
    attribute->close();
  }
  reference->close();
  return id;
}

}  // namespace blocktest
