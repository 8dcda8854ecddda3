// A drawing file that the block tests bring in: one line from the origin on a red layer ROAD.
#pragma once

#include <string>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"

// Saves the drawing with the line to `end` and the insertion base `base`.
inline Acad::ErrorStatus savePartDrawing(const std::wstring& path, const AcGePoint3d& end,
                                         const AcGePoint3d& base = AcGePoint3d::kOrigin) {
  AcDbDatabase part;
  AcDbObjectId road;
  {
    Opened<AcDbLayerTable> layers(part.layerTableId(), AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(L"ROAD");
    AcCmColor red;
    red.setColorIndex(1);
    layer->setColor(red);
    layers->add(road, layer);
    layer->close();
  }
  auto* line = new AcDbLine(AcGePoint3d::kOrigin, end);
  line->setLayer(road);
  {
    Opened<AcDbBlockTableRecord> space(part.modelSpaceId(), AcDb::kForWrite);
    space->appendAcDbEntity(line);
    line->close();
  }
  part.setInsbase(base);
  return part.saveAs(path.c_str());
}
