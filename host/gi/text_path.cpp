/*
 * Turns a string into figures of lines and cubic segments by walking FreeType outlines glyph by
 * glyph. acgiTextPath picks a face for a character, loads the glyph in font units and lets
 * FT_Outline_Decompose call the four callbacks, which place the points and append them through a
 * Walk to the caller's path. Faces stay open in one shared cache, and its lock is held for the
 * whole string because loading a glyph overwrites the face's glyph slot.
 */
#include "host/gi/text_path.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>
#include <mutex>
#include <utility>

namespace {

// The faces the paths read, each opened once.
class PathFaces {
 public:
  static PathFaces& instance() {
    static PathFaces faces;
    return faces;
  }
  std::mutex& lock() { return mutex_; }
  FT_Face face(const AcGiFontFile& font) {
    const auto key = std::make_pair(font.path, font.faceIndex);
    // The entry is made before the face is opened, so a failure is remembered as null and not
    // tried again.
    auto [it, added] = faces_.try_emplace(key, nullptr);
    if (added && library_ &&
        FT_New_Face(library_, font.path.c_str(), font.faceIndex, &it->second) != 0)
      it->second = nullptr;
    return it->second;
  }

 private:
  PathFaces() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~PathFaces() {
    // Faces go first: FT_Done_FreeType destroys the faces still open and would leave these handles
    // dangling.
    for (auto& [key, face] : faces_)
      if (face) FT_Done_Face(face);
    if (library_) FT_Done_FreeType(library_);
  }
  FT_Library library_ = nullptr;
  std::map<std::pair<std::string, int>, FT_Face> faces_;
  std::mutex mutex_;
};

// Font units of one glyph turned into the path's frame.
struct Placement {
  double scale, x, baseline;
  AcGiTextPath::Point at(const FT_Vector* v) const {
    // Font y grows upwards, the path's downwards: with scale 0.01 and baseline 80, a font y of 700
    // lands at 73.
    return {x + v->x * scale, baseline - v->y * scale};
  }
};

struct Walk {
  AcGiTextPath& path;
  Placement placement;
  AcGiTextPath::Point last{};
  bool open = false;

  void add(AcGiTextPath::Point p, std::uint8_t type) {
    path.points.push_back(p);
    path.types.push_back(type);
    last = p;
  }
  void close() {
    // The flag joins the last point's type, so a figure ending in a line has 2 | 1 = 3.
    if (open) path.types.back() |= kAcgiPathClose;
    open = false;
  }
};

Walk& walkOf(void* user) { return *static_cast<Walk*>(user); }

int moveTo(const FT_Vector* to, void* user) {
  Walk& w = walkOf(user);
  // FreeType does not announce a contour's end; the next move closes it, and acgiTextPath closes
  // the glyph's last.
  w.close();
  w.add(w.placement.at(to), kAcgiPathStart);
  w.open = true;
  return 0;
}
int lineTo(const FT_Vector* to, void* user) {
  Walk& w = walkOf(user);
  w.add(w.placement.at(to), kAcgiPathLine);
  return 0;
}
// A quadratic segment is the cubic whose controls lie two thirds of the way to its control.
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  Walk& w = walkOf(user);
  // p0 is a copy because add() overwrites last. From (0,0) by control (3,3) to (6,0), the cubic
  // controls are (2,2) and (4,2).
  const AcGiTextPath::Point p0 = w.last, q = w.placement.at(control), p2 = w.placement.at(to);
  w.add({p0.x + 2.0 / 3.0 * (q.x - p0.x), p0.y + 2.0 / 3.0 * (q.y - p0.y)}, kAcgiPathBezier);
  w.add({p2.x + 2.0 / 3.0 * (q.x - p2.x), p2.y + 2.0 / 3.0 * (q.y - p2.y)}, kAcgiPathBezier);
  w.add(p2, kAcgiPathBezier);
  return 0;
}
int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  Walk& w = walkOf(user);
  w.add(w.placement.at(c1), kAcgiPathBezier);
  w.add(w.placement.at(c2), kAcgiPathBezier);
  w.add(w.placement.at(to), kAcgiPathBezier);
  return 0;
}

constexpr FT_Outline_Funcs kOutlineFuncs = {&moveTo, &lineTo, &conicTo, &cubicTo, 0, 0};

}  // namespace

bool acgiTextPath(const AcGiFontFile& font, const std::wstring& text, double height, double x,
                  double y, AcGiTextPath& path) {
  path = {};
  PathFaces& faces = PathFaces::instance();
  std::lock_guard<std::mutex> held(faces.lock());
  FT_Face main = faces.face(font);
  FT_Face standard = faces.face(acgiStandardFontFile());
  if (!main && !standard) return false;
  double ascent, descent;
  acgiVerticalMetricsInEms(main ? font : acgiStandardFontFile(), ascent, descent);
  double penX = x;
  for (wchar_t c : text) {
    FT_Face face = main;
    FT_UInt glyph = face ? FT_Get_Char_Index(face, c) : 0;
    // Glyph 0 means the face lacks the character; if the standard font lacks it too, that font's
    // glyph 0 is used.
    if (glyph == 0 && standard) face = standard, glyph = FT_Get_Char_Index(face, c);
    if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) continue;
    // Each face has its own em: at height 10 with 2048 units, an advance of 1024 moves the pen by
    // 5.
    const double scale = height / face->units_per_EM;
    Walk walk{path, {scale, penX, y + ascent * height}};
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
      FT_Outline_Decompose(&face->glyph->outline, &kOutlineFuncs, &walk);
    walk.close();
    penX += face->glyph->advance.x * scale;
  }
  return true;
}
