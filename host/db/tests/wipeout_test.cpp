// Wipeouts made through the class dictionary, as modules make masks: their outline in pixel
// coordinates, what they draw, and their filing.
#include "host/db/wipeout.h"

#include <gtest/gtest.h>
#include <memory>
#include <variant>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/opened.h"
#include "host/db/tests/owned_entities.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdict.h"

namespace {

// A mask over a triangle, its frame a square of side 10 whose top edge is the outline's top.
AcDbWipeout* mask() {
  // Made by name through the class dictionary; an unregistered class or a failed cast gives null,
  // which a test must check. The caller takes ownership of the entity returned.
  auto* cls = AcRxClass::cast(acrxClassDict()->at(L"AcDbWipeout"));
  if (!cls) return nullptr;
  auto* wipeout = AcDbWipeout::cast(cls->create());
  if (!wipeout) return nullptr;
  // The frame starts at y = -5 and is 10 high, so its top edge lies at -5 + 10 = 5, the height of
  // the triangle's apex.
  wipeout->setOrientation({0, -5, 0}, {10, 0, 0}, {0, 10, 0});
  AcGeMatrix3d toModel;
  wipeout->getPixelToModelTransform(toModel);
  // The clip boundary is given in pixels, so the model points go through the inverse transform.
  // The orientation has to be set first because the transform follows from it.
  AcGeMatrix3d toPixels = toModel.inverse();
  AcGePoint2dArray outline;
  // The first corner is repeated at the end to close the outline: three corners make four points.
  for (AcGePoint3d p :
       {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(5, 5, 0), AcGePoint3d(0, 0, 0)}) {
    p.transformBy(toPixels);
    outline.append(AcGePoint2d(p.x, p.y));
  }
  wipeout->setClipBoundary(AcDbRasterImage::kPoly, outline);
  wipeout->setDisplayOpt(AcDbRasterImage::kShow, true);
  return wipeout;
}

TEST(Wipeout, MadeByClassNameItFillsItsOutlineWithTheBackgroundAndDrawsItsFrame) {
  std::unique_ptr<AcDbWipeout> wipeout(mask());
  ASSERT_TRUE(wipeout);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(wipeout.get());
  ASSERT_EQ(list.primitives.size(), 2u);
  // The fill has to come first in the list: a frame drawn before it would be covered along its
  // inner edge.
  auto* fill = acgiShapeIf<AcGiPolygonPrimitive>(list.primitives[0].shape);
  ASSERT_NE(fill, nullptr);
  // The closing point of the four-point outline is not repeated in the filled polygon.
  EXPECT_EQ(fill->points.size(), 3u);
  EXPECT_EQ(list.primitives[0].traits->fillType, kAcGiFillAlways);
  EXPECT_TRUE(list.primitives[0].traits->color.isByColor());
  EXPECT_EQ(list.primitives[0].traits->color.red(), 255);
  EXPECT_TRUE(acgiHolds<AcGiPolylinePrimitive>(list.primitives[1].shape));
  OwnedEntities parts;
  // Exploding gives one entity although drawing gives two primitives.
  ASSERT_EQ(wipeout->explode(parts.items), Acad::eOk);
  EXPECT_EQ(parts.items.length(), 1);
}

TEST(Wipeout, ComesBackFromADrawingFileAndDxf) {
  AcDbDatabase db;
  ASSERT_FALSE(appendToModelSpace(db, mask()).isNull());
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  // The first text is written from the drawing that already went through the binary round trip,
  // and the second from what was read out of the first. Equal texts mean that reading lost nothing
  // the writer files.
  std::string first, second;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&loaded, first, written), Acad::eOk);
  // Checked here because the same report is handed to the second write below.
  EXPECT_EQ(written.written[L"WIPEOUT"], 1);
  AcDbDatabase read;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&read, first, report), Acad::eOk);
  ASSERT_EQ(acdbWriteDxf(&read, second, written), Acad::eOk);
  EXPECT_TRUE(first == second) << "the second save differs";
  for (AcDbDatabase* back : {&loaded, &read}) {
    Opened<AcDbBlockTableRecord> model(back->modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(model->entityIds().size(), 1u);
    Opened<AcDbWipeout> wipeout(model->entityIds()[0], AcDb::kForRead);
    ASSERT_TRUE(wipeout);
    AcGePoint3dArray vertices;
    ASSERT_EQ(wipeout->getVertices(vertices), Acad::eOk);
    ASSERT_EQ(vertices.length(), 4);
    // Vertex 2 is the apex. It was stored in pixels, so finding it at (5, 5) again shows that
    // outline and orientation both survived; the comparison allows for rounding.
    EXPECT_TRUE(vertices[2].isEqualTo({5, 5, 0}));
  }
}

// The primitives a wipeout of the drawing draws: the fill, then the frame when shown.
size_t primitivesOf(AcDbDatabase& db) {
  // Counts the first entity of model space alone, so the wipeout must be the first one appended.
  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForRead);
  Opened<AcDbWipeout> wipeout(model->entityIds()[0], AcDb::kForRead);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(wipeout.get());
  return list.primitives.size();
}

TEST(Wipeout, FramesSwitchedOffForTheDrawingAreNotDrawnAndStaySoInItsFiles) {
  AcDbDatabase db;
  ASSERT_FALSE(appendToModelSpace(db, mask()).isNull());
  EXPECT_TRUE(acdbWipeoutFramesShown(&db));
  EXPECT_EQ(primitivesOf(db), 2u);
  ASSERT_EQ(acdbSetWipeoutFramesShown(&db, false), Acad::eOk);
  EXPECT_EQ(primitivesOf(db), 1u);
  AcDbDatabase loaded(false), read;
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  ASSERT_EQ(dxfDrawingRoundTrip(db, read), Acad::eOk);
  // Both file formats have to carry the setting, and the drawing code has to obey it in the
  // drawing read back: one primitive is the fill without its frame.
  for (AcDbDatabase* back : {&loaded, &read}) {
    EXPECT_FALSE(acdbWipeoutFramesShown(back));
    EXPECT_EQ(primitivesOf(*back), 1u);
  }
  // The wipeout itself is not touched between these counts; the drawing's setting alone brings the
  // frame back.
  ASSERT_EQ(acdbSetWipeoutFramesShown(&db, true), Acad::eOk);
  EXPECT_EQ(primitivesOf(db), 2u);
  // Another drawing keeps its own setting.
  AcDbDatabase other;
  EXPECT_TRUE(acdbWipeoutFramesShown(&other));
}

TEST(Wipeout, AnOutlineSetsASquareFrameOnItsTopEdgeAndItsCornersInPixels) {
  struct Case {
    std::vector<AcGePoint2d> outline;
    Acad::ErrorStatus status;
    AcGePoint3d origin;
    double side;
  };
  // The side is the larger extent of the outline's box, and the origin's y is the box's top less
  // that side. The first case is 20 by 5, so y = 5 - 20 = -15; the second is 2 by 8 with its top
  // at 9, so y = 9 - 8 = 1. Two points, or points that all coincide, enclose no area and are
  // refused.
  const Case cases[] = {
      // Wider than high: the square hangs below the box's top edge.
      {{{0, 0}, {20, 0}, {20, 5}, {0, 5}, {0, 0}}, Acad::eOk, {0, -15, 0}, 20},
      // Higher than wide.
      {{{2, 1}, {4, 1}, {4, 9}, {2, 1}}, Acad::eOk, {2, 1, 0}, 8},
      {{{0, 0}, {5, 5}}, Acad::eInvalidInput, {}, 0},
      {{{1, 1}, {1, 1}, {1, 1}}, Acad::eInvalidInput, {}, 0},
  };
  for (const Case& c : cases) {
    AcDbWipeout wipeout;
    AcGePoint2dArray outline;
    for (const AcGePoint2d& p : c.outline) outline.append(p);
    ASSERT_EQ(wipeout.setOutline(outline), c.status);
    // A refused outline must leave a new wipeout without a clip boundary.
    if (c.status != Acad::eOk) {
      EXPECT_FALSE(wipeout.isClipped());
      continue;
    }
    AcGePoint3d origin;
    AcGeVector3d u, v;
    wipeout.getOrientation(origin, u, v);
    EXPECT_TRUE(origin.isEqualTo(c.origin));
    EXPECT_TRUE(u.isEqualTo({c.side, 0, 0}));
    EXPECT_TRUE(v.isEqualTo({0, c.side, 0}));
    EXPECT_TRUE(wipeout.isSetDisplayOpt(AcDbRasterImage::kShow));
    AcGePoint3dArray vertices;
    ASSERT_EQ(wipeout.getVertices(vertices), Acad::eOk);
    // The vertices come back in model coordinates, in the order given and with the closing point
    // included.
    ASSERT_EQ(vertices.length(), outline.length());
    for (int i = 0; i < outline.length(); ++i)
      EXPECT_TRUE(vertices[i].isEqualTo({outline[i].x, outline[i].y, 0})) << i;
  }
}

}  // namespace
