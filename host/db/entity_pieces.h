// Entities that show themselves by simpler ones they make (lines, texts, arrowheads): drawn,
// measured and handed to explode through one set of helpers. `make` fills a vector of pieces.
#pragma once

#include <memory>
#include <vector>

#include "host/db/entity.h"
#include "host/db/extents.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"

using AcDbEntityPieces = std::vector<std::unique_ptr<AcDbEntity>>;

template <class Make>
bool acdbDrawPieces(AcGiWorldDraw* mode, Make make) {
  AcDbEntityPieces pieces;
  make(pieces);
  for (const auto& piece : pieces) mode->geometry().draw(piece.get());
  return true;
}

template <class Make>
Acad::ErrorStatus acdbExplodePieces(AcDbVoidPtrArray& entities, Make make) {
  AcDbEntityPieces pieces;
  make(pieces);
  for (auto& piece : pieces) entities.append(piece.release());
  return Acad::eOk;
}

// Adds the boxes of the pieces to `extents`; false when none has one.
template <class Make>
bool acdbAddPiecesExtents(AcDbExtents& extents, Make make) {
  AcDbEntityPieces pieces;
  make(pieces);
  bool any = false;
  for (const auto& piece : pieces) {
    AcDbExtents box;
    if (piece->getGeomExtents(box) != Acad::eOk) continue;
    extents.addExt(box);
    any = true;
  }
  return any;
}
