/*
 * Builds display lists and flattens those that hold nested content. Adding a primitive interns its
 * traits in the list's set and stores a pointer to them; a text goes into a separate vector and
 * the primitive keeps its index. Expansion walks the primitives in drawing order and copies
 * instance content and segment runs into an output list, whole or handed on in parts. Extents are
 * taken from the expanded list by gathering bounding points for each shape. Clip and text indices
 * mean something only within their own list, so they are renumbered whenever primitives move to
 * another.
 */
#include "host/gi/displaylist.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numbers>

#include "host/gi/displaylist_parts.h"
#include "host/gi/fonts.h"
#include "host/gi/tessellate.h"

// Drawings make millions of primitives: the large shapes stay out of line.
static_assert(sizeof(AcGiPrimitive) <= 80);

namespace {

std::size_t hashOf(const AcGiCapturedTraits& t) {
  std::size_t h = std::hash<std::uint32_t>{}(t.color.color());
  auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
  mix(t.layerId.value());
  mix(t.linetypeId.value());
  mix(std::bit_cast<std::uint64_t>(t.linetypeScale));
  // Weight and fill type share one word; a clash between two pairs costs only a collision, since
  // intern compares the traits in full.
  mix(static_cast<std::size_t>(t.lineWeight) * 4 + static_cast<std::size_t>(t.fillType));
  mix(static_cast<std::size_t>(t.marker));
  mix(t.materialId.value());
  // Hashed by address because shared_ptr equality compares addresses: two mappers with equal
  // content make distinct traits.
  mix(reinterpret_cast<std::size_t>(t.mapper.get()));
  mix(std::bit_cast<std::uint64_t>(t.thickness) + t.sectionable + 2 * t.highlighted);
  return h;
}

// Where a hash starts its probe in a table of mask + 1 slots (the high bits folded in).
std::size_t slotStart(std::size_t hash, std::size_t mask) { return (hash ^ (hash >> 29)) & mask; }

// Gathers the points that bound each kind of primitive.
struct BoundingPoints {
  const AcGiDisplayList& list;
  // Appended to, not cleared; the caller empties it between primitives.
  std::vector<AcGePoint3d>& out;

  void operator()(const AcGiPolylinePrimitive& p) {
    out.insert(out.end(), p.points.begin(), p.points.end());
  }
  void operator()(const AcGiPolygonPrimitive& p) {
    out.insert(out.end(), p.points.begin(), p.points.end());
  }
  void operator()(const AcGiPlinePrimitive& p) {
    const std::size_t n = p.points.size();
    for (std::size_t i = 0; i < n; ++i) {
      const double halfWidth = std::max(p.startWidth(i), p.endWidth(i)) / 2;
      // The wider end is laid out as a square in x and y about the point: widths 2 and 4 give
      // corners 2 away on both axes, and zero width gives the point itself four times.
      for (double dx : {-halfWidth, halfWidth}) {
        for (double dy : {-halfWidth, halfWidth})
          out.push_back(p.points[i] + AcGeVector3d(dx, dy, 0));
      }
      if (i + 1 < n || p.closed) {
        const AcGePoint3d& next = p.points[(i + 1) % n];
        // Bulges are read without the default of 0 that the width accessors give, so each segment
        // needs its entry, the closing one included.
        acgiAppendBulgePoints(p.points[i], next, p.bulges[i], p.normal,
                              p.points[i].distanceTo(next) * 1e-3, out);
      }
    }
  }
  void operator()(const AcGiCirclePrimitive& p) {
    // The sweep is a full turn, so any start direction in the plane will do.
    const AcGeVector3d start = p.normal.perpVector() * p.radius;
    acgiAppendArcPoints(p.center, p.normal, start, 2 * std::numbers::pi, p.radius * 1e-3, out);
  }
  void operator()(const AcGiArcPrimitive& p) {
    acgiAppendArcPoints(p.center, p.normal, p.startVector, p.sweepAngle, p.radius * 1e-3, out);
  }
  // The index is used unchecked, so the primitive has to be visited together with the list that
  // owns its text.
  void operator()(const AcGiTextRef& ref) { (*this)(list.texts[ref.index]); }
  // From the descenders below the baseline to the text's height above it.
  void operator()(const AcGiTextPrimitive& p) {
    const AcGeVector3d along = p.direction * p.width;
    const AcGeVector3d upward = p.normal.crossProduct(p.direction).normal();
    // With height 10 and a descent of 2 the box runs from -2 to 10 along upward.
    const AcGeVector3d up = upward * p.height, down = upward * -acgiDescent(p.font, p.height);
    for (const AcGeVector3d& corner : {down, along + down, up, along + up})
      out.push_back(p.position + corner);
  }
  void operator()(const AcGiShellPrimitive& p) {
    out.insert(out.end(), p.vertices.begin(), p.vertices.end());
  }
  void operator()(const AcGiMeshPrimitive& p) {
    out.insert(out.end(), p.vertices.begin(), p.vertices.end());
  }
  void operator()(const AcGiImagePrimitive& p) {
    for (const AcGeVector3d& corner : {AcGeVector3d(), p.u, p.v, p.u + p.v})
      out.push_back(p.position + corner);
  }
  void operator()(const AcGiInfiniteLinePrimitive&) {}
  void operator()(const AcGiInstancePrimitive&) {}  // lists are expanded first
  void operator()(const AcGiSegmentsPrimitive&) {}
};

// The plane's own axes turned by the transform: a mirror turns the plane over.
AcGeVector3d transformedNormal(const AcGeMatrix3d& m, const AcGeVector3d& normal) {
  // Two in-plane axes are transformed and crossed because transforming the normal itself would go
  // wrong: mirroring x leaves +z as it is, while the crossed axes give -z. Uneven scales could
  // also tilt it off the plane.
  const AcGeVector3d u = normal.perpVector();
  const AcGeVector3d v = normal.normal().crossProduct(u);
  return AcGeVector3d(u).transformBy(m).crossProduct(AcGeVector3d(v).transformBy(m)).normal();
}

AcGeVector3d moved(const AcGeMatrix3d& m, const AcGeVector3d& v) {
  return AcGeVector3d(v).transformBy(m);
}
void moveAll(const AcGeMatrix3d& m, std::vector<AcGePoint3d>& points) {
  for (AcGePoint3d& p : points) p.transformBy(m);
}

// Each shape taken through a transform, as the capture records it under that model transform.
struct Transformed {
  const AcGeMatrix3d& m;

  void operator()(AcGiPolylinePrimitive& p) const { moveAll(m, p.points); }
  void operator()(AcGiPolygonPrimitive& p) const { moveAll(m, p.points); }
  void operator()(AcGiPlinePrimitive& p) const {
    const AcGeMatrix3d planeToWorld = AcGeMatrix3d::planeToWorld(p.normal);
    // The image of the plane's x axis alone sets the factor: under a uniform scale of 2 a width of
    // 3 becomes 6. It has to be measured before the normal is replaced below.
    const double widthScale =
        moved(m, AcGeVector3d(planeToWorld(0, 0), planeToWorld(1, 0), planeToWorld(2, 0))).length();
    for (double& w : p.startWidths) w *= widthScale;
    for (double& w : p.endWidths) w *= widthScale;
    moveAll(m, p.points);
    // A mirror turns the normal over, so the bulges keep their signs and still curve the right
    // way.
    p.normal = transformedNormal(m, p.normal);
  }
  void operator()(AcGiCirclePrimitive& p) const {
    // The circle stays a circle whose radius is the length of one transformed radius vector, taken
    // from the old normal and so computed first.
    p.radius = moved(m, p.normal.perpVector() * p.radius).length();
    p.center.transformBy(m);
    p.normal = transformedNormal(m, p.normal);
  }
  void operator()(AcGiArcPrimitive& p) const {
    // The sweep angle is left alone: the normal turns over under a mirror, which reverses the
    // turning sense with it.
    p.startVector = moved(m, p.startVector);
    p.radius = p.startVector.length();
    p.center.transformBy(m);
    p.normal = transformedNormal(m, p.normal);
  }
  void operator()(AcGiTextPrimitive& p) const {
    // Needs the old normal and direction, so it comes before both change. Width follows the
    // stretch along the baseline and height the stretch along up: 10 by 4 along x, scaled 2 in x
    // and 3 in y, becomes 20 by 12.
    const AcGeVector3d up = p.normal.normal().crossProduct(p.direction).normal();
    const AcGeVector3d direction = moved(m, p.direction);
    p.width *= direction.length();
    p.height *= moved(m, up).length();
    p.position.transformBy(m);
    p.direction = direction.normal();
    p.normal = transformedNormal(m, p.normal);
  }
  // A reference has no geometry of its own; appendInstance transforms the text it points to.
  void operator()(AcGiTextRef&) const {}
  void operator()(AcGiShellPrimitive& p) const { moveAll(m, p.vertices); }
  void operator()(AcGiMeshPrimitive& p) const { moveAll(m, p.vertices); }
  void operator()(AcGiImagePrimitive& p) const {
    p.position.transformBy(m);
    p.u = moved(m, p.u);
    p.v = moved(m, p.v);
  }
  void operator()(AcGiInfiniteLinePrimitive& p) const {
    p.base.transformBy(m);
    p.direction = moved(m, p.direction).normal();
  }
  void operator()(AcGiInstancePrimitive& p) const {
    // A new matrix is made because the old one is const and may be shared with copies of the
    // instance. The product applies the instance's own transform first, then m.
    p.transform = std::make_shared<const AcGeMatrix3d>(m * *p.transform);
  }
  void operator()(AcGiSegmentsPrimitive& p) const {
    p.transform = std::make_shared<const AcGeMatrix3d>(p.transform ? m * *p.transform : m);
  }
};

// Each segment of the run as the open polyline it stands for, in list coordinates.
void forEachSegmentLine(const AcGiSegmentsPrimitive& run,
                        const std::function<void(AcGiPolylinePrimitive)>& take) {
  if (!run.source) return;
  run.source->forEach([&](const AcGePoint3d& a, const AcGePoint3d& b) {
    AcGiPolylinePrimitive line{{a, b}, -1};
    if (run.transform) moveAll(*run.transform, line.points);
    take(std::move(line));
  });
}

// Appends the content of an instance drawn under transform inside clip region clip of out.
// Hands out's primitives on as a part when they reach `most` (0: never); out keeps its clip
// regions, which the primitives still to come may refer to.
struct PartHandler {
  std::size_t most = 0;
  const std::function<void(AcGiDisplayList&)>* take = nullptr;

  void handIfFull(AcGiDisplayList& out) const {
    // Checked after each append, so 7 primitives with most at 3 leave as 3, 3 and a final 1 that
    // the caller hands on.
    if (most == 0 || out.primitives.size() < most) return;
    hand(out);
  }
  void hand(AcGiDisplayList& out) const {
    AcGiDisplayList part;
    // The part shares the set its traits pointers lead into, which keeps them valid for as long as
    // the part is held.
    part.traitsSet = out.traitsSet;
    part.primitives.swap(out.primitives);
    // Texts leave together with the primitives that index them, so numbering in out starts again
    // at 0.
    part.texts.swap(out.texts);
    part.clips = out.clips;
    (*take)(part);
  }
};

void appendInstance(const AcGiDisplayList& content, const AcGeMatrix3d& transform, int clip,
                    std::size_t origin, AcGiDisplayList& out, std::vector<std::size_t>* origins,
                    const PartHandler& parts = {}) {
  const int firstClip = static_cast<int>(out.clips.size());
  // Content indices shift past the regions already in out, and unclipped content falls under the
  // instance's own region. With 3 regions in out and clip 1, content region 0 becomes 3 and -1
  // becomes 1.
  const auto mappedClip = [&](int c) { return c < 0 ? clip : firstClip + c; };
  for (const AcGiClipRegion& region : content.clips) {
    AcGiClipRegion moved = region;
    moveAll(transform, moved.polygon);
    // A region without a parent is hung under the instance's region, so nested clips still narrow
    // each other.
    moved.parent = mappedClip(region.parent);
    out.clips.push_back(std::move(moved));
  }
  for (const AcGiPrimitive& primitive : content.primitives) {
    const int at = mappedClip(primitive.clip);
    if (const auto* inner = acgiShapeIf<AcGiInstancePrimitive>(primitive.shape)) {
      // Recursion passes origin on unchanged, so deeply nested primitives still report the
      // top-level instance. An instance lacking content or transform draws nothing.
      if (inner->content && inner->transform)
        appendInstance(*inner->content, transform * *inner->transform, at, origin, out, origins,
                       parts);
      continue;
    }
    if (const auto* run = acgiShapeIf<AcGiSegmentsPrimitive>(primitive.shape)) {
      forEachSegmentLine(*run, [&](AcGiPolylinePrimitive line) {
        // The run's own transform has already been applied by forEachSegmentLine; this adds the
        // instance's.
        Transformed{transform}(line);
        out.add(std::move(line), *primitive.traits, at);
        if (origins) origins->push_back(origin);
        parts.handIfFull(out);
      });
      continue;
    }
    if (const AcGiTextPrimitive* text = content.textOf(primitive)) {
      // Goes through the text overload of add, since a copied reference would keep an index into
      // the content's texts instead of out's.
      AcGiTextPrimitive shown = *text;
      Transformed{transform}(shown);
      out.add(std::move(shown), *primitive.traits, at);
    } else {
      // Works on a copy, because the content is const and may be drawn by other instances.
      AcGiShape shape = primitive.shape;
      acgiVisit(Transformed{transform}, shape);
      out.add(std::move(shape), *primitive.traits, at);
    }
    if (origins) origins->push_back(origin);
    parts.handIfFull(out);
  }
}

}  // namespace

bool AcGiPlinePrimitive::isWide() const {
  const auto positive = [](double w) { return w > 0; };
  return std::any_of(startWidths.begin(), startWidths.end(), positive) ||
         std::any_of(endWidths.begin(), endWidths.end(), positive);
}

const AcGiCapturedTraits* AcGiTraitsSet::intern(const AcGiCapturedTraits& traits) {
  // Consecutive primitives often share traits, and this skips hashing for them.
  if (last_ && *last_ == traits) return last_;
  const std::size_t hash = hashOf(traits);
  // Keeps the table at most half full, so the probe below is sure to reach an empty slot. A ninth
  // item in 16 slots gives 18 > 16 and doubles the table; an empty table grows to 16 before mask
  // is taken.
  if (2 * (items_.size() + 1) > slots_.size()) grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = slotStart(hash, mask);
  for (; slots_[i].item; i = (i + 1) & mask) {
    if (slots_[i].hash == hash && *slots_[i].item == traits) return last_ = slots_[i].item;
  }
  // Appending to a deque leaves its existing elements in place, so pointers handed out earlier
  // stay valid.
  last_ = &items_.emplace_back(traits);
  slots_[i] = {hash, last_};
  return last_;
}

void AcGiTraitsSet::grow() {
  std::vector<Slot> old(std::max<std::size_t>(16, 2 * slots_.size()));
  // After the swap slots_ is the larger, empty table and old holds the entries to place again.
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.item) continue;
    // The items are distinct and their hashes stored, so finding a free slot is enough; the items
    // themselves do not move.
    std::size_t i = slotStart(slot.hash, mask);
    while (slots_[i].item) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

void AcGiDisplayList::add(AcGiShape shape, const AcGiCapturedTraits& traits, int clip) {
  // The set is null in a list that has been moved from.
  if (!traitsSet) traitsSet = std::make_shared<AcGiTraitsSet>();
  primitives.push_back(AcGiPrimitive{std::move(shape), traitsSet->intern(traits), clip});
}

void AcGiDisplayList::add(AcGiTextPrimitive text, const AcGiCapturedTraits& traits, int clip) {
  texts.push_back(std::move(text));
  add(AcGiTextRef{static_cast<std::uint32_t>(texts.size() - 1)}, traits, clip);
}

const AcGiTextPrimitive* AcGiDisplayList::textOf(const AcGiPrimitive& primitive) const {
  const auto* ref = acgiShapeIf<AcGiTextRef>(primitive.shape);
  // The pointer leads into the texts vector and lasts only until that is next changed.
  return ref && ref->index < texts.size() ? &texts[ref->index] : nullptr;
}

namespace {

bool holdsInstances(const AcGiDisplayList& list) {
  return std::any_of(list.primitives.begin(), list.primitives.end(), [](const AcGiPrimitive& p) {
    return acgiHolds<AcGiInstancePrimitive>(p.shape) || acgiHolds<AcGiSegmentsPrimitive>(p.shape);
  });
}

// Appends the list's primitives to out (which holds its clip regions), every instance replaced
// by its content.
void expandInto(const AcGiDisplayList& list, AcGiDisplayList& out,
                std::vector<std::size_t>* origins, const PartHandler& parts) {
  // Clip indices of the list pass through unchanged, which relies on the caller having copied its
  // regions into out first; those of instance content are appended behind them.
  for (std::size_t i = 0; i < list.primitives.size(); ++i) {
    const AcGiPrimitive& primitive = list.primitives[i];
    if (const auto* instance = acgiShapeIf<AcGiInstancePrimitive>(primitive.shape)) {
      if (instance->content && instance->transform)
        appendInstance(*instance->content, *instance->transform, primitive.clip, i, out, origins,
                       parts);
      continue;
    }
    if (const auto* run = acgiShapeIf<AcGiSegmentsPrimitive>(primitive.shape)) {
      forEachSegmentLine(*run, [&](AcGiPolylinePrimitive line) {
        out.add(std::move(line), *primitive.traits, primitive.clip);
        if (origins) origins->push_back(i);
        parts.handIfFull(out);
      });
      continue;
    }
    if (const AcGiTextPrimitive* text = list.textOf(primitive))
      out.add(*text, *primitive.traits, primitive.clip);
    else
      out.add(primitive.shape, *primitive.traits, primitive.clip);
    if (origins) origins->push_back(i);
    parts.handIfFull(out);
  }
}

}  // namespace

std::size_t acgiPrimitiveCount(const AcGiDisplayList& list) {
  std::size_t count = 0;
  for (const AcGiPrimitive& p : list.primitives) {
    const auto* run = acgiShapeIf<AcGiSegmentsPrimitive>(p.shape);
    // A run of 50 segments counts 50 and one without a source 0, while an instance counts 1
    // whatever it contains.
    count += run ? (run->source ? run->source->count() : 0) : 1;
  }
  return count;
}

const AcGiDisplayList& acgiExpanded(const AcGiDisplayList& list, AcGiDisplayList& storage,
                                    std::vector<std::size_t>* origins) {
  if (origins) origins->clear();
  if (!holdsInstances(list)) {
    if (origins) {
      origins->resize(list.primitives.size());
      for (std::size_t i = 0; i < origins->size(); ++i) (*origins)[i] = i;
    }
    return list;
  }
  // Storage must be a different list from the input, as it is emptied before the input is read.
  // Its traits set survives, so pointers interned by earlier use stay good.
  storage.clear();
  storage.clips = list.clips;
  expandInto(list, storage, origins, {});
  return storage;
}

void acgiExpandInParts(AcGiDisplayList& list, std::size_t most,
                       const std::function<void(AcGiDisplayList&)>& take) {
  // Such a list is handed over whole, even when it is empty or longer than most.
  if (!holdsInstances(list)) return take(list);
  const PartHandler parts{most, &take};
  AcGiDisplayList out;
  out.clips = list.clips;
  expandInto(list, out, nullptr, parts);
  // Hands on the remainder; an expansion that yields nothing makes no call at all.
  if (!out.primitives.empty()) parts.hand(out);
}

bool acgiDisplayListExtents(const AcGiDisplayList& whole, AcGePoint3d& minPoint,
                            AcGePoint3d& maxPoint) {
  AcGiDisplayList storage;
  // May refer to storage, which therefore has to outlive the loop.
  const AcGiDisplayList& list = acgiExpanded(whole, storage);
  bool found = false;
  std::vector<AcGePoint3d> points;
  for (const AcGiPrimitive& primitive : list.primitives) {
    points.clear();
    // Clip regions are not applied: a clipped primitive counts at its full size.
    acgiVisit(BoundingPoints{list, points}, primitive.shape);
    for (const AcGePoint3d& p : points) {
      if (!found) {
        // The first point seeds both corners, so they are left untouched when nothing is found.
        minPoint = maxPoint = p;
        found = true;
      }
      minPoint.set(std::min(minPoint.x, p.x), std::min(minPoint.y, p.y), std::min(minPoint.z, p.z));
      maxPoint.set(std::max(maxPoint.x, p.x), std::max(maxPoint.y, p.y), std::max(maxPoint.z, p.z));
    }
  }
  return found;
}
