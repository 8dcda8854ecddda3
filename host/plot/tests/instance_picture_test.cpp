// Shared content drawn as an instance shows, hits and bounds as the same content drawn in place.
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>
#include <string>

#include "host/ge/trans.h"
#include "host/gi/capture.h"
#include "host/gi/clipboundary.h"
#include "host/gi/displaylist_parts.h"
#include "host/gi/hittest.h"
#include "host/gi/polyline.h"
#include "host/gi/tests/world_probe.h"
#include "host/plot/picture.h"

namespace {

using Body = std::function<void(AcGiWorldDraw*)>;

using Probe = WorldProbe;

// Hands out its stored data unchanged, so a shape case can give vertices with bulges and widths
// directly.
class Pline : public AcGiPolyline {
 public:
  AcGiPolylineData data;
  void getPlineData(AcGiPolylineData& out) const override { out = data; }
};

// Content in grey with a marker of its own, as a plan-sheet block draws the plan.
void drawContent(AcGiWorldDraw* draw, const Body& shape) {
  // Set inside the content, so this marker replaces the 5 that record() sets around it; the hit
  // test relies on the two being different.
  draw->subEntityTraits().setColor(8);
  draw->subEntityTraits().setSelectionMarker(1007);
  shape(draw);
}

// One parameter of the suite; the name ends up both in the generated test name and in failure
// messages.
struct Case {
  std::string name;
  Body shape;
};
// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kShapeCases[] = {
    {"polyline",
     [](AcGiWorldDraw* d) {
       const AcGePoint3d points[] = {{10, 10, 0}, {150, 90, 0}, {190, 20, 0}};
       d->geometry().polyline(3, points);
     }},
    {"lwpolyline with bulges",
     [](AcGiWorldDraw* d) {
       Pline pline;
       // The bulge of -1 makes a half circle, turning clockwise, between the second and third
       // vertices.
       pline.data.vertices = {{20, 20, 0.5, 2, 4}, {120, 30, -1, 0, 0}, {170, 80, 0, 0, 0}};
       d->geometry().pline(pline);
     }},
    {"circle",
     [](AcGiWorldDraw* d) {
       d->geometry().circle({100, 50, 0}, 45, AcGeVector3d::kZAxis);
     }},
    {"arc",
     [](AcGiWorldDraw* d) {
       // The sweep of 1.2 pi is 216 degrees, more than a half circle, so correct extents must
       // follow the curve and not just its end points.
       d->geometry().circularArc({90, 40, 0}, 60, AcGeVector3d::kZAxis, {1, 0.5, 0},
                                 std::numbers::pi * 1.2);
     }},
    {"text",
     [](AcGiWorldDraw* d) {
       d->geometry().text({15, 30, 0}, AcGeVector3d::kZAxis, {1, 0.2, 0}, 30, 1, 0, L"Plan 7");
     }},
    {"filled polygon",
     [](AcGiWorldDraw* d) {
       const AcGePoint3d points[] = {{5, 5, 0}, {180, 15, 0}, {160, 95, 0}, {30, 70, 0}};
       d->subEntityTraits().setFillType(kAcGiFillAlways);
       d->geometry().polygon(4, points);
     }},
};

// Records each shape twice under the same transform, clip and outer marker: once directly into
// inPlace, once as shared content drawn through an instance into instanced. The tests then compare
// the two lists. The view maps one drawing unit to one pixel.
class InstancedContent : public ::testing::TestWithParam<Case> {
 protected:
  // Half size, moved and turned a little, clipped to a window of the content.
  const AcGeMatrix3d transform = AcGeMatrix3d::translation({40, -5, 0}) *
                                 AcGeMatrix3d::rotation(0.2, AcGeVector3d::kZAxis) *
                                 AcGeMatrix3d::scaling(0.6);
  AcGiClipBoundary clip;
  AcGiDisplayList inPlace, instanced;
  AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {200, 100}, 200, 100);

  void SetUp() override {
    clip.points = {{30, 15}, {170, 85}};
    clip.toClipSpace = transform;
    const Body shape = GetParam().shape;
    record(inPlace, [&](AcGiWorldDraw* d) { drawContent(d, shape); });
    record(instanced, [&](AcGiWorldDraw* d) {
      auto content = acgiRecordShared(d, [&](AcGiCommonDraw* inner) {
        drawContent(static_cast<AcGiWorldDraw*>(inner), shape);
      });
      // A fatal assertion leaves only this lambda, not SetUp, so record() still pops what it
      // pushed and the tests run on.
      ASSERT_TRUE(content);
      EXPECT_TRUE(acgiDrawInstance(d, content));
    });
  }

  void record(AcGiDisplayList& list, const Body& body) {
    AcGiCapture capture(list);
    // Must come before the drawing: with sharing off, acgiRecordShared gives no content.
    capture.setSharing(true);
    Probe probe([&](AcGiWorldDraw* d) {
      d->subEntityTraits().setSelectionMarker(5);
      d->geometry().pushModelTransform(transform);
      d->geometry().pushClipBoundary(&clip);
      body(d);
      // The pops mirror the pushes, clip before transform.
      d->geometry().popClipBoundary();
      d->geometry().popModelTransform();
    });
    capture.draw(&probe);
  }

  std::vector<std::uint32_t> pixelsOf(const AcGiDisplayList& list) const {
    std::vector<std::uint32_t> pixels;
    EXPECT_EQ(acplRenderPixels({&list}, view, pixels), Acad::eOk);
    return pixels;
  }
};

}  // namespace

TEST_P(InstancedContent, PaintsAsDrawnInPlace) {
  // However many primitives the shape needs, the instance is a single one. Without this check,
  // content that was merely drawn in place would pass the comparison below.
  ASSERT_EQ(instanced.primitives.size(), 1u);
  ASSERT_TRUE(acgiHolds<AcGiInstancePrimitive>(instanced.primitives[0].shape));
  const std::vector<std::uint32_t> expected = pixelsOf(inPlace);
  // At least one pixel must differ from the first one; two blank pictures would otherwise compare
  // as equal.
  EXPECT_NE(std::count(expected.begin(), expected.end(), expected.front()),
            static_cast<long>(expected.size()));
  EXPECT_EQ(pixelsOf(instanced), expected);
}

TEST_P(InstancedContent, ExtentsAreThoseDrawnInPlace) {
  AcGePoint3d low, high, instancedLow, instancedHigh;
  ASSERT_TRUE(acgiDisplayListExtents(inPlace, low, high));
  ASSERT_TRUE(acgiDisplayListExtents(instanced, instancedLow, instancedHigh));
  EXPECT_TRUE(instancedLow.isEqualTo(low, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(instancedHigh.isEqualTo(high, AcGeTol(1e-9, 1e-9)));
}

// A hit anywhere in the content is the instance's; the content keeps its own traits.
TEST_P(InstancedContent, HitsWhereDrawnInPlace) {
  int hits = 0;
  // Probes 67 by 34 boxes, each 2 units wide with a gap of 1 unit to the next.
  for (double x = 0; x < 200; x += 3)
    for (double y = 0; y < 100; y += 3) {
      const AcGiHitArea area = AcGiHitArea::box(x, y, x + 2, y + 2);
      // A negative answer means that nothing was hit.
      const int expected = acgiLastHit(inPlace, area, 0.01);
      EXPECT_EQ(acgiLastHit(instanced, area, 0.01), expected) << x << ", " << y;
      EXPECT_EQ(acgiFirstHit(instanced, area, 0.01) >= 0, acgiFirstHit(inPlace, area, 0.01) >= 0);
      hits += expected >= 0;
    }
  // Guards against a grid that misses the shape everywhere, for which every comparison above would
  // hold.
  EXPECT_GT(hits, 0);
  AcGiDisplayList storage;
  // The result may refer to storage, which therefore has to live as long as it is used.
  const AcGiDisplayList& expanded = acgiExpanded(instanced, storage);
  ASSERT_EQ(expanded.primitives.size(), inPlace.primitives.size());
  for (std::size_t i = 0; i < expanded.primitives.size(); ++i) {
    EXPECT_EQ(*expanded.primitives[i].traits, *inPlace.primitives[i].traits);
    // Only whether a primitive is clipped is compared, since each list numbers its own clip
    // regions.
    EXPECT_EQ(expanded.primitives[i].clip >= 0, inPlace.primitives[i].clip >= 0);
  }
  // The instance carries the marker set around it, while the expanded content above keeps 1007.
  EXPECT_EQ(instanced.primitives[0].traits->marker, 5);
}

// Expanded in parts of two primitives, the instanced content is the whole expansion in its
// order, each primitive under the same clip region as there.
TEST_P(InstancedContent, ExpandsInPartsAsAWhole) {
  AcGiDisplayList twice;
  record(twice, [&](AcGiWorldDraw* d) {
    auto content = acgiRecordShared(d, [&](AcGiCommonDraw* inner) {
      // Three copies drawn by two instances give at least six primitives, so parts of at most two
      // must number more than two.
      for (int copy = 0; copy < 3; ++copy)
        drawContent(static_cast<AcGiWorldDraw*>(inner), GetParam().shape);
    });
    ASSERT_TRUE(content);
    EXPECT_TRUE(acgiDrawInstance(d, content));
    EXPECT_TRUE(acgiDrawInstance(d, content));
  });
  AcGiDisplayList storage;
  const AcGiDisplayList& whole = acgiExpanded(twice, storage);
  std::vector<AcGiDisplayList> parts;
  acgiExpandInParts(twice, 2, [&](AcGiDisplayList& part) {
    EXPECT_LE(part.primitives.size(), 2u);
    parts.push_back(std::move(part));
  });
  EXPECT_GT(parts.size(), 2u);
  std::size_t at = 0;
  for (const AcGiDisplayList& part : parts)
    for (const AcGiPrimitive& p : part.primitives) {
      ASSERT_LT(at, whole.primitives.size());
      // The index runs on across the parts, so a primitive that is out of order, doubled or
      // dropped shows up here or in the final count.
      const AcGiPrimitive& expected = whole.primitives[at++];
      EXPECT_EQ(p.shape.index(), expected.shape.index());
      EXPECT_EQ(*p.traits, *expected.traits);
      ASSERT_EQ(p.clip >= 0, expected.clip >= 0);
      if (p.clip >= 0) {
        ASSERT_LT(p.clip, int(part.clips.size()));
        // A clip index counts within its own part, so the polygons are compared and not the
        // indices.
        EXPECT_EQ(part.clips[p.clip].polygon, whole.clips[expected.clip].polygon);
      }
    }
  EXPECT_EQ(at, whole.primitives.size());
}

INSTANTIATE_TEST_SUITE_P(ShapeKinds, InstancedContent, ::testing::ValuesIn(kShapeCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Test names may not hold spaces, so "lwpolyline with bulges" becomes
                           // "lwpolylinewithbulges".
                           std::string name;
                           for (char c : info.param.name)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// Content is shared only where it would be recorded alike.
TEST(SharedContent, IsRecordedOnlyWhenSharingAndDrawnOnlyUnderItsSettings) {
  AcGiDisplayList list;
  AcGiCapture capture(list);
  const auto body = [](AcGiCommonDraw* d) {
    d->rawGeometry()->circle({0, 0, 0}, 1, AcGeVector3d::kZAxis);
  };
  std::shared_ptr<const AcGiDisplayList> content;
  Probe probe([&](AcGiWorldDraw* d) { content = acgiRecordShared(d, body); });
  capture.draw(&probe);
  EXPECT_FALSE(content);  // sharing is off

  capture.setSharing(true);
  bool drawnAgain = true;
  Probe other([&](AcGiWorldDraw* d) {
    content = acgiRecordShared(d, body);
    // Changes the layer between recording and drawing, so the current traits no longer match those
    // the content was recorded under.
    d->subEntityTraits().setLayer(AcGiObjectId(9));
    drawnAgain = acgiDrawInstance(d, content);
  });
  capture.draw(&other);
  ASSERT_TRUE(content);
  EXPECT_EQ(content->primitives.size(), 1u);
  EXPECT_FALSE(drawnAgain);  // recorded on another layer
  // Neither recording the content nor the refused instance leaves anything in the outer list.
  EXPECT_TRUE(list.primitives.empty());
}
