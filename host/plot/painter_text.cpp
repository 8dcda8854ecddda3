#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include "host/plot/painter.h"

namespace {

using FontFace = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;

// The cairo face of a font file, opened once: cairo draws the same file that measured the text.
// Pictures are painted on several threads.
cairo_font_face_t* fontFace(const AcGiFontFile& font) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, int>, FontFace> faces;
  std::lock_guard<std::mutex> lock(mutex);
  const auto key = std::make_pair(font.path, font.faceIndex);
  auto it = faces.find(key);
  if (it == faces.end()) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(font.path.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, font.faceIndex);
    it = faces
             .emplace(key, FontFace(cairo_ft_font_face_create_for_pattern(pattern),
                                    &cairo_font_face_destroy))
             .first;
    FcPatternDestroy(pattern);
  }
  return it->second.get();
}

}  // namespace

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

  cairo_font_options_t* fontOptions = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(fontOptions, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(fontOptions, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr_, fontOptions);
  cairo_font_options_destroy(fontOptions);
  cairo_set_font_matrix(cr_, &fontMatrix);

  const AcGiFontFile& standard = acgiStandardFontFile();
  const double step = em * text.widthFactor * text.tracking * along;
  double advance = 0;  // ems from the start
  std::vector<cairo_glyph_t> run;
  const AcGiFontFile* runFont = nullptr;
  auto flush = [&] {
    if (run.empty()) return;
    cairo_set_font_face(cr_, fontFace(*runFont));
    cairo_show_glyphs(cr_, run.data(), static_cast<int>(run.size()));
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
    run.push_back({glyph, x0 + dx * step * advance, y0 + dy * step * advance});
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
