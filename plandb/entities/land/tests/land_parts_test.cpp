// A parcel in a drawing: what it draws lies on its own layer whatever the current layer, its
// extents hold all it draws, and its prism keeps its holes; in display lists and in pictures.
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/db/symboltable.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/plot/drawingpicture.h"
#include "host/plot/drawingresolver.h"
#include "host/plot/picture.h"
#include "plandb/entities/land/outline.h"
#include "plandb/entities/land/tests/land_draw_fixture.h"
#include "plandb/helpers/drawn_extents.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace landtest;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF00;

// The fixture's parcel (100 x 60 with a hole from 10,10 to 20,20, its index block at 120,20)
// copied into model space on layer YD-R2 (yellow), in the colour of its layer. The blue layer
// 其他 stands by to be made current.
class LandInDrawing : public LandDrawing {
 protected:
  void SetUp() override {
    LandDrawing::SetUp();
    parcelLayer = colouredLayer(db, L"YD-R2", 2);
    blueLayer = colouredLayer(db, L"其他", 5);
    auto* copy = AcdbPxaLand::cast(land.clone());
    ASSERT_NE(copy, nullptr);
    copy->setLayer(parcelLayer);
    copy->setColorIndex(256);
    parcel = appendToBlock(db.modelSpaceId(), copy);
  }

  void setTheme(int theme) {
    Opened<AcdbPxaLand>(parcel, AcDb::kForWrite)->setViewType(static_cast<Adesk::UInt16>(theme));
  }
  template <class Change>
  void change(Change apply) {
    Opened<AcdbPxaLand> opened(parcel, AcDb::kForWrite);
    apply(*opened.get());
  }

  AcGiDisplayList drawnList(AcGiRegenType type = kAcGiStandardDisplay) {
    Opened<AcdbPxaLand> opened(parcel, AcDb::kForRead);
    AcGiDisplayList list;
    AcGiCapture capture(list, type);
    capture.setDatabase(&db);
    capture.draw(opened.get());
    return list;
  }

  AcDbExtents extents() {
    AcDbExtents box;
    EXPECT_EQ(Opened<AcdbPxaLand>(parcel, AcDb::kForRead)->getGeomExtents(box), Acad::eOk);
    return box;
  }

  // A picture of model space from lo to hi at one unit a pixel, as the view shows it.
  void picture(const AcGePoint2d& lo, const AcGePoint2d& hi) {
    width = static_cast<int>(std::ceil(hi.x - lo.x));
    height = static_cast<int>(std::ceil(hi.y - lo.y));
    origin = lo;
    const AcPlPictureView view = AcPlPictureView::fromWindow(lo, hi, width, height);
    AcGiDisplayList list;
    ASSERT_EQ(acplCaptureView(&db, lo, hi, view.pixelSize(), list), Acad::eOk);
    AcPlDrawingResolver resolver(&db);
    AcPlPictureOptions options;
    options.resolver = &resolver;
    ASSERT_EQ(acplRenderPixels({&list}, view, pixels, options), Acad::eOk);
  }
  // The colour of the pixel that holds the point.
  std::uint32_t at(double x, double y) const {
    const int column = static_cast<int>(std::floor(x - origin.x));
    const int row = static_cast<int>(std::floor(origin.y + height - y));
    return pixels.at(std::size_t(row) * width + column) & 0xFFFFFF;
  }
  // Pixels that are not background from x on to the right edge.
  int drawnRightOf(double x) const {
    int drawn = 0;
    for (int row = 0; row < height; ++row)
      for (int column = static_cast<int>(x - origin.x); column < width; ++column)
        drawn += (pixels[std::size_t(row) * width + column] & 0xFFFFFF) != kWhite;
    return drawn;
  }

  AcDbObjectId parcelLayer, blueLayer, parcel;
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
  AcGePoint2d origin;
};

TEST_F(LandInDrawing, TheFillShowsInTheParcelsLayerColourWhateverTheCurrentLayer) {
  for (AcDbObjectId current : {db.layerZero(), blueLayer}) {
    db.setClayer(current);
    picture({0, 0}, {100, 60});
    EXPECT_EQ(at(85, 10), kYellow) << acgiToUtf8(acdbSymbolName(current));
    EXPECT_EQ(at(40, 5), kYellow) << acgiToUtf8(acdbSymbolName(current));
  }
}

// The facility symbols' own lines keep the layer they have in their block (0).
TEST_F(LandInDrawing, EverythingItDrawsLiesOnItsLayer) {
  db.setClayer(blueLayer);
  change([](AcdbPxaLand& p) {
    p.setViewpatflg(1);
    p.setHtchPatnm(CString(L"ANSI31"));
  });
  for (int theme : {0, 2, 3}) {
    setTheme(theme);
    const AcGiDisplayList list = drawnList();
    ASSERT_FALSE(list.primitives.empty());
    for (std::size_t i = 0; i < list.primitives.size(); ++i) {
      const AcGiObjectId layer = list.primitives[i].traits->layerId;
      EXPECT_TRUE(layer == AcGiObjectId(parcelLayer) || layer == AcGiObjectId(db.layerZero()))
          << "theme " << theme << " primitive " << i << "\n"
          << describe(list);
    }
  }
  change([](AcdbPxaLand& p) {
    p.setZareapts(rectangle(-5, -5, 105, 65), zeros(4));
    p.setViewzareaflg(1);
  });
  for (const AcGiPrimitive& p : drawnList().primitives)
    EXPECT_EQ(p.traits->layerId, AcGiObjectId(parcelLayer));
}

// In a block whose reference is red, a parcel coloured by block fills red, on its own layer.
TEST_F(LandInDrawing, InABlockTheFillTakesTheReferencesColour) {
  db.setClayer(blueLayer);
  auto* inBlock = AcdbPxaLand::cast(land.clone());
  inBlock->setLayer(parcelLayer);
  inBlock->setColorIndex(0);
  appendToBlock(addBlock(db, L"P"), inBlock);
  auto* reference =
      new AcDbBlockReference(AcGePoint3d::kOrigin, acdbSymbolLookup(db.blockTableId(), L"P"));
  reference->setColorIndex(1);
  const AcDbObjectId placed = appendToBlock(db.modelSpaceId(), reference);
  Opened<AcDbBlockReference> opened(placed, AcDb::kForRead);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(&db);
  capture.draw(opened.get());
  ASSERT_FALSE(list.primitives.empty());
  const AcGiPrimitive& fill = list.primitives.front();
  ASSERT_TRUE(acgiHolds<AcGiShellPrimitive>(fill.shape)) << describe(list);
  EXPECT_EQ(colourText(fill.traits->color), "aci 1");
  EXPECT_EQ(fill.traits->layerId, AcGiObjectId(parcelLayer));
}

TEST_F(LandInDrawing, ExtentsHoldTheIndexBlockBeyondTheOutline) {
  setTheme(0);  // no index block: the outline and its width
  EXPECT_NEAR(extents().maxPoint().x, 100, 0.5);
  setTheme(3);
  const AcDbExtents box = extents();
  EXPECT_NEAR(box.minPoint().x, 0, 0.5);
  EXPECT_NEAR(box.minPoint().y, 0, 0.5);
  EXPECT_GE(box.maxPoint().x, 140);  // the index block, 20 wide at 120
  EXPECT_NEAR(box.maxPoint().y, 60, 0.5);
  // ZOOM Extents shows the box: the index block is in the picture.
  picture({box.minPoint().x, box.minPoint().y}, {box.maxPoint().x, box.maxPoint().y});
  EXPECT_GT(drawnRightOf(120), 20);
}

// The extents skip drawing the fill and the hatch where their loops lie within the outline's box;
// the box stays the one of the outline and everything drawn, for every kind of parcel.
TEST_F(LandInDrawing, ExtentsEqualTheBoxOfEverythingDrawn) {
  struct Case {
    const char* what;
    int theme;
    bool hatch, codeCircle;
    AcGePoint2dArray hole;  // in place of the fixture's, when not empty (as a file may hold it)
  };
  const Case cases[] = {
      {"outline only", 0, false, false, {}},
      {"index block and labels", 3, false, false, {}},
      {"a hatch inside", 3, true, false, {}},
      {"a fill and a hatch", 2, true, false, {}},
      {"a hatch around the code circle", 2, true, true, {}},
      {"a hole beyond the outline", 2, true, false, rectangle(90, 50, 130, 80)},
      {"a hatch on a utility sheet", 11, true, false, {}},
  };
  for (const Case& c : cases) {
    change([&c](AcdbPxaLand& p) {
      p.setViewType(static_cast<Adesk::UInt16>(c.theme));
      p.setViewpatflg(c.hatch ? 1 : 0);
      p.setHtchPatnm(CString(L"ANSI31"));
      p.setViewholeflg(c.codeCircle ? 1 : 0);
      p.setViewsolidflg(c.theme, 1);
      if (c.hole.isEmpty()) return;
      p.setInpts(c.hole, zeros(c.hole.length()));
      AcGeIntArray nums;
      for (int i : {4, 0, 1, 2, 3}) nums.append(i);
      p.setInnums(nums);
    });
    AcDbExtents whole;
    {
      Opened<AcdbPxaLand> opened(parcel, AcDb::kForRead);
      AcGePoint2dArray points;
      AcGeDoubleArray bulges;
      ASSERT_EQ(opened->outpts(points, bulges), Acad::eOk);
      plandb::land::addExtents(points, bulges, whole);
      plandb::addDrawnExtents(&db, whole, [&](AcGiWorldDraw* draw) {
        AcDbVoidPtrArray none;
        opened->M_DrawPxaEnt(draw, none);
      });
    }
    // Exactly: the box goes into files.
    const AcDbExtents box = extents();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_EQ(box.minPoint()[axis], whole.minPoint()[axis]) << c.what << ", axis " << axis;
      EXPECT_EQ(box.maxPoint()[axis], whole.maxPoint()[axis]) << c.what << ", axis " << axis;
    }
  }
}

TEST_F(LandInDrawing, ThePrismKeepsTheHole) {
  change([](AcdbPxaLand& p) {
    p.setViewType(7);
    p.setMaxHeight(24);
    p.setZaxesScale(1);
  });
  const AcGiDisplayList list = drawnList(kAcGiShadedDisplay);
  ASSERT_EQ(list.primitives.size(), 1u);
  const auto& shell = acgiShapeAs<AcGiShellPrimitive>(list.primitives[0].shape);
  // Four sides of the outline and four of the hole, the top with the hole's loop in it, then
  // the bottom with its own.
  std::vector<int> counts;
  for (std::size_t i = 0; i < shell.faceList.size(); i += std::abs(shell.faceList[i]) + 1)
    counts.push_back(shell.faceList[i]);
  EXPECT_EQ(counts, (std::vector<int>{4, 4, 4, 4, 4, 4, 4, 4, 5, -5, 5, -5}));
  // The hole's sides face into the hole: the first runs clockwise round it.
  const std::size_t side = 5 * 4;
  const AcGePoint3d& a = shell.vertices[shell.faceList[side + 1]];
  const AcGePoint3d& b = shell.vertices[shell.faceList[side + 2]];
  const AcGeVector3d facing = AcGeVector3d(b - a).crossProduct(AcGeVector3d::kZAxis).normal();
  const AcGePoint3d middle = a + (b - a) / 2;
  EXPECT_LT((middle + facing - AcGePoint3d(15, 15, 0)).length(),
            (middle - AcGePoint3d(15, 15, 0)).length());

  // Seen from above, shaded: the hole shows the background, the land the parcel's face.
  AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {100, 60}, 100, 60);
  AcPlDrawingResolver resolver(&db);
  AcPlPictureOptions options;
  options.resolver = &resolver;
  options.shadeMode = AcPlShadeMode::kFlat;
  width = 100, height = 60;
  ASSERT_EQ(acplRenderPixels({&list}, view, pixels, options), Acad::eOk);
  EXPECT_EQ(at(15, 15), kWhite);
  EXPECT_NE(at(85, 10), kWhite);
}

}  // namespace
