/*
 * Cuts terrain triangles at the limits of a height band and draws the piece inside.
 * CutTriangleByBand gets the outline from BandRing and passes it to MakeBandFaces or
 * MakeSolidFill. BandRing clips the three edges with CutEdgeByBand, which finds crossings through
 * EdgePointAtHeight. Both drawing functions rely on the order in which BandRing lists the points.
 */
#include "text/terrain/analysis/elevation_bands.h"

#include <utility>

#include "host/db/face.h"
#include "host/db/hatch.h"
#include "text/common/append_entity.h"

namespace text {
namespace {

void addPair(AcGePoint3dArray& ring, const AcGePoint3d& first, const AcGePoint3d& second) {
  ring.append(first);
  ring.append(second);
}

bool appendFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                const AcGePoint3d& p3, ColourCode colour, const CString& layer) {
  auto* face = new AcDbFace(p0, p1, p2, p3);
  face->setDatabaseDefaults();
  face->setLayer(layer.GetString());
  face->setColor(entityColour(colour));
  return appendOrDelete(face);
}

}  // namespace

int EdgePointAtHeight(const AcGePoint3d& a, const AcGePoint3d& b, double height,
                      AcGePoint3d& point) {
  // From a at 10 to b at 20, height 15 gives (10 - 15) / (10 - 20) = 0.5, the middle. A level edge
  // would divide by zero, so it takes 0, which is the plan position of a.
  const double ratio = a.z == b.z ? 0 : (a.z - height) / (a.z - b.z);
  if (ratio < 0 || ratio > 1) return 0;
  point = AcGePoint3d(a.x + (b.x - a.x) * ratio, a.y + (b.y - a.y) * ratio, height);
  return 1;
}

int CutEdgeByBand(const AcGePoint3d& p, const AcGePoint3d& q, double low, double high,
                  AcGePoint3d& lowEnd, AcGePoint3d& highEnd) {
  // p must not be higher than q. On an edge from 10 to 20, the band 12 to 15 gives two crossings
  // and 5 to 15 starts at p itself. The band 5 to 10 only touches p and gives nothing.
  if (high < q.z) {
    if (low > p.z)
      return EdgePointAtHeight(p, q, low, lowEnd) && EdgePointAtHeight(p, q, high, highEnd);
    if (high <= p.z) return 0;
    lowEnd = p;
    return EdgePointAtHeight(p, q, high, highEnd);
  }
  // From here on the band reaches q or goes beyond it, so q is the high end unless the band starts
  // at or above it.
  if (low >= q.z) return 0;
  highEnd = q;
  if (low > p.z) return EdgePointAtHeight(p, q, low, lowEnd);
  lowEnd = p;
  return 1;
}

AcGePoint3dArray BandRing(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, double low, double high) {
  // Three swaps leave a lowest and c highest, which gives CutEdgeByBand its lower end first on all
  // three edges.
  if (a.z > b.z) std::swap(a, b);
  if (a.z > c.z) std::swap(a, c);
  if (b.z > c.z) std::swap(b, c);
  AcGePoint3dArray ring;
  if (low > c.z || high <= a.z) return ring;
  AcGePoint3d lowEnd, highEnd;
  if (CutEdgeByBand(a, b, low, high, lowEnd, highEnd)) addPair(ring, lowEnd, highEnd);
  if (CutEdgeByBand(b, c, low, high, lowEnd, highEnd)) addPair(ring, lowEnd, highEnd);
  // The long edge is added downwards, after the other two upwards, so the points go round the
  // piece without crossing. Heights 0, 10 and 20 with the band 5 to 15 give six points at 5, 10,
  // 10, 15, 15 and 5, with b in the ring twice.
  if (CutEdgeByBand(a, c, low, high, lowEnd, highEnd)) addPair(ring, highEnd, lowEnd);
  return ring;
}

void CutTriangleByBand(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, double low,
                       double high, ColourCode colour, const CString& layer, int kind,
                       double zFactor) {
  const AcGePoint3dArray ring = BandRing(a, b, c, low, high);
  if (ring.isEmpty()) return;
  if (kind == 1)
    MakeBandFaces(ring, colour, layer, zFactor);
  else
    MakeSolidFill(ring, colour, layer);
}

int MakeBandFaces(AcGePoint3dArray ring, ColourCode colour, const CString& layer, double zFactor) {
  const double factor = zFactor <= 0 ? 1 : zFactor;
  // The ring is a copy, so scaling it leaves the caller's points alone.
  for (AcGePoint3d& point : ring) point.z *= factor;
  if (ring.length() == 4) return appendFace(ring[0], ring[1], ring[2], ring[3], colour, layer);
  if (ring.length() != 6) return 0;
  // Six points split along the line from ring[0] to ring[3]. When b lies inside the band, ring[1]
  // and ring[2] are both b and this face is a triangle; the second face is the rest.
  appendFace(ring[0], ring[1], ring[2], ring[3], colour, layer);
  return appendFace(ring[5], ring[0], ring[3], ring[4], colour, layer);
}

int MakeSolidFill(const AcGePoint3dArray& ring, ColourCode colour, const CString& layer) {
  if (ring.length() < 3) return 0;
  AcGePoint2dArray loop;
  for (const AcGePoint3d& point : ring) loop.append(AcGePoint2d(point.x, point.y));
  // The loop is closed by repeating its first point, and the hatch needs one bulge for each
  // vertex, 0 for a straight side.
  loop.append(loop[0]);
  AcGeDoubleArray bulges;
  for (int i = 0; i < loop.length(); ++i) bulges.append(0);
  auto* hatch = new AcDbHatch;
  hatch->setDatabaseDefaults();
  hatch->setNormal(AcGeVector3d::kZAxis);
  hatch->setElevation(0);
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, loop, bulges);
  hatch->setLayer(layer.GetString());
  hatch->setColor(entityColour(colour));
  // Evaluated only now because the fill is computed from the pattern and loop set above.
  hatch->evaluateHatch();
  return appendOrDelete(hatch) ? 1 : 0;
}

}  // namespace text
