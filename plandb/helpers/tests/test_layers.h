// Layers set up by tests.
#pragma once

#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"

// The drawing's layer of that name, made when missing, in the colour index; its id.
inline AcDbObjectId colouredLayer(AcDbDatabase& db, const wchar_t* name, int colour = 7) {
  AcDbObjectId id = acdbSymbolLookup(db.layerTableId(), name);
  if (id.isNull()) {
    Opened<AcDbLayerTable> table(db.layerTableId(), AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name);
    EXPECT_EQ(table->add(id, layer), Acad::eOk);
    layer->close();
  }
  AcCmColor index;
  index.setColorIndex(static_cast<std::int16_t>(colour));
  EXPECT_EQ(Opened<AcDbLayerTableRecord>(id, AcDb::kForWrite)->setColor(index), Acad::eOk);
  return id;
}
