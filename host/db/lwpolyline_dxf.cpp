// DXF filing of the lightweight polyline (LWPOLYLINE): flags, constant width, elevation,
// thickness, then each vertex with its widths and bulge.
#include "host/db/dxf_fields.h"
#include "host/db/polyline.h"

namespace {
// Bits of group 70, so they can be combined: a closed polyline with plinegen on files 129.
constexpr Adesk::Int16 kClosed = 1, kPlinegen = 128;
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Reading replaces the vertices; without this, the ones read would be appended to those already
  // there.
  vertices_.clear();
  // 40, 41 and 42 belong to the vertex (10) before them.
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    // With no vertices the unsigned subtraction wraps to a huge index, so last may be used only
    // after atVertex has been checked.
    unsigned int last = numVerts() - 1;
    bool atVertex = numVerts() > 0;
    switch (group.restype) {
      case 70:
        closed_ = (group.resval.rint & kClosed) != 0;
        plinegen_ = (group.resval.rint & kPlinegen) != 0;
        return Acad::eOk;
      case 43: return setConstantWidth(group.resval.rreal);
      case 38: return setElevation(group.resval.rreal);
      case 39: return setThickness(group.resval.rreal);
      case 210: return setNormal(acdbDxfVector(group));
      case 10:
        // The new vertex goes at the end, which makes it the target of the width and bulge groups
        // that follow.
        return addVertexAt(numVerts(), AcGePoint2d(group.resval.rpoint[0], group.resval.rpoint[1]));
      case 40:
        if (!atVertex) return Acad::eOk;
        // The setter takes both widths, so the end width is passed back unchanged; group 41 does
        // the same with the start width.
        return setWidthsAt(last, group.resval.rreal, vertices_[last].endWidth);
      case 41:
        if (!atVertex) return Acad::eOk;
        return setWidthsAt(last, vertices_[last].startWidth, group.resval.rreal);
      case 42:
        if (!atVertex) return Acad::eOk;
        return setBulgeAt(last, group.resval.rreal);
      // The vertex count in group 90 also lands here: vertices are counted by their 10 groups, not
      // by the number announced.
      default: dxfInEntityGroup(filer, group); return Acad::eOk;
    }
  });
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbPolyline");
  filer->writeInt32(90, static_cast<Adesk::Int32>(vertices_.size()));
  filer->writeInt16(
      70, static_cast<Adesk::Int16>((closed_ ? kClosed : 0) | (plinegen_ ? kPlinegen : 0)));
  double width = 0;
  // Decides how widths are filed: one group 43 for the whole polyline, or a 40 and 41 pair after
  // each vertex.
  bool constant = getConstantWidth(width) == Acad::eOk;
  if (constant) filer->writeDouble(43, width);
  if (elevation_ != 0) filer->writeDouble(38, elevation_);
  if (storedThickness() != 0) filer->writeDouble(39, storedThickness());
  for (const Vertex& v : vertices_) {
    // The point must come before its widths and bulge, because the reader attaches those to the
    // latest vertex.
    filer->writePoint2d(10, v.point);
    if (!constant) {
      filer->writeDouble(40, v.startWidth);
      filer->writeDouble(41, v.endWidth);
    }
    if (v.bulge != 0) filer->writeDouble(42, v.bulge);
  }
  // The normal is written only when it is tilted, after the vertices; the reader accepts it in any
  // position.
  if (dxfIsTilted(storedNormal())) filer->writeVector3d(210, storedNormal());
  return filer->filerStatus();
}
