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
  auto* cls = AcRxClass::cast(acrxClassDict()->at(L"AcDbWipeout"));
  if (!cls) return nullptr;
  auto* wipeout = AcDbWipeout::cast(cls->create());
  if (!wipeout) return nullptr;
  wipeout->setOrientation({0, -5, 0}, {10, 0, 0}, {0, 10, 0});
  AcGeMatrix3d toModel;
  wipeout->getPixelToModelTransform(toModel);
  AcGeMatrix3d toPixels = toModel.inverse();
  AcGePoint2dArray outline;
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
  auto* fill = std::get_if<AcGiPolygonPrimitive>(&list.primitives[0].shape);
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->points.size(), 3u);
  EXPECT_EQ(list.primitives[0].traits->fillType, kAcGiFillAlways);
  EXPECT_TRUE(list.primitives[0].traits->color.isByColor());
  EXPECT_EQ(list.primitives[0].traits->color.red(), 255);
  EXPECT_TRUE(std::holds_alternative<AcGiPolylinePrimitive>(list.primitives[1].shape));
  OwnedEntities parts;
  ASSERT_EQ(wipeout->explode(parts.items), Acad::eOk);
  EXPECT_EQ(parts.items.length(), 1);
}

TEST(Wipeout, ComesBackFromADrawingFileAndDxf) {
  AcDbDatabase db;
  ASSERT_FALSE(appendToModelSpace(db, mask()).isNull());
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  std::string first, second;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&loaded, first, written), Acad::eOk);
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
    EXPECT_TRUE(vertices[2].isEqualTo({5, 5, 0}));
  }
}

}  // namespace
