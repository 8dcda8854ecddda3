/*
 * Draws small drawables through an AcGiCapture and checks the display list it fills: shapes, the
 * traits in force, clips, and the effect of model and view transforms. Most tests pass a lambda to
 * drawWith, which wraps it in a Probe and draws it; the checks then read the list by index in
 * drawing order. Draws append to the same list, so a test that draws repeatedly either clears it
 * or counts on from what is there. Settings made on the capture, such as the view transform or the
 * pixel size, stay in force for later draws of the same test. Clip boundary validity is tested
 * directly, without a capture.
 */
#include "host/gi/capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numbers>

#include "host/ge/trans.h"
#include "host/gi/clipboundary.h"
#include "host/gi/image.h"
#include "host/gi/polyline.h"
#include "host/gi/shelldata.h"
#include "host/gi/textstyle.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A drawable whose drawing is a function of the test.
class Probe : public AcGiDrawable {
 public:
  std::function<void(AcGiDrawableTraits*)> attributes = [](AcGiDrawableTraits*) {};
  // The default answers true, which means that the world drawing was enough; a false answer makes
  // the capture ask for viewportDraw.
  std::function<bool(AcGiWorldDraw*)> world = [](AcGiWorldDraw*) { return true; };
  std::function<void(AcGiViewportDraw*)> viewport = [](AcGiViewportDraw*) {};

  std::uint32_t setAttributes(AcGiDrawableTraits* traits) override {
    attributes(traits);
    return kDrawableIsAnEntity;
  }
  bool worldDraw(AcGiWorldDraw* draw) override { return world(draw); }
  void viewportDraw(AcGiViewportDraw* draw) override { viewport(draw); }
};

// A lightweight polyline given as data.
class Pline : public AcGiPolyline {
 public:
  AcGiPolylineData data;
  void getPlineData(AcGiPolylineData& out) const override { out = data; }
};

class Capture : public ::testing::Test {
 protected:
  // Members are built in the order of declaration, so the list has to stand before the capture
  // that is constructed with it.
  AcGiDisplayList list;
  AcGiCapture capture{list};

  // Draws one probe whose world drawing is body.
  void drawWith(const std::function<void(AcGiWorldDraw*)>& body) {
    // The probe and its lambda last only for this call; what a test checks afterwards must come
    // from the list or from its own captured variables.
    Probe probe;
    probe.world = [&](AcGiWorldDraw* draw) {
      body(draw);
      return true;
    };
    capture.draw(&probe);
  }
  template <class T>
  const T& shape(std::size_t i) {
    // An ASSERT cannot be used in a function that returns a value. The EXPECT reports the bad
    // index, and at() then throws instead of reading past the list.
    EXPECT_LT(i, list.primitives.size());
    // Texts are reached through the list's textOf, other shapes through acgiShapeAs. The choice is
    // made at compile time because the two branches read different types.
    if constexpr (std::is_same_v<T, AcGiTextPrimitive>)
      return *list.textOf(list.primitives.at(i));
    else
      return acgiShapeAs<T>(list.primitives.at(i).shape);
  }
};

// z defaults to 0 and is compared too, so a check written with x and y alone also demands that the
// point lies in the plane z = 0.
void expectPoint(const AcGePoint3d& actual, double x, double y, double z = 0) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
  EXPECT_NEAR(actual.z, z, 1e-9);
}

}  // namespace

// Traits are changed between two primitives of one drawable, and both records are read only after
// the drawing is over. The first must still hold the old values, so a record that merely pointed
// at the live traits would fail.
TEST_F(Capture, EachPrimitiveKeepsTheTraitsInForceWhenItWasDrawn) {
  const AcGePoint3d square[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  drawWith([&](AcGiWorldDraw* draw) {
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    traits.setColor(3);
    traits.setLayer(AcGiObjectId(11));
    traits.setLineType(AcGiObjectId(12));
    traits.setLineTypeScale(2.5);
    traits.setLineWeight(kLnWt050);
    traits.setSelectionMarker(7);
    draw->geometry().polyline(2, square);
    traits.setTrueColor(AcCmEntityColor(220, 220, 220));
    traits.setFillType(kAcGiFillAlways);
    traits.setSelectionMarker(8);
    draw->geometry().polygon(4, square);
  });
  ASSERT_EQ(list.primitives.size(), 2u);
  const AcGiCapturedTraits& first = *list.primitives[0].traits;
  EXPECT_EQ(first.color.colorIndex(), 3);
  EXPECT_EQ(first.layerId, AcGiObjectId(11));
  EXPECT_EQ(first.linetypeId, AcGiObjectId(12));
  EXPECT_EQ(first.linetypeScale, 2.5);
  EXPECT_EQ(first.lineWeight, kLnWt050);
  // The fill type was set after the polyline was drawn, so the first record keeps the value that
  // fresh traits start with.
  EXPECT_EQ(first.fillType, kAcGiFillNever);
  EXPECT_EQ(first.marker, 7);
  const AcGiCapturedTraits& second = *list.primitives[1].traits;
  // 220 is 0xDC, which gives the three low bytes.
  EXPECT_EQ(second.color.color(), 0xC2DCDCDCu);
  EXPECT_EQ(second.fillType, kAcGiFillAlways);
  EXPECT_EQ(second.marker, 8);
  EXPECT_EQ(shape<AcGiPolygonPrimitive>(1).points.size(), 4u);

  // The next drawable starts from fresh traits.
  drawWith([&](AcGiWorldDraw* draw) { draw->geometry().polyline(2, square); });
  // The list was not cleared, so index 2 is the primitive of this second drawable. Neither the
  // true colour nor the marker 8 of the first one may have leaked into it.
  EXPECT_TRUE(list.primitives[2].traits->color.isByLayer());
  EXPECT_EQ(list.primitives[2].traits->marker, 0);
}

TEST_F(Capture, MaterialAndMapperTravelWithTheFacesDrawnAfterThem) {
  const AcGePoint3d triangle[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const std::int32_t faces[] = {3, 0, 1, 2};
  drawWith([&](AcGiWorldDraw* draw) {
    // The mapper is gone when the lambda returns, yet the checks read it through the traits
    // afterwards. The record therefore needs a mapper of its own, not the address of this one.
    AcGiMapper mapper;
    mapper.setProjection(AcGiMapper::kBox);
    mapper.setUTiling(AcGiMapper::kMirror);
    draw->subEntityTraits().setMaterial(AcGiObjectId(40));
    draw->subEntityTraits().setMapper(&mapper);
    draw->geometry().shell(3, triangle, 4, faces);
  });
  const AcGiCapturedTraits& traits = *list.primitives.at(0).traits;
  EXPECT_EQ(traits.materialId, AcGiObjectId(40));
  ASSERT_NE(traits.mapper, nullptr);
  EXPECT_EQ(traits.mapper->projection(), AcGiMapper::kBox);
  EXPECT_EQ(traits.mapper->uTiling(), AcGiMapper::kMirror);
  // Tiling along v was not set and has to read as the mapper's default.
  EXPECT_EQ(traits.mapper->vTiling(), AcGiMapper::kTile);
}

// The transform pushed last applies first. The centre (1, 1) is doubled to (2, 2) and then moved
// to (12, 2), with radius 1.5 * 2 = 3. After one pop only the move is left, giving (11, 1); after
// the second the circle stays where it was drawn.
TEST_F(Capture, ModelTransformsComposeAndPop) {
  drawWith([&](AcGiWorldDraw* draw) {
    AcGiWorldGeometry& geometry = draw->geometry();
    EXPECT_TRUE(geometry.pushModelTransform(AcGeMatrix3d::translation({10, 0, 0})));
    EXPECT_TRUE(geometry.pushModelTransform(AcGeMatrix3d::scaling(2)));
    geometry.circle({1, 1, 0}, 1.5, AcGeVector3d::kZAxis);
    EXPECT_TRUE(geometry.popModelTransform());
    geometry.circle({1, 1, 0}, 1.5, AcGeVector3d::kZAxis);
    EXPECT_TRUE(geometry.popModelTransform());
    // A pop without a matching push answers false and must leave later drawing untouched, which
    // the third circle checks.
    EXPECT_FALSE(geometry.popModelTransform());
    geometry.circle({1, 1, 0}, 1.5, AcGeVector3d::kZAxis);
  });
  ASSERT_EQ(list.primitives.size(), 3u);
  expectPoint(shape<AcGiCirclePrimitive>(0).center, 12, 2);
  EXPECT_NEAR(shape<AcGiCirclePrimitive>(0).radius, 3.0, 1e-12);
  expectPoint(shape<AcGiCirclePrimitive>(1).center, 11, 1);
  EXPECT_NEAR(shape<AcGiCirclePrimitive>(1).radius, 1.5, 1e-12);
  expectPoint(shape<AcGiCirclePrimitive>(2).center, 1, 1);
}

TEST_F(Capture, MirroringTurnsArcsOverSoTheyStillPassThroughTheMirroredPoints) {
  drawWith([&](AcGiWorldDraw* draw) {
    // The half turn about Y takes (x, y, z) to (-x, y, -z), and mirroring at the origin then gives
    // (x, -y, z): a reflection in the XZ plane, built from two simpler transforms.
    draw->geometry().pushModelTransform(AcGeMatrix3d::mirroring(AcGePoint3d::kOrigin) *
                                        AcGeMatrix3d::rotation(kPi, AcGeVector3d::kYAxis));
    // A quarter arc from (1,0) to (0,1) about the origin, mirrored in the XZ plane.
    draw->geometry().circularArc(AcGePoint3d::kOrigin, 1, AcGeVector3d::kZAxis,
                                 AcGeVector3d::kXAxis, kPi / 2);
  });
  const AcGiArcPrimitive& arc = shape<AcGiArcPrimitive>(0);
  // The end is computed the way an arc is read: turn startVector by sweepAngle about the normal.
  // The arc ran from (1, 0) to (0, 1), so its mirror image must end at (0, -1). With the normal
  // along -Z the side vector points to -Y, and the quarter sweep gets there without a change of
  // sign.
  const AcGeVector3d side = arc.normal.crossProduct(arc.startVector);
  const AcGePoint3d end =
      arc.center + arc.startVector * std::cos(arc.sweepAngle) + side * std::sin(arc.sweepAngle);
  expectPoint(arc.center + arc.startVector, 1, 0);
  expectPoint(end, 0, -1);
  EXPECT_NEAR(arc.normal.z, -1, 1e-12);
}

// The three points of the circle and those of the arc lie on the unit circle about the origin. The
// arc goes from (1, 0) through (0, -1) to (-1, 0), which is clockwise, so it is kept as a sweep of
// pi about -Z and not as a negative sweep about +Z.
TEST_F(Capture, CirclesAndArcsThroughThreePoints) {
  drawWith([&](AcGiWorldDraw* draw) {
    draw->geometry().circle({1, 0, 0}, {0, 1, 0}, {-1, 0, 0});
    draw->geometry().circularArc({1, 0, 0}, {0, -1, 0}, {-1, 0, 0});  // the lower half, clockwise
    draw->geometry().circle({0, 0, 0}, {1, 1, 0}, {2, 2, 0});         // on a line: nothing
  });
  // The call with three points on a line adds no primitive, so the arc stays at index 1.
  ASSERT_EQ(list.primitives.size(), 2u);
  expectPoint(shape<AcGiCirclePrimitive>(0).center, 0, 0);
  EXPECT_NEAR(shape<AcGiCirclePrimitive>(0).radius, 1, 1e-12);
  const AcGiArcPrimitive& arc = shape<AcGiArcPrimitive>(1);
  EXPECT_NEAR(arc.sweepAngle, kPi, 1e-12);
  EXPECT_NEAR(arc.normal.z, -1, 1e-12);
  expectPoint(arc.center + arc.startVector, 1, 0);
}

TEST_F(Capture, PlineKeepsBulgesAndWidthsOfTheSegmentsAsked) {
  Pline pline;
  // Each vertex is x, y, bulge, start width and end width. The widths 1 to 4 differ, so that a
  // segment taken from the wrong vertex would show.
  pline.data.vertices = {{0, 0, 0, 1, 1}, {10, 0, 1, 2, 2}, {10, 10, 0, 3, 3}, {0, 10, 0, 4, 4}};
  pline.data.closed = true;
  drawWith([&](AcGiWorldDraw* draw) {
    // Four vertices of a closed pline make segments 0 to 3. Segment 3 runs from the last vertex
    // back to the first, and a start at 4 has nothing left to draw.
    draw->geometry().pline(pline);
    draw->geometry().pline(pline, 3, 1);  // the closing segment only
    draw->geometry().pline(pline, 4, 1);  // past the last segment: nothing
  });
  ASSERT_EQ(list.primitives.size(), 2u);
  const AcGiPlinePrimitive& whole = shape<AcGiPlinePrimitive>(0);
  EXPECT_TRUE(whole.closed);
  EXPECT_THAT(whole.bulges, ::testing::ElementsAre(0, 1, 0, 0));
  EXPECT_THAT(whole.startWidths, ::testing::ElementsAre(1, 2, 3, 4));
  // A part of a closed pline is recorded open: two points, with vertex 0 repeated as the end. If
  // it stayed closed, a second segment would run back over the first.
  const AcGiPlinePrimitive& closing = shape<AcGiPlinePrimitive>(1);
  EXPECT_FALSE(closing.closed);
  ASSERT_EQ(closing.points.size(), 2u);
  expectPoint(closing.points[0], 0, 10);
  expectPoint(closing.points[1], 0, 0);
}

// With the normal along -Z the plane's own x axis points to the world's -X and its y axis to +Y.
// The vertex (1, 2) at elevation 4 therefore lands at (-1, 2, -4). The bulge keeps its sign,
// because it is read about the recorded normal, which points down as well.
TEST_F(Capture, PlineInAPlaneSeenFromBelowLandsMirroredWithItsNormal) {
  Pline pline;
  pline.data.vertices = {{1, 2, 0.5, 0, 0}, {3, 2, 0, 0, 0}};
  pline.data.elevation = 4;
  pline.data.normal[2] = -1;
  drawWith([&](AcGiWorldDraw* draw) { draw->geometry().pline(pline); });
  const AcGiPlinePrimitive& drawn = shape<AcGiPlinePrimitive>(0);
  expectPoint(drawn.points[0], -1, 2, -4);
  expectPoint(drawn.points[1], -3, 2, -4);
  EXPECT_NEAR(drawn.normal.z, -1, 1e-12);
  EXPECT_EQ(drawn.bulges[0], 0.5);
}

// Plines in turn in other planes and under other transforms each land as one drawn alone does.
TEST_F(Capture, APlineLandsAsAloneWhateverPlaneAndTransformTheOneBeforeHad) {
  struct Case {
    double normal[3];
    double moveX;  // the model transform's move; 0: none pushed
    double scale;
  };
  // Neighbouring cases differ in the plane alone, in the transform alone, or in nothing, so that
  // anything wrongly carried over from the previous pline shows up in one of the steps. The normal
  // (0, 1, 1) is not of unit length, and it appears under two different moves and under no
  // transform.
  const Case cases[] = {{{0, 0, 1}, 0, 1},  {{0, 0, 1}, 0, 1}, {{0, 0, -1}, 0, 1},
                        {{0, 0, -1}, 5, 2}, {{0, 0, 1}, 5, 2}, {{0, 1, 1}, 5, 2},
                        {{0, 1, 1}, 7, 2},  {{0, 1, 1}, 0, 1}, {{0, 0, 1}, 0, 1}};
  const auto drawCase = [](AcGiWorldDraw* draw, const Case& c) {
    Pline pline;
    pline.data.vertices = {{1, 2, 0.5, 0.1, 0.2}, {3, 2, 0, 0, 0}, {3, 5, 0, 0, 0}};
    pline.data.elevation = 4;
    std::copy(std::begin(c.normal), std::end(c.normal), pline.data.normal);
    // scale is read only when moveX is not 0; a case without a move is drawn with no transform
    // pushed.
    const bool moved = c.moveX != 0;
    if (moved)
      draw->geometry().pushModelTransform(AcGeMatrix3d::translation({c.moveX, 0, 0}) *
                                          AcGeMatrix3d::scaling(c.scale, AcGePoint3d::kOrigin));
    draw->geometry().pline(pline);
    if (moved) draw->geometry().popModelTransform();
  };
  drawWith([&](AcGiWorldDraw* draw) {
    for (const Case& c : cases) drawCase(draw, c);
  });
  ASSERT_EQ(list.primitives.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The expected result comes from a capture and a list that have seen no other pline.
    AcGiDisplayList alone;
    AcGiCapture fresh(alone);
    Probe probe;
    probe.world = [&](AcGiWorldDraw* draw) {
      drawCase(draw, cases[i]);
      return true;
    };
    fresh.draw(&probe);
    const AcGiPlinePrimitive& drawn = shape<AcGiPlinePrimitive>(i);
    const AcGiPlinePrimitive& expected =
        acgiShapeAs<AcGiPlinePrimitive>(alone.primitives.at(0).shape);
    ASSERT_EQ(drawn.points.size(), expected.points.size()) << "case " << i;
    for (std::size_t k = 0; k < drawn.points.size(); ++k) {
      // Compared exactly, not within a tolerance: a pline drawn after others must go through the
      // same arithmetic as one drawn alone.
      EXPECT_EQ(drawn.points[k].x, expected.points[k].x) << "case " << i << " point " << k;
      EXPECT_EQ(drawn.points[k].y, expected.points[k].y) << "case " << i << " point " << k;
      EXPECT_EQ(drawn.points[k].z, expected.points[k].z) << "case " << i << " point " << k;
    }
    EXPECT_EQ(drawn.normal.x, expected.normal.x) << "case " << i;
    EXPECT_EQ(drawn.normal.y, expected.normal.y) << "case " << i;
    EXPECT_EQ(drawn.normal.z, expected.normal.z) << "case " << i;
    // Widths are compared as well, because the scale of the transform in force may reach them just
    // as it reaches the points.
    EXPECT_EQ(drawn.startWidths, expected.startWidths) << "case " << i;
  }
}

TEST_F(Capture, ShellKeepsFacesHolesAndEdgeDataAndRefusesBadFaceLists) {
  const AcGePoint3d vertices[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0},
                                  {1, 1, 0}, {2, 1, 0}, {2, 2, 0}};
  // A loop is its vertex count followed by the indices. The count -3 marks a hole in the face
  // before it, here a triangle inside the square. The list has 1 + 4 + 1 + 3 = 9 entries.
  const long faces[] = {4, 0, 1, 2, 3, -3, 4, 5, 6};
  // One flag per edge in the order of the face list: four for the square, then three for the hole.
  // There is one colour, because the hole belongs to the square and is not a face of its own.
  const std::uint8_t visibility[] = {1, 0, 1, 0, 1, 1, 1};
  const short colors[] = {5};
  AcGiEdgeData edges;
  edges.setVisibility(visibility);
  AcGiFaceData faceData;
  faceData.setColors(colors);
  // The index 9 lies beyond the 7 vertices, and the count 5 in the next list promises more indices
  // than the three that follow. Either list is refused whole, so that neither leaves a primitive
  // behind.
  const std::int32_t beyond[] = {3, 0, 1, 9};
  const std::int32_t tooLong[] = {5, 0, 1, 2};
  drawWith([&](AcGiWorldDraw* draw) {
    draw->geometry().shell(7, vertices, 9, faces, &edges, &faceData);
    draw->geometry().shell(7, vertices, 4, beyond);
    draw->geometry().shell(7, vertices, 4, tooLong);
  });
  ASSERT_EQ(list.primitives.size(), 1u);
  const AcGiShellPrimitive& shell = shape<AcGiShellPrimitive>(0);
  EXPECT_THAT(shell.faceList, ::testing::ElementsAre(4, 0, 1, 2, 3, -3, 4, 5, 6));
  EXPECT_THAT(shell.edgeVisibility, ::testing::ElementsAre(1, 0, 1, 0, 1, 1, 1));
  ASSERT_EQ(shell.faceColors.size(), 1u);
  EXPECT_EQ(shell.faceColors[0].colorIndex(), 5);
}

TEST_F(Capture, ShellKeepsTextureCoordinatesOfAnyChannelOnePerVertex) {
  const AcGePoint3d vertices[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};
  const std::int32_t faces[] = {4, 0, 1, 2, 3};
  const AcGePoint3d coords[] = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {0, 1, 0}};
  // Coordinates set for all channels and for the current one must both arrive. A vertex data
  // object without coordinates and no object at all must both leave the shell's list empty.
  AcGiVertexData all, current, none;
  all.setMappingCoords(AcGiVertexData::kAllChannels, coords);
  current.setMappingCoords(AcGiVertexData::kCurrentChannel, coords);
  drawWith([&](AcGiWorldDraw* draw) {
    // The cast gives the null entry the pointer type of the others; the braced list of a range-for
    // needs one common type, and a bare nullptr has another.
    for (const AcGiVertexData* data :
         {&all, &current, &none, static_cast<AcGiVertexData*>(nullptr)})
      draw->geometry().shell(4, vertices, 5, faces, nullptr, nullptr, data);
  });
  ASSERT_EQ(list.primitives.size(), 4u);
  for (int i : {0, 1}) {
    const std::vector<AcGePoint3d>& got = shape<AcGiShellPrimitive>(i).mappingCoords;
    ASSERT_EQ(got.size(), 4u) << i;
    // The third coordinate (3, 1) differs from the other three, so a shifted or reordered list
    // would be noticed.
    EXPECT_EQ(got[2], coords[2]) << i;
  }
  EXPECT_TRUE(shape<AcGiShellPrimitive>(2).mappingCoords.empty());
  EXPECT_TRUE(shape<AcGiShellPrimitive>(3).mappingCoords.empty());
}

TEST_F(Capture, TextIsMeasuredWithTheFontThatDrawsIt) {
  AcGiTextStyle style;
  // This name has to lead to a drawing font other than the standard file, as the checks below
  // demand. The second style names a font for which the standard file is expected to step in.
  style.setFileName(L"宋体");
  style.setTextSize(2.0);
  style.setXScale(0.8);
  AcGiTextStyle missing;
  missing.setFileName(L"hztxt.shx");
  missing.setTextSize(2.0);
  drawWith([&](AcGiWorldDraw* draw) {
    // The length -1 takes the text up to its end; the 2 in the next call takes only its first two
    // characters, "R2".
    draw->geometry().text({5, 5, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"R2用地", -1,
                          false, style);
    draw->geometry().text({5, 5, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"R2用地", 2,
                          false, missing);
    draw->geometry().text({0, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 3.0, 1.0, 0.0,
                          L"%%c200");
  });
  ASSERT_EQ(list.primitives.size(), 3u);
  const AcGiTextPrimitive& styled = shape<AcGiTextPrimitive>(0);
  EXPECT_TRUE(styled.styled);
  EXPECT_EQ(styled.styleFont, L"宋体");
  EXPECT_EQ(styled.font, style.drawingFont());
  EXPECT_NE(styled.font, acgiStandardFontFile());
  // No model transform is in force, so the recorded width equals what the style itself measures.
  // If the two used different fonts, text would overrun or fall short of the place kept for it.
  EXPECT_NEAR(styled.width, style.extents(L"R2用地").x, 1e-12);
  EXPECT_NEAR(style.extents(L"R2用地").y, 2.0, 1e-12);
  EXPECT_GT(styled.width, 2 * 2.0 * 0.8);  // two ideographs alone are that wide

  const AcGiTextPrimitive& fallback = shape<AcGiTextPrimitive>(1);
  EXPECT_EQ(fallback.text, L"R2");
  EXPECT_EQ(fallback.font, acgiStandardFontFile());
  // The primitive keeps the name the style asked for beside the file that really draws it, so the
  // replacement remains visible.
  EXPECT_EQ(fallback.styleFont, L"hztxt.shx");

  const AcGiTextPrimitive& plain = shape<AcGiTextPrimitive>(2);
  EXPECT_FALSE(plain.styled);
  // The control code %%c has become the diameter sign by the time the text is recorded. This
  // overload takes no style, so styled stays false.
  EXPECT_EQ(plain.text, L"\u00D8200");
  EXPECT_NEAR(plain.direction.y, 1, 1e-12);
}

TEST_F(Capture, TextUnderAScaledModelTransformGrowsWithIt) {
  AcGiTextStyle style;
  style.setFileName(L"黑体");
  style.setTextSize(1.0);
  drawWith([&](AcGiWorldDraw* draw) {
    // The rotation applies first: the position (1, 0) turns to (0, 1) and is scaled to (0, 3),
    // while the direction turns from X to Y. Height and width both grow by 3, so the text keeps
    // its proportions.
    draw->geometry().pushModelTransform(AcGeMatrix3d::scaling(3) *
                                        AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis));
    draw->geometry().text({1, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"地块", -1, false,
                          style);
  });
  const AcGiTextPrimitive& text = shape<AcGiTextPrimitive>(0);
  expectPoint(text.position, 0, 3);
  EXPECT_NEAR(text.height, 3, 1e-12);
  EXPECT_NEAR(text.width, 3 * style.extents(L"地块").x, 1e-9);
  EXPECT_NEAR(text.direction.y, 1, 1e-12);
}

TEST_F(Capture, NestedDrawablesTakeTheBlockTraitsAndGiveThemBack) {
  Probe inner;
  inner.attributes = [](AcGiDrawableTraits* traits) {
    // Colour and line weight are left to the holder, whereas the layer is the inner drawable's
    // own. The first recorded line therefore has colour 1 and weight kLnWt030 from the outer one,
    // but layer 2.
    traits->setColor(0);  // by block
    traits->setLineWeight(kLnWtByBlock);
    traits->setLayer(AcGiObjectId(2));
  };
  const AcGePoint3d line[] = {{0, 0, 0}, {1, 0, 0}};
  inner.world = [&](AcGiWorldDraw* draw) {
    draw->geometry().polyline(2, line);
    return true;
  };
  drawWith([&](AcGiWorldDraw* draw) {
    draw->subEntityTraits().setColor(1);
    draw->subEntityTraits().setLineWeight(kLnWt030);
    draw->subEntityTraits().setLayer(AcGiObjectId(1));
    draw->geometry().pushModelTransform(AcGeMatrix3d::translation({5, 0, 0}));
    draw->geometry().draw(&inner);
    draw->geometry().popModelTransform();
    // Drawn after the nested drawable has returned and the move is popped. It must be back on
    // layer 1 and start at the origin, which shows that neither traits nor transform leak out of
    // the nested drawing.
    draw->geometry().polyline(2, line);
  });
  ASSERT_EQ(list.primitives.size(), 2u);
  EXPECT_EQ(list.primitives[0].traits->color.colorIndex(), 1);
  EXPECT_EQ(list.primitives[0].traits->lineWeight, kLnWt030);
  EXPECT_EQ(list.primitives[0].traits->layerId, AcGiObjectId(2));
  expectPoint(shape<AcGiPolylinePrimitive>(0).points[0], 5, 0);
  EXPECT_EQ(list.primitives[1].traits->layerId, AcGiObjectId(1));
  expectPoint(shape<AcGiPolylinePrimitive>(1).points[0], 0, 0);
}

// Outer draws a line, then inner (a line and deepest, which draws one more) inside it, then a
// last line of its own. The test picks the chain that is highlighted; all that the chain's last
// drawable draws, and only that, is recorded highlighted.
TEST_F(Capture, WhatAHighlightedChainOfDrawablesDrawsIsRecordedHighlighted) {
  const AcGePoint3d line[] = {{0, 0, 0}, {1, 0, 0}};
  Probe outer, inner, deepest;
  deepest.world = [&](AcGiWorldDraw* draw) {
    draw->geometry().polyline(2, line);
    return true;
  };
  inner.world = [&](AcGiWorldDraw* draw) {
    draw->geometry().polyline(2, line);
    draw->geometry().draw(&deepest);
    return true;
  };
  outer.world = [&](AcGiWorldDraw* draw) {
    draw->geometry().polyline(2, line);
    draw->geometry().draw(&inner);
    draw->geometry().polyline(2, line);
    return true;
  };
  struct Case {
    const char* what;
    std::vector<AcGiDrawable*> chain;
    std::vector<bool> highlighted;  // of the four lines in drawing order
  };
  for (const Case& c : std::initializer_list<Case>{
           {"nothing", {}, {false, false, false, false}},
           {"the outer whole", {&outer}, {true, true, true, true}},
           {"the piece inside", {&outer, &inner}, {false, true, true, false}},
           {"the innermost piece", {&outer, &inner, &deepest}, {false, false, true, false}},
           {"a chain not drawn", {&inner}, {false, false, false, false}},
       }) {
    // The same capture and list serve all cases, so the list is emptied to make the count of four
    // lines hold for each.
    list.clear();
    std::vector<std::vector<AcGiDrawable*>> asked;
    capture.setHighlightTest([&](const std::vector<AcGiDrawable*>& holders) {
      asked.push_back(holders);
      // The holders run from the outermost drawable to the one about to be drawn. They always
      // contain at least the outer one, so the empty chain matches nothing. The chain with inner
      // alone fails too, because inner is reached only through outer.
      return holders == c.chain;
    });
    capture.draw(&outer);
    ASSERT_EQ(list.primitives.size(), 4u) << c.what;
    std::vector<bool> highlighted;
    for (const AcGiPrimitive& p : list.primitives) highlighted.push_back(p.traits->highlighted);
    EXPECT_EQ(highlighted, c.highlighted) << c.what;
    // Each drawable is asked with its holders, unless one of them is highlighted already.
    if (c.chain.empty()) {
      // Checked only when nothing is highlighted: then no holder settles the answer for its
      // pieces, and the test is asked once for each of the three drawables, from the outside in.
      EXPECT_EQ(asked, (std::vector<std::vector<AcGiDrawable*>>{
                           {&outer}, {&outer, &inner}, {&outer, &inner, &deepest}}));
    }
  }
  // Without a test nothing may be highlighted, even though the last case left one installed that
  // refers to variables of its own loop pass.
  capture.setHighlightTest(nullptr);
  list.clear();
  capture.draw(&outer);
  for (const AcGiPrimitive& p : list.primitives) EXPECT_FALSE(p.traits->highlighted);
}

TEST_F(Capture, WorldDrawAnsweringFalseAsksForTheViewportDrawing) {
  capture.setRegenType(kAcGiHideOrShadeCommand);
  Probe probe;
  // Starts as a value the capture is not given here, so the check below also proves that worldDraw
  // was called.
  AcGiRegenType seen = eAcGiRegenTypeInvalid;
  probe.world = [&](AcGiWorldDraw* draw) {
    seen = draw->regenType();
    // The drawable turns down its world drawing only for the hide or shade regeneration, and the
    // mesh then comes from viewportDraw.
    return seen != kAcGiHideOrShadeCommand;
  };
  probe.viewport = [](AcGiViewportDraw* draw) {
    const AcGePoint3d quad[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}};
    draw->geometry().mesh(2, 2, quad);
  };
  capture.draw(&probe);
  EXPECT_EQ(seen, kAcGiHideOrShadeCommand);
  ASSERT_EQ(list.primitives.size(), 1u);
  EXPECT_EQ(shape<AcGiMeshPrimitive>(0).vertices.size(), 4u);

  capture.setRegenType(kAcGiStandardDisplay);
  capture.draw(&probe);
  // Still the one mesh of the first draw. With the standard display worldDraw answers true without
  // drawing anything, and viewportDraw is not asked.
  EXPECT_EQ(list.primitives.size(), 1u);
}

TEST_F(Capture, AbortAndDraggingReachTheDrawable) {
  bool abort = false;
  // The check reads the flag by reference, so a change in the middle of a drawing takes effect at
  // the next call.
  capture.setAbortCheck([&] { return abort; });
  capture.setDragging(true);
  const AcGePoint3d line[] = {{0, 0, 0}, {1, 0, 0}};
  drawWith([&](AcGiWorldDraw* draw) {
    EXPECT_TRUE(draw->isDragging());
    EXPECT_FALSE(draw->regenAbort());
    // A geometry call answers false to go on and true to stop. The same polyline is therefore
    // expected to answer false before the abort and true after it, which lets a drawable leave its
    // loop early.
    EXPECT_FALSE(draw->geometry().polyline(2, line));
    abort = true;
    EXPECT_TRUE(draw->regenAbort());
    EXPECT_TRUE(draw->geometry().polyline(2, line));
  });
}

// Two points are the opposite corners of a rectangle and need an extent in both directions. Three
// or more are a polygon, which must enclose an area and may not cross itself, but need not be
// convex. A single point is neither.
TEST(ClipBoundary, Validity) {
  struct Case {
    AcGePoint2dArray points;
    bool valid;
    const char* what;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{{0, 0}, {2, 3}}, true, "rectangle"},
           {{{0, 0}, {0, 3}}, false, "rectangle without width"},
           {{{0, 0}, {4, 0}, {0, 3}}, true, "triangle"},
           {{{0, 0}, {1, 1}, {2, 2}}, false, "on a line"},
           {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, false, "bow tie"},
           {{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, true, "concave"},
           {{{0, 0}}, false, "one point"},
       }) {
    EXPECT_EQ(acgiIsValidClipBoundary(c.points), c.valid) << c.what;
  }
}

TEST_F(Capture, ClipRegionsAreKeptInWorldCoordinatesWithTheirNesting) {
  AcGiClipBoundary outer;
  outer.points = {{0, 0}, {10, 5}};
  AcGiClipBoundary inner;
  inner.points = {{1, 1}, {3, 1}, {2, 3}};
  // This transform takes world to clip space, while the points are given in clip space. The
  // capture has to apply the inverse, so x = 1 becomes 101 in the world.
  inner.toClipSpace = AcGeMatrix3d::translation({-100, 0, 0});
  AcGiClipBoundary bad;
  bad.points = {{0, 0}, {1, 1}, {2, 2}};
  const AcGePoint3d line[] = {{0, 0, 0}, {1, 0, 0}};
  drawWith([&](AcGiWorldDraw* draw) {
    AcGiWorldGeometry& geometry = draw->geometry();
    // The points lie on a line, so the boundary is refused and nothing is pushed. The later checks
    // rely on this: the list holds two clips, and outer is number 0.
    EXPECT_FALSE(geometry.pushClipBoundary(&bad));
    EXPECT_TRUE(geometry.pushClipBoundary(&outer));
    EXPECT_TRUE(geometry.pushClipBoundary(&inner));
    geometry.polyline(2, line);
    geometry.popClipBoundary();
    geometry.polyline(2, line);
    geometry.popClipBoundary();
    geometry.polyline(2, line);
  });
  // Popped clips stay in the list, because primitives refer to them by index. The first line was
  // drawn inside inner (1), the second inside outer (0), and the third under no clip, which is -1.
  ASSERT_EQ(list.clips.size(), 2u);
  EXPECT_EQ(list.clips[0].polygon.size(), 4u);
  // The two corners of the rectangle are stored as four points; the third is the corner opposite
  // the first.
  expectPoint(list.clips[0].polygon[2], 10, 5);
  EXPECT_EQ(list.clips[1].parent, 0);
  expectPoint(list.clips[1].polygon[0], 101, 1);
  ASSERT_EQ(list.primitives.size(), 3u);
  EXPECT_EQ(list.primitives[0].clip, 1);
  EXPECT_EQ(list.primitives[1].clip, 0);
  EXPECT_EQ(list.primitives[2].clip, -1);
}

TEST_F(Capture, ImagesAndInfiniteLines) {
  const std::uint32_t pixels[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  // An image without pixels is dropped, as is the ray whose two points coincide. That leaves the
  // image at index 0 and the xline at index 1.
  drawWith([&](AcGiWorldDraw* draw) {
    draw->geometry().image({2, 2, pixels}, {1, 1, 0}, {4, 0, 0}, {0, 2, 0});
    draw->geometry().image({2, 2, nullptr}, {1, 1, 0}, {4, 0, 0}, {0, 2, 0});
    draw->geometry().xline({0, 0, 0}, {0, 2, 0});
    draw->geometry().ray({1, 1, 0}, {1, 1, 0});  // no direction: nothing
  });
  ASSERT_EQ(list.primitives.size(), 2u);
  EXPECT_THAT(shape<AcGiImagePrimitive>(0).pixels, ::testing::ElementsAreArray(pixels));
  EXPECT_TRUE(shape<AcGiInfiniteLinePrimitive>(1).bothWays);
  // The second point was 2 away, yet the recorded direction has length 1.
  EXPECT_NEAR(shape<AcGiInfiniteLinePrimitive>(1).direction.y, 1, 1e-12);
}

TEST_F(Capture, ExtentsCoverArcsWidthsAndTextButNotInfiniteLines) {
  AcGePoint3d low, high;
  // An empty list has no extents, and the answer says so instead of giving a box.
  EXPECT_FALSE(acgiDisplayListExtents(list, low, high));
  Pline wide;
  // A width of 2 puts 1 on either side of the centre line, and the box also reaches 1 past the
  // start of the line: both low values are -1. The half circle about (20, 0) starts at (25, 0) and
  // tops out at y = 5, which gives the high corner. Counting the xline would leave no finite box.
  wide.data.vertices = {{0, 0, 0, 2, 2}, {10, 0, 0, 2, 2}};
  drawWith([&](AcGiWorldDraw* draw) {
    draw->geometry().pline(wide);
    draw->geometry().circularArc({20, 0, 0}, 5, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kPi);
    draw->geometry().xline({0, 0, 0}, {1, 1, 0});
  });
  ASSERT_TRUE(acgiDisplayListExtents(list, low, high));
  EXPECT_NEAR(low.x, -1, 1e-9);
  EXPECT_NEAR(low.y, -1, 1e-9);
  EXPECT_NEAR(high.x, 25, 1e-6);
  EXPECT_NEAR(high.y, 5, 1e-6);
}

// A view from (1, -1, 1) has its x along (1, 1, 0), its y up the world's Z and its z toward the
// viewer; the plan view is the world itself.
TEST_F(Capture, ThroughAViewEveryPointLandsInDisplayCoordinates) {
  // In this view x is (1, 1, 0) / r2, y is (-1, 1, 2) / r6 and z is (1, -1, 1) / r3. A display
  // coordinate is the dot product with its axis, so the world point (1, 0, 0) gives 1 / r2, -1 /
  // r6 and 1 / r3.
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
  struct Case {
    AcGeVector3d direction;
    AcGePoint3d world, display;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{1, -1, 1}, {1, 0, 0}, {1 / r2, -1 / r6, 1 / r3}},
           {{1, -1, 1}, {0, 0, 1}, {0, 2 / r6, 1 / r3}},
           {{1, -1, 1}, {1, 1, 0}, {r2, 0, 0}},
           {{1, -1, 1}, {-1, 1, 0}, {0, 2 / r6, -2 / r3}},  // away from the viewer
           {{2, -2, 2}, {0, 0, 3}, {0, 6 / r6, 3 / r3}},    // the length of the direction is free
           {{0, 0, 1}, {3, 4, 5}, {3, 4, 5}},
       }) {
    list.clear();
    capture.setViewTransform(worldToDisplay(c.direction, AcGePoint3d::kOrigin));
    // The view leaves the origin in place, so only the second point tells the cases apart.
    const AcGePoint3d points[] = {AcGePoint3d::kOrigin, c.world};
    drawWith([&](AcGiWorldDraw* draw) { draw->geometry().polyline(2, points); });
    const AcGePoint3d& seen = shape<AcGiPolylinePrimitive>(0).points[1];
    expectPoint(seen, c.display.x, c.display.y, c.display.z);
  }
}

// Circles, texts and shells turn with the view; the drawable still works in world coordinates.
TEST_F(Capture, AViewTurnsCurvesTextsAndShellsButNotTheDrawablesWorld) {
  const double r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
  capture.setViewTransform(worldToDisplay({1, -1, 1}, AcGePoint3d::kOrigin));
  AcGeMatrix3d seenByDrawable;
  drawWith([&](AcGiWorldDraw* draw) {
    // The view is no part of the model transform: a drawable that asks where it stands must still
    // get the identity, although its output is turned afterwards.
    seenByDrawable = draw->geometry().getModelToWorldTransform();
    draw->geometry().circle({0, 0, 0}, 2, AcGeVector3d::kZAxis);
    draw->geometry().text({0, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1, 1, 0, L"A");
    const AcGePoint3d corners[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    const std::int32_t faces[] = {3, 0, 1, 2};
    draw->geometry().shell(3, corners, 4, faces);
  });
  EXPECT_TRUE(seenByDrawable.isEqualTo(AcGeMatrix3d::kIdentity));
  const auto& circle = shape<AcGiCirclePrimitive>(0);
  EXPECT_NEAR(circle.radius, 2, 1e-9);
  // The normal is added to the origin so that expectPoint can check it. The world's Z becomes (0,
  // 2 / r6, 1 / r3) in this view, for the circle and the text alike, and a pure turn leaves the
  // radius at 2.
  expectPoint(AcGePoint3d::kOrigin + circle.normal, 0, 2 / r6, 1 / r3);
  const auto& text = shape<AcGiTextPrimitive>(1);
  expectPoint(AcGePoint3d::kOrigin + text.normal, 0, 2 / r6, 1 / r3);
  // The corner (1, 0, 1) is the sum of the images of X and Z: y is -1 / r6 + 2 / r6 = 1 / r6, and
  // z is 2 / r3.
  expectPoint(shape<AcGiShellPrimitive>(2).vertices[2], 1 / std::sqrt(2.0), 1 / r6, 2 / r3);
}

// A curve with a thickness seen from a direction raises a side of quads, its edges up at the
// vertices; the plan view draws the curve alone.
TEST_F(Capture, ThicknessRaisesASideInAViewButNotInPlan) {
  // drawWith sets no attributes, and the thickness has to be in the traits before the world
  // drawing begins, so this builds its own probe.
  auto drawThick = [&] {
    Probe probe;
    probe.attributes = [](AcGiDrawableTraits* traits) { traits->setThickness(5); };
    probe.world = [](AcGiWorldDraw* draw) {
      const AcGePoint3d points[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
      draw->geometry().polyline(3, points);
      return true;
    };
    capture.draw(&probe);
  };
  drawThick();
  EXPECT_EQ(list.primitives.size(), 1u);

  list.clear();
  const AcGeMatrix3d front = worldToDisplay({0, -1, 0}, AcGePoint3d::kOrigin);
  capture.setViewTransform(front);
  drawThick();
  // The curve itself comes first and its side second.
  ASSERT_EQ(list.primitives.size(), 2u);
  const auto& side = shape<AcGiShellPrimitive>(1);
  // Vertices 0 to 2 are the curve's points and 3 to 5 the same points raised by the thickness.
  // Each segment becomes a quad: along the bottom, up, back along the top. The second quad shares
  // the edge from 1 to 4 with the first.
  EXPECT_THAT(side.faceList, ::testing::ElementsAre(4, 0, 1, 4, 3, 4, 1, 2, 5, 4));
  ASSERT_EQ(side.vertices.size(), 6u);
  // Seen from the front: x along the world's X, y up its Z.
  expectPoint(side.vertices[3], 0, 5, 0);
  // The last point (10, 10, 0) raised by 5 is (10, 10, 5) in the world. Seen from -Y, its depth y
  // = 10 counts away from the viewer and becomes z = -10.
  expectPoint(side.vertices[5], 10, 5, -10);
  // Two quads with four edges each, all of them visible.
  EXPECT_THAT(side.edgeVisibility, ::testing::ElementsAre(1, 1, 1, 1, 1, 1, 1, 1));
}

TEST_F(Capture, ADrawableDrawnAsADotIsTheLineAcrossItsBoxInItsOwnTraits) {
  Probe probe;
  bool drew = false;
  probe.attributes = [](AcGiDrawableTraits* traits) { traits->setColor(3); };
  // The assignment both notes the call and gives the return value. The flag must stay false: a dot
  // is made from the box alone, without running the drawable's own drawing, although its
  // attributes are still asked for.
  probe.world = [&drew](AcGiWorldDraw*) { return drew = true; };
  capture.drawAsDot(&probe, {1, 2, 0}, {1.25, 2.5, 0});
  EXPECT_FALSE(drew);
  ASSERT_EQ(list.primitives.size(), 1u);
  const auto& dot = shape<AcGiPolylinePrimitive>(0);
  // The line runs from the low corner of the given box to the high one.
  ASSERT_EQ(dot.points.size(), 2u);
  expectPoint(dot.points[0], 1, 2, 0);
  expectPoint(dot.points[1], 1.25, 2.5, 0);
  EXPECT_EQ(list.primitives[0].traits->color.colorIndex(), 3);
}

TEST_F(Capture, APixelInModelUnitsFollowsTheModelTransform) {
  // Neither value can come from a measurement, so a 0 read later was really returned.
  double outside = -1, inside = -1;
  auto measure = [&] {
    drawWith([&](AcGiWorldDraw* draw) {
      outside = acgiModelPixelSize(draw);
      draw->geometry().pushModelTransform(AcGeMatrix3d::scaling(4));
      inside = acgiModelPixelSize(draw);
      draw->geometry().popModelTransform();
    });
  };
  measure();
  EXPECT_EQ(outside, 0);  // not drawn for pixels: every detail is wanted
  EXPECT_EQ(inside, 0);
  capture.setPixelSize(0.5);
  measure();
  EXPECT_DOUBLE_EQ(outside, 0.5);
  // A pixel is 0.5 in the world, and the model is enlarged 4 times, so it covers 0.5 / 4 = 0.125
  // of the model's units.
  EXPECT_DOUBLE_EQ(inside, 0.125);
}

TEST_F(Capture, TheVisibleBoxIsTheWindowInTheModelsCoordinatesWhileTheModelLiesInThePlane) {
  struct Seen {
    bool known;
    AcGePoint2d lo, hi;
  };
  auto seenUnder = [&](const AcGeMatrix3d& modelToWorld) {
    Seen seen{};
    drawWith([&](AcGiWorldDraw* draw) {
      draw->geometry().pushModelTransform(modelToWorld);
      seen.known = acgiVisibleModelBox(draw, seen.lo, seen.hi);
      draw->geometry().popModelTransform();
    });
    return seen;
  };
  EXPECT_FALSE(seenUnder(AcGeMatrix3d()).known);  // no window: everything may show
  capture.setVisibleWindow({10, 20}, {30, 40});
  // Moved by (10, 0) and doubled: the window's corners taken back into the model.
  const Seen moved = seenUnder(AcGeMatrix3d::translation({10, 0, 0}) * AcGeMatrix3d::scaling(2));
  ASSERT_TRUE(moved.known);
  EXPECT_DOUBLE_EQ(moved.lo.x, 0);
  EXPECT_DOUBLE_EQ(moved.lo.y, 10);
  EXPECT_DOUBLE_EQ(moved.hi.x, 10);
  EXPECT_DOUBLE_EQ(moved.hi.y, 20);
  // A quarter turn about the view's axis stays in the plane; tilted out of it, no box holds.
  const Seen turned = seenUnder(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis));
  ASSERT_TRUE(turned.known);
  EXPECT_NEAR(turned.lo.x, 20, 1e-9);
  EXPECT_NEAR(turned.hi.y, -10, 1e-9);
  EXPECT_FALSE(seenUnder(AcGeMatrix3d::rotation(kPi / 4, AcGeVector3d::kXAxis)).known);
}

// A drawable about to draw many primitives makes room for them at once; announcements that come
// one after another still grow the list by steps, not by copying it at each one.
TEST_F(Capture, ExpectedPrimitivesAreMadeRoomForWithoutCopyingTheListEachTime) {
  int moves = 0;
  drawWith([&](AcGiWorldDraw* draw) {
    acgiExpectPrimitives(draw, 100);
    EXPECT_GE(list.primitives.capacity(), 100u);
    const AcGePoint3d line[] = {{0, 0, 0}, {1, 0, 0}};
    for (int announced = 0; announced < 2000; ++announced) {
      // The old address is only compared, not read through, as the storage may be freed by then.
      // It changes when the list moves to a larger block, so each round adds at most 1 to moves.
      const AcGiPrimitive* before = list.primitives.data();
      acgiExpectPrimitives(draw, 3);
      for (int i = 0; i < 3; ++i) draw->geometry().polyline(2, line);
      moves += list.primitives.data() != before;
    }
  });
  EXPECT_EQ(list.primitives.size(), 6000u);
  // Making room for exactly three more at each announcement could move the list in nearly every
  // one of the 2000 rounds. Growing by a factor needs few moves: doubling from 100 passes 6000
  // after six. The limit of 30 leaves room for a smaller factor.
  EXPECT_LT(moves, 30);
}

// Shared content is recorded in the model's coordinates: what it draws by the pixel (hatch lines
// closer than a pixel filling, say) sees the pixel the model transform in force gives.
TEST_F(Capture, SharedContentIsRecordedWithThePixelOfTheModelItIsDrawnIn) {
  capture.setSharing(true);
  capture.setPixelSize(1);
  // Starts at 0, so the final check also shows that the recording callback was run.
  double inside = 0;
  drawWith([&](AcGiWorldDraw* draw) {
    // At a scale of 0.1 a world pixel of 1 spans 1 / 0.1 = 10 model units. Content recorded
    // without regard to the transform in force would see 1 here instead.
    draw->geometry().pushModelTransform(AcGeMatrix3d::scaling(0.1));
    EXPECT_TRUE(
        acgiRecordShared(draw, [&](AcGiCommonDraw* inner) { inside = acgiModelPixelSize(inner); }));
    draw->geometry().popModelTransform();
  });
  EXPECT_DOUBLE_EQ(inside, 10);
}
