/*
 * Drawing calls gather in two strings: path operators collect in path_ until stroke, fill or clip
 * copies them into content_, and content_ goes to the file in large pieces. Colour, alpha, width
 * and dashes are only remembered when set; at the next paint the use... methods compare them with
 * written_ and write the operators that differ. save and restore keep a stack of written_, so that
 * the comparison still holds after a Q. finish has to come last, while the file's stream is still
 * open.
 */
#include "host/plot/pdf_canvas.h"

#include <algorithm>
#include <cmath>

#include "host/plot/pdf_numbers.h"

namespace {

// Pixels to a hundredth (a micrometre on paper at the plot's resolution), colours to four
// places (a tenth of a step of 255), glyph placement in thousandths of an em.
constexpr int kPixelPlaces = 2;
constexpr int kColorPlaces = 4;
constexpr int kWidthPlaces = 3;
constexpr int kFontMatrixPlaces = 4;
constexpr std::size_t kContentChunk = 1 << 16;
// The control points of a quarter circle of radius 1 as a cubic Bezier curve.
constexpr double kQuarterCircle = 0.5522847498307936;

bool sameContentColor(const double* a, const double* b) {
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// Writes the code as four hex digits, highest first, so 0x2A becomes <002A>; bits above the lowest
// 16 are dropped.
void appendHexCode(std::string& out, std::uint32_t code) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += '<';
  for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(code >> shift) & 0xF];
  out += '>';
}

}  // namespace

// The matrix s 0 0 -s 0 H puts pixel row y at H - s * y points: with s = 0.24 and H = 720, row 0
// lands at 720 and row 3000 at 0.
AcPlPdfCanvas::AcPlPdfCanvas(AcPlPdfFile& file, AcPlPdfResources& resources,
                             double pointsPerPixel, double pageHeight)
    : file_(file), resources_(resources) {
  // Pixels, y down from the top; round joins (caps are butt, as the page starts).
  acplAppendNumber(content_, pointsPerPixel, 9);
  content_ += "0 0 ";
  acplAppendNumber(content_, -pointsPerPixel, 9);
  content_ += "0 ";
  acplAppendNumber(content_, pageHeight, 6);
  content_ += "cm\n1 j\n";
}

void AcPlPdfCanvas::spill() {
  if (content_.size() < kContentChunk) return;
  file_.streamData(content_);
  content_.clear();
}

void AcPlPdfCanvas::finish() {
  file_.streamData(content_);
  content_.clear();
}

void AcPlPdfCanvas::paintShading(const std::string& name) {
  content_ += "/" + name + " sh\n";
}

// The path is not saved: it waits in path_, so a q cannot fall between path operators, where PDF
// does not allow one.
void AcPlPdfCanvas::save() {
  content_ += "q\n";
  saved_.push_back(written_);
}

void AcPlPdfCanvas::restore() {
  // A restore without its save is dropped, since a lone Q would unbalance the page's state stack.
  if (saved_.empty()) return;
  content_ += "Q\n";
  // After Q the earlier state is in force again, so the record must go back with it; color_,
  // lineWidth_ and dashes_ stay as last set and are compared afresh at the next use.
  written_ = saved_.back();
  saved_.pop_back();
  spill();
}

void AcPlPdfCanvas::setColor(double red, double green, double blue, double alpha) {
  color_[0] = red, color_[1] = green, color_[2] = blue, color_[3] = alpha;
}

void AcPlPdfCanvas::setDashes(const double* lengths, int count) {
  // A count of 0 gives "[] 0 d", a solid line, the very text a page starts with, so nothing is
  // written for it then.
  dashes_ = "[";
  for (int i = 0; i < count; ++i) acplAppendNumber(dashes_, lengths[i], kWidthPlaces);
  dashes_ += "] 0 d";
}

void AcPlPdfCanvas::point(double x, double y) {
  acplAppendNumber(path_, x, kPixelPlaces);
  acplAppendNumber(path_, y, kPixelPlaces);
}

void AcPlPdfCanvas::lineTo(double x, double y) {
  point(x, y);
  path_ += subPathStarts_ ? "m\n" : "l\n";
  subPathStarts_ = false;
}

void AcPlPdfCanvas::closePath() {
  if (!subPathStarts_) path_ += "h\n";
}

void AcPlPdfCanvas::rectangle(double x, double y, double width, double height) {
  point(x, y);
  acplAppendNumber(path_, width, kPixelPlaces);
  acplAppendNumber(path_, height, kPixelPlaces);
  path_ += "re\n";
  // An re is a complete subpath, so the next lineTo has to open a new one with m.
  subPathStarts_ = true;
}

void AcPlPdfCanvas::circle(double x, double y, double r) {
  // For r = 10 around the origin k is about 5.52: the first curve leaves (10, 0), is drawn by (10,
  // 5.52) and (5.52, 10), and ends at (0, 10).
  const double k = kQuarterCircle * r;
  point(x + r, y);
  path_ += "m\n";
  const double quarters[4][6] = {{x + r, y + k, x + k, y + r, x, y + r},
                                 {x - k, y + r, x - r, y + k, x - r, y},
                                 {x - r, y - k, x - k, y - r, x, y - r},
                                 {x + k, y - r, x + r, y - k, x + r, y}};
  for (const auto& curve : quarters) {
    for (int i = 0; i < 6; i += 2) point(curve[i], curve[i + 1]);
    path_ += "c\n";
  }
  path_ += "h\n";
  subPathStarts_ = true;
}

void AcPlPdfCanvas::useAlpha() {
  if (color_[3] == written_.alpha) return;
  content_ += "/" + resources_.alphaState(color_[3]) + " gs\n";
  written_.alpha = color_[3];
}

void AcPlPdfCanvas::useStrokeState() {
  useAlpha();
  if (!sameContentColor(color_, written_.stroke)) {
    for (int i = 0; i < 3; ++i) acplAppendNumber(content_, color_[i], kColorPlaces);
    content_ += "RG\n";
    std::copy(color_, color_ + 3, written_.stroke);
  }
  if (lineWidth_ != written_.lineWidth) {
    acplAppendNumber(content_, lineWidth_, kWidthPlaces);
    content_ += "w\n";
    written_.lineWidth = lineWidth_;
  }
  if (dashes_ != written_.dashes) {
    content_ += dashes_ + "\n";
    written_.dashes = dashes_;
  }
}

void AcPlPdfCanvas::useFillState() {
  useAlpha();
  if (sameContentColor(color_, written_.fill)) return;
  for (int i = 0; i < 3; ++i) acplAppendNumber(content_, color_[i], kColorPlaces);
  content_ += "rg\n";
  std::copy(color_, color_ + 3, written_.fill);
}

void AcPlPdfCanvas::stroke() {
  if (!path_.empty()) {
    useStrokeState();
    content_ += path_;
    content_ += "S\n";
  }
  path_.clear();
  subPathStarts_ = true;
  spill();
}

void AcPlPdfCanvas::fill(bool keepPath) {
  if (!path_.empty()) {
    useFillState();
    content_ += path_;
    content_ += evenOdd_ ? "f*\n" : "f\n";
  }
  // PDF drops its current path after f, so a kept path is written out again by the next stroke or
  // fill.
  if (!keepPath) path_.clear();
  subPathStarts_ = true;
  spill();
}

void AcPlPdfCanvas::clip() {
  content_ += path_.empty() ? "0 0 m\n" : path_;  // an empty path clips everything away
  content_ += evenOdd_ ? "W* n\n" : "W n\n";
  path_.clear();
  subPathStarts_ = true;
}

void AcPlPdfCanvas::image(const AcPlImagePixels& image, const cairo_matrix_t& m) {
  if (image.width <= 0 || image.height <= 0) return;
  const std::string name = resources_.image(image);
  // The unit square of the image, its first row at the top, onto its pixels' places.
  const double w = image.width, h = image.height;
  // The q and Q confine the cm to this image; they change nothing that written_ records, so they
  // bypass save and restore.
  content_ += "q\n";
  // With an identity matrix, a 200 by 100 image gets 200 0 0 -100 0 100: the top of the unit
  // square, y = 1, lands on pixel row 0.
  for (double value : {m.xx * w, m.yx * w, -m.xy * h, -m.yy * h})
    acplAppendNumber(content_, value, kFontMatrixPlaces);
  acplAppendNumber(content_, m.xy * h + m.x0, kPixelPlaces);
  acplAppendNumber(content_, m.yy * h + m.y0, kPixelPlaces);
  content_ += "cm\n/" + name + " Do\nQ\n";
}

void AcPlPdfCanvas::glyphs(const AcGiFontFile& file, const cairo_matrix_t& m,
                           const std::vector<AcPlGlyph>& glyphs) {
  if (glyphs.empty()) return;
  // A font that cannot be embedded draws in the standard one.
  const AcGiFontFile& standard = acgiStandardFontFile();
  AcPlPdfFonts::Font* font = resources_.fonts().use(file);
  const bool standardInstead = !font && !(file == standard);
  if (standardInstead) font = resources_.fonts().use(standard);
  if (!font) return;
  useFillState();
  // Glyph space is y up, cairo's font space y down.
  const double a = m.xx, b = m.yx, c = -m.xy, d = -m.yy;
  const double determinant = a * d - b * c;
  if (determinant == 0) return;
  const AcPlGlyph& first = glyphs.front();
  content_ += "BT\n/" + font->resource + " 1 Tf\n";
  for (double value : {a, b, c, d}) acplAppendNumber(content_, value, kFontMatrixPlaces);
  acplAppendNumber(content_, first.x, kPixelPlaces);
  acplAppendNumber(content_, first.y, kPixelPlaces);
  content_ += "Tm\n[";
  // Where each glyph stands along the baseline, in ems from the first, against where the
  // widths of those before it would put it.
  double pen = 0;
  for (const AcPlGlyph& glyph : glyphs) {
    // An index is valid only in the font it was looked up in, so the replacement font needs its
    // own lookup from the character.
    const std::uint32_t index =
        standardInstead ? acgiGlyphIndex(standard, glyph.character) : glyph.index;
    // Solves offset = at * (a, b) + t * (c, d) for at, which is why a zero determinant was turned
    // away above.
    const double at = (d * (glyph.x - first.x) - c * (glyph.y - first.y)) / determinant;
    // TJ numbers move the pen back by thousandths of an em. With the pen at 0.5 and the glyph at
    // 0.52, the shift is -20, which moves it 0.02 forward.
    const double shift = std::round((pen - at) * 10000) / 10;
    if (shift != 0) acplAppendNumber(content_, shift, 1);
    appendHexCode(content_, AcPlPdfFonts::code(*font, index, glyph.character));
    // The pen advances by the rounded shift actually written, so rounding errors do not add up
    // along the run.
    pen = pen - shift / 1000 + AcPlPdfFonts::width(*font, index) / 1000;
  }
  content_ += "] TJ\nET\n";
  spill();
}
