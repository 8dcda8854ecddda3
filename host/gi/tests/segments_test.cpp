// Segments kept by their source in shared content: expanded, they are the polylines that drawing
// them one by one records, point for point, with the same traits, clips and origins.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "host/ge/line3d.h"
#include "host/ge/matrix3d.h"
#include "host/gi/capture.h"
#include "host/gi/clipboundary.h"
#include "host/gi/displaylist_parts.h"

namespace {

class SegmentsProbe : public AcGiDrawable {
 public:
  std::function<void(AcGiWorldDraw*)> body;
  std::uint32_t setAttributes(AcGiDrawableTraits*) override { return kDrawableIsAnEntity; }
  bool worldDraw(AcGiWorldDraw* draw) override {
    body(draw);
    return true;
  }
  void viewportDraw(AcGiViewportDraw*) override {}
};

// Hands out the listed segments in order. count has to equal the number of visits forEach makes,
// since the tests expect as many expanded primitives as count says.
class ListedSegments final : public AcGiSegmentSource {
 public:
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segments;
  std::size_t count() const override { return segments.size(); }
  void forEach(const std::function<void(const AcGePoint3d&, const AcGePoint3d&)>& visit)
      const override {
    for (const auto& [a, b] : segments) visit(a, b);
  }
};

std::shared_ptr<ListedSegments> someSegments() {
  auto source = std::make_shared<ListedSegments>();
  // Thirds and sevenths have no exact binary form, so transforms applied in another order of
  // operations would show in the last bits. The segment for i = 3 ends at z = 0 and the others at
  // 1.5, which makes the heights differ.
  for (int i = 0; i < 7; ++i)
    source->segments.push_back({AcGePoint3d(0.1 * i, 1.0 / 3 + i, 0.25),
                                AcGePoint3d(2.7 + i / 7.0, -0.3 * i, i == 3 ? 0.0 : 1.5)});
  // A segment of no length must come through as a polyline of two equal points, not vanish. It is
  // the eighth.
  source->segments.push_back({AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 0)});  // a dot
  return source;
}

// The content's drawing, in a list that shares content: under an outer model transform and a
// clip, content recorded with a transform of its own inside, drawn as an instance.
struct SharedCase {
  const char* name;
  AcGeMatrix3d outer, inner;
  bool clipped;
};

// Both ways of drawing the content go through here, so the lists can differ by the content alone.
// A content point takes the inner transform first, as part of the recording, then the outer one,
// which belongs to the instance. The clip is pushed before the outer transform and so is not moved
// by it.
void drawShared(const SharedCase& c, AcGiDisplayList& list,
                const std::function<void(AcGiCommonDraw*)>& content) {
  AcGiCapture capture(list);
  capture.setSharing(true);
  SegmentsProbe probe;
  probe.body = [&](AcGiWorldDraw* draw) {
    AcGiClipBoundary clip;
    clip.points = {{-1, -1}, {4, -1}, {4, 6}};
    if (c.clipped) draw->geometry().pushClipBoundary(&clip);
    draw->geometry().pushModelTransform(c.outer);
    draw->subEntityTraits().setSelectionMarker(9);
    draw->subEntityTraits().setColor(3);
    auto recorded = acgiRecordShared(draw, [&](AcGiCommonDraw* inner) {
      inner->rawGeometry()->pushModelTransform(c.inner);
      content(inner);
      inner->rawGeometry()->popModelTransform();
    });
    // A failed assertion leaves this lambda but not the test, and skips the pops below.
    ASSERT_TRUE(recorded);
    EXPECT_TRUE(acgiDrawInstance(draw, recorded));
    draw->geometry().popModelTransform();
    if (c.clipped) draw->geometry().popClipBoundary();
  };
  capture.draw(&probe);
}

// Compares coordinates for exact equality, not within a tolerance, so both expansions have to
// round alike. Sizes are asserted first because the loops index both lists by the wanted size.
void expectSameLists(const AcGiDisplayList& got, const AcGiDisplayList& want, const char* name) {
  ASSERT_EQ(got.primitives.size(), want.primitives.size()) << name;
  ASSERT_EQ(got.clips.size(), want.clips.size()) << name;
  for (std::size_t i = 0; i < want.primitives.size(); ++i) {
    const AcGiPrimitive& g = got.primitives[i];
    const AcGiPrimitive& w = want.primitives[i];
    const auto* gl = acgiShapeIf<AcGiPolylinePrimitive>(g.shape);
    const auto* wl = acgiShapeIf<AcGiPolylinePrimitive>(w.shape);
    ASSERT_TRUE(gl && wl) << name << i;
    ASSERT_EQ(gl->points.size(), wl->points.size()) << name << i;
    for (std::size_t k = 0; k < wl->points.size(); ++k) {
      EXPECT_EQ(gl->points[k].x, wl->points[k].x) << name << i;
      EXPECT_EQ(gl->points[k].y, wl->points[k].y) << name << i;
      EXPECT_EQ(gl->points[k].z, wl->points[k].z) << name << i;
    }
    EXPECT_EQ(gl->baseMarker, wl->baseMarker) << name << i;
    EXPECT_EQ(*g.traits, *w.traits) << name << i;
    EXPECT_EQ(g.clip, w.clip) << name << i;
  }
}

TEST(Segments, ExpandedTheyAreThePolylinesDrawnOneByOne) {
  const SharedCase cases[] = {
      {"plain", AcGeMatrix3d(), AcGeMatrix3d(), false},
      {"moved and turned", AcGeMatrix3d::translation(AcGeVector3d(1e5 / 3, 2e6 / 7, 0)),
       AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis), false},
      {"scaled inside, mirrored outside, clipped",
       AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(), AcGeVector3d(1, 2, 0))),
       AcGeMatrix3d::scaling(1.0 / 3, AcGePoint3d(1, 1, 0)), true},
  };
  const auto source = someSegments();
  for (const SharedCase& c : cases) {
    AcGiDisplayList kept, oneByOne;
    drawShared(c, kept, [&](AcGiCommonDraw* inner) {
      EXPECT_TRUE(acgiDrawSegments(inner, source));
    });
    drawShared(c, oneByOne, [&](AcGiCommonDraw* inner) {
      for (const auto& [a, b] : source->segments) {
        const AcGePoint3d points[] = {a, b};
        inner->rawGeometry()->polyline(2, points);
      }
    });
    // The expanded list is returned by reference, so its storage and the kept list stay alive
    // through the comparisons below.
    AcGiDisplayList keptStorage, oneByOneStorage;
    std::vector<std::size_t> origins;
    const AcGiDisplayList& got = acgiExpanded(kept, keptStorage, &origins);
    expectSameLists(got, acgiExpanded(oneByOne, oneByOneStorage), c.name);
    // The kept list holds one primitive, the instance, at index 0, and all eight expanded
    // polylines name it as their origin.
    EXPECT_EQ(origins, std::vector<std::size_t>(source->count(), 0)) << c.name;
    // In parts of two, the same in the same order.
    AcGiDisplayList joined;
    acgiExpandInParts(kept, 2, [&](AcGiDisplayList& part) {
      EXPECT_LE(part.primitives.size(), 2u);
      // The clips are replaced, not appended: every part must bring the full clip list, since the
      // last one stands for the whole in the comparison.
      joined.clips = part.clips;
      for (const AcGiPrimitive& p : part.primitives) joined.add(p.shape, *p.traits, p.clip);
    });
    expectSameLists(joined, got, c.name);
  }
}

TEST(Segments, ARunCountsAsTheSegmentsItDraws) {
  AcGiDisplayList list;
  list.add(AcGiSegmentsPrimitive{someSegments(), nullptr}, {});
  list.add(AcGiPolylinePrimitive{{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)}}, {});
  EXPECT_EQ(list.primitives.size(), 2u);
  // Eight segments in the run and one polyline make 9, though the list stores 2 primitives.
  EXPECT_EQ(acgiPrimitiveCount(list), 9u);
}

TEST(Segments, OutsideSharedContentTheyAreLeftToTheDrawer) {
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setSharing(true);
  SegmentsProbe probe;
  // Sharing is on, so the refusal comes from drawing outside a recording. Nothing may be added, or
  // a caller that then draws the segments itself would draw them twice.
  probe.body = [&](AcGiWorldDraw* draw) { EXPECT_FALSE(acgiDrawSegments(draw, someSegments())); };
  capture.draw(&probe);
  EXPECT_TRUE(list.primitives.empty());
}

}  // namespace
