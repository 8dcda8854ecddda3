// The primitives a drawable draws with: polylines, polygons, circles, arcs, text, shells, meshes,
// images, infinite lines and nested drawables, under model-transform and clip-boundary stacks.
#pragma once

#include <cstdint>

class AcGePoint2d;
class AcGePoint3d;
class AcGeVector3d;
class AcGeMatrix3d;
class AcGiDrawable;
class AcGiEdgeData;
class AcGiFaceData;
class AcGiVertexData;
class AcGiTextStyle;
class AcGiPolyline;
struct AcGiClipBoundary;
struct AcGiImageBGRA32;

// How an arc is closed: not at all, by a chord, or by two radii to the centre.
enum AcGiArcType : int { kAcGiArcSimple = 0, kAcGiArcSector = 1, kAcGiArcChord = 2 };

// The primitives common to world and viewport drawing. Each answers true when the regeneration
// was aborted and the caller should stop drawing.
class AcGiGeometry {
 public:
  virtual ~AcGiGeometry() = default;

  virtual bool circle(const AcGePoint3d& center, double radius,
                      const AcGeVector3d& normal) const = 0;
  virtual bool circle(const AcGePoint3d& first, const AcGePoint3d& second,
                      const AcGePoint3d& third) const = 0;
  // The arc from startVector turning sweepAngle radians counter-clockwise about normal.
  virtual bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                           const AcGeVector3d& startVector, double sweepAngle,
                           AcGiArcType arcType = kAcGiArcSimple) const = 0;
  virtual bool circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                           const AcGePoint3d& end, AcGiArcType arcType = kAcGiArcSimple) const = 0;
  // An open polyline through the points; segment i gets marker baseMarker + i when baseMarker >= 0.
  virtual bool polyline(std::uint32_t nbPoints, const AcGePoint3d* vertexList,
                        const AcGeVector3d* normal = nullptr,
                        std::intptr_t baseMarker = -1) const = 0;
  // A closed polygon, filled when the traits' fill type is kAcGiFillAlways.
  virtual bool polygon(std::uint32_t nbPoints, const AcGePoint3d* vertexList) const = 0;
  // numSegs segments of a lightweight polyline from vertex fromIndex (0 segments: all of them).
  virtual bool pline(const AcGiPolyline& polyline, std::uint32_t fromIndex = 0,
                     std::uint32_t numSegs = 0) const = 0;
  // Faces given by the face list: a count then that many vertex indices; a negative count is a
  // hole in the face before it.
  virtual bool shell(std::uint32_t nbVertex, const AcGePoint3d* vertexList,
                     std::uint32_t faceListSize, const std::int32_t* faceList,
                     const AcGiEdgeData* edgeData = nullptr, const AcGiFaceData* faceData = nullptr,
                     const AcGiVertexData* vertexData = nullptr,
                     bool autoGenerateNormals = true) const = 0;
  // The same shell with a face list of longs.
  bool shell(std::uint32_t nbVertex, const AcGePoint3d* vertexList, std::uint32_t faceListSize,
             const long* faceList, const AcGiEdgeData* edgeData = nullptr,
             const AcGiFaceData* faceData = nullptr, const AcGiVertexData* vertexData = nullptr,
             bool autoGenerateNormals = true) const;
  // A grid of rows by columns vertices, row after row.
  virtual bool mesh(std::uint32_t rows, std::uint32_t columns, const AcGePoint3d* vertexList,
                    const AcGiEdgeData* edgeData = nullptr, const AcGiFaceData* faceData = nullptr,
                    const AcGiVertexData* vertexData = nullptr,
                    bool autoGenerateNormals = true) const = 0;
  // Plain text in the standard font: height, width factor and obliquing angle (radians).
  virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal,
                    const AcGeVector3d& direction, double height, double width, double oblique,
                    const wchar_t* message) const = 0;
  // Text in a style; length -1 takes the whole string; raw leaves %% codes uninterpreted.
  virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal,
                    const AcGeVector3d& direction, const wchar_t* message, int length, bool raw,
                    const AcGiTextStyle& textStyle) const = 0;
  // An image whose lower-left corner is at position; u spans its rows and v its columns.
  virtual bool image(const AcGiImageBGRA32& image, const AcGePoint3d& position,
                     const AcGeVector3d& u, const AcGeVector3d& v) const = 0;
  virtual bool xline(const AcGePoint3d& first, const AcGePoint3d& second) const = 0;  // both ways
  virtual bool ray(const AcGePoint3d& start, const AcGePoint3d& through) const = 0;
  // Draws another drawable here, with its own traits, under the current transforms.
  virtual bool draw(AcGiDrawable* drawable) const = 0;

  virtual bool pushModelTransform(const AcGeMatrix3d& modelToParent) = 0;
  // Model space whose z axis is normal (the arbitrary-axis rule picks x and y).
  virtual bool pushModelTransform(const AcGeVector3d& normal) = 0;
  virtual bool popModelTransform() = 0;
  virtual AcGeMatrix3d getModelToWorldTransform() const = 0;
  virtual AcGeMatrix3d getWorldToModelTransform() const = 0;
  // Clips what follows to the boundary; false when the boundary is not valid.
  virtual bool pushClipBoundary(AcGiClipBoundary* boundary) = 0;
  virtual void popClipBoundary() = 0;
};

// World geometry: the primitives, plus the extents a drawable may state for itself.
class AcGiWorldGeometry : public AcGiGeometry {
 public:
  // Two points, lower-left and upper-right, that bound what the drawable draws.
  virtual void setExtents(AcGePoint3d* newExtents) const = 0;
};

// Viewport geometry: the primitives in the coordinates of one viewport.
class AcGiViewportGeometry : public AcGiGeometry {};
