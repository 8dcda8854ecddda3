// PDF pages written by the host, read back by readers that are not ours: poppler draws them
// (pdftoppm) and finds their words (pdftotext), qpdf checks their structure.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <unistd.h>

#include "host/gi/capture.h"
#include "host/gi/clipboundary.h"
#include "host/gi/image.h"
#include "host/gi/tests/world_probe.h"
#include "host/gi/textstyle.h"
#include "host/plot/pdf_document.h"
#include "host/plot/pdf_numbers.h"
#include "host/plot/picture.h"
#include "host/plot/tests/pdf_words.h"
#include "host/plot/tests/png_pixels.h"

namespace {

namespace fs = std::filesystem;

// Runs a shell command; false when it fails. What it prints goes into `output`.
bool runCommand(const std::string& command, std::string* output = nullptr) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"),
                                             &::pclose);
  if (!pipe) return false;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    text.append(buffer, n);
  if (output) *output = text;
  return ::pclose(pipe.release()) == 0;
}

using plot_test::channelDifference;
using plot_test::Pixels;

// Pictures of 400 x 200 points showing the drawing from (0, 0) to (400, 200), one unit a point.
class PdfPicture : public ::testing::Test {
 protected:
  fs::path folder = fs::temp_directory_path() / ("pxa_pdf_test_" + std::to_string(::getpid()));
  AcGiDisplayList list;
  AcPlPictureOptions options;
  AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {400, 200}, 400, 200);

  void SetUp() override {
    fs::create_directories(folder);
    options.dotsPerInch = 72;
  }
  void TearDown() override { fs::remove_all(folder); }

  void draw(std::function<void(AcGiWorldDraw*)> body) {
    AcGiCapture capture(list);
    WorldProbe probe(std::move(body));
    capture.draw(&probe);
  }
  fs::path writePdf() {
    const fs::path pdf = folder / "picture.pdf";
    EXPECT_EQ(acplWritePicture({&list}, view, pdf.string(), options), Acad::eOk);
    return pdf;
  }
  // The page as poppler draws it at `dpi`.
  Pixels drawnByPoppler(const fs::path& pdf, int dpi) {
    const fs::path stem = folder / "drawn";
    EXPECT_TRUE(runCommand("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" +
                           pdf.string() + "' '" + stem.string() + "'"));
    return plot_test::readPng(stem.string() + ".png");
  }
  // The same picture painted into pixels, all of its detail kept.
  Pixels painted() {
    AcPlPictureOptions full = options;
    full.fullDetail = true;
    Pixels pixels;
    std::vector<std::uint32_t> argb;
    EXPECT_EQ(acplRenderPixels({&list}, view, argb, full), Acad::eOk);
    pixels.width = view.widthPixels;
    pixels.height = view.heightPixels;
    for (std::uint32_t pixel : argb) pixels.rgb.push_back(pixel & 0xFFFFFF);
    return pixels;
  }
};

AcGiTextStyle styleOf(const wchar_t* font, double height) {
  AcGiTextStyle style;
  style.setFileName(font);
  style.setTextSize(height);
  return style;
}

}  // namespace

TEST(PdfNumbers, TakeTheFewestDigitsAndNoExponent) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{{12.5, 2, "12.5 "},
                                                   {3.0, 2, "3 "},
                                                   {-0.25, 2, "-0.25 "},
                                                   {0.004, 2, "0 "},
                                                   {-0.004, 2, "0 "},
                                                   {1234567.891, 1, "1234567.9 "},
                                                   {1e-9, 4, "0 "},
                                                   {1e300, 2, "0 "},
                                                   {std::nan(""), 2, "0 "}}) {
    std::string text;
    acplAppendNumber(text, c.value, c.decimals);
    EXPECT_EQ(text, c.text) << c.value;
  }
}

// Strokes of several colours and widths, a filled outline, a clipped fill, an image with a
// transparent part and texts: poppler's drawing of the page is the painter's picture but for the
// edges that each smooths its own way.
TEST_F(PdfPicture, PopplerDrawsThePageAsThePainterPaintsIt) {
  std::vector<std::uint32_t> image(20 * 10);
  for (std::uint32_t row = 0; row < 10; ++row)
    for (std::uint32_t column = 0; column < 20; ++column)
      image[row * 20 + column] = (column < 15 ? 0xFF000000u : 0x40000000u) | (row * 25) << 16 |
                                 (column * 12) << 8 | 0x80;
  AcGiClipBoundary boundary;
  boundary.points = {{300, 20}, {380, 80}};
  draw([&](AcGiWorldDraw* d) {
    for (int i = 0; i < 8; ++i) {
      d->subEntityTraits().setColor(static_cast<std::uint16_t>(1 + i));
      d->subEntityTraits().setLineWeight(static_cast<AcGiLineWeight>(i * 30));
      const AcGePoint3d line[] = {{10.0 + 10 * i, 10, 0}, {60.0 + 10 * i, 190, 0}};
      d->geometry().polyline(2, line);
    }
    d->subEntityTraits().setLineWeight(kLnWtByLwDefault);
    d->subEntityTraits().setColor(5);
    d->subEntityTraits().setFillType(kAcGiFillAlways);
    const AcGePoint3d square[] = {{150, 20, 0}, {250, 20, 0}, {250, 90, 0}, {150, 90, 0}};
    d->geometry().polygon(4, square);
    d->geometry().pushClipBoundary(&boundary);
    d->subEntityTraits().setColor(3);
    const AcGePoint3d wide[] = {{280, 0, 0}, {400, 0, 0}, {400, 100, 0}, {280, 100, 0}};
    d->geometry().polygon(4, wide);
    d->geometry().popClipBoundary();
    d->subEntityTraits().setFillType(kAcGiFillNever);
    d->geometry().image({20, 10, image.data()}, {300, 120, 0}, {80, 0, 0}, {0, 40, 0});
    d->subEntityTraits().setColor(7);
    d->geometry().text({150, 150, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"地块编号",
                       -1, false, styleOf(L"宋体", 24));
    d->geometry().text({150, 110, 0}, AcGeVector3d::kZAxis, AcGeVector3d(1, 0.2, 0).normal(),
                       L"Plot 12 绿地", -1, false, styleOf(L"txt", 16));
    // OpenType outlines (not TrueType ones).
    d->geometry().text({20, 170, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"North", -1,
                       false, styleOf(L"Nimbus Sans", 20));
  });
  const fs::path pdf = writePdf();
  std::string check;
  EXPECT_TRUE(runCommand("qpdf --check '" + pdf.string() + "'", &check)) << check;
  const Pixels drawn = drawnByPoppler(pdf, 72), expected = painted();
  ASSERT_EQ(drawn.width, 400);
  ASSERT_EQ(drawn.height, 200);
  int differing = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 400; ++x) differing += channelDifference(drawn.at(x, y), expected.at(x, y)) > 96;
  EXPECT_LT(differing, 400 * 200 / 100) << "pixels that differ by more than an edge's shade";
  // Inside the shapes the colours are exact: the filled outline, the clipped fill and what the
  // clip leaves out; the image's opaque and see-through parts within what smoothing its pixels
  // (a step of 12 to 25 between neighbours) brings.
  struct Inside {
    int x, y, tolerance;
  };
  for (const Inside& p : std::initializer_list<Inside>{
           {200, 150, 2}, {340, 150, 2}, {290, 150, 2}, {310, 60, 10}, {375, 65, 10}})
    EXPECT_LE(channelDifference(drawn.at(p.x, p.y), expected.at(p.x, p.y)), p.tolerance)
        << p.x << "," << p.y;
}

TEST_F(PdfPicture, TextsKeepTheirCharactersForTheReaderWherePainted) {
  draw([&](AcGiWorldDraw* d) {
    d->geometry().text({20, 150, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"规划用地",
                       -1, false, styleOf(L"宋体", 20));
    d->geometry().text({20, 100, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                       L"Parcel A-12 绿地", -1, false, styleOf(L"黑体", 12));
    d->geometry().text({20, 50, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"Road 路", -1,
                       false, styleOf(L"txt", 10));
    d->geometry().text({200, 50, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"Scale 1:500",
                       -1, false, styleOf(L"Nimbus Sans", 10));
  });
  const fs::path pdf = writePdf();
  // Each font in its own outlines: TrueType ones cut to the glyphs shown, OpenType ones whole.
  std::string fonts;
  ASSERT_TRUE(runCommand("pdffonts '" + pdf.string() + "'", &fonts));
  for (const char* kind : {"+UMingCN ", "+WenQuanYiMicroHei ", "+NimbusSans-Regular"})
    EXPECT_NE(fonts.find(kind), std::string::npos) << kind << "\n" << fonts;
  EXPECT_NE(fonts.find("CID Type 0C (OT)"), std::string::npos) << fonts;
  plot_test::PdfPage page;
  ASSERT_TRUE(plot_test::readPdfPage(pdf.string(), page));
  EXPECT_DOUBLE_EQ(page.width, 400);
  EXPECT_DOUBLE_EQ(page.height, 200);
  struct Expected {
    const char* word;
    double left, baseline;
  };
  for (const Expected& e : std::initializer_list<Expected>{{"规划用地", 20, 50},
                                                           {"Parcel", 20, 100},
                                                           {"A-12", -1, 100},
                                                           {"绿地", -1, 100},
                                                           {"Road", 20, 150},
                                                           {"路", -1, 150},
                                                           {"Scale", 200, 150},
                                                           {"1:500", -1, 150}}) {
    const auto found = std::find_if(page.words.begin(), page.words.end(),
                                    [&](const plot_test::PdfWord& w) { return w.text == e.word; });
    ASSERT_NE(found, page.words.end()) << e.word;
    if (e.left >= 0) {
      EXPECT_NEAR(found->x0, e.left, 1.5) << e.word;
    }
    EXPECT_LT(found->y0, e.baseline) << e.word;
    EXPECT_GT(found->y1, e.baseline - 1) << e.word;
  }
}

// Tens of thousands of strokes, each of its own colour: the content goes into the file as it is
// painted, and the file reads back whole, each page at its own size.
TEST_F(PdfPicture, ALargeContentStreamsIntoTheFileAndPagesKeepTheirSizes) {
  draw([&](AcGiWorldDraw* d) {
    for (int i = 0; i < 40000; ++i) {
      AcCmEntityColor color;
      color.setRGB(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 200);
      d->subEntityTraits().setTrueColor(color);
      const double x = (i % 400) + 0.5, y = (i / 400) * 2.0;
      const AcGePoint3d line[] = {{x, y, 0}, {x, y + 1.5, 0}};
      d->geometry().polyline(2, line);
    }
  });
  const AcPlListSource source = [this](const AcPlListPaint& paint) {
    AcGiDisplayList copy = list;
    paint(copy);
    return true;
  };
  const AcPlPictureView small = AcPlPictureView::fromWindow({0, 0}, {400, 200}, 200, 100);
  const fs::path pdf = folder / "pages.pdf";
  ASSERT_EQ(acplWritePdfPages({{source, view, options}, {source, small, options}}, pdf.string()),
            Acad::eOk);
  std::string output;
  EXPECT_TRUE(runCommand("qpdf --check '" + pdf.string() + "'", &output)) << output;
  ASSERT_TRUE(runCommand("pdfinfo -f 1 -l 2 '" + pdf.string() + "'", &output));
  EXPECT_NE(output.find("Page    1 size:  400 x 200 pts"), std::string::npos) << output;
  EXPECT_NE(output.find("Page    2 size:  200 x 100 pts"), std::string::npos) << output;
  const Pixels drawn = drawnByPoppler(pdf, 72);
  ASSERT_EQ(drawn.width, 400);
  // The last row of strokes, near the top, in the colours they were given.
  EXPECT_LE(channelDifference(drawn.at(10, 1), (39610 & 0xFF) << 16 | (39610 >> 8 & 0xFF) << 8 | 200), 40);
}

// Bytes the file refuses (a full disk) make the document fail, wherever they fall: in the
// content, the fonts or the table at the end.
TEST_F(PdfPicture, AWriteThatFailsFailsTheDocument) {
  draw([&](AcGiWorldDraw* d) {
    for (int i = 0; i < 2000; ++i) {
      d->subEntityTraits().setColor(static_cast<std::uint16_t>(1 + i % 200));
      const AcGePoint3d line[] = {{i * 0.2, 0, 0}, {i * 0.2, 200, 0}};
      d->geometry().polyline(2, line);
    }
    d->geometry().text({20, 100, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"规划", -1,
                       false, styleOf(L"txt", 20));
  });
  const AcPlListSource source = [this](const AcPlListPaint& paint) {
    AcGiDisplayList copy = list;
    paint(copy);
    return true;
  };
  std::size_t whole = 0;
  int skipped = 0;
  ASSERT_EQ(acplWritePdfDocument({{source, view, options}},
                                 [&whole](const void*, std::size_t size) {
                                   whole += size;
                                   return true;
                                 },
                                 skipped),
            Acad::eOk);
  for (std::size_t room : {std::size_t(0), std::size_t(100), whole / 2, whole - 10}) {
    std::size_t written = 0;
    const auto sink = [&written, room](const void*, std::size_t size) {
      written += size;
      return written <= room;
    };
    EXPECT_EQ(acplWritePdfDocument({{source, view, options}}, sink, skipped),
              Acad::eFileAccessErr)
        << room << " of " << whole;
  }
}

TEST_F(PdfPicture, TheSkyShadesThePageFromItsZenithToItsHorizon) {
  options.sky.on = true;
  options.sky.zenith = 0x2040C0;
  options.sky.horizon = 0xE0F0FF;
  const Pixels drawn = drawnByPoppler(writePdf(), 72), expected = painted();
  ASSERT_EQ(drawn.width, 400);
  for (int y : {0, 50, 100, 150, 199})
    EXPECT_LE(channelDifference(drawn.at(200, y), expected.at(200, y)), 3) << y;
}
