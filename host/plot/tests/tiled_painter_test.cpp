// Pictures painted in bands on several threads are the pictures one painter paints; PNG files
// are written fast and read back as drawn.
#include "host/plot/tiled_painter.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/gi/capture.h"
#include "host/gi/fonts.h"
#include "host/plot/png_file.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// Lines, circles, filled polygons and readable texts over 0..640 x 0..480, four after another in
// one colour (strokes of one colour that follow each other are joined), a line drawn twice, and a
// text seen edge-on in the middle.
AcGiDisplayList mixedList() {
  AcGiDisplayList list;
  // The seed is fixed, so that each call in one build gives the same list and a failure repeats.
  std::mt19937 random(80);
  std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight), size(2, 60);
  for (int i = 0; i < 600; ++i) {
    AcGiCapturedTraits traits;
    // The division comes first: primitives 0 to 3 take colour 1, 4 to 7 take colour 2, and 28 to
    // 31 are back at 1. Each run of four thus holds one of each kind in one colour.
    traits.color.setColorIndex(static_cast<std::int16_t>(1 + i / 4 % 7));
    const AcGePoint3d at(x(random), y(random), 0);
    const double s = size(random);
    switch (i % 4) {
      case 0: list.add(AcGiPolylinePrimitive{{at, at + AcGeVector3d(s, s / 2, 0)}}, traits); break;
      case 1: list.add(AcGiCirclePrimitive{at, s / 3}, traits); break;
      case 2:
        // The traits are made anew in each round, so the fill reaches this polygon and not the
        // primitives after it.
        traits.fillType = kAcGiFillAlways;
        list.add(AcGiPolygonPrimitive{{at, at + AcGeVector3d(s, 0, 0), at + AcGeVector3d(0, s, 0)}},
                 traits);
        break;
      default: {
        AcGiTextPrimitive text;
        text.position = at;
        text.height = 12;
        text.text = L"R2居住用地";
        text.font = acgiStandardFontFile();
        // The width is measured with the font, text and height set just above, so it has to come
        // after them.
        text.width = acgiTextWidth(text.font, text.text, text.height, 1);
        list.add(std::move(text), traits);
      }
    }
  }
  // A line drawn twice, with a line of another colour near the top between: one painter strokes
  // the two apart (their overlap darker), and so must every band.
  AcGiCapturedTraits red, blue;
  red.color.setColorIndex(1);
  blue.color.setColorIndex(5);
  // The line runs over all 480 rows and so lands in every band, while the blue one lands only near
  // row 470 of the drawing. sortIntoBands() compares paths seen over the whole list, so a band
  // that never gets the blue line still starts a new stroke for the second red one.
  const AcGiPolylinePrimitive twice{{{100, 0, 0}, {100, double(kHeight), 0}}};
  list.add(twice, red);
  list.add(AcGiPolylinePrimitive{{{200, 470, 0}, {210, 470, 0}}}, blue);
  list.add(twice, red);
  AcGiTextPrimitive edgeOn;
  edgeOn.position = AcGePoint3d(320, 240, 0);
  // The normal lies across the line of sight, so the text has no visible face. It is the one
  // primitive behind the skipped() count of 1 in the tests.
  edgeOn.normal = AcGeVector3d::kXAxis;
  edgeOn.direction = AcGeVector3d::kYAxis;
  edgeOn.height = 12;
  edgeOn.text = L"edge";
  edgeOn.font = acgiStandardFontFile();
  list.add(std::move(edgeOn), AcGiCapturedTraits{});
  return list;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Starts from opaque white, so that a pixel counts as inked when its low 24 bits are not 0xFFFFFF.
// The flush lets callers read or paint the memory directly.
Surface whiteSurface() {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight),
                  &cairo_surface_destroy);
  cairo_t* cr = cairo_create(surface.get());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  return surface;
}

// The stride counts bytes, so the row is found on the byte pointer before the cast, and x then
// counts whole pixels. Nothing checks the bounds: x and y must lie inside the surface.
std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  return reinterpret_cast<const std::uint32_t*>(data +
                                                y * cairo_image_surface_get_stride(surface))[x];
}

// A window of 640 x 480 units on as many pixels: one unit is one pixel.
const AcPlPictureView kView =
    AcPlPictureView::fromWindow({0, 0}, {double(kWidth), double(kHeight)}, kWidth, kHeight);

// The list cut into parts, as a source hands them on.
std::vector<AcGiDisplayList> partsOf(const AcGiDisplayList& list, std::size_t parts) {
  std::vector<AcGiDisplayList> cut(parts);
  const std::size_t n = list.primitives.size();
  for (std::size_t i = 0; i < parts; ++i) {
    // Only the primitives are cut. Each part carries the whole traits and texts, so that a place
    // in those tables means the same in every part.
    cut[i].traitsSet = list.traitsSet;
    // Multiplying before dividing spreads the remainder and leaves no gap: 604 primitives in 150
    // parts are cut at 0, 4, 8 and so on, and the last part runs from 599 to 604.
    cut[i].primitives.assign(list.primitives.begin() + i * n / parts,
                             list.primitives.begin() + (i + 1) * n / parts);
    cut[i].texts = list.texts;
  }
  return cut;
}

}  // namespace

// In a few long parts, and in many short ones, more than wait for the bands at once.
TEST(TiledPainter, BandsPaintThePictureOnePainterPaints) {
  const AcGiDisplayList list = mixedList();
  // Two parts stay below the eight lists that may always wait; 150 can pass that, so that hand()
  // may have to wait and jobs done are used again.
  for (std::size_t parts : {2, 150}) {
    SCOPED_TRACE(parts);
    Surface alone = whiteSurface(), banded = whiteSurface();
    {
      cairo_t* cr = cairo_create(alone.get());
      // The reference: one painter gets the parts in order and finish() once after the last, as
      // each band's painter does.
      AcPlPainter painter(cr, kView, {});
      for (const AcGiDisplayList& part : partsOf(list, parts)) painter.paint(part);
      painter.finish();
      EXPECT_EQ(painter.skipped(), 1);
      cairo_destroy(cr);
    }
    {
      // 640 x 480 pixels are worth 18 threads, cut to the processors and to eight. With eight
      // threads a band has 24 rows, which makes 20 bands.
      AcPlTiledPainter painter(banded.get(), {0, 0, kWidth, kHeight}, kView, {});
      ASSERT_TRUE(painter.ok());
      for (AcGiDisplayList& part : partsOf(list, parts)) {
        painter.take(part);
        // The threads paint from a job that took over the primitives, so the caller gets its list
        // back empty to fill again.
        EXPECT_TRUE(part.primitives.empty());
      }
      // Waits until every thread has finished its bands; before that the count below could still
      // change.
      painter.finish();
      EXPECT_EQ(painter.skipped(), 1);  // once, though every band meets it
    }
    // The bands draw through surfaces of their own on this memory, so cairo must be told that it
    // changed. This comes after the block, whose end joins the threads and flushes the bands.
    cairo_surface_mark_dirty(banded.get());
    // Strokes of one colour are joined into paths as one painter joins them, so that where they
    // overlap they shade alike.
    int differing = 0, inked = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const std::uint32_t a = pixelAt(alone.get(), x, y), b = pixelAt(banded.get(), x, y);
        // All 32 bits must agree, alpha too; no tolerance is given for the seams between bands.
        differing += a != b;
        inked += (a & 0xFFFFFF) != 0xFFFFFF;
      }
    // Two blank pictures would also be alike, so at least a tenth of the pixels, more than 30720,
    // must carry ink.
    EXPECT_GT(inked, kWidth * kHeight / 10);
    EXPECT_EQ(differing, 0);
  }
}

TEST(TiledPainter, PaintsOnlyItsRectangle) {
  const AcGiDisplayList list = mixedList();
  Surface surface = whiteSurface();
  // Columns 100 to 399 and rows 50 to 429. Bands are counted from row 50, not from the top of the
  // image, and the height is no multiple of 24, so a last band of 24-row bands is shorter.
  const AcPlPixelRect strip{100, 50, 300, 380};
  {
    AcPlTiledPainter painter(surface.get(), strip, kView, {});
    // take() may empty what it is given, and the list is const.
    AcGiDisplayList copy = list;
    // Without a call of finish(), the destructor at the end of the block does it and joins the
    // threads.
    painter.take(copy);
  }
  cairo_surface_mark_dirty(surface.get());
  int insideInked = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Left and top belong to the strip, right and bottom do not: column 399 is inside, 400
      // outside.
      const bool inside = x >= strip.left && x < strip.left + strip.width && y >= strip.top &&
                          y < strip.top + strip.height;
      const bool inked = (pixelAt(surface.get(), x, y) & 0xFFFFFF) != 0xFFFFFF;
      if (!inside) { ASSERT_FALSE(inked) << x << "," << y; }
      insideInked += inked;
    }
  // Keeps a painter that draws nothing at all from passing.
  EXPECT_GT(insideInked, 1000);
}

TEST(PngFile, APictureWrittenFastReadsBackAsDrawn) {
  Surface surface = whiteSurface();
  {
    AcPlTiledPainter painter(surface.get(), {0, 0, kWidth, kHeight}, kView, {});
    AcGiDisplayList list = mixedList();
    painter.take(list);
  }
  cairo_surface_mark_dirty(surface.get());
  // The writer reads the raw memory, so whatever cairo still holds back must be in it first.
  cairo_surface_flush(surface.get());
  std::string png;
  ASSERT_TRUE(acplWritePng(cairo_image_surface_get_data(surface.get()), kWidth, kHeight,
                           cairo_image_surface_get_stride(surface.get()),
                           [&png](const unsigned char* data, std::size_t length) {
                             // The file arrives in pieces, appended in the order they come;
                             // returning true asks for more.
                             png.append(reinterpret_cast<const char*>(data), length);
                             return true;
                           }));
  // A cursor over the PNG bytes. It only points at the string, which must stay unchanged while
  // cairo reads.
  struct Reading {
    const std::string* png;
    std::size_t at = 0;
  } reading{&png};
  Surface back(cairo_image_surface_create_from_png_stream(
                   [](void* closure, unsigned char* data, unsigned int length) {
                     auto* from = static_cast<Reading*>(closure);
                     // cairo wants exactly the length it asks for, so a file cut short becomes a
                     // read error, seen in the status below, and not a read past the end.
                     if (from->at + length > from->png->size()) return CAIRO_STATUS_READ_ERROR;
                     std::copy_n(from->png->data() + from->at, length, data);
                     from->at += length;
                     return CAIRO_STATUS_SUCCESS;
                   },
                   &reading),
               &cairo_surface_destroy);
  ASSERT_EQ(cairo_surface_status(back.get()), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_image_surface_get_width(back.get()), kWidth);
  // The top byte is masked off: cairo may read an opaque PNG into a format that leaves it unused.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      ASSERT_EQ(pixelAt(back.get(), x, y) & 0xFFFFFF, pixelAt(surface.get(), x, y) & 0xFFFFFF)
          << x << "," << y;
}

// Pixels of every colour in a pattern, written and read back at sizes of one part of rows and of
// several.
TEST(PngFile, PicturesOfAnySizeReadBackAsWritten) {
  struct Size {
    int width, height;
  };
  for (const Size& size : {Size{1, 1}, Size{3, 2}, Size{17, 130}, Size{300, 700}}) {
    std::vector<std::uint32_t> pixels(std::size_t(size.width) * size.height);
    // Bits 8 to 31 of the product become the colour under full alpha: pixel 0 is 0xFF000000, pixel
    // 1 is 0xFF9E3779. Neighbours differ widely, so a shifted row or swapped channel shows.
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8);
    std::string png;
    ASSERT_TRUE(acplWritePng(reinterpret_cast<const unsigned char*>(pixels.data()), size.width,
                             size.height, size.width * 4,
                             [&png](const unsigned char* data, std::size_t length) {
                               png.append(reinterpret_cast<const char*>(data), length);
                               return true;
                             }));
    // The process id keeps test processes running side by side apart; the sizes use the name in
    // turn.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pxa_png_file_" + std::to_string(::getpid()));
    // The temporary stream closes at the end of the statement, so the file is complete before
    // cairo opens it.
    std::ofstream(file, std::ios::binary) << png;
    Surface back(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
    // Removed before the assertions, which leave the test when they fail.
    std::filesystem::remove(file);
    ASSERT_EQ(cairo_surface_status(back.get()), CAIRO_STATUS_SUCCESS) << size.width;
    ASSERT_EQ(cairo_image_surface_get_height(back.get()), size.height);
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x)
        ASSERT_EQ(pixelAt(back.get(), x, y) & 0xFFFFFF,
                  pixels[std::size_t(y) * size.width + x] & 0xFFFFFF)
            << size.width << "x" << size.height << " at " << x << "," << y;
  }
}

TEST(PngFile, AWriterThatFailsFailsTheFile) {
  Surface surface = whiteSurface();
  // The receiver refuses its first piece, and that refusal must come back as the writer's own
  // result.
  EXPECT_FALSE(acplWritePng(cairo_image_surface_get_data(surface.get()), kWidth, kHeight,
                            cairo_image_surface_get_stride(surface.get()),
                            [](const unsigned char*, std::size_t) { return false; }));
  // Here the receiver takes everything, so the failure can come only from the missing pixels.
  EXPECT_FALSE(acplWritePng(nullptr, kWidth, kHeight, 0,
                            [](const unsigned char*, std::size_t) { return true; }));
}
