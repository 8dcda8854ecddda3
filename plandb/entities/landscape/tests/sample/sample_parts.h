// What the landscape sample programs build their drawings with: point and bulge lists, entities
// appended in a colour, and picture definitions.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "host/ge/gearrays.h"

namespace sample_parts {

inline AcGePoint2dArray points(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : list) out.append(p);
  return out;
}

inline AcGeDoubleArray bulges(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double d : list) out.append(d);
  return out;
}

// Appends the entity in the colour, which the database defaults would otherwise replace.
inline void append(AcDbDatabase& db, AcDbEntity* entity, std::uint16_t colour) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  entity->setDatabaseDefaults(&db);
  entity->setColorIndex(colour);
  if (space->appendAcDbEntity(entity) != Acad::eOk) {
    delete entity;
    return;
  }
  entity->close();
}

// The picture file defined in the drawing under the name; null when it cannot be.
inline AcDbObjectId definePicture(AcDbDatabase& db, const wchar_t* name, const wchar_t* file) {
  AcDbObjectId dictionaryId, id;
  AcDbRasterImageDef::createImageDictionary(&db, dictionaryId);
  Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
  auto* definition = new AcDbRasterImageDef;
  if (dictionary->setAt(name, definition, id) != Acad::eOk) {
    delete definition;
    return AcDbObjectId::kNull;
  }
  definition->setSourceFileName(file);
  definition->load();
  definition->close();
  return id;
}

}  // namespace sample_parts
