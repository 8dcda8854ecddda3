/*
 * Checks which primitive of a display list a pick box, crossing window or fence touches. The
 * helpers build one-primitive lists from simple shapes with known geometry, and the tests compare
 * the answer with what is really drawn: outline, fill, line width or text box. The searches answer
 * with a position in the list, or -1 for no hit. The first-hit search takes the earliest match;
 * the last-hit search takes the latest, leaving out parts hidden by a clip.
 */
#include "host/gi/hittest.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <numbers>

namespace {

AcGiCapturedTraits fill(bool filled) {
  AcGiCapturedTraits traits;
  traits.fillType = filled ? kAcGiFillAlways : kAcGiFillNever;
  return traits;
}

AcGiDisplayList one(AcGiShape shape, bool filled = false) {
  AcGiDisplayList list;
  list.add(std::move(shape), fill(filled));
  return list;
}

AcGiDisplayList one(AcGiTextPrimitive text) {
  AcGiDisplayList list;
  list.add(std::move(text), fill(false));
  return list;
}

AcGiShape segment(double x1, double y1, double x2, double y2) {
  return AcGiPolylinePrimitive{{AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)}, -1};
}

AcGiShape circle(double x, double y, double r) {
  return AcGiCirclePrimitive{AcGePoint3d(x, y, 0), r};
}

// The upper half of the circle of radius 10 about the origin.
AcGiShape upperArc() {
  AcGiArcPrimitive arc;
  arc.center = AcGePoint3d(0, 0, 0);
  arc.radius = 10;
  // The start vector carries the radius as its length. Sweeping by pi from (10, 0) passes through
  // (0, 10) and ends at (-10, 0), so the chord lies on y = 0 and runs through the origin.
  arc.startVector = AcGeVector3d(10, 0, 0);
  arc.sweepAngle = std::numbers::pi;
  return arc;
}

AcGiShape widePline() {
  AcGiPlinePrimitive pline;
  pline.points = {AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0)};
  pline.bulges = {0, 0};
  // A width of 4 reaches 2 to either side of the centre line, so the pline covers y from -2 to 2.
  // The cases use boxes starting at y = 1.5 and y = 2.5 to test just inside and just outside that
  // edge.
  pline.startWidths = {4, 4};
  pline.endWidths = {4, 4};
  return pline;
}

AcGiTextPrimitive text() {
  AcGiTextPrimitive t;
  // With this position the text box spans x from 0 to 30 and y from 0 to 5, so a pick at x = 20
  // hits and one at x = 31 misses.
  t.position = AcGePoint3d(0, 0, 0);
  t.height = 5;
  t.width = 30;
  t.text = L"地块编号";
  return t;
}

TEST(HitTest, ShapesAreHitByWhatTheyDrawNotByTheirExtents) {
  const AcGiHitArea pickAtCentre = AcGiHitArea::box(-0.5, -0.5, 0.5, 0.5);
  const AcGiHitArea pickAt = AcGiHitArea::box(-0.5, 9.5, 0.5, 10.5);  // on the arc's top
  const AcGiHitArea pickBelow = AcGiHitArea::box(-0.5, -5.5, 0.5, -4.5);
  // The false leaves the two points as an open line, not a closed area. At y = 5 it cuts the
  // radius 10 arc near x = -8.66 and 8.66, while the fence at y = 11 passes above it.
  const AcGiHitArea fenceAcross{{{-20, 5}, {20, 5}}, false};
  const AcGiHitArea fenceOutside{{{-20, 11}, {20, 11}}, false};
  const AcGiHitArea crossingAround = AcGiHitArea::box(-100, -100, 100, 100);
  struct Case {
    const char* what;
    AcGiDisplayList list;
    // Brace initialisation of this aggregate keeps temporaries such as AcGiHitArea::box(9, 1.5,
    // 10, 2.5) alive as long as the array. With a constructor taking the area, this reference
    // would dangle.
    const AcGiHitArea& area;
    bool hit;
  };
  const Case cases[] = {
      {"segment through the box", one(segment(-5, -5, 5, 5)), pickAtCentre, true},
      {"segment passing by", one(segment(-5, 1, 5, 1)), pickAtCentre, false},
      {"arc at its top", one(upperArc()), pickAt, true},
      {"arc's chord is not drawn", one(upperArc()), pickAtCentre, false},
      {"arc below its chord", one(upperArc()), pickBelow, false},
      {"circle inside", one(circle(0, 0, 3)), pickAtCentre, false},
      {"filled circle inside", one(circle(0, 0, 3), true), pickAtCentre, true},
      {"wide pline by its width", one(widePline()), AcGiHitArea::box(9, 1.5, 10, 2.5), true},
      {"wide pline beyond its width", one(widePline()), AcGiHitArea::box(9, 2.5, 10, 3.5), false},
      {"text by its box", one(text()), AcGiHitArea::box(20, 2, 21, 3), true},
      {"text beyond its box", one(text()), AcGiHitArea::box(31, 2, 32, 3), false},
      {"fence across the arc", one(upperArc()), fenceAcross, true},
      {"fence above the arc", one(upperArc()), fenceOutside, false},
      {"fence over a filled circle", one(circle(0, 0, 6), true), fenceAcross, true},
      {"inside a crossing window", one(segment(-5, -5, 5, 5)), crossingAround, true},
  };
  for (const Case& c : cases) EXPECT_EQ(acgiFirstHit(c.list, c.area, 0.01) >= 0, c.hit) << c.what;
}

TEST(HitTest, TheFirstPrimitiveHitIsAnswered) {
  // The far segment takes position 0, so a hit at the origin must answer 1. This tells the list
  // position apart from both a plain yes and the marker value 7.
  AcGiDisplayList list = one(segment(50, 50, 60, 60));
  AcGiCapturedTraits marked = fill(false);
  marked.marker = 7;
  list.add(segment(-1, 0, 1, 0), marked);
  list.add(segment(0, -1, 0, 1), fill(false));
  EXPECT_EQ(acgiFirstHit(list, AcGiHitArea::box(-0.5, -0.5, 0.5, 0.5), 0.01), 1);
  EXPECT_EQ(acgiFirstHit(list, AcGiHitArea::box(100, 100, 101, 101), 0.01), -1);
  // An area without points hits nothing.
  EXPECT_EQ(acgiFirstHit(list, AcGiHitArea{}, 0.01), -1);
}

}  // namespace

namespace {

TEST(LastHit, ThePrimitiveOnTopWinsUnlessItsClipHidesItThere) {
  // Three segments along y = 0: the second clipped to x in [0, 5], the third to x in [20, 30].
  AcGiDisplayList list;
  list.clips.push_back({{{0, -1, 0}, {5, -1, 0}, {5, 1, 0}, {0, 1, 0}}, -1});
  list.clips.push_back({{{20, -1, 0}, {30, -1, 0}, {30, 1, 0}, {20, 1, 0}}, -1});
  list.add(segment(-10, 0, 40, 0), fill(false));
  // The last argument is an index into list.clips, so the clips are pushed in the order the
  // segments refer to them.
  list.add(segment(-10, 0, 40, 0), fill(false), 0);
  list.add(segment(-10, 0, 40, 0), fill(false), 1);
  struct Case {
    double x;
    int hit;
  };
  // At x = 2 only the first clip is open, so position 1 wins over 0. At x = 25 the second clip
  // lets position 2 through. At 10 and -5 both clipped segments are hidden and the unclipped one
  // remains.
  for (const Case& c : std::initializer_list<Case>{{2, 1}, {25, 2}, {10, 0}, {-5, 0}}) {
    EXPECT_EQ(acgiLastHit(list, AcGiHitArea::box(c.x - 0.5, -0.5, c.x + 0.5, 0.5), 0.01), c.hit)
        << c.x;
    // The unclipped segment spans x from -10 to 40 and comes first, so the forward search answers
    // 0 at every one of these places.
    EXPECT_EQ(acgiFirstHit(list, AcGiHitArea::box(c.x - 0.5, -0.5, c.x + 0.5, 0.5), 0.01), 0);
  }
  EXPECT_EQ(acgiLastHit(list, AcGiHitArea::box(0, 5, 1, 6), 0.01), -1);
}

}  // namespace
