/*
 * Checks the picture painter by its results: drawing calls are captured into a display list, the
 * list is rendered through a view into a pixel array, and single pixels or columns are compared
 * with expected colours. A fixture holds the list, view, options and pixels, and a small resolver
 * answers the painter's questions about layers and linetypes. The later tests write files into a
 * temporary folder instead, and check their first bytes, the status returned and what is left on
 * disk. The fixture's tests must draw before they read pixels, since rendering happens at the end
 * of its draw step.
 */
#include "host/plot/picture.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <unistd.h>

#include "host/gi/capture.h"
#include "host/gi/clipboundary.h"
#include "host/gi/tests/world_probe.h"
#include "host/gi/textstyle.h"

namespace {

// Colours are compared as 0xRRGGBB without the top byte, which the pixel reader masks off.
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Layer 1 is red, layer 2 is off; linetype 5 is the "by layer" linetype, 6 is dashed.
class Resolver : public AcGiTraitsResolver {
 public:
  Resolver() {
    acgiParseLinetypes("*DASHED,x\nA,10,-10\n", file_);
    // Linetype 7: a dash, then a gap carrying a shape by its number alone, without a shape file,
    // as a linetype record gives it that has a shape number and no shape style.
    AcGiLinetypeElement dash, shape, gap;
    // A positive length is a dash and a negative one a gap, so the pattern repeats after 20 units:
    // ink from 0 to 10, blank from 10 to 20, with the shape placed at 10.
    dash.length = 10;
    shape.kind = AcGiLinetypeElement::kShape;
    shape.scale = 0.1;
    gap.length = -10;
    shaped_.name = L"SHAPED";
    shaped_.pattern = {dash, shape, gap};
  }
  // The colour is written for layer 1 alone; for other layers it stays as the caller passed it.
  // Layer 3 has the dashed linetype 6. A false result means that the layer is not drawn.
  bool layerTraits(AcGiObjectId layerId, AcCmEntityColor& color, AcGiObjectId& linetypeId,
                   AcGiLineWeight& lineWeight) const override {
    if (layerId.value() == 1) color.setColorIndex(1);
    linetypeId = AcGiObjectId(layerId.value() == 3 ? 6 : 0);
    lineWeight = kLnWtByLwDefault;
    return layerId.value() != 2;
  }
  bool isByLayerLinetype(AcGiObjectId linetypeId) const override { return linetypeId.value() == 5; }
  // The pointers lead into this object's own members, so it has to outlive the rendering. An id
  // that is neither 6 nor 7 gives null.
  const AcGiLinetype* linetype(AcGiObjectId linetypeId) const override {
    if (linetypeId.value() == 7) return &shaped_;
    return linetypeId.value() == 6 ? &file_.linetypes[0] : nullptr;
  }

 private:
  AcGiLinetypeFile file_;
  AcGiLinetype shaped_;
};

using Probe = WorldProbe;

// Pictures of 200 x 100 pixels showing the drawing from (0, 0) to (200, 100), one unit a pixel.
class Picture : public ::testing::Test {
 protected:
  AcGiDisplayList list;
  Resolver resolver;
  AcPlPictureOptions options;
  AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {200, 100}, 200, 100);
  std::vector<std::uint32_t> pixels;

  // The options keep only a pointer; the resolver is a member of the same fixture and lives as
  // long as they do.
  void SetUp() override { options.resolver = &resolver; }

  // Captures the body's calls into the list, then renders the list with the current options, so a
  // test sets its options before calling this. The ASSERT returns from this method only, and the
  // calling test goes on.
  void draw(std::function<void(AcGiWorldDraw*)> body) {
    AcGiCapture capture(list);
    Probe probe(std::move(body));
    capture.draw(&probe);
    ASSERT_EQ(acplRenderPixels({&list}, view, pixels, options), Acad::eOk);
  }
  // The colour of the pixel that holds drawing point (x, y).
  std::uint32_t at(double x, double y) const {
    // Drawing y grows upwards while rows count from the top: (100, 50.5) is column 100, row 49,
    // index 9900. So y must be above 0 and at most 100; y = 0 would give row 100, past the last
    // one.
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(100 - y));
    return pixels.at(std::size_t(row) * 200 + column) & 0xFFFFFF;
  }
  // Judges by the lowest byte, the blue one, which is enough for black lines on white; a pure red
  // pixel would count as dark too.
  int darkInColumn(int column) const {
    int dark = 0;
    for (int row = 0; row < 100; ++row)
      dark += (pixels[std::size_t(row) * 200 + column] & 0xFF) < 128;
    return dark;
  }
};

}  // namespace

TEST_F(Picture, FillsFollowTheFillTypeAndColoursTheTraits) {
  draw([](AcGiWorldDraw* d) {
    const AcGePoint3d left[] = {{10, 10, 0}, {60, 10, 0}, {60, 60, 0}, {10, 60, 0}};
    // The half unit puts the upright edges on pixel centres: x = 110.5 is the middle of column
    // 110, so a thin outline colours that column fully instead of sharing two.
    const AcGePoint3d right[] = {{110.5, 10, 0}, {160.5, 10, 0}, {160.5, 60, 0}, {110.5, 60, 0}};
    d->subEntityTraits().setColor(1);
    d->subEntityTraits().setFillType(kAcGiFillAlways);
    d->geometry().polygon(4, left);
    d->subEntityTraits().setTrueColor(AcCmEntityColor(0, 0, 255));
    d->subEntityTraits().setFillType(kAcGiFillNever);
    d->geometry().polygon(4, right);
  });
  EXPECT_EQ(at(35, 35), 0xFF0000u);
  EXPECT_EQ(at(135, 35), kWhite);
  EXPECT_EQ(at(110.5, 35), 0x0000FFu);
}

TEST_F(Picture, ColourSevenAndByLayerFollowTheBackgroundAndTheLayer) {
  const AcGePoint3d row[] = {{0, 50.5, 0}, {200, 50.5, 0}};
  struct Case {
    std::uint16_t color;
    std::uintptr_t layer;
    std::uint32_t background;
    std::uint32_t seen;
  };
  // Colour 7 turns black or white to contrast with the background. Layer 0 has no colour set by
  // the resolver, so colour 256 on it is expected in black on white.
  for (const Case& c : std::initializer_list<Case>{
           {7, 0, 0xFFFFFF, 0x000000},
           {7, 0, 0x000000, 0xFFFFFF},
           {256, 1, 0xFFFFFF, 0xFF0000},  // by layer: the layer's red
           {256, 0, 0xFFFFFF, 0x000000},
           {3, 2, 0xFFFFFF, 0xFFFFFF},  // layer off: not drawn
       }) {
    // The list is emptied so that a case shows its own line and not those of earlier cases.
    list.clear();
    options.background = c.background;
    draw([&](AcGiWorldDraw* d) {
      d->subEntityTraits().setColor(c.color);
      d->subEntityTraits().setLayer(AcGiObjectId(c.layer));
      d->geometry().polyline(2, row);
    });
    EXPECT_EQ(at(100, 50.5), c.seen) << c.color << " on layer " << c.layer;
  }
}

TEST_F(Picture, LineweightsBecomePixelsAtThePictureResolution) {
  const AcGePoint3d across[] = {{0, 50, 0}, {200, 50, 0}};
  struct Case {
    AcGiLineWeight weight;
    bool show;
    int dark;
  };
  // Pixels are millimetres times 96 / 25.4: 2.11 mm gives 7.97, about 8, and 1 mm gives 3.78,
  // about 4. With lineweights hidden, the wide line is expected to be as thin as weight zero.
  for (const Case& c : std::initializer_list<Case>{
           {kLnWt211, true, 8},  // 2.11 mm at 96 dpi
           {kLnWt100, true, 4},
           {kLnWt000, true, 1},
           {kLnWt211, false, 1},
       }) {
    list.clear();
    options.showLineweights = c.show;
    draw([&](AcGiWorldDraw* d) {
      d->subEntityTraits().setLineWeight(c.weight);
      d->geometry().polyline(2, across);
    });
    // The line's axis, y = 50, is the border between rows 49 and 50, so its edges may cover rows
    // in part; hence the tolerance of one.
    EXPECT_NEAR(darkInColumn(100), c.dark, 1) << c.weight;
  }
}

TEST_F(Picture, LinetypesCutLinesIntoDashes) {
  const AcGePoint3d row[] = {{0, 50.5, 0}, {200, 50.5, 0}};
  draw([&](AcGiWorldDraw* d) {
    d->subEntityTraits().setLineType(AcGiObjectId(6));
    d->subEntityTraits().setLineTypeScale(2);
    d->geometry().polyline(2, row);
    const AcGePoint3d byLayer[] = {{0, 20.5, 0}, {200, 20.5, 0}};
    // Linetype 5 sends the painter to the layer, layer 3 answers with linetype 6, and that is the
    // dashed pattern. The scale goes back to 1 because traits stay set from one primitive to the
    // next.
    d->subEntityTraits().setLineType(AcGiObjectId(5));
    d->subEntityTraits().setLayer(AcGiObjectId(3));
    d->subEntityTraits().setLineTypeScale(1);
    d->geometry().polyline(2, byLayer);
  });
  // Dashes of 20 and gaps of 20 from x = 0; by layer, dashes of 10.
  for (double x : {5.0, 15.0, 45.0, 85.0}) EXPECT_EQ(at(x, 50.5), 0u) << x;
  for (double x : {25.0, 35.0, 65.0, 105.0}) EXPECT_EQ(at(x, 50.5), kWhite) << x;
  EXPECT_EQ(at(5, 20.5), 0u);
  EXPECT_EQ(at(15, 20.5), kWhite);
}

TEST_F(Picture, AShapeWithoutAShapeFileDrawsNothingBetweenTheDashes) {
  const AcGePoint3d row[] = {{0, 50.5, 0}, {200, 50.5, 0}};
  draw([&](AcGiWorldDraw* d) {
    d->subEntityTraits().setLineType(AcGiObjectId(7));
    d->geometry().polyline(2, row);
  });
  // The dashes keep their places, 0 to 10, 20 to 30 and 40 to 50, although the shape between them
  // cannot be drawn.
  for (double x : {5.0, 25.0, 45.0}) EXPECT_EQ(at(x, 50.5), 0u) << x;
  for (double x : {10.5, 15.0, 30.5, 35.0}) EXPECT_EQ(at(x, 50.5), kWhite) << x;
  for (double y : {45.5, 55.5}) EXPECT_EQ(at(10.5, y), kWhite) << "nothing at the shape's place";
}

TEST_F(Picture, ChineseTextInksInsideTheBoxItWasMeasuredWith) {
  AcGiTextStyle style;
  style.setFileName(L"宋体");
  style.setTextSize(20);
  const wchar_t* label = L"地块编号";
  const double width = style.extents(label).x;
  draw([&](AcGiWorldDraw* d) {
    d->geometry().text({20, 40, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, label, -1, false,
                       style);
  });
  // The limits start inverted, so the first dark pixel sets them; if there is none, inkRight stays
  // -1 and the assertion after the loops stops the test.
  int inkLeft = 200, inkRight = -1, inkTop = 100, inkBottom = -1;
  for (int row = 0; row < 100; ++row) {
    for (int column = 0; column < 200; ++column) {
      if ((pixels[std::size_t(row) * 200 + column] & 0xFF) >= 128) continue;
      inkLeft = std::min(inkLeft, column);
      inkRight = std::max(inkRight, column);
      inkTop = std::min(inkTop, row);
      inkBottom = std::max(inkBottom, row);
    }
  }
  ASSERT_GE(inkRight, 0) << "nothing drawn";
  // Four ideographs fill their 20-unit cells: ink spans nearly the measured width and height.
  EXPECT_NEAR(inkLeft, 20, 3);
  EXPECT_NEAR(inkRight, 20 + width, 3);
  EXPECT_GT(inkRight - inkLeft, 0.85 * width);
  // The baseline y = 40 is row 60 and the top of the text, y = 60, is row 40. Ink may therefore
  // begin at row 38 at the earliest and end at row 64 at the latest, a fifth of the height below
  // the baseline.
  EXPECT_GE(inkTop, 100 - (40 + 20) - 2);
  EXPECT_LE(inkBottom, 100 - (40 - 0.2 * 20));
}

TEST_F(Picture, ClipRegionsHideWhatLiesOutside) {
  AcGiClipBoundary boundary;
  // Two points are opposite corners of a rectangle, here x from 50 to 150 over the full height.
  // The polygon covers the whole picture, so white at 25 and 175 can come from the clip alone.
  boundary.points = {{50, 0}, {150, 100}};
  draw([&](AcGiWorldDraw* d) {
    d->geometry().pushClipBoundary(&boundary);
    const AcGePoint3d all[] = {{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {0, 100, 0}};
    d->subEntityTraits().setFillType(kAcGiFillAlways);
    d->geometry().polygon(4, all);
    d->geometry().popClipBoundary();
  });
  EXPECT_EQ(at(25, 50), kWhite);
  EXPECT_EQ(at(100, 50), 0u);
  EXPECT_EQ(at(175, 50), kWhite);
}

TEST_F(Picture, WindowsKeepTheirAspectInsideThePicture) {
  // The width needs 400 / 200 = 2 units a pixel and the height only 50 / 100 = 0.5. The larger
  // wins, so the view grows to 2 * 100 = 200 units high around the window's unchanged centre.
  const AcPlPictureView wide = AcPlPictureView::fromWindow({0, 0}, {400, 50}, 200, 100);
  EXPECT_DOUBLE_EQ(wide.height, 200);
  EXPECT_DOUBLE_EQ(wide.center.x, 200);
  EXPECT_DOUBLE_EQ(wide.center.y, 25);
  EXPECT_DOUBLE_EQ(wide.pixelSize(), 2);
}

TEST(PictureFile, WritesEachFormatAndReportsWhatItCannotDo) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pxa_picture_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  AcGiDisplayList list;
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {10, 10}, 64, 64);
  struct Case {
    const char* name;
    const char* magic;
  };
  // The extension picks the format, and the capitals in a.SVG check that its case does not matter.
  for (const Case& c : std::initializer_list<Case>{{"a.png", "\x89PNG"},
                                                   {"a.SVG", "<?xml"},
                                                   {"a.pdf", "%PDF"},
                                                   {"a.eps", "%!PS-Adobe-3.0 EPSF"}}) {
    const std::string path = (folder / c.name).string();
    ASSERT_EQ(acplWritePicture({&list}, view, path), Acad::eOk) << c.name;
    std::ifstream in(path, std::ios::binary);
    // Filled with zero bytes beforehand, so a file shorter than its signature fails the
    // comparison.
    std::string head(std::strlen(c.magic), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, c.magic) << c.name;
  }
  // Three different failures: an extension without a writer, a folder that does not exist and is
  // not created, and a view without height, which is tried with a usable path.
  EXPECT_EQ(acplWritePicture({&list}, view, (folder / "a.bmp").string()), Acad::eNotApplicable);
  EXPECT_EQ(acplWritePicture({&list}, view, (folder / "missing" / "a.png").string()),
            Acad::eFileAccessErr);
  AcPlPictureView empty = view;
  empty.height = 0;
  EXPECT_EQ(acplWritePicture({&list}, empty, (folder / "b.png").string()), Acad::eInvalidInput);
  std::filesystem::remove_all(folder);
}

// A document of pages replaces its file only when it is complete, and tells why it could not be
// written.
TEST(PictureFile, PdfPagesReplaceTheFileWholeOrNotAtAll) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pxa_pages_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  AcGiDisplayList list;
  const AcPlListSource source = [&list](const AcPlListPaint& paint) {
    paint(list);
    return true;
  };
  // Returns false without painting, which the writer reports as eOutOfMemory.
  const AcPlListSource failing = [](const AcPlListPaint&) { return false; };
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {10, 10}, 64, 64);
  const std::string path = (folder / "pages.pdf").string();
  AcPlPictureReport report;
  ASSERT_EQ(acplWritePdfPages({{source, view, {}}, {source, view, {}}}, path, &report), Acad::eOk);
  const auto written = std::filesystem::file_size(path);
  EXPECT_GT(written, 0u);
  // The failing page comes second, after a good one, and the path already holds a complete
  // document; the size check below shows that this document stays in place.
  EXPECT_EQ(acplWritePdfPages({{source, view, {}}, {failing, view, {}}}, path), Acad::eOutOfMemory);
  EXPECT_EQ(acplWritePdfPages({}, path), Acad::eInvalidInput);
  EXPECT_EQ(std::filesystem::file_size(path), written);
  std::size_t files = 0;
  // Counted before the folder is removed, and after both failed calls, so leftovers of either
  // would show.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1u);  // no temporary file left beside it
  EXPECT_EQ(
      acplWritePdfPages({{source, view, {}}}, (folder / "missing" / "a.pdf").string(), &report),
      Acad::eFileAccessErr);
  EXPECT_FALSE(report.why.empty());
  std::filesystem::remove_all(folder);
}
