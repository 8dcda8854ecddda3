// Display lists: what drawables drew, primitive by primitive, in world coordinates with traits.
#pragma once

#include "host/ge/point3d.h"
#include "host/gi/color.h"
#include "host/gi/fonts.h"
#include "host/gi/geometry.h"
#include "host/gi/mapper.h"
#include "host/gi/objectid.h"
#include "host/gi/traits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// The traits in force when a primitive was drawn.
struct AcGiCapturedTraits {
  AcCmEntityColor color;                       // by layer unless set
  AcGiObjectId layerId;
  AcGiObjectId linetypeId;
  double linetypeScale = 1.0;
  AcGiLineWeight lineWeight = kLnWtByLayer;
  AcGiFillType fillType = kAcGiFillNever;
  std::intptr_t marker = 0;
  AcGiObjectId materialId;
  std::shared_ptr<const AcGiMapper> mapper;    // null when none is set
  double thickness = 0.0;
  bool sectionable = false;
};

// An open polyline; segment i carries marker baseMarker + i when baseMarker >= 0.
struct AcGiPolylinePrimitive {
  std::vector<AcGePoint3d> points;
  std::intptr_t baseMarker = -1;
};

// A closed polygon, filled when the traits say so.
struct AcGiPolygonPrimitive {
  std::vector<AcGePoint3d> points;
};

// Segments of a lightweight polyline: bulge i and widths i belong to the segment from point i.
// Bulges turn about normal (a negative normal z turns them clockwise seen from above).
struct AcGiPlinePrimitive {
  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;
  std::vector<double> startWidths;
  std::vector<double> endWidths;
  bool closed = false;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
};

struct AcGiCirclePrimitive {
  AcGePoint3d center;
  double radius = 0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
};

// The arc from center + startVector turning sweepAngle counter-clockwise about normal;
// startVector's length is the radius.
struct AcGiArcPrimitive {
  AcGePoint3d center;
  double radius = 0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  AcGeVector3d startVector;
  double sweepAngle = 0;
  AcGiArcType arcType = kAcGiArcSimple;
};

// A line of text: its baseline starts at position and runs along direction; up is
// normal x direction. Control codes are already interpreted.
struct AcGiTextPrimitive {
  AcGePoint3d position;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  AcGeVector3d direction = AcGeVector3d::kXAxis;   // unit
  double height = 0;
  double widthFactor = 1;
  double oblique = 0;                              // radians
  double tracking = 1;
  std::wstring text;
  AcGiFontFile font;
  bool styled = false;                             // drawn in a style (else the plain primitive)
  std::wstring styleFont;                          // the style's font name as given
  bool backward = false;
  bool upsideDown = false;
  double width = 0;                                // measured along the baseline
};

// Faces given by a face list (a count then indices; a negative count is a hole).
struct AcGiShellPrimitive {
  std::vector<AcGePoint3d> vertices;
  std::vector<std::int32_t> faceList;
  std::vector<std::uint8_t> edgeVisibility;        // one per edge when given, else empty
  std::vector<AcCmEntityColor> faceColors;         // one per face when given, else empty
};

// A grid of rows by columns vertices.
struct AcGiMeshPrimitive {
  std::uint32_t rows = 0;
  std::uint32_t columns = 0;
  std::vector<AcGePoint3d> vertices;
  std::vector<std::uint8_t> edgeVisibility;
  std::vector<AcCmEntityColor> faceColors;
};

// A picture spanning u (its rows) and v (its columns) from position, its lower-left corner.
struct AcGiImagePrimitive {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint32_t> pixels;               // 0xAARRGGBB, rows from the top
  AcGePoint3d position;
  AcGeVector3d u;
  AcGeVector3d v;
};

// An infinite line through base both ways (xline) or from base along direction (ray).
struct AcGiInfiniteLinePrimitive {
  AcGePoint3d base;
  AcGeVector3d direction;
  bool bothWays = true;
};

using AcGiShape = std::variant<AcGiPolylinePrimitive, AcGiPolygonPrimitive, AcGiPlinePrimitive,
                               AcGiCirclePrimitive, AcGiArcPrimitive, AcGiTextPrimitive,
                               AcGiShellPrimitive, AcGiMeshPrimitive, AcGiImagePrimitive,
                               AcGiInfiniteLinePrimitive>;

// One drawn primitive: its shape, traits, and the clip region it was drawn under (-1 for none).
struct AcGiPrimitive {
  AcGiShape shape;
  AcGiCapturedTraits traits;
  int clip = -1;
};

// A clip region in world coordinates; it lies inside its parent region when parent >= 0.
struct AcGiClipRegion {
  std::vector<AcGePoint3d> polygon;
  int parent = -1;
};

// What was drawn, in drawing order.
struct AcGiDisplayList {
  std::vector<AcGiPrimitive> primitives;
  std::vector<AcGiClipRegion> clips;
  void clear() { primitives.clear(); clips.clear(); }
};

// The box in world x and y of everything drawn except infinite lines; false when there is none.
bool acgiDisplayListExtents(const AcGiDisplayList& list, AcGePoint3d& minPoint, AcGePoint3d& maxPoint);
