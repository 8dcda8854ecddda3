// Pictures of a drawing: what a view shows is captured through the spatial index, and the
// picture is the one the whole drawing would give.
#include "host/plot/drawingpicture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include <cairo.h>
#include <unistd.h>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/ellipse.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/gi/capture.h"

namespace {

namespace fs = std::filesystem;

// Line i runs from (10 i, 0) to (10 i + 5, 5); line 40 is wide and lies just below y = 0.
class DrawingPicture : public ::testing::Test {
 protected:
  AcDbDatabase db;
  std::vector<AcDbObjectId> lines;
  fs::path dir = fs::temp_directory_path() / ("pxa_drawingpicture_" + std::to_string(::getpid()));

  void SetUp() override {
    fs::create_directories(dir);
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i <= 40; ++i) {
      auto* line = i < 40 ? new AcDbLine({10.0 * i, 0, 0}, {10.0 * i + 5, 5, 0})
                          : new AcDbLine({190, -0.2, 0}, {215, -0.2, 0});
      if (i == 40) line->setLineWeight(AcDb::kLnWt211);
      AcDbObjectId id;
      space->appendAcDbEntity(id, line);
      line->close();
      lines.push_back(id);
    }
  }
  void TearDown() override { fs::remove_all(dir); }

  // The pixels of a PNG file, row after row.
  static std::vector<std::uint32_t> pixelsOf(const fs::path& png) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    std::vector<std::uint32_t> pixels;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
      const int width = cairo_image_surface_get_width(surface),
                height = cairo_image_surface_get_height(surface);
      const int stride = cairo_image_surface_get_stride(surface);
      const unsigned char* data = cairo_image_surface_get_data(surface);
      for (int row = 0; row < height; ++row) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(data + std::size_t(row) * stride);
        pixels.insert(pixels.end(), in, in + width);
      }
    }
    cairo_surface_destroy(surface);
    return pixels;
  }
};

// Windows over a little of the drawing (its entities found through the spatial index) and over
// most of it (every entity walked, those outside passed over by their boxes).
TEST_F(DrawingPicture, AViewCapturesOnlyTheEntitiesInItsWindowInDrawOrder) {
  // Starts from 30 to 390, one line every 10.
  std::vector<double> thirtyOn;
  for (int i = 3; i < 40; ++i) thirtyOn.push_back(10.0 * i);
  std::vector<double> thirtyOnAndWide = thirtyOn;
  thirtyOnAndWide.push_back(190);
  struct Case {
    AcGePoint2d lo, hi;
    std::vector<double> starts;
  } cases[] = {
      // Lines 19 (190 to 195) and 23 (230 on) lie outside; the wide line's box stays below y = 1.
      {{196, 1}, {222, 4}, {200, 210, 220}},
      // Line 2 ends at 25; the wide line lies below the window.
      {{26, 1}, {400, 4}, thirtyOn},
      // The same from below the wide line, drawn last as it was added.
      {{26, -1}, {400, 6}, thirtyOnAndWide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lo.x);
    SCOPED_TRACE(c.lo.y);
    AcGiDisplayList list;
    ASSERT_EQ(acplCaptureView(&db, c.lo, c.hi, 0.1, list), Acad::eOk);
    std::vector<double> starts;
    for (const AcGiPrimitive& primitive : list.primitives) {
      const auto* line = acgiShapeIf<AcGiPolylinePrimitive>(primitive.shape);
      ASSERT_NE(line, nullptr);
      starts.push_back(line->points.front().x);
    }
    EXPECT_EQ(starts, c.starts);
  }
  AcGiDisplayList list;
  EXPECT_EQ(acplCaptureView(nullptr, {0, 0}, {1, 1}, 0.1, list), Acad::eNullObjectPointer);
}

TEST_F(DrawingPicture, APictureOfAWindowIsTheOneTheWholeDrawingGives) {
  // 200 by 100 pixels of the window from (195, 0) to (215, 10): the wide line below its edge
  // reaches into it.
  const AcPlPictureView view = AcPlPictureView::fromWindow({195, 0}, {215, 10}, 200, 100);
  AcPlPictureOptions options;
  options.format = AcPlPictureFormat::kPng;
  const AcPlDrawingPicture picture(&db);
  ASSERT_EQ(picture.write(view, (dir / "window.png").string(), options), Acad::eOk);

  AcGiDisplayList whole;
  {
    AcGiCapture capture(whole);
    capture.setDatabase(&db);
    capture.setPlotGeneration(true);
    for (AcDbObjectId id : lines) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      capture.draw(entity.get());
    }
  }
  const AcPlDrawingResolver resolver(&db);
  options.resolver = &resolver;
  ASSERT_EQ(acplWritePicture({&whole}, view, (dir / "whole.png").string(), options), Acad::eOk);

  const std::vector<std::uint32_t> window = pixelsOf(dir / "window.png");
  ASSERT_EQ(window.size(), 200u * 100u);
  EXPECT_EQ(window, pixelsOf(dir / "whole.png"));
  EXPECT_NE((window[99 * 200 + 100] & 0xFF), 0xFFu);  // the wide line inks the bottom row
}

TEST_F(DrawingPicture, AWidePolylineTurnsItsCornerWithoutANotch) {
  {
    // Width 1 along (1000, 0), (1010, 0), (1010, 10): the outer edges cross at (1010.5, -0.5).
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* pline = new AcDbPolyline;
    for (const AcGePoint2d& point : {AcGePoint2d(1000, 0), {1010, 0}, {1010, 10}})
      pline->addVertexAt(pline->numVerts(), point);
    pline->setConstantWidth(1.0);
    AcDbObjectId id;
    space->appendAcDbEntity(id, pline);
    pline->close();
  }
  // 50 pixels a unit, from (1008, -2) at the bottom left.
  const AcPlPictureView view = AcPlPictureView::fromWindow({1008, -2}, {1012, 2}, 200, 200);
  AcPlPictureOptions options;
  options.format = AcPlPictureFormat::kPng;
  ASSERT_EQ(AcPlDrawingPicture(&db).write(view, (dir / "corner.png").string(), options), Acad::eOk);
  const std::vector<std::uint32_t> pixels = pixelsOf(dir / "corner.png");
  ASSERT_EQ(pixels.size(), 200u * 200u);
  auto inked = [&](double x, double y) {
    const int column = int((x - 1008) * 50), row = int((2 - y) * 50);
    return (pixels[std::size_t(row) * 200 + column] & 0xFF) != 0xFFu;
  };
  EXPECT_TRUE(inked(1009, 0));        // along the first segment
  EXPECT_TRUE(inked(1010.4, -0.4));   // inside the mitred corner, where bands leave a notch
  EXPECT_FALSE(inked(1010.6, -0.6));  // beyond the mitre
}

TEST_F(DrawingPicture, ExtentsAreThoseOfWhatIsDrawn) {
  AcGePoint2d lo, hi;
  ASSERT_TRUE(AcPlDrawingPicture(&db).extents(lo, hi));
  EXPECT_DOUBLE_EQ(lo.x, 0);
  EXPECT_DOUBLE_EQ(lo.y, -0.2);
  EXPECT_DOUBLE_EQ(hi.x, 395);
  EXPECT_DOUBLE_EQ(hi.y, 5);
  AcDbDatabase empty;
  EXPECT_FALSE(AcPlDrawingPicture(&empty).extents(lo, hi));
}

// Entities of each kind at (x, y), rotated, wide or bulging where the kind can be, so that what
// they draw reaches past their defining points.
AcDbEntity* entityOfKind(int kind, double x, double y, AcDbObjectId block) {
  switch (kind) {
    case 0: return new AcDbLine({x, y, 0}, {x + 4, y + 3, 0});
    case 1: {
      auto* pl = new AcDbPolyline(3);
      pl->addVertexAt(0, {x, y}, 1.0);
      pl->addVertexAt(1, {x + 4, y});
      pl->addVertexAt(2, {x + 4, y + 4}, -0.6);
      pl->setClosed(true);
      return pl;
    }
    case 2: {
      auto* pl = new AcDbPolyline(2);
      pl->addVertexAt(0, {x, y});
      pl->addVertexAt(1, {x + 4, y + 2});
      pl->setConstantWidth(1.5);
      return pl;
    }
    case 3: return new AcDbCircle({x + 2, y + 2, 0}, AcGeVector3d::kZAxis, 2);
    case 4: return new AcDbArc({x + 2, y + 2, 0}, 2, 0.3, 2.9);
    case 5: return new AcDbEllipse({x + 2, y + 2, 0}, AcGeVector3d::kZAxis, {2, 1, 0}, 0.4);
    case 6: return new AcDbText({x, y, 0}, L"R2居住用地", AcDbObjectId::kNull, 1.2, 0.5);
    case 7: {
      auto* mtext = new AcDbMText;
      mtext->setLocation({x, y, 0});
      mtext->setTextHeight(0.8);
      mtext->setWidth(5);
      mtext->setRotation(-0.4);
      mtext->setContents(L"道路红线\\P宽 24 m");
      return mtext;
    }
    case 8: {
      auto* hatch = new AcDbHatch;
      AcGePoint2dArray corners;
      for (const AcGePoint2d& p :
           {AcGePoint2d(x, y), AcGePoint2d(x + 4, y + 1), AcGePoint2d(x + 3, y + 4)})
        corners.append(p);
      hatch->appendLoop(AcDbHatch::kExternal, corners, AcGeDoubleArray());
      hatch->setPattern(AcDbHatch::kUserDefined, L"_USER");
      hatch->setPatternAngle(0.785);
      hatch->setPatternSpace(0.3);
      return hatch;
    }
    default: {
      auto* reference = new AcDbBlockReference({x + 2, y + 2, 0}, block);
      reference->setRotation(0.7);
      reference->setScaleFactors(AcGeScale3d(1.5, 0.5, 1));
      return reference;
    }
  }
}
constexpr int kEntityKinds = 10;

// The extents of a plan are measured from the entities the spatial index finds outermost and
// those that may reach past what these draw: they are the box of everything drawn, whichever
// kind stands outermost and wherever it comes in the drawing's order.
TEST(DrawingPictureExtents, AreTheBoxOfEverythingDrawnWhicheverKindStandsOutermost) {
  for (int outer = 0; outer < kEntityKinds; ++outer) {
    AcDbDatabase db;
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId block;
    {
      Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
      auto* record = new AcDbBlockTableRecord;
      record->setName(L"TREE");
      blocks->add(block, record);
      for (AcDbEntity* e :
           {static_cast<AcDbEntity*>(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 1)),
            static_cast<AcDbEntity*>(new AcDbLine({-2, 0, 0}, {2, 0, 0}))}) {
        record->appendAcDbEntity(e);
        e->close();
      }
      record->close();
    }
    auto append = [&](AcDbEntity* entity) {
      space->appendAcDbEntity(entity);
      entity->close();
    };
    for (int i = 0; i < 100; ++i)
      append(entityOfKind(i % kEntityKinds, i % 10 * 8, i / 10 * 8, block));
    // The outer kind last, beyond the grid on each side.
    for (const AcGePoint2d& at :
         {AcGePoint2d(-9, 30), AcGePoint2d(86, 30), AcGePoint2d(30, -9), AcGePoint2d(30, 86)})
      append(entityOfKind(outer, at.x, at.y, block));
    space->close();

    const AcPlDrawingPicture picture(&db);
    AcGePoint2d lo, hi;
    ASSERT_TRUE(picture.extents(lo, hi));
    AcGiDisplayList everything;
    ASSERT_EQ(picture.capture({-1e4, -1e4}, {1e4, 1e4}, everything), Acad::eOk);
    AcGePoint3d min, max;
    ASSERT_TRUE(acgiDisplayListExtents(everything, min, max));
    EXPECT_EQ(lo.x, min.x) << "outermost kind " << outer;
    EXPECT_EQ(lo.y, min.y) << "outermost kind " << outer;
    EXPECT_EQ(hi.x, max.x) << "outermost kind " << outer;
    EXPECT_EQ(hi.y, max.y) << "outermost kind " << outer;
  }
}

// A block of a line on layer 0 (y 10.5) and one on a blue layer (y 20.5), inserted at the origin
// on a red layer; a line on layer 0 of model space (y 30.5) beside it.
class BlockOnALayer : public ::testing::Test {
 protected:
  AcDbDatabase db;
  AcDbObjectId red, blue;

  void SetUp() override {
    red = addLayer(L"RED", 1);
    blue = addLayer(L"BLUE", 5);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"B");
    AcDbObjectId blockId;
    {
      Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
      ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
    }
    appendLine(*block, 10.5, AcDbObjectId::kNull);
    appendLine(*block, 20.5, blue);
    block->close();
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* reference = new AcDbBlockReference(AcGePoint3d::kOrigin, blockId);
    reference->setDatabaseDefaults(&db);
    reference->setLayer(red);
    space->appendAcDbEntity(reference);
    reference->close();
    appendLine(*space.get(), 30.5, AcDbObjectId::kNull);
  }

  AcDbObjectId addLayer(const wchar_t* name, std::int16_t colour) {
    Opened<AcDbLayerTable> layers(db.layerTableId(), AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name);
    AcCmColor color;
    color.setColorIndex(colour);
    layer->setColor(color);
    AcDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Acad::eOk);
    layer->close();
    return id;
  }
  // A line by layer from (0, y) to (100, y), on layer 0 when no layer is given.
  void appendLine(AcDbBlockTableRecord& owner, double y, AcDbObjectId layer) {
    auto* line = new AcDbLine({0, y, 0}, {100, y, 0});
    line->setDatabaseDefaults(&db);
    if (!layer.isNull()) line->setLayer(layer);
    owner.appendAcDbEntity(line);
    line->close();
  }
  void setRedOff(bool off) {
    Opened<AcDbLayerTableRecord> layer(red, AcDb::kForWrite);
    layer->setIsOff(off);
  }
  // The colour of the middle of each line in a picture of 100 x 40 pixels: 'r' red, 'b' blue,
  // 'k' black, 'w' white (nothing drawn).
  std::string lineColours() {
    const AcPlDrawingPicture picture(&db);
    AcGiDisplayList list;
    EXPECT_EQ(picture.capture({0, 0}, {100, 40}, list), Acad::eOk);
    AcPlPictureOptions options;
    options.resolver = &picture.resolver();
    std::vector<std::uint32_t> pixels;
    const auto view = AcPlPictureView::fromWindow({0, 0}, {100, 40}, 100, 40);
    EXPECT_EQ(acplRenderPixels({&list}, view, pixels, options), Acad::eOk);
    std::string colours;
    for (int row : {29, 19, 9}) {
      const std::uint32_t pixel = pixels.at(std::size_t(row) * 100 + 50);
      const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
      colours += r > 200 && g > 200 && b > 200   ? 'w'
                 : r < 100 && g < 100 && b < 100 ? 'k'
                 : r > g + 100 && r > b + 100    ? 'r'
                 : b > r + 100 && b > g + 100    ? 'b'
                                                 : '?';
    }
    return colours;
  }
};

TEST_F(BlockOnALayer, LayerZeroContentTakesTheReferencesLayer) {
  EXPECT_EQ(lineColours(), "rbk");
  setRedOff(true);  // the layer-0 line goes with the reference's layer, the blue one stays
  EXPECT_EQ(lineColours(), "wbk");
}

}  // namespace
