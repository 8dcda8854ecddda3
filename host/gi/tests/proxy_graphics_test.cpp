// Proxy graphics: a drawing encoded as the stream and drawn back from it gives the same shapes in
// the same colours and fill; a stream that does not read stops at the command it cannot read.
#include "host/gi/proxy_graphics.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "host/gi/capture.h"
#include "host/gi/polyline.h"
#include "host/gi/tests/world_probe.h"

namespace {

class StreamPline : public AcGiPolyline {
 public:
  AcGiPolylineData data;
  void getPlineData(AcGiPolylineData& out) const override { out = data; }
};

// The list is declared before the capture, which writes into it by reference while the probe is
// drawn, and is returned once drawing is over.
AcGiDisplayList captured(const std::function<void(AcGiWorldDraw*)>& body) {
  AcGiDisplayList list;
  AcGiCapture capture(list);
  WorldProbe probe(body);
  capture.draw(&probe);
  return list;
}

// What a stream draws.
AcGiDisplayList drawnFrom(const std::vector<unsigned char>& stream, bool& read) {
  // read is set while the body runs, before captured returns. Callers start it at the opposite of
  // what they expect, so a body that did not run fails the test too.
  return captured([&](AcGiWorldDraw* draw) { read = acgiDrawProxyGraphics(stream, draw); });
}

// Draws six primitives in an order the tests rely on: polyline 0, polygon 1, circle 2, arc 3, text
// 4, shell 5. The text and shell are checked by index, and the shell must stay last because a
// damage case patches the end of the stream. Colour and fill hold from where they are set, so the
// polygon gets colour 1 and a fill, and the shapes after it the true colour and no fill.
void drawSample(AcGiWorldDraw* draw) {
  AcGiWorldGeometry& g = draw->geometry();
  const AcGePoint3d square[] = {{0, 0, 0}, {40, 0, 0}, {40, 30, 0}, {0, 30, 0}};
  g.polyline(4, square);
  draw->subEntityTraits().setColor(1);
  draw->subEntityTraits().setFillType(kAcGiFillAlways);
  g.polygon(4, square);
  draw->subEntityTraits().setFillType(kAcGiFillNever);
  draw->subEntityTraits().setTrueColor(AcCmEntityColor(10, 200, 30));
  g.circle(AcGePoint3d(20, 15, 0), 5, AcGeVector3d::kZAxis);
  g.circularArc(AcGePoint3d(20, 15, 0), 8, AcGeVector3d::kZAxis, AcGeVector3d(8, 0, 0), 1.5);
  g.text(AcGePoint3d(2, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 3, 1, 0, L"地块 A-01");
  const AcGePoint3d corners[] = {{0, 0, 1}, {10, 0, 1}, {10, 10, 1}};
  const std::int32_t faces[] = {3, 0, 1, 2};
  g.shell(3, corners, 4, faces);
}

TEST(ProxyGraphics, AStreamDrawsWhatWasDrawnInItsColoursAndFill) {
  const AcGiDisplayList original = captured(drawSample);
  const std::vector<unsigned char> stream = acgiProxyGraphics(original);
  std::int32_t size = 0;
  // The stream opens with its own length, these four bytes included.
  std::memcpy(&size, stream.data(), 4);
  EXPECT_EQ(static_cast<std::size_t>(size), stream.size());

  bool read = false;
  const AcGiDisplayList back = drawnFrom(stream, read);
  EXPECT_TRUE(read);
  ASSERT_EQ(back.primitives.size(), original.primitives.size());
  for (std::size_t i = 0; i < original.primitives.size(); ++i) {
    SCOPED_TRACE(i);
    const AcGiPrimitive &a = original.primitives[i], &b = back.primitives[i];
    EXPECT_EQ(a.shape.index(), b.shape.index());
    EXPECT_EQ(a.traits->color, b.traits->color);
    EXPECT_EQ(a.traits->fillType, b.traits->fillType);
  }
  EXPECT_EQ(back.textOf(back.primitives[4])->text, L"地块 A-01");
  const auto& shell = acgiShapeAs<AcGiShellPrimitive>(back.primitives[5].shape);
  EXPECT_EQ(shell.faceList, (std::vector<std::int32_t>{3, 0, 1, 2}));
  EXPECT_EQ(shell.vertices[1], AcGePoint3d(10, 0, 1));

  AcGePoint3d lo, hi;
  ASSERT_TRUE(acgiProxyGraphicsExtents(stream, lo, hi));
  EXPECT_EQ(lo, AcGePoint3d(0, 0, 0));
  // The square gives 40 and 30, and the shell at z = 1 gives the height. The circle reaches x = 25
  // and the arc at most x = 28, well inside.
  EXPECT_EQ(hi, AcGePoint3d(40, 30, 1));
}

// A lightweight polyline goes along its arcs; a wide one as the filled area it covers.
TEST(ProxyGraphics, LightweightPolylinesGoAsPolylinesAndWideOnesAsFilledAreas) {
  StreamPline thin, wide;
  // A bulge of 1 is a half circle, so the chord of 10 gives radius 5 and a middle point near (5,
  // -5). The wide one has bulge 0 and width 2 at both ends, which covers y = 19 to 21 with four
  // corners.
  thin.data.vertices = {{0, 0, 1}, {10, 0}};
  wide.data.vertices = {{0, 20, 0, 2, 2}, {10, 20, 0, 2, 2}};
  const AcGiDisplayList original = captured([&](AcGiWorldDraw* draw) {
    draw->geometry().pline(thin);
    draw->geometry().pline(wide);
  });
  bool read = false;
  const AcGiDisplayList back = drawnFrom(acgiProxyGraphics(original), read);
  ASSERT_TRUE(read);
  ASSERT_GE(back.primitives.size(), 2u);
  const auto& arc = acgiShapeAs<AcGiPolylinePrimitive>(back.primitives[0].shape);
  EXPECT_GT(arc.points.size(), 4u);
  EXPECT_NEAR(arc.points[arc.points.size() / 2].y, -5, 0.05);  // half a turn below the chord
  const auto& band = acgiShapeAs<AcGiPolygonPrimitive>(back.primitives[1].shape);
  EXPECT_EQ(back.primitives[1].traits->fillType, kAcGiFillAlways);
  EXPECT_EQ(band.points.size(), 4u);
}

TEST(ProxyGraphics, AStreamThatDoesNotReadStopsWhereItFails) {
  const std::vector<unsigned char> whole = acgiProxyGraphics(captured(drawSample));
  struct Case {
    const char* what;
    std::function<void(std::vector<unsigned char>&)> damage;
    std::size_t drawn;  // primitives drawn before the damage
  };
  const Case cases[] = {
      {"cut short", [](std::vector<unsigned char>& s) { s.resize(s.size() / 2); }, 0},
      {"a command longer than the stream",
       [](std::vector<unsigned char>& s) {
         // 1 << 30 is 1073741824 bytes, far more than the stream holds. This is the first command
         // that draws, so nothing is drawn.
         const std::int32_t huge = 1 << 30;
         std::memcpy(s.data() + 8 + 56, &huge, 4);  // the command after the extents
       },
       0},
      {"a shell naming a vertex it lacks",
       [](std::vector<unsigned char>& s) {
         // The shell has three vertices, numbered 0 to 2, so 7 is out of range. The five
         // primitives before it are already drawn by then.
         const std::int32_t beyond = 7;
         std::memcpy(s.data() + s.size() - 16, &beyond, 4);  // its last face index
       },
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> stream = whole;
    c.damage(stream);
    bool read = true;
    const AcGiDisplayList back = drawnFrom(stream, read);
    EXPECT_FALSE(read);
    EXPECT_EQ(back.primitives.size(), c.drawn);
  }
}

}  // namespace
