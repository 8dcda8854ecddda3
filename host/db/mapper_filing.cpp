/*
 * Writes a material mapper to a drawing filer and reads it back. Four enumerations go first as one
 * byte each, then the 4 x 4 transform row by row as 16 doubles. Nothing in the stream names a
 * field, so both functions must keep the same order and widths.
 */
#include "host/db/mapper_filing.h"

void dwgOutMapper(AcDbDwgFiler* filer, const AcGiMapper& mapper) {
  filer->writeUInt8(static_cast<Adesk::UInt8>(mapper.projection()));
  filer->writeUInt8(static_cast<Adesk::UInt8>(mapper.uTiling()));
  filer->writeUInt8(static_cast<Adesk::UInt8>(mapper.vTiling()));
  filer->writeUInt8(static_cast<Adesk::UInt8>(mapper.autoTransform()));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) filer->writeDouble(mapper.transform()(r, c));
}

bool dwgInMapper(AcDbDwgFiler* filer, AcGiMapper& mapper) {
  Adesk::UInt8 projection = 0, uTiling = 0, vTiling = 0, autoTransform = 0;
  AcGeMatrix3d transform;
  filer->readUInt8(&projection);
  filer->readUInt8(&uTiling);
  filer->readUInt8(&vTiling);
  filer->readUInt8(&autoTransform);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) filer->readDouble(&transform(r, c));
  // Checked only after all the reads, so the filer stands behind the mapper even when it is
  // rejected. The bytes are unsigned, so an upper bound is enough.
  if (projection > AcGiMapper::kSphere || uTiling > AcGiMapper::kMirror ||
      vTiling > AcGiMapper::kMirror || autoTransform > AcGiMapper::kModel)
    return false;
  mapper.setProjection(static_cast<AcGiMapper::Projection>(projection));
  mapper.setUTiling(static_cast<AcGiMapper::Tiling>(uTiling));
  mapper.setVTiling(static_cast<AcGiMapper::Tiling>(vTiling));
  mapper.setAutoTransform(static_cast<AcGiMapper::AutoTransform>(autoTransform));
  mapper.setTransform(transform);
  return true;
}
