// Level of detail of pictures in pixels: what falls under a pixel is drawn as dots, boxes and
// fills, and the picture differs from the full-detail one only there; pages keep every detail.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include <cairo.h>
#include <unistd.h>

#include "bench/planning_drawing.h"
#include "host/db/layoutmanager.h"
#include "host/db/viewport.h"
#include "host/plot/drawingpicture.h"
#include "host/plot/tests/png_pixels.h"

namespace {

namespace fs = std::filesystem;

using plot_test::channelDifference;
using plot_test::Pixels;
using plot_test::readPng;

class DetailPicture : public ::testing::Test {
 protected:
  AcDbDatabase db;
  fs::path dir = fs::temp_directory_path() / ("pxa_detail_picture_" + std::to_string(::getpid()));

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  AcDbObjectId add(AcDbEntity* entity) {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    return id;
  }

  // The PNG picture of a window, with level of detail or in full detail.
  Pixels picture(const AcPlPictureView& view, bool fullDetail, const char* name) {
    AcPlPictureOptions options;
    options.format = AcPlPictureFormat::kPng;
    options.fullDetail = fullDetail;
    const fs::path path = dir / name;
    EXPECT_EQ(AcPlDrawingPicture(&db).write(view, path.string(), options), Acad::eOk);
    return readPng(path);
  }

  // A sheet layout made current, with only viewports at paper boxes (x, y, width, height) showing
  // model windows (lo, hi) at their full width.
  struct View {
    double x, y, width, height;
    AcGePoint2d lo, hi;
  };
  void addLayout(const std::vector<View>& views, const AcCmColor* positionColor = nullptr) {
    AcDbObjectId layout, paper;
    ASSERT_EQ(acdbLayoutManager()->createLayout(L"图则", layout, paper, &db), Acad::eOk);
    acdbLayoutManager()->setCurrentLayout(L"图则", &db);
    db.setTilemode(false);
    Opened<AcDbBlockTableRecord> space(paper, AcDb::kForWrite);
    for (AcDbObjectId made : space->entityIds())  // the layout's own viewport of the extents
      Opened<AcDbEntity>(made, AcDb::kForWrite)->erase();
    for (const View& v : views) {
      auto* viewport = new AcDbViewport;
      viewport->setCenterPoint(AcGePoint3d(v.x + v.width / 2, v.y + v.height / 2, 0));
      viewport->setWidth(v.width);
      viewport->setHeight(v.height);
      viewport->setViewCenter(AcGePoint2d((v.lo.x + v.hi.x) / 2, (v.lo.y + v.hi.y) / 2));
      viewport->setViewHeight((v.hi.x - v.lo.x) * v.height / v.width);
      if (positionColor && &v == &views.back())
        viewport->setLayerColorOverride(db.layerZero(), *positionColor);
      space->appendAcDbEntity(viewport);
      viewport->close();
    }
  }

  // The PNG picture of a window of model space, with level of detail.
  Pixels modelPicture(const AcPlPictureView& view, const char* name) {
    AcPlPictureOptions options;
    options.format = AcPlPictureFormat::kPng;
    const fs::path path = dir / name;
    EXPECT_EQ(AcPlDrawingPicture(&db, db.modelSpaceId()).write(view, path.string(), options),
              Acad::eOk);
    return readPng(path);
  }

  // Counts the images and the other primitives the source hands on.
  void countImages(const AcPlPictureView& view, int& images, int& others) {
    AcPlPictureOptions options;
    options.format = AcPlPictureFormat::kPng;
    images = others = 0;
    ASSERT_TRUE(AcPlDrawingPicture(&db).source(view, options)([&](const AcGiDisplayList& list) {
      for (const AcGiPrimitive& p : list.primitives)
        ++(acgiHolds<AcGiImagePrimitive>(p.shape) ? images : others);
    }));
  }

  // Counts the circles and the other primitives the source hands on.
  void countCircles(const AcPlPictureView& view, bool fullDetail, int& circles, int& others) {
    AcPlPictureOptions options;
    options.format = AcPlPictureFormat::kPng;
    options.fullDetail = fullDetail;
    circles = others = 0;
    ASSERT_TRUE(AcPlDrawingPicture(&db).source(view, options)([&](const AcGiDisplayList& list) {
      for (const AcGiPrimitive& p : list.primitives)
        ++(acgiHolds<AcGiCirclePrimitive>(p.shape) ? circles : others);
    }));
  }

  // Counts the dots (lines across a circle's box, as the index keeps it) and the other
  // primitives the source hands on.
  void countDots(const AcPlPictureView& view, const AcPlPictureOptions& options, int& dots,
                 int& others) {
    dots = others = 0;
    ASSERT_TRUE(AcPlDrawingPicture(&db).source(view, options)([&](const AcGiDisplayList& list) {
      for (const AcGiPrimitive& p : list.primitives) {
        auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape);
        const bool dot = line && line->points.size() == 2 &&
                         line->points[1].x - line->points[0].x >= 0.1 &&
                         line->points[1].x - line->points[0].x < 0.11 &&
                         line->points[1].y - line->points[0].y >= 0.1 &&
                         line->points[1].y - line->points[0].y < 0.11;
        ++(dot ? dots : others);
      }
    }));
  }
};

TEST_F(DetailPicture, EntitiesUnderAPixelAreCapturedAsDotsOnlyForPixels) {
  for (int i = 0; i < 50; ++i)
    add(new AcDbCircle(AcGePoint3d(i * 10.0, 0, 0), AcGeVector3d::kZAxis, 0.05));
  add(new AcDbLine({0, 5, 0}, {490, 5, 0}));
  // 500 units over 500 pixels: the circles are a tenth of a pixel wide.
  const AcPlPictureView view = AcPlPictureView::fromWindow({-5, -250}, {495, 250}, 500, 500);
  struct Case {
    AcPlPictureFormat format;
    bool fullDetail;
    int dots;
  };
  for (const Case& c : {Case{AcPlPictureFormat::kPng, false, 50},
                        {AcPlPictureFormat::kPng, true, 0},
                        {AcPlPictureFormat::kPdf, false, 0},
                        {AcPlPictureFormat::kSvg, false, 0}}) {
    AcPlPictureOptions options;
    options.format = c.format;
    options.fullDetail = c.fullDetail;
    int dots = 0, others = 0;
    countDots(view, options, dots, others);
    EXPECT_EQ(dots, c.dots) << int(c.format) << c.fullDetail;
    EXPECT_EQ(others, 51 - c.dots) << int(c.format) << c.fullDetail;
  }
}

TEST_F(DetailPicture, EntitiesUnderAPixelInAViewportAreDotsOnlyForPixels) {
  for (int i = 0; i < 50; ++i)
    add(new AcDbCircle(AcGePoint3d(i * 10.0, 0, 0), AcGeVector3d::kZAxis, 0.05));
  add(new AcDbCircle(AcGePoint3d(200, 100, 0), AcGeVector3d::kZAxis, 40));
  add(new AcDbCircle(AcGePoint3d(2000, 0, 0), AcGeVector3d::kZAxis, 1));  // outside the view
  // The viewport shows 500 units on 100 of paper, the picture 100 of paper over 500 pixels: a
  // pixel is a unit of the model, the small circles a tenth of it.
  addLayout({{0, 0, 100, 100, {-5, -250}, {495, 250}}});
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {100, 100}, 500, 500);
  int circles = 0, others = 0;
  countCircles(view, false, circles, others);
  EXPECT_EQ(circles, 1);
  EXPECT_EQ(others, 51);  // the dots and the viewport's border
  countCircles(view, true, circles, others);
  EXPECT_EQ(circles, 51);
  EXPECT_EQ(others, 1);
}

// Four sheets, each with its quarter of the plan and a position view of the whole plan.
TEST_F(DetailPicture, SheetsDifferFromTheirFullDetailPictureOnlyUnderAPixel) {
  planning_drawing::fill(db, 10000);
  const double side = double(planning_drawing::sideOf(10000)), half = side / 2;
  std::vector<View> views;
  for (int sheet = 0; sheet < 4; ++sheet) {
    const double x = sheet * 120;
    const AcGePoint2d lo((sheet % 2) * half, (sheet / 2) * half);
    views.push_back({x, 0, 80, 80, lo, AcGePoint2d(lo.x + half, lo.y + half)});
    views.push_back({x + 85, 0, 30, 30, AcGePoint2d(0, 0), AcGePoint2d(side, side)});
  }
  addLayout(views);
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {480, 80}, 1200, 200);
  const Pixels detail = picture(view, false, "detail.png");
  const Pixels full = picture(view, true, "full.png");
  ASSERT_EQ(detail.rgb.size(), full.rgb.size());
  ASSERT_FALSE(detail.rgb.empty());
  double sum = 0;
  std::size_t differing = 0, inked = 0;
  for (std::size_t i = 0; i < full.rgb.size(); ++i) {
    const int d = channelDifference(detail.rgb[i], full.rgb[i]);
    sum += d;
    differing += d > 0;
    inked += full.rgb[i] != 0xFFFFFF;
  }
  EXPECT_GT(inked, full.rgb.size() / 4);
  EXPECT_GT(differing, 0u);
  EXPECT_LT(sum / double(full.rgb.size()), 10.0);
}

// Viewports that show the whole plan draw it once, as an image each: the sheet looks as the plan
// does at that size, texts included, and a view in other colours keeps them.
TEST_F(DetailPicture, PositionViewsDrawOnePictureOfThePlan) {
  // A plan of small circles, a line and a readable text, 50 x 25 units.
  for (int i = 0; i < 400; ++i)
    add(new AcDbCircle(AcGePoint3d(1 + i % 40 * 0.5, 1 + i / 40 * 0.5, 0), AcGeVector3d::kZAxis,
                       0.04));
  add(new AcDbLine({1, 20, 0}, {49, 24, 0}));
  add(new AcDbText(AcGePoint3d(26, 8, 0), L"R2居住用地", AcDbObjectId::kNull, 4));
  // Paper 300 x 50 over 600 x 100 pixels; each view puts the plan's 50 units on 100 of paper,
  // 4 pixels a unit, on whole pixels. The third view greys layer 0.
  AcCmColor grey;
  grey.setColorIndex(8);
  const AcGePoint2d lo(0, 0), hi(50, 25);
  addLayout({{0, 0, 100, 50, lo, hi}, {100, 0, 100, 50, lo, hi}, {200, 0, 100, 50, lo, hi}},
            &grey);
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {300, 50}, 600, 100);
  int images = 0, others = 0;
  countImages(view, images, others);
  EXPECT_EQ(images, 3);
  EXPECT_EQ(others, 3);  // the viewports' borders
  const Pixels sheet = picture(view, false, "sheet.png");
  const Pixels plan = modelPicture(AcPlPictureView::fromWindow(lo, hi, 200, 100), "plan.png");
  ASSERT_EQ(sheet.width, 600);
  ASSERT_EQ(plan.width, 200);
  // Inside the borders the first two views are the plan's picture: readable texts identical,
  // the rest within a slight difference.
  for (int left : {0, 200}) {
    double sum = 0;
    int inked = 0;
    for (int y = 3; y < 97; ++y)
      for (int x = 3; x < 197; ++x) {
        const std::uint32_t shown = sheet.at(left + x, y), own = plan.at(x, y);
        if (x >= 100) {
          ASSERT_EQ(shown, own) << left << ": " << x << "," << y;
        }
        sum += channelDifference(shown, own);
        inked += own != 0xFFFFFF;
      }
    EXPECT_GT(inked, 200);
    EXPECT_LT(sum / (94 * 194), 2.0) << left;
  }
  // The grey view: where the plan is black, grey.
  int greyed = 0, black = 0;
  for (int y = 3; y < 97; ++y)
    for (int x = 3; x < 197; ++x) {
      if (plan.at(x, y) != 0) continue;
      ++black;
      greyed += sheet.at(400 + x, y) == 0x808080;
    }
  EXPECT_GT(black, 50);
  EXPECT_GT(greyed, black / 2);
}

TEST_F(DetailPicture, APictureOfManyEntitiesDiffersFromTheFullDetailOneOnlyUnderAPixel) {
  planning_drawing::fill(db, 100000);
  const double side = double(planning_drawing::sideOf(100000));
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {side, side}, 1000, 750);
  const Pixels detail = picture(view, false, "detail.png");
  const Pixels full = picture(view, true, "full.png");
  ASSERT_EQ(detail.rgb.size(), full.rgb.size());
  ASSERT_FALSE(detail.rgb.empty());
  double sum = 0;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < full.rgb.size(); ++i) {
    const int d = channelDifference(detail.rgb[i], full.rgb[i]);
    sum += d;
    differing += d > 0;
  }
  // Every cell holds something drawn under a pixel: differences are many but slight.
  EXPECT_GT(differing, 0u);
  EXPECT_LT(sum / double(full.rgb.size()), 10.0);
}

TEST_F(DetailPicture, ReadableTextsAreTheSameWithAndWithoutDetail) {
  for (int i = 0; i < 2000; ++i)  // small circles left of the text
    add(new AcDbCircle(AcGePoint3d(i % 40 * 0.5, i / 40 * 0.5, 0), AcGeVector3d::kZAxis, 0.04));
  add(new AcDbText(AcGePoint3d(30, 10, 0), L"R2居住用地", AcDbObjectId::kNull, 2));
  // 50 units over 500 pixels: the text stands 20 pixels high from x = 300, the circles are
  // under a pixel.
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {50, 25}, 500, 250);
  const Pixels detail = picture(view, false, "detail.png");
  const Pixels full = picture(view, true, "full.png");
  ASSERT_EQ(detail.rgb.size(), full.rgb.size());
  int inked = 0;
  for (int y = 0; y < detail.height; ++y)
    for (int x = 280; x < detail.width; ++x) {
      ASSERT_EQ(detail.at(x, y), full.at(x, y)) << x << "," << y;
      inked += detail.at(x, y) != 0xFFFFFF;
    }
  EXPECT_GT(inked, 100);
  bool circlesDiffer = false;
  for (int y = 0; y < detail.height && !circlesDiffer; ++y)
    for (int x = 0; x < 220; ++x) circlesDiffer |= detail.at(x, y) != full.at(x, y);
  EXPECT_TRUE(circlesDiffer);
}

// Texts 2 to 7 pixels high fill the picture, a colour to each row: the small ones keep their
// colour and shape, so the picture differs from the full-detail one only here and there.
TEST_F(DetailPicture, SmallTextsKeepTheirColour) {
  const wchar_t* const kWords[] = {L"R2居住用地", L"地块编号 A-07", L"容积率 2.5"};
  double y = 2;
  for (int row = 0; y < 190; ++row) {
    const double height = 2 + row % 6;  // a unit a pixel
    for (int column = 0; 2 + column * height * 7 < 390; ++column) {
      auto* text = new AcDbText(AcGePoint3d(2 + column * height * 7, y, 0),
                                kWords[(row + column) % 3], AcDbObjectId::kNull, height);
      text->setColorIndex(static_cast<Adesk::UInt16>(1 + row % 6));
      add(text);
    }
    y += height * 1.5;
  }
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {400, 200}, 400, 200);
  const Pixels detail = picture(view, false, "detail.png");
  const Pixels full = picture(view, true, "full.png");
  ASSERT_EQ(detail.rgb.size(), full.rgb.size());
  ASSERT_FALSE(detail.rgb.empty());
  std::size_t inked = 0, differing = 0;
  for (std::size_t i = 0; i < full.rgb.size(); ++i) {
    inked += full.rgb[i] != 0xFFFFFF;
    differing += channelDifference(detail.rgb[i], full.rgb[i]) > 32;
  }
  EXPECT_GT(inked, full.rgb.size() / 4);
  EXPECT_LE(differing, full.rgb.size() / 40) << inked;
}

TEST_F(DetailPicture, AHatchWhoseLinesAreCloserThanAPixelFillsInItsColour) {
  AcDbEntity* hatch = planning_drawing::newHatch(0, 0);  // lines a tenth of a unit apart
  hatch->setColorIndex(1);
  add(hatch);
  struct Case {
    double pixelsPerUnit;
    bool filled;
  };
  for (const Case& c : {Case{5, true}, Case{40, false}}) {
    const double half = 0.5 * 100 / c.pixelsPerUnit;  // 100 pixels round the middle
    const AcPlPictureView view =
        AcPlPictureView::fromWindow({0.4 - half, 0.4 - half}, {0.4 + half, 0.4 + half}, 100, 100);
    const Pixels pixels = picture(view, false, "hatch.png");
    // A square of pixels well inside the hatch: all red when filled, red and white when not.
    int red = 0, white = 0;
    const int reach = int(0.25 * c.pixelsPerUnit);
    for (int y = 50 - reach; y < 50 + reach; ++y)
      for (int x = 50 - reach; x < 50 + reach; ++x) {
        red += pixels.at(x, y) == 0xFF0000;
        white += pixels.at(x, y) == 0xFFFFFF;
      }
    EXPECT_EQ(red == 4 * reach * reach, c.filled) << c.pixelsPerUnit;
    EXPECT_EQ(white > 0, !c.filled) << c.pixelsPerUnit;
  }
}

}  // namespace
