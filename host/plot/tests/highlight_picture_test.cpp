// Highlights in pictures: a highlighted entity, or the piece of a block reference that a path
// names, is drawn dashed where it stands; plots show no highlight.
#include <gtest/gtest.h>

#include <cairo.h>

#include "host/db/blockreference.h"
#include "host/db/highlight.h"
#include "host/db/line.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/plot/drawingpicture.h"

namespace {

// Block "B" holds a line from (0, 0) to (10, 0) and one from (0, 2) to (10, 2); its reference
// stands at (100, 50) at scale 2. Model space also holds a line of its own.
class HighlightPicture : public ::testing::Test {
 protected:
  AcDbDatabase db;
  AcDbObjectId lower, upper, ref, own;
  TempFolder folder;

  void SetUp() override {
    const AcDbObjectId block = addBlock(db, L"B");
    lower = appendToBlock(block, new AcDbLine({0, 0, 0}, {10, 0, 0}));
    upper = appendToBlock(block, new AcDbLine({0, 2, 0}, {10, 2, 0}));
    auto* reference = new AcDbBlockReference({100, 50, 0}, block);
    reference->setScaleFactors(AcGeScale3d(2, 2, 2));
    ref = appendToBlock(db.modelSpaceId(), reference);
    own = appendToBlock(db.modelSpaceId(), new AcDbLine({100, 70, 0}, {120, 70, 0}));
    pxaClearHighlights();
  }
  void TearDown() override { pxaClearHighlights(); }

  void highlight(AcDbObjectId outermost, const AcDbFullSubentPath& path = kNullSubent) {
    Opened<AcDbEntity> entity(outermost, AcDb::kForRead);
    ASSERT_EQ(entity->highlight(path), Acad::eOk);
  }

  // Each line drawn as (start x, start y, highlighted), in drawing order.
  struct Drawn {
    double x, y;
    bool highlighted;
    bool operator==(const Drawn&) const = default;
  };
  std::vector<Drawn> drawn(const AcGiDisplayList& list) {
    std::vector<Drawn> lines;
    for (const AcGiPrimitive& p : list.primitives)
      if (const auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape))
        lines.push_back({line->points.front().x, line->points.front().y, p.traits->highlighted});
    return lines;
  }
  std::vector<Drawn> viewed() {
    AcGiDisplayList list;
    EXPECT_EQ(acplCaptureView(&db, {90, 40}, {130, 80}, 0.1, list), Acad::eOk);
    return drawn(list);
  }
};

TEST_F(HighlightPicture, APathHighlightsThePieceInsideTheReferenceUnderItsTransform) {
  const AcDbFullSubentPath piece(AcDbObjectIdArray{ref, upper}, AcDbSubentId());
  highlight(ref, piece);
  EXPECT_EQ(viewed(), (std::vector<Drawn>{{100, 50, false}, {100, 54, true}, {100, 70, false}}));
  // The whole reference, and an entity of the space alone.
  Opened<AcDbEntity>(ref, AcDb::kForRead)->unhighlight(piece);
  highlight(ref);
  highlight(own);
  EXPECT_EQ(viewed(), (std::vector<Drawn>{{100, 50, true}, {100, 54, true}, {100, 70, true}}));
  // A path whose piece the reference does not hold shows nothing.
  pxaClearHighlights();
  highlight(ref, AcDbFullSubentPath(AcDbObjectIdArray{ref, own}, AcDbSubentId()));
  EXPECT_EQ(viewed(), (std::vector<Drawn>{{100, 50, false}, {100, 54, false}, {100, 70, false}}));
}

TEST_F(HighlightPicture, APlotShowsNoHighlight) {
  highlight(own);
  const AcPlPictureView view = AcPlPictureView::fromWindow({90, 40}, {130, 80}, 400, 400);
  for (bool plotting : {false, true}) {
    AcPlPictureOptions options;
    options.plotGeneration = plotting;
    bool highlighted = false;
    ASSERT_TRUE(AcPlDrawingPicture(&db).source(view, options)([&](const AcGiDisplayList& list) {
      for (const Drawn& d : drawn(list)) highlighted |= d.highlighted;
    }));
    EXPECT_EQ(highlighted, !plotting) << plotting;
  }
}

// Along the row of a line: how many pixels between its ends are left background.
int gapsAlong(const std::filesystem::path& png, int row, int from, int to) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
  int gaps = -1;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    gaps = 0;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(
        data + std::size_t(row) * cairo_image_surface_get_stride(surface));
    for (int x = from; x < to; ++x) gaps += (pixels[x] & 0xFFFFFF) == 0xFFFFFF;
  }
  cairo_surface_destroy(surface);
  return gaps;
}

TEST_F(HighlightPicture, AHighlightedLineIsDrawnDashed) {
  // 10 pixels a unit: the model line runs along row 100 from column 100 to 300.
  const AcPlPictureView view = AcPlPictureView::fromWindow({90, 60}, {130, 80}, 400, 200);
  AcPlPictureOptions options;
  options.format = AcPlPictureFormat::kPng;
  for (bool lit : {false, true}) {
    if (lit) highlight(own);
    const std::filesystem::path png = folder.path / (lit ? "lit.png" : "plain.png");
    ASSERT_EQ(AcPlDrawingPicture(&db).write(view, png.string(), options), Acad::eOk);
    const int gaps = gapsAlong(png, 100, 105, 295);
    if (lit)
      EXPECT_GT(gaps, 50);  // dashes of 6 pixels, gaps of 4
    else
      EXPECT_EQ(gaps, 0);
  }
}

}  // namespace
