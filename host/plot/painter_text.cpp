#include <cmath>
#include <numbers>

#include "host/plot/painter.h"

// Glyphs stand at the advances the text was measured with, in its own font or, for characters
// that font lacks, in the standard font.
bool AcPlPainter::textMatrix(const AcGiTextPrimitive& text, cairo_matrix_t& fontMatrix) const {
  const AcGeVector3d up = text.normal.crossProduct(text.direction).normal();
  const double em = text.height * scale_;
  const double along = text.backward ? -1 : 1;
  const double upward = text.upsideDown ? -1 : 1;
  const double slant = std::tan(text.oblique);
  // Device frame: x right, y down.
  const double dx = text.direction.x, dy = -text.direction.y, ux = up.x, uy = -up.y;
  cairo_matrix_init(&fontMatrix, dx * em * text.widthFactor * along,
                    dy * em * text.widthFactor * along, -(ux + dx * slant) * em * upward,
                    -(uy + dy * slant) * em * upward, 0, 0);
  // A text seen edge-on (standing in a vertical plane) has no area on the page; cairo would take
  // its singular matrix for an error that ends the whole picture.
  cairo_matrix_t inverse = fontMatrix;
  return cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
}

void AcPlPainter::paintText(const AcGiTextPrimitive& text) {
  if (text.text.empty()) return;
  cairo_matrix_t fontMatrix;
  if (!textMatrix(text, fontMatrix)) {
    ++skipped_;
    return;
  }
  const double em = text.height * scale_;
  if (raster_ && em < kGlyphTextPixels) {
    paintTextBox(text);
    return;
  }
  beginFill();
  const double along = text.backward ? -1 : 1;
  const double dx = text.direction.x, dy = -text.direction.y;
  double x0, y0;
  devicePoint(text.position, x0, y0);

  const AcGiFontFile& standard = acgiStandardFontFile();
  const double step = em * text.widthFactor * text.tracking * along;
  double advance = 0;  // ems from the start
  std::vector<AcPlGlyph> run;
  const AcGiFontFile* runFont = nullptr;
  auto flush = [&] {
    if (run.empty()) return;
    canvas_.glyphs(*runFont, fontMatrix, run);
    run.clear();
  };
  for (wchar_t c : text.text) {
    const auto character = static_cast<char32_t>(c);
    std::uint32_t glyph = acgiGlyphIndex(text.font, character);
    const AcGiFontFile* font = &text.font;
    if (glyph == 0) {
      glyph = acgiGlyphIndex(standard, character);
      font = &standard;
    }
    if (!runFont || !(*font == *runFont)) {
      flush();
      runFont = font;
    }
    run.push_back({glyph, x0 + dx * step * advance, y0 + dy * step * advance, character});
    advance += acgiAdvanceInEms(text.font, character);
  }
  flush();
}

// Texts of a linetype stand upright, rotated or fixed as the pattern says, offset along the line.
void AcPlPainter::paintMarks(const std::vector<AcGiDashes::Mark>& marks) {
  for (const AcGiDashes::Mark& mark : marks) {
    const AcGiLinetypeElement& element = *mark.element;
    if (element.kind != AcGiLinetypeElement::kText) continue;  // shape files are not read
    const double rotation = element.rotation * std::numbers::pi / 180;
    double angle = std::atan2(mark.direction.y, mark.direction.x);
    angle = element.rotationKind == AcGiLinetypeElement::kAbsolute ? rotation : angle + rotation;
    if (element.rotationKind == AcGiLinetypeElement::kUpright && std::cos(angle) < -1e-9)
      angle += std::numbers::pi;
    const AcGeVector3d direction(std::cos(angle), std::sin(angle), 0);
    const AcGeVector3d side(-direction.y, direction.x, 0);
    AcGiTextPrimitive text;
    text.text = element.text;
    text.font = acgiStandardFontFile();
    text.height = element.scale * look_.linetypeScale;
    text.direction = direction;
    text.position = mark.at + direction * (element.xOffset * look_.linetypeScale) +
                    side * (element.yOffset * look_.linetypeScale);
    paintText(text);
  }
}
