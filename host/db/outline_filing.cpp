/*
 * Files outlines and region faces as counted sequences, without tags or a version. Each reader
 * must therefore take the same items in the same order as its writer, and a change to one needs
 * the same change in the other.
 */
#include "host/db/outline_filing.h"

#include <utility>

#include "host/db/filer/dwgfiler.h"

void writeOutline(AcDbDwgFiler* filer, const Outline& outline) {
  filer->writeBoolean(outline.closed);
  filer->writeUInt32(static_cast<Adesk::UInt32>(outline.points.size()));
  for (size_t i = 0; i < outline.points.size(); ++i) {
    filer->writePoint2d(outline.points[i]);
    // A point without a bulge of its own is filed with 0, so that each point is followed by
    // exactly one number.
    filer->writeDouble(i < outline.bulges.size() ? outline.bulges[i] : 0.0);
  }
}

Acad::ErrorStatus readOutline(AcDbDwgFiler* filer, Outline& outline) {
  outline = Outline{};
  Adesk::Boolean closed = false;
  Adesk::UInt32 count = 0;
  filer->readBoolean(&closed);
  filer->readUInt32(&count);
  outline.closed = closed;
  // The status check stops the loop at the first error, however large the count that was read.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint2d p;
    double bulge = 0;
    filer->readPoint2d(&p);
    filer->readDouble(&bulge);
    outline.append(p, bulge);
  }
  return filer->filerStatus();
}

void writeRegionFaces(AcDbDwgFiler* filer, const std::vector<RegionFace>& faces) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(faces.size()));
  for (const RegionFace& face : faces) {
    writeOutline(filer, face.outer);
    filer->writeUInt32(static_cast<Adesk::UInt32>(face.holes.size()));
    for (const Outline& hole : face.holes) writeOutline(filer, hole);
  }
}

// Adds to the faces already in the vector, unlike readOutline, which starts by resetting its
// outline. On an error status the last face may be only partly filled.
Acad::ErrorStatus readRegionFaces(AcDbDwgFiler* filer, std::vector<RegionFace>& faces) {
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    RegionFace face;
    readOutline(filer, face.outer);
    Adesk::UInt32 holes = 0;
    filer->readUInt32(&holes);
    for (Adesk::UInt32 k = 0; k < holes && filer->filerStatus() == Acad::eOk; ++k) {
      Outline hole;
      readOutline(filer, hole);
      face.holes.push_back(std::move(hole));
    }
    faces.push_back(std::move(face));
  }
  return filer->filerStatus();
}
