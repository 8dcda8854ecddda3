// The canvas's picture: what the view holds, drawn as pictures draw it; a pan keeps what stays
// and draws what comes in, to the same pixels as drawing the whole view afresh.
#include "host/gui/view_picture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/view.h"

namespace {

class ViewPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = std::make_unique<AcDbDatabase>();
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    // A grid of circles and diagonals over 0..200 both ways, in several colours.
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j) {
        auto* circle =
            new AcDbCircle(AcGePoint3d(i * 10 + 5, j * 10 + 5, 0), AcGeVector3d(0, 0, 1), 3);
        circle->setColorIndex(static_cast<Adesk::UInt16>(1 + (i + j) % 7));
        space->appendAcDbEntity(circle);
        circle->close();
        auto* line =
            new AcDbLine(AcGePoint3d(i * 10, j * 10, 0), AcGePoint3d(i * 10 + 10, j * 10 + 10, 0));
        space->appendAcDbEntity(line);
        line->close();
      }
  }

  // Pixels whose colours differ by more than the shade that edge smoothing may give at a seam.
  static int differingPixels(const QImage& a, const QImage& b, int shade = 0) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
        const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        n += d > shade;
      }
    return n;
  }

  std::unique_ptr<AcDbDatabase> db;
};

}  // namespace

TEST_F(ViewPictureTest, APanDrawsTheSamePixelsAsARedrawOfTheNewView) {
  struct Case {
    int dx, dy;  // pixels
  };
  // Wide strips are painted in bands on threads of their own, narrow ones here.
  for (const Case& c : {Case{37, 0}, Case{0, -23}, Case{-51, 44}, Case{5, 5}, Case{150, 0},
                        Case{0, -120}}) {
    PxaView view(100, 100, 60, 400, 300);
    PxaViewPicture panned;
    panned.show(db.get(), view);
    view.pan(c.dx * view.pixelSize(), -c.dy * view.pixelSize());
    panned.show(db.get(), view);
    PxaViewPicture fresh;
    fresh.show(db.get(), view);
    // Smoothed edges at the seams may differ by a shade; nothing may be missing or extra.
    EXPECT_EQ(differingPixels(panned.image(), fresh.image(), 96), 0) << c.dx << "," << c.dy;
  }
}

TEST_F(ViewPictureTest, APanLeavesACopyOfThePictureTakenBeforeIt) {
  PxaView view(100, 100, 60, 400, 300);
  PxaViewPicture picture;
  picture.show(db.get(), view);
  const QImage before = picture.image();
  const QImage kept = before.copy();
  view.pan(-40 * view.pixelSize(), 30 * view.pixelSize());
  picture.show(db.get(), view);
  ASSERT_EQ(picture.lastDrawn(), PxaViewPicture::Drawn::kPan);
  EXPECT_EQ(differingPixels(before, kept), 0);
  EXPECT_NE(differingPixels(picture.image(), kept), 0);
}

TEST_F(ViewPictureTest, APanCapturesOnlyWhatComesIntoTheView) {
  PxaView view(100, 100, 60, 400, 300);
  PxaViewPicture picture;
  picture.show(db.get(), view);
  const int whole = picture.lastCaptured();
  EXPECT_GT(whole, 0);
  EXPECT_LT(whole, 800);  // the view holds part of the drawing only
  view.pan(10 * view.pixelSize(), 0);
  picture.show(db.get(), view);
  EXPECT_GT(picture.lastCaptured(), 0);
  EXPECT_LT(picture.lastCaptured(), whole / 3);
  picture.show(db.get(), view);  // nothing moved, nothing changed
  EXPECT_EQ(picture.lastCaptured(), 0);
}

TEST_F(ViewPictureTest, EachShowTellsWhatItDrew) {
  PxaView view(100, 100, 60, 400, 300);
  PxaViewPicture picture;
  picture.show(db.get(), view);
  EXPECT_EQ(picture.lastDrawn(), PxaViewPicture::Drawn::kWhole);
  view.pan(10 * view.pixelSize(), 0);
  picture.show(db.get(), view);
  EXPECT_EQ(picture.lastDrawn(), PxaViewPicture::Drawn::kPan);
  picture.show(db.get(), view);
  EXPECT_EQ(picture.lastDrawn(), PxaViewPicture::Drawn::kNothing);
  view.zoomScale(2);
  picture.show(db.get(), view);
  EXPECT_EQ(picture.lastDrawn(), PxaViewPicture::Drawn::kWhole);
}

TEST_F(ViewPictureTest, AChangedDrawingIsDrawnAgain) {
  PxaView view(100, 100, 60, 400, 300);
  PxaViewPicture picture;
  picture.show(db.get(), view);
  const QImage before = picture.image().copy();
  {
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(80, 80, 0), AcGePoint3d(120, 120, 0));
    line->setColorIndex(1);
    space->appendAcDbEntity(line);
    line->close();
  }
  picture.markStale();
  picture.show(db.get(), view);
  EXPECT_GT(differingPixels(before, picture.image()), 50);
}
