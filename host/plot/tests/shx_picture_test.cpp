// Texts of a style whose shape fonts are on the support path: measured and drawn with their
// strokes.
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/findfile.h"
#include "host/ed/textbox.h"
#include "host/gi/capture.h"
#include "host/gi/tests/shx_test_fonts.h"
#include "host/plot/picture.h"

namespace {

// The test fonts as "pxmain.shx" and "pxbig.shx" on the support path, a style "单线" naming them
// ("pxmain" without its extension), and a text "AO用B" 10 high at (10, 10) in that style: one
// shape unit is one drawing unit.
class ShapeFontPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("pxa_shx_picture_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(shx_test::writeFile((folder_ / "pxmain.shx").string(), shx_test::mainFont()));
    ASSERT_TRUE(shx_test::writeFile((folder_ / "pxbig.shx").string(), shx_test::bigFont()));
    pxaAddSupportFolder(folder_.wstring());
    previous_ = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);

    AcDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(db_.getTextStyleTable(styles, AcDb::kForWrite), Acad::eOk);
    auto* style = new AcDbTextStyleTableRecord;
    style->setName(L"单线");
    style->setFileName(L"pxmain");
    style->setBigFontFileName(L"pxbig.shx");
    EXPECT_EQ(styles->add(styleId_, style), Acad::eOk);
    style->close();
    styles->close();

    Opened<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    auto* text = new AcDbText(AcGePoint3d(10, 10, 0), L"AO用B", styleId_, 10);
    ASSERT_EQ(space->appendAcDbEntity(textId_, text), Acad::eOk);
    text->close();
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(previous_);
    std::filesystem::remove_all(folder_);
  }

  void capture() {
    Opened<AcDbText> text(textId_, AcDb::kForRead);
    ASSERT_TRUE(text);
    AcGiCapture capture(list_);
    capture.draw(text.get());
  }

  std::filesystem::path folder_;
  AcDbDatabase db_;
  AcDbDatabase* previous_ = nullptr;
  AcDbObjectId styleId_, textId_;
  AcGiDisplayList list_;
};

}  // namespace

TEST_F(ShapeFontPicture, TheTextDrawsItsStrokesAndMeasuresWhereItsLastCharacterEnds) {
  capture();
  ASSERT_EQ(list_.primitives.size(), 5u);
  const auto& legs = acgiShapeAs<AcGiPolylinePrimitive>(list_.primitives[0].shape).points;
  ASSERT_EQ(legs.size(), 3u);
  EXPECT_NEAR(legs[1].x, 14, 1e-9);
  EXPECT_NEAR(legs[1].y, 20, 1e-9);
  const auto& square = acgiShapeAs<AcGiPolylinePrimitive>(list_.primitives[3].shape).points;
  EXPECT_NEAR(square[2].x, 10 + 22 + 9, 1e-9);
  EXPECT_NEAR(square[2].y, 18, 1e-9);
  const auto& b = *list_.textOf(list_.primitives[4]);
  EXPECT_EQ(b.text, L"B");
  EXPECT_NEAR(b.position.x, 10 + 32, 1e-9);

  // The host's text box ends where the drawn B ends.
  ResbufChain description(acutBuildList(1, L"AO用B", 40, 10.0, 7, L"单线", 0));
  ads_point p1, p2;
  ASSERT_EQ(acedTextBox(description.get(), p1, p2), RTNORM);
  EXPECT_NEAR(p2[0] - p1[0], b.position.x - 10 + b.width, 1e-9);
  EXPECT_NEAR(p2[1] - p1[1], 10, 1e-9);
}

TEST_F(ShapeFontPicture, APictureShowsTheStrokes) {
  capture();
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {60, 30}, 600, 300);
  const std::string path = (folder_ / "text.png").string();
  ASSERT_EQ(acplWritePicture({&list_}, view, path), Acad::eOk);
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::vector<std::uint32_t> pixels;
  ASSERT_EQ(acplRenderPixels({&list_}, view, pixels), Acad::eOk);
  auto dark = [&](double x, double y) {  // within a pixel of drawing point (x, y)
    const int column = static_cast<int>(x * 10), row = static_cast<int>((30 - y) * 10);
    for (int r = row - 1; r <= row + 1; ++r)
      for (int c = column - 1; c <= column + 1; ++c)
        if ((pixels.at(std::size_t(r) * 600 + c) & 0xFF) < 128) return true;
    return false;
  };
  EXPECT_TRUE(dark(12, 15));   // the left leg of A, half way up
  EXPECT_TRUE(dark(14, 14));   // its bar
  EXPECT_FALSE(dark(14, 12));  // under the bar
  EXPECT_TRUE(dark(25, 18));   // the top of O
  EXPECT_FALSE(dark(25, 15));  // inside O
  EXPECT_TRUE(dark(37, 10));   // the foot of 用's square
  EXPECT_FALSE(dark(37, 14));  // inside the square
}

TEST_F(ShapeFontPicture, MultilineTextWrapsAtTheWidthsOfItsShapeFonts) {
  auto text = [&](const wchar_t* contents, double width) {
    auto mtext = std::make_unique<AcDbMText>();
    mtext->setTextStyle(styleId_);
    mtext->setTextHeight(10);
    mtext->setWidth(width);
    mtext->setContents(contents);
    return mtext;
  };
  // Each A is 10 wide: two fit in a line of 25.
  const auto wrapped = text(L"AAAA", 25);
  EXPECT_NEAR(wrapped->actualWidth(), 20, 1e-9);
  EXPECT_NEAR(wrapped->actualHeight(), text(L"AA\\PAA", 0)->actualHeight(), 1e-9);
  EXPECT_NEAR(text(L"AO用", 0)->actualWidth(), 32, 1e-9);
}
