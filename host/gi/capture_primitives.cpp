/*
 * Turns drawing calls made in model coordinates into primitives in the display list. Each call
 * checks its input, takes points and vectors through the innermost transform with toWorld, and
 * hands the result to add, which attaches the traits in force and the innermost clip. The bool
 * that comes back means "stop drawing", not success: it is the answer of aborted(), so input that
 * draws nothing still returns it, and callers leave as soon as they see true. When a view
 * transform is set, "world" here means display coordinates, and circles, arcs and polylines with a
 * thickness then add a second primitive, the side built by addExtrusion from a path still in model
 * coordinates.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "host/gi/capture_core.h"
#include "host/gi/shx_text.h"
#include "host/gi/tessellate.h"

// Works on a copy, so the override colour never leaks into the traits that drawables read back and
// change. The override is asked only for a colour that is by layer, and its colour counts only
// when it answers true.
AcGiCapturedTraits AcGiCapture::Core::recorded() const {
  AcGiCapturedTraits out = traits.current;
  out.highlighted = highlighting > 0;
  AcCmEntityColor color;
  if (layerColor && out.color.isByLayer() && layerColor(out.layerId, color)) out.color = color;
  return out;
}

// A clip of -1 stands for no clip boundary in force. The abort check runs after the primitive is
// stored, so the primitive stays in the list even when the answer is to stop.
bool AcGiCapture::Core::add(AcGiShape shape) {
  list.add(std::move(shape), recorded(), clipStack.empty() ? -1 : clipStack.back());
  return aborted();
}

bool AcGiCapture::Core::add(AcGiTextPrimitive text) {
  list.add(std::move(text), recorded(), clipStack.empty() ? -1 : clipStack.back());
  return aborted();
}

// The last transform already leads from model to output, so it is applied alone and not multiplied
// with those below it. Without a model transform or view the point comes back unchanged to the
// bit.
AcGePoint3d AcGiCapture::Core::toWorld(const AcGePoint3d& point) const {
  if (inWorld()) return point;
  AcGePoint3d world = point;
  return world.transformBy(transforms.back());
}

// A vector takes the turn and scale of the transform but not its translation, and its length may
// change. Callers rely on that to find scaled radii, widths and heights.
AcGeVector3d AcGiCapture::Core::toWorld(const AcGeVector3d& vector) const {
  if (inWorld()) return vector;
  AcGeVector3d world = vector;
  return world.transformBy(transforms.back());
}

// A mirroring transform turns the plane over, so the normal follows the plane's own axes.
AcGeVector3d AcGiCapture::Core::normalToWorld(const AcGeVector3d& normal) const {
  // Two axes in the plane are transformed and crossed again. For a mirror in x and a normal of +z,
  // the axes x and y become -x and y, whose cross product is -z; transforming the normal itself
  // would leave +z, and sweeps and bulges would then bend the wrong way. The result has unit
  // length.
  if (inWorld()) return normal.normal();
  const AcGeVector3d u = normal.perpVector();
  const AcGeVector3d v = normal.normal().crossProduct(u);
  return toWorld(u).crossProduct(toWorld(v)).normal();
}

std::vector<AcGePoint3d> AcGiCapture::Core::toWorld(std::uint32_t count,
                                                    const AcGePoint3d* points) const {
  std::vector<AcGePoint3d> world;
  world.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) world.push_back(toWorld(points[i]));
  return world;
}

bool AcGiCapture::Core::circle(const AcGePoint3d& center, double radius,
                               const AcGeVector3d& normal) {
  // Written as a negation so that a NaN radius is refused along with zero and negative ones.
  if (!(radius > 0) || normal.isZeroLength()) return aborted();
  // The output radius is the length of a transformed radius vector: radius 2 under a uniform scale
  // of 3 gives 6.
  const AcGeVector3d radial = toWorld(normal.perpVector() * radius);
  if (add(AcGiCirclePrimitive{toWorld(center), radial.length(), normalToWorld(normal)}))
    return true;
  // The circle itself is recorded as a true curve; only its side needs the points worked out
  // below.
  if (!extrudes(traits.current.thickness)) return false;
  std::vector<AcGePoint3d> path;
  acgiAppendArcPoints(center, normal.normal(), normal.perpVector() * radius, 2 * std::numbers::pi,
                      deviationFor(), path);
  // A full turn ends where it began. The repeated point goes because addExtrusion joins the last
  // point to the first itself when the path is closed.
  path.pop_back();
  // No corner is marked, since a round side has no edges of its own; addExtrusion still shows the
  // uprights where the side turns away from the viewer.
  return addExtrusion(path, true, normal.normal() * traits.current.thickness,
                      std::vector<bool>(path.size(), false));
}

namespace {

// Centre of the circle through three points; false when they lie on a line.
bool circumcenter(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                  AcGePoint3d& center) {
  // Works with p3 as origin. For (1,0), (0,1) and (-1,0): a = (2,0), b = (1,1), axb = (0,0,2), so
  // the denominator is 8; the difference (0,4,0) crossed with axb is (8,0,0), which over 8 gives
  // (1,0,0), and p3 plus that is the centre (0,0).
  const AcGeVector3d a = p1 - p3, b = p2 - p3;
  const AcGeVector3d axb = a.crossProduct(b);
  const double denominator = 2 * axb.lengthSqrd();
  // The squared cross product is compared with the squared lengths of the sides, so the test for a
  // line depends on the angle between them and not on the size of the drawing; below a product of
  // 1 the bound stays fixed at 1e-24. It also keeps the division below away from zero.
  if (denominator <= 1e-24 * std::max(1.0, a.lengthSqrd() * b.lengthSqrd())) return false;
  center = p3 + (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(axb) / denominator;
  return true;
}

}  // namespace

bool AcGiCapture::Core::circle(const AcGePoint3d& first, const AcGePoint3d& second,
                               const AcGePoint3d& third) {
  AcGePoint3d center;
  // Points on a line define no circle, and nothing is recorded for them.
  if (!circumcenter(first, second, third, center)) return aborted();
  const AcGeVector3d normal = (second - first).crossProduct(third - second).normal();
  return circle(center, center.distanceTo(first), normal);
}

bool AcGiCapture::Core::circularArc(const AcGePoint3d& center, double radius,
                                    const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                    double sweepAngle, AcGiArcType arcType) {
  if (!(radius > 0) || normal.isZeroLength() || startVector.isZeroLength()) return aborted();
  // The start vector is taken in the arc's plane and given the radius.
  const AcGeVector3d start = startVector.orthoProject(normal.normal()).normal() * radius;
  // A start vector that runs along the normal has no part in the arc's plane, so there is no
  // direction to start from.
  if (start.isZeroLength()) return aborted();
  // The transformed start vector gives both the output radius and the start direction. The sweep
  // angle passes unchanged because the normal turns over with a mirror: a quarter arc from +x to
  // +y mirrored in x starts at -x and turns 90 degrees about -z, ending at +y as it should.
  const AcGeVector3d worldStart = toWorld(start);
  if (add(AcGiArcPrimitive{toWorld(center), worldStart.length(), normalToWorld(normal), worldStart,
                           sweepAngle, arcType}))
    return true;
  if (!extrudes(traits.current.thickness)) return false;
  std::vector<AcGePoint3d> path;
  acgiAppendArcPoints(center, normal.normal(), start, sweepAngle, deviationFor(), path);
  std::vector<bool> corners(path.size(), false);
  // The side of an arc is open, so its two ends are real edges; the points between only
  // approximate the curve and stay unmarked.
  corners.front() = corners.back() = true;
  return addExtrusion(path, false, normal.normal() * traits.current.thickness, corners);
}

bool AcGiCapture::Core::circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                    const AcGePoint3d& end, AcGiArcType arcType) {
  AcGePoint3d center;
  // With the three points on a line the arc becomes the straight segment from start to end, with
  // no marker (-1).
  if (!circumcenter(start, point, end, center))
    return polyline(2, std::vector<AcGePoint3d>{start, end}.data(), -1);
  const AcGeVector3d normal = (point - start).crossProduct(end - point).normal();
  // The normal comes from the order of the points, so the angle measured about it from start to
  // end passes through the middle point. For (1,0), (0,1), (0,-1) the normal is +z and the sweep
  // 270 degrees, not the 90 degrees of the short way round.
  const double sweep = (start - center).angleTo(end - center, normal);
  return circularArc(center, center.distanceTo(start), normal, start - center, sweep, arcType);
}

bool AcGiCapture::Core::polyline(std::uint32_t nbPoints, const AcGePoint3d* vertexList,
                                 std::intptr_t baseMarker, const AcGeVector3d* normal) {
  if (nbPoints < 2 || !vertexList) return aborted();
  if (add(AcGiPolylinePrimitive{toWorld(nbPoints, vertexList), baseMarker})) return true;
  if (!extrudes(traits.current.thickness)) return false;
  const AcGeVector3d up =
      normal && !normal->isZeroLength() ? normal->normal() : AcGeVector3d::kZAxis;
  // The path is passed in model coordinates, as addExtrusion transforms it. It counts as open even
  // if the last point repeats the first, and each vertex shows its upright edge. Without a usable
  // normal the thickness rises along z.
  return addExtrusion({vertexList, vertexList + nbPoints}, false, up * traits.current.thickness,
                      std::vector<bool>(nbPoints, true));
}

bool AcGiCapture::Core::polygon(std::uint32_t nbPoints, const AcGePoint3d* vertexList) {
  // Fewer than three points enclose no area. A thickness adds no side here, unlike for circles,
  // arcs and polylines.
  if (nbPoints < 3 || !vertexList) return aborted();
  return add(AcGiPolygonPrimitive{toWorld(nbPoints, vertexList)});
}

namespace {
// Equal to the bit: what is worked out from them is the same to the bit.
template <class T>
bool sameBits(const T& a, const T& b) {
  // Zero and minus zero differ here, which costs only a fresh calculation, while equal NaN
  // patterns match.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

const AcGiCapture::Core::PlineFrame& AcGiCapture::Core::plineFrameOf(const AcGeVector3d& normal) {
  // Two slots let polylines in world coordinates and polylines under a transform alternate without
  // pushing out each other's frame. The reference returned holds good until a later call refills
  // the same slot.
  PlineFrame& frame = plineFrames_[inWorld() ? 1 : 0];
  if (frame.known && sameBits(frame.normal, normal) && frame.inWorld == inWorld() &&
      sameBits(frame.transform.entry, transforms.back().entry))
    return frame;
  // The normal is kept as given, even when it has no length, so that the next polyline with the
  // same normal matches; the z axis stands in for it only in the calculations below.
  frame.normal = normal;
  frame.transform = transforms.back();
  frame.inWorld = inWorld();
  const AcGeVector3d axis = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal;
  frame.planeToWorld = AcGeMatrix3d::planeToWorld(axis);
  const AcGeMatrix3d& planeToWorld = frame.planeToWorld;
  // Widths scale as the plane's x axis does: under a uniform scale of 2 the axis has length 2, and
  // a width of 0.5 is recorded as 1.
  frame.widthScale =
      toWorld(AcGeVector3d(planeToWorld(0, 0), planeToWorld(1, 0), planeToWorld(2, 0))).length();
  frame.worldNormal = normalToWorld(axis);
  frame.toWorldFromPlane = transforms.back() * planeToWorld;
  frame.known = true;
  return frame;
}

bool AcGiCapture::Core::pline(const AcGiPolyline& polyline, std::uint32_t fromIndex,
                              std::uint32_t numSegs) {
  // A member is filled in place of a local so that its vertex storage can serve the next polyline.
  AcGiPolylineData& data = plineData_;
  polyline.getPlineData(data);
  const std::uint32_t n = static_cast<std::uint32_t>(data.vertices.size());
  if (n < 2) return aborted();
  // A closed polyline has one more segment, from its last vertex back to the first.
  const std::uint32_t segments = data.closed ? n : n - 1;
  if (fromIndex >= segments) return aborted();
  // Zero segments asked for means all from fromIndex on; larger requests are cut to what is left.
  // With 4 closed vertices, fromIndex 3 and numSegs 0, count is 1 and the segment runs from vertex
  // 3 to vertex 0.
  const std::uint32_t count =
      numSegs == 0 ? segments - fromIndex : std::min(numSegs, segments - fromIndex);

  const AcGeVector3d normal(data.normal[0], data.normal[1], data.normal[2]);
  const PlineFrame& frame = plineFrameOf(normal);
  const double widthScale = frame.widthScale;
  AcGiPlinePrimitive pline;
  // Only the whole loop stays closed. A part of it is recorded as an open run, which needs one
  // more point than it has segments to hold its end.
  pline.closed = data.closed && fromIndex == 0 && count == segments;
  pline.normal = frame.worldNormal;
  pline.linetypeBySegment = data.linetypeBySegment;
  const std::uint32_t points = pline.closed ? n : count + 1;
  const AcGeMatrix3d& toWorldFromPlane = frame.toWorldFromPlane;
  pline.points.reserve(points);
  pline.bulges.reserve(points);
  // The width lists stay empty when no drawn segment has a width; otherwise they get one entry per
  // point, in step with the points and bulges.
  bool wide = false;
  for (std::uint32_t k = 0; k < count; ++k) {
    const AcGiPolylineData::Vertex& vertex = data.vertices[(fromIndex + k) % n];
    wide = wide || vertex.startWidth > 0 || vertex.endWidth > 0;
  }
  for (std::uint32_t k = 0; k < points; ++k) {
    const AcGiPolylineData::Vertex& vertex = data.vertices[(fromIndex + k) % n];
    AcGePoint3d point(vertex.x, vertex.y, data.elevation);
    pline.points.push_back(point.transformBy(toWorldFromPlane));
    // The last point of an open run starts no drawn segment, so its bulge and widths become 0; the
    // vertex's own values belong to a segment outside the run.
    const bool startsSegment = k < count;
    // The bulge needs no scaling, being a ratio, and keeps its sign under a mirror because the
    // recorded normal turns over.
    pline.bulges.push_back(startsSegment ? vertex.bulge : 0.0);
    if (!wide) continue;
    pline.startWidths.push_back(startsSegment ? vertex.startWidth * widthScale : 0.0);
    pline.endWidths.push_back(startsSegment ? vertex.endWidth * widthScale : 0.0);
  }
  if (add(std::move(pline))) return true;
  // A thickness of the polyline itself goes before the one in the traits.
  const double thickness = data.thickness != 0 ? data.thickness : traits.current.thickness;
  if (!extrudes(thickness)) return false;
  // The side follows the segments in the polyline's plane, up at each vertex.
  const bool closed = data.closed && fromIndex == 0 && count == segments;
  const AcGeVector3d up = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  std::vector<AcGePoint3d> path;
  std::vector<bool> corners;
  // Takes a vertex into model coordinates only, since addExtrusion applies the model transform
  // later. The remainder lets k + 1 run past the last vertex of a closed polyline to the first.
  auto planePoint = [&](std::uint32_t k) {
    const AcGiPolylineData::Vertex& vertex = data.vertices[(fromIndex + k) % n];
    return AcGePoint3d(vertex.x, vertex.y, data.elevation).transformBy(frame.planeToWorld);
  };
  path.push_back(planePoint(0));
  corners.push_back(true);
  for (std::uint32_t k = 0; k < count; ++k) {
    const std::size_t before = path.size();
    acgiAppendBulgePoints(planePoint(k), planePoint(k + 1),
                          data.vertices[(fromIndex + k) % n].bulge, up, deviationFor(), path);
    // Points added along a bulge are not corners, except the last, which is the next vertex. If a
    // segment adds no point, the marks are left as they were, so both lists keep the same length.
    corners.resize(path.size(), false);
    if (path.size() > before) corners.back() = true;
  }
  // The last segment of a closed polyline ends on the first point again; that copy goes, with its
  // mark, because addExtrusion closes the path itself. The first point is already marked as a
  // corner.
  if (closed && path.size() > 1) {
    path.pop_back();
    corners.pop_back();
  }
  return addExtrusion(path, closed, up * thickness, corners);
}

bool AcGiCapture::Core::addExtrusion(const std::vector<AcGePoint3d>& path, bool closed,
                                     const AcGeVector3d& lift, const std::vector<bool>& corners) {
  const std::size_t n = path.size();
  if (n < 2) return aborted();
  AcGiShellPrimitive side;
  // The n bottom points come first and the n raised ones after them, so the point above vertex i
  // is vertex i + n. The lift is added before the transform, which therefore scales and turns the
  // thickness as well.
  side.vertices = toWorld(static_cast<std::uint32_t>(n), path.data());
  for (const AcGePoint3d& point : path) side.vertices.push_back(toWorld(point + lift));
  const std::size_t faces = closed ? n : n - 1;
  // An edge up between a face turned to the viewer and one turned away is an outline of the side.
  std::vector<bool> shown = corners;
  std::vector<bool> towardViewer(faces);
  for (std::size_t i = 0; i < faces; ++i) {
    const AcGePoint3d& a = side.vertices[i];
    const AcGeVector3d along = side.vertices[(i + 1) % n] - a, up = side.vertices[i + n] - a;
    // In display coordinates z points to the viewer, so the sign of the face normal's z tells
    // which way the face looks. A face seen exactly edge on gives 0 and counts as turned away.
    towardViewer[i] = along.crossProduct(up).z > 0;
  }
  for (std::size_t i = 0; i < n; ++i) {
    // The ends of an open path touch one face only and keep the mark they came with. On a closed
    // path the face before point 0 is the last one, which the remainder below finds.
    const bool hasBefore = i > 0 || closed, hasAfter = i < faces;
    if (hasBefore && hasAfter && towardViewer[(i + faces - 1) % faces] != towardViewer[i])
      shown[i] = true;
  }
  for (std::size_t i = 0; i < faces; ++i) {
    const auto a = static_cast<std::int32_t>(i), b = static_cast<std::int32_t>((i + 1) % n);
    const auto top = static_cast<std::int32_t>(n);
    // Each face is a count of 4 and its vertices, up one side and back along the top. For an open
    // path of 3 points, face 0 is 4, 0, 1, 4, 3; if the path is closed, face 2 wraps round as 4,
    // 2, 0, 3, 5.
    side.faceList.insert(side.faceList.end(), {4, a, b, b + top, a + top});
    // Along the bottom, up at b, along the top, down at a.
    side.edgeVisibility.insert(side.edgeVisibility.end(), {1, static_cast<std::uint8_t>(shown[b]),
                                                           1, static_cast<std::uint8_t>(shown[a])});
  }
  return add(std::move(side));
}

namespace {

// Counts the faces and edges of a face list; false when a count runs past the list or an index
// names no vertex.
bool walkFaceList(std::uint32_t nbVertex, std::uint32_t size, const std::int32_t* faceList,
                  std::size_t& faces, std::size_t& edges) {
  // A negative count marks a hole in the face before it: its edges count but it is no face. For
  // 4,0,1,2,3,-3,4,5,6 with 7 vertices the result is 1 face and 7 edges. An empty list passes with
  // both at 0.
  faces = edges = 0;
  for (std::uint32_t i = 0; i < size;) {
    // Taken in 64 bits, so that the lowest 32-bit value has an absolute value and the sum below
    // cannot wrap.
    const std::int64_t count = std::llabs(faceList[i]);
    if (count == 0 || i + 1 + count > size) return false;
    for (std::int64_t k = 1; k <= count; ++k) {
      if (faceList[i + k] < 0 || static_cast<std::uint32_t>(faceList[i + k]) >= nbVertex)
        return false;
    }
    if (faceList[i] > 0) ++faces;
    edges += static_cast<std::size_t>(count);
    i += static_cast<std::uint32_t>(count) + 1;
  }
  return true;
}

std::vector<AcCmEntityColor> faceColors(const AcGiFaceData* faceData, std::size_t faces) {
  std::vector<AcCmEntityColor> colors;
  if (!faceData) return colors;
  // True colours go before colour indices, and an empty result means the faces have no colours of
  // their own. The caller's array must hold an entry for each face, holes not counted.
  if (faceData->trueColors()) return {faceData->trueColors(), faceData->trueColors() + faces};
  if (!faceData->colors()) return colors;
  colors.resize(faces);
  for (std::size_t i = 0; i < faces; ++i) colors[i].setColorIndex(faceData->colors()[i]);
  return colors;
}

std::vector<std::uint8_t> edgeVisibility(const AcGiEdgeData* edgeData, std::size_t edges) {
  // One entry is read for each edge in face list order, the edges of holes included, so the
  // caller's array must be that long.
  if (!edgeData || !edgeData->visibility()) return {};
  return {edgeData->visibility(), edgeData->visibility() + edges};
}

// The texture coordinates of the vertices, for any mapping channel.
std::vector<AcGePoint3d> mappingCoords(const AcGiVertexData* vertexData, std::size_t vertices) {
  const AcGePoint3d* coords =
      vertexData ? vertexData->mappingCoords(AcGiVertexData::kCurrentChannel) : nullptr;
  if (!coords) return {};
  return {coords, coords + vertices};
}

}  // namespace

bool AcGiCapture::Core::shell(std::uint32_t nbVertex, const AcGePoint3d* vertexList,
                              std::uint32_t faceListSize, const std::int32_t* faceList,
                              const AcGiEdgeData* edgeData, const AcGiFaceData* faceData,
                              const AcGiVertexData* vertexData) {
  std::size_t faces = 0, edges = 0;
  // The face list is walked before anything is copied, because its counts tell how much to read
  // from the edge and face data. One bad count or index drops the whole shell.
  if (!vertexList || !faceList || !walkFaceList(nbVertex, faceListSize, faceList, faces, edges))
    return aborted();
  return add(AcGiShellPrimitive{toWorld(nbVertex, vertexList),
                                {faceList, faceList + faceListSize},
                                edgeVisibility(edgeData, edges),
                                faceColors(faceData, faces),
                                mappingCoords(vertexData, nbVertex)});
}

bool AcGiCapture::Core::mesh(std::uint32_t rows, std::uint32_t columns,
                             const AcGePoint3d* vertexList, const AcGiEdgeData* edgeData,
                             const AcGiFaceData* faceData) {
  if (rows < 2 || columns < 2 || !vertexList) return aborted();
  // Edges along the rows, then those across them: 3 rows of 4 points have 3 * 3 + 2 * 4 = 17 edges
  // and 2 * 3 = 6 faces.
  const std::size_t edges = std::size_t{rows} * (columns - 1) + std::size_t{rows - 1} * columns;
  const std::size_t faces = std::size_t{rows - 1} * (columns - 1);
  return add(AcGiMeshPrimitive{rows, columns, toWorld(rows * columns, vertexList),
                               edgeVisibility(edgeData, edges), faceColors(faceData, faces)});
}

bool AcGiCapture::Core::addText(AcGiTextPrimitive text, const AcGePoint3d& position,
                                const AcGeVector3d& normal, const AcGeVector3d& direction) {
  if (direction.isZeroLength() || normal.isZeroLength() || !(text.height > 0)) return aborted();
  // Up lies in the text's plane at right angles to the direction, so width and height can be
  // scaled apart: a transform that doubles only x makes text along x twice as wide and leaves its
  // height.
  const AcGeVector3d up = normal.normal().crossProduct(direction).normal();
  const AcGeVector3d worldDirection = toWorld(direction.normal());
  const double scale = toWorld(up).length();
  // The width is measured at the model height, so this must come before the height is scaled;
  // otherwise the scale would count twice.
  text.width = acgiTextWidth(text.font, text.text, text.height, text.widthFactor, text.tracking) *
               worldDirection.length();
  text.height *= scale;
  text.position = toWorld(position);
  text.direction = worldDirection.normal();
  text.normal = normalToWorld(normal);
  return add(std::move(text));
}

bool AcGiCapture::Core::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                             const AcGeVector3d& direction, double height, double width,
                             double oblique, const wchar_t* message) {
  AcGiTextPrimitive text;
  text.height = height;
  // A factor of zero or less falls back to 1, the natural width.
  text.widthFactor = width > 0 ? width : 1.0;
  text.oblique = oblique;
  text.text = AcGiTextStyle::shownText(message, -1, false);
  text.font = acgiStandardFontFile();
  return addText(std::move(text), position, normal, direction);
}

bool AcGiCapture::Core::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                             const AcGeVector3d& direction, const wchar_t* message, int length,
                             bool raw, const AcGiTextStyle& textStyle) {
  AcGiTextPrimitive text;
  text.height = textStyle.textSize();
  text.widthFactor = textStyle.xScale() > 0 ? textStyle.xScale() : 1.0;
  text.oblique = textStyle.obliquingAngle();
  text.tracking = textStyle.trackingPercent() > 0 ? textStyle.trackingPercent() : 1.0;
  text.text = AcGiTextStyle::shownText(message, length, raw);
  text.font = textStyle.drawingFont();
  text.styled = true;
  std::wstring typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  textStyle.font(typeface, bold, italic, charset, pitch);
  // A style without a typeface is known by its font file instead.
  text.styleFont = typeface.empty() ? textStyle.fileName() : typeface;
  text.backward = textStyle.isBackward();
  text.upsideDown = textStyle.isUpsideDown();
  AcGiShapeText shapes;
  // When the style's text can be laid out as strokes it is drawn as polylines; otherwise it is
  // recorded whole as one text primitive.
  if (acgiLayoutShapeText(textStyle, text.text, shapes))
    return addShapeText(std::move(text), shapes, position, normal, direction);
  return addText(std::move(text), position, normal, direction);
}

// Strokes of shape fonts are polylines; the characters they lack are texts of their own.
bool AcGiCapture::Core::addShapeText(const AcGiTextPrimitive& text, const AcGiShapeText& shapes,
                                     const AcGePoint3d& position, const AcGeVector3d& normal,
                                     const AcGeVector3d& direction) {
  if (direction.isZeroLength() || normal.isZeroLength() || !(text.height > 0)) return aborted();
  const AcGeVector3d along = direction.normal();
  const AcGeVector3d up = normal.normal().crossProduct(along).normal();
  // Takes layout coordinates, x along the text and y up from its baseline, to model points. They
  // are not yet transformed: polyline and addText do that.
  auto at = [&](double x, double y) { return position + along * x + up * y; };
  std::vector<AcGePoint3d> points;
  for (const std::vector<AcGePoint2d>& stroke : shapes.strokes) {
    points.clear();
    for (const AcGePoint2d& p : stroke) points.push_back(at(p.x, p.y));
    // Going through polyline gives strokes the same transform, traits and clip as other lines. A
    // stroke of fewer than two points records nothing.
    if (polyline(static_cast<std::uint32_t>(points.size()), points.data(), -1)) return true;
  }
  for (const AcGiShapeText::Run& run : shapes.runs) {
    // Each run keeps the height, font and style of the whole text; addText then measures the width
    // of its own characters only, and the run starts at its x on the baseline.
    AcGiTextPrimitive piece = text;
    piece.text = run.text;
    if (addText(std::move(piece), at(run.x, 0), normal, direction)) return true;
  }
  return aborted();
}

bool AcGiCapture::Core::image(const AcGiImageBGRA32& image, const AcGePoint3d& position,
                              const AcGeVector3d& u, const AcGeVector3d& v) {
  if (!image.pixels || image.width == 0 || image.height == 0) return aborted();
  AcGiImagePrimitive picture;
  picture.width = image.width;
  picture.height = image.height;
  // The pixels are copied, so the primitive does not depend on the caller's buffer after the call.
  picture.pixels.assign(image.pixels, image.pixels + std::size_t{image.width} * image.height);
  picture.position = toWorld(position);
  picture.u = toWorld(u);
  picture.v = toWorld(v);
  return add(std::move(picture));
}

bool AcGiCapture::Core::infiniteLine(const AcGePoint3d& first, const AcGePoint3d& second,
                                     bool bothWays) {
  const AcGeVector3d direction = toWorld(second - first);
  // Tested after the transform, so two equal points and a line that the transform shrinks to a
  // point are both left out, and the division to unit length has a length to work with.
  if (direction.isZeroLength()) return aborted();
  return add(AcGiInfiniteLinePrimitive{toWorld(first), direction.normal(), bothWays});
}
