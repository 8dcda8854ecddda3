// Shared content drawn denser than the pixels it covers draws as a picture of itself, painted
// once, and looks as the instances would.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <variant>

#include "host/gi/capture.h"
#include "host/gi/tests/world_probe.h"
#include "host/plot/instance_pictures.h"
#include "host/plot/picture.h"

namespace {

using Probe = WorldProbe;

// Content of `circles` tiny circles over 50 x 25 units and a line across, drawn twice: at the
// origin and 60 units right.
void drawTwice(AcGiDisplayList& list, int circles, AcPlInstancePictures* pictures) {
  AcGiCapture capture(list);
  capture.setSharing(true);
  // Matches the test's view, where 120 units cover 240 pixels; the density of the content is
  // judged by this size.
  capture.setPixelSize(0.5);
  if (pictures)
    capture.setInstancePicture([pictures](const auto& content, double pixelSize) {
      return pictures->pictureOf(content, pixelSize);
    });
  Probe probe([&](AcGiWorldDraw* d) {
    auto content = acgiRecordShared(d, [&](AcGiCommonDraw* inner) {
      inner->subEntityTraits().setColor(5);
      for (int i = 0; i < circles; ++i)
        inner->rawGeometry()->circle({1 + i % 192 * 0.25, 1 + i / 192 * 0.25, 0}, 0.05,
                                     AcGeVector3d::kZAxis);
      // The line runs from corner to corner of the 50 x 25 box and the circles stay inside it, so
      // their number changes the density but not the area.
      const AcGePoint3d across[] = {{0, 0, 0}, {50, 25, 0}};
      inner->rawGeometry()->polyline(2, across);
    });
    // A failure here leaves only this lambda, not drawTwice or the test.
    ASSERT_TRUE(content);
    for (double x : {0.0, 60.0}) {
      d->geometry().pushModelTransform(AcGeMatrix3d::translation({x, 0, 0}));
      EXPECT_TRUE(acgiDrawInstance(d, content));
      d->geometry().popModelTransform();
    }
  });
  capture.draw(&probe);
}

std::size_t imagesIn(const AcGiDisplayList& list) {
  return std::count_if(list.primitives.begin(), list.primitives.end(),
                       [](const auto& p) { return acgiHolds<AcGiImagePrimitive>(p.shape); });
}

TEST(DenseInstancePicture, ContentDenserThanItsPixelsDrawsAsOnePictureThatLooksTheSame) {
  const AcPlPictureView view = AcPlPictureView::fromWindow({-5, -2.5}, {115, 27.5}, 240, 60);
  int painted = 0;
  const AcPlClearRender render = [&painted](const AcGiDisplayList& list, const AcPlPictureView& at,
                                            auto& pixels) {
    // Counts real paintings, which the number of images in a list cannot show: two images may
    // share one.
    ++painted;
    return acplClearRender({})(list, at, pixels);
  };
  struct Case {
    int circles;
    std::size_t images;  // 100 x 50 pixels: 5,000 primitives or more draw as a picture
  };
  // With the line, 9,601 primitives lie above the limit and give one image for each of the two
  // instances; 961 lie below it and stay as they are.
  for (const Case& c : {Case{9600, 2}, {960, 0}}) {
    painted = 0;
    // Made anew for each case, so that no picture from the case before can lower the count of
    // paintings.
    AcPlInstancePictures pictures(render);
    AcGiDisplayList asPictures, asInstances;
    drawTwice(asPictures, c.circles, &pictures);
    // Without pictures each instance is drawn in full, which gives the look to compare with.
    drawTwice(asInstances, c.circles, nullptr);
    EXPECT_EQ(imagesIn(asPictures), c.images) << c.circles;
    EXPECT_EQ(painted, c.images ? 1 : 0) << c.circles;
    std::vector<std::uint32_t> shown, expected;
    ASSERT_EQ(acplRenderPixels({&asPictures}, view, shown), Acad::eOk);
    ASSERT_EQ(acplRenderPixels({&asInstances}, view, expected), Acad::eOk);
    double sum = 0;
    std::size_t inked = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (int shift : {0, 8, 16})
        sum += std::abs(int((shown[i] >> shift) & 0xFF) - int((expected[i] >> shift) & 0xFF));
      // Counts pixels that are not white in the expected drawing; without this check two blank
      // results would pass as alike.
      inked += (expected[i] & 0xFFFFFF) != 0xFFFFFF;
    }
    EXPECT_GT(inked, 600u) << c.circles;
    // The mean difference over the three colour channels, out of 255: 240 x 60 pixels make 43,200
    // values, so the sum must stay below 172,800.
    EXPECT_LT(sum / (3.0 * double(shown.size())), 4.0) << c.circles;
  }
}

}  // namespace
