// Display lists: what drawables drew, primitive by primitive, in world coordinates with traits.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "host/ge/matrix3d.h"
#include "host/ge/point3d.h"
#include "host/gi/color.h"
#include "host/gi/fonts.h"
#include "host/gi/geometry.h"
#include "host/gi/mapper.h"
#include "host/gi/objectid.h"
#include "host/gi/traits.h"

// The traits in force when a primitive was drawn.
struct AcGiCapturedTraits {
  AcCmEntityColor color;  // by layer unless set
  AcGiObjectId layerId;
  AcGiObjectId linetypeId;
  double linetypeScale = 1.0;
  AcGiLineWeight lineWeight = kLnWtByLayer;
  AcGiFillType fillType = kAcGiFillNever;
  std::intptr_t marker = 0;
  AcGiObjectId materialId;
  std::shared_ptr<const AcGiMapper> mapper;  // null when none is set
  double thickness = 0.0;
  bool sectionable = false;
  bool highlighted = false;  // drawn by a highlighted entity or piece

  bool operator==(const AcGiCapturedTraits&) const = default;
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
// Bulges turn about normal (a negative normal z turns them clockwise seen from above). The widths
// are empty when every width is 0.
struct AcGiPlinePrimitive {
  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;
  std::vector<double> startWidths;
  std::vector<double> endWidths;
  bool closed = false;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  bool linetypeBySegment = false;  // the linetype starts afresh at each vertex

  double startWidth(std::size_t i) const { return i < startWidths.size() ? startWidths[i] : 0.0; }
  double endWidth(std::size_t i) const { return i < endWidths.size() ? endWidths[i] : 0.0; }
  bool isWide() const;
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
  AcGeVector3d direction = AcGeVector3d::kXAxis;  // unit
  double height = 0;
  double widthFactor = 1;
  double oblique = 0;  // radians
  double tracking = 1;
  std::wstring text;
  AcGiFontFile font;
  bool styled = false;     // drawn in a style (else the plain primitive)
  std::wstring styleFont;  // the style's font name as given
  bool backward = false;
  bool upsideDown = false;
  double width = 0;  // measured along the baseline
};

// Faces given by a face list (a count then indices; a negative count is a hole).
struct AcGiShellPrimitive {
  std::vector<AcGePoint3d> vertices;
  std::vector<std::int32_t> faceList;
  std::vector<std::uint8_t> edgeVisibility;  // one per edge when given, else empty
  std::vector<AcCmEntityColor> faceColors;   // one per face when given, else empty
  std::vector<AcGePoint3d> mappingCoords;    // texture coordinates, one per vertex when given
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
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows from the top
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

// A text of the list, kept apart in its texts so that the other shapes stay small.
struct AcGiTextRef {
  std::uint32_t index = 0;
};

struct AcGiDisplayList;

// Content recorded once, drawn here under transform (content to list coordinates) and inside the
// instance's clip region. Its primitives keep their own traits. The transform is kept apart so
// that the other shapes stay small.
struct AcGiInstancePrimitive {
  std::shared_ptr<const AcGiDisplayList> content;
  std::shared_ptr<const AcGeMatrix3d> transform;
};

// Separate straight segments kept by what drew them, not copied into the list: each stands for an
// open polyline of its two points, listed so only when the list is expanded.
class AcGiSegmentSource {
 public:
  virtual ~AcGiSegmentSource() = default;
  virtual std::size_t count() const = 0;
  // Calls visit with the two points of each segment, in drawing order.
  virtual void forEach(
      const std::function<void(const AcGePoint3d&, const AcGePoint3d&)>& visit) const = 0;
};

// The segments of a source, taken by transform (null: none) to list coordinates.
struct AcGiSegmentsPrimitive {
  std::shared_ptr<const AcGiSegmentSource> source;
  std::shared_ptr<const AcGeMatrix3d> transform;
};

// A large shape kept out of line, so that every primitive stays small; copies copy the shape.
template <class T>
class AcGiBoxed {
 public:
  AcGiBoxed() : item_(std::make_unique<T>()) {}
  AcGiBoxed(T item) : item_(std::make_unique<T>(std::move(item))) {}  // a shape converts
  AcGiBoxed(const AcGiBoxed& other)
      : item_(other.item_ ? std::make_unique<T>(*other.item_) : nullptr) {}
  AcGiBoxed(AcGiBoxed&&) noexcept = default;
  AcGiBoxed& operator=(const AcGiBoxed& other) {
    if (this != &other) item_ = other.item_ ? std::make_unique<T>(*other.item_) : nullptr;
    return *this;
  }
  AcGiBoxed& operator=(AcGiBoxed&&) noexcept = default;
  T& get() { return *item_; }
  const T& get() const { return *item_; }

 private:
  std::unique_ptr<T> item_;
};

using AcGiShape =
    std::variant<AcGiPolylinePrimitive, AcGiPolygonPrimitive, AcGiBoxed<AcGiPlinePrimitive>,
                 AcGiCirclePrimitive, AcGiBoxed<AcGiArcPrimitive>, AcGiTextRef,
                 AcGiBoxed<AcGiShellPrimitive>, AcGiBoxed<AcGiMeshPrimitive>,
                 AcGiBoxed<AcGiImagePrimitive>, AcGiInfiniteLinePrimitive, AcGiInstancePrimitive,
                 AcGiSegmentsPrimitive>;

namespace acgi_detail {
// How a shape keeps a kind: large kinds in a box, the others in place.
template <class T>
struct Stored {
  using type = std::conditional_t<
      std::is_same_v<T, AcGiPlinePrimitive> || std::is_same_v<T, AcGiArcPrimitive> ||
          std::is_same_v<T, AcGiShellPrimitive> || std::is_same_v<T, AcGiMeshPrimitive> ||
          std::is_same_v<T, AcGiImagePrimitive>,
      AcGiBoxed<T>, T>;
};
template <class T>
T& unbox(T& shape) {
  return shape;
}
template <class T>
const T& unbox(const T& shape) {
  return shape;
}
template <class T>
T& unbox(AcGiBoxed<T>& shape) {
  return shape.get();
}
template <class T>
const T& unbox(const AcGiBoxed<T>& shape) {
  return shape.get();
}
}  // namespace acgi_detail

// The shape as the kind T (AcGiPlinePrimitive, AcGiCirclePrimitive, ...), or null when it is of
// another kind; the kinds kept out of line are reached the same way as the others.
template <class T>
T* acgiShapeIf(AcGiShape& shape) {
  auto* stored = std::get_if<typename acgi_detail::Stored<T>::type>(&shape);
  return stored ? &acgi_detail::unbox(*stored) : nullptr;
}
template <class T>
const T* acgiShapeIf(const AcGiShape& shape) {
  const auto* stored = std::get_if<typename acgi_detail::Stored<T>::type>(&shape);
  return stored ? &acgi_detail::unbox(*stored) : nullptr;
}
// The shape as the kind T; throws std::bad_variant_access when it is of another kind.
template <class T>
T& acgiShapeAs(AcGiShape& shape) {
  return acgi_detail::unbox(std::get<typename acgi_detail::Stored<T>::type>(shape));
}
template <class T>
const T& acgiShapeAs(const AcGiShape& shape) {
  return acgi_detail::unbox(std::get<typename acgi_detail::Stored<T>::type>(shape));
}
template <class T>
bool acgiHolds(const AcGiShape& shape) {
  return std::holds_alternative<typename acgi_detail::Stored<T>::type>(shape);
}
// Calls the visitor with the shape as its kind (never with a box).
template <class Visitor>
decltype(auto) acgiVisit(Visitor&& visitor, AcGiShape& shape) {
  return std::visit(
      [&visitor](auto& stored) -> decltype(auto) { return visitor(acgi_detail::unbox(stored)); },
      shape);
}
template <class Visitor>
decltype(auto) acgiVisit(Visitor&& visitor, const AcGiShape& shape) {
  return std::visit(
      [&visitor](const auto& stored) -> decltype(auto) {
        return visitor(acgi_detail::unbox(stored));
      },
      shape);
}

// The distinct traits of display lists, each kept once; primitives point at them. Lists that are
// copies of each other share one set.
class AcGiTraitsSet {
 public:
  const AcGiCapturedTraits* intern(const AcGiCapturedTraits& traits);
  std::size_t size() const { return items_.size(); }

 private:
  // A slot of the open-addressed table of the items; an empty slot has none.
  struct Slot {
    std::size_t hash = 0;
    const AcGiCapturedTraits* item = nullptr;
  };
  void grow();

  std::deque<AcGiCapturedTraits> items_;
  std::vector<Slot> slots_;  // a power of two in size, at most half full, or empty
  const AcGiCapturedTraits* last_ = nullptr;
};

// One drawn primitive: its shape, its traits (interned in its list's set), and the clip region
// it was drawn under (-1 for none).
struct AcGiPrimitive {
  AcGiShape shape;
  const AcGiCapturedTraits* traits = nullptr;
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
  std::vector<AcGiTextPrimitive> texts;  // what the text primitives refer to
  std::vector<AcGiClipRegion> clips;
  std::shared_ptr<AcGiTraitsSet> traitsSet = std::make_shared<AcGiTraitsSet>();
  std::uint64_t recordedFor = 0;  // the recording settings of shared content

  // Appends a primitive drawn with the traits under the clip region; a text goes to the texts.
  void add(AcGiShape shape, const AcGiCapturedTraits& traits, int clip = -1);
  void add(AcGiTextPrimitive text, const AcGiCapturedTraits& traits, int clip = -1);
  // The text a primitive shows, or null when it is no text.
  const AcGiTextPrimitive* textOf(const AcGiPrimitive& primitive) const;
  // Forgets the primitives; the traits set is kept for what is drawn next.
  void clear() {
    primitives.clear();
    texts.clear();
    clips.clear();
  }
};

// How many primitives the list draws in place: a run of segments counts each (an instance one).
std::size_t acgiPrimitiveCount(const AcGiDisplayList& list);

// The list with every instance replaced by its content as if that had been recorded in place,
// and every run of segments by its polylines: the list itself when it holds neither, else storage
// filled. origins, when given, gets for each
// primitive of the result the index of the primitive of list it comes from.
const AcGiDisplayList& acgiExpanded(const AcGiDisplayList& list, AcGiDisplayList& storage,
                                    std::vector<std::size_t>* origins = nullptr);

// The box in world x and y of everything drawn except infinite lines; false when there is none.
bool acgiDisplayListExtents(const AcGiDisplayList& list, AcGePoint3d& minPoint,
                            AcGePoint3d& maxPoint);
