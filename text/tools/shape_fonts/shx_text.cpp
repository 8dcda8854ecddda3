/*
 * Cuts a text's string into one- and two-byte characters, fetches the font file each needs, looks
 * up its shape bytes and appends the strokes they give as polylines. ShxTextToPlines and
 * DrawShxChar both go through drawCharacter, which reads files through a FontFiles cache that
 * lives for one call. The glyph's bytes are a view into the cached file, so the cache has to
 * outlive the interpretation.
 */
#include "text/tools/shape_fonts/shx_text.h"

#include <map>
#include <string>

#include "host/base/file.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/findfile.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/utilities.h"
#include "text/common/append_entity.h"
#include "text/tools/shape_fonts/shx_file.h"
#include "text/tools/shape_fonts/stroke_interpreter.h"

namespace text {
namespace {

// The font files one text reads, each read once.
class FontFiles {
 public:
  // A failed read is remembered too, so a missing font is tried once per text. The pointer stays
  // valid while this object lives, because map nodes do not move when others are added.
  const std::string* bytesOf(const CString& path) {
    auto [it, added] = files_.try_emplace(std::wstring(path.GetString()));
    if (added) it->second.readable = !path.IsEmpty() && readWholeFile(path, it->second.bytes);
    return it->second.readable ? &it->second.bytes : nullptr;
  }

 private:
  struct File {
    std::string bytes;
    bool readable = false;
  };
  std::map<std::wstring, File> files_;
};

int drawCharacter(FontFiles& files, const CString& layer, double x, double y, const char* character,
                  const CString& fontPath, double height, double widthFactor) {
  const std::string* file = files.bytesOf(fontPath);
  if (!file) return 0;
  const auto first = static_cast<std::uint8_t>(character[0]);
  const bool twoBytes = first != 0 && character[1] != 0;
  const ShxLookup found = lookUpShxCharacter(
      *file, twoBytes ? first : 0, static_cast<std::uint8_t>(twoBytes ? character[1] : first));
  if (!found.usable) return 0;
  // A missing character still counts as 1, since the result tells whether the font was readable.
  if (!found.glyph) return 1;
  const ShxPlacement placement{x, y, height, widthFactor, found.glyph->above};
  for (const std::vector<AcGePoint3d>& stroke :
       interpretShapeBytes(found.glyph->shapeBytes, placement))
    MakeShxPline(layer, stroke);
  return 1;
}

// The full path of a style's font file along the support path, or "".
CString foundOnPath(const std::wstring& name) {
  wchar_t found[1024];
  if (name.empty() || acedFindFile(name.c_str(), found) != RTNORM) return CString();
  return found;
}

}  // namespace

void MakeShxPline(const CString& layer, const std::vector<AcGePoint3d>& points) {
  if (points.size() < 2) return;
  auto* pline = new AcDbPolyline;
  for (unsigned i = 0; i < points.size(); ++i)
    pline->addVertexAt(i, AcGePoint2d(points[i].x, points[i].y));
  pline->setDatabaseDefaults();
  pline->setConstantWidth(0);
  pline->setLayer(layer.GetString());
  appendOrDelete(pline);
}

int DrawShxChar(const CString& layer, double x, double y, const char* character,
                const CString& fontPath, double height, double widthFactor) {
  FontFiles files;
  return drawCharacter(files, layer, x, y, character, fontPath, height, widthFactor);
}

int ShxTextToPlines(const CString& layer, const AcDbEntity* entity) {
  const auto* text = AcDbText::cast(entity);
  if (!text) return 0;
  const AcGePoint3d origin = text->position();
  const double h = text->height(), w = text->widthFactor();
  CString fontPath, bigFontPath;
  {
    // If the style cannot be opened, both paths stay empty, bytesOf gives null for them and the
    // text yields 0.
    Opened<AcDbTextStyleTableRecord> style(text->textStyle(), AcDb::kForRead);
    if (style) {
      fontPath = foundOnPath(style->fileName());
      bigFontPath = foundOnPath(style->bigFontFileName());
    }
  }
  char bytes[254];
  M_T2A(M_GetEntTextStr(text), bytes, sizeof bytes);
  FontFiles files;
  int drawn = 0;
  for (int i = 0; bytes[i] != 0; ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    // Control bytes draw nothing but still take up a cell, as i has moved on.
    if (byte < 0x20) continue;
    char character[3] = {bytes[i], 0, 0};
    const bool twoBytes = byte >= 0x80;
    // A lead byte at the very end of the string has no trail byte and is looked up alone in the
    // big font.
    if (twoBytes && bytes[i + 1] != 0) character[1] = bytes[++i];
    // The cell follows the byte index, which for a two-byte character is already that of its trail
    // byte. With h 10 and w 0.5, a one-byte character followed by a two-byte one stand at +0 and
    // +10.
    if (drawCharacter(files, layer, origin.x + i * h * w, origin.y, character,
                      twoBytes ? bigFontPath : fontPath, h, w) == 1)
      drawn = 1;
  }
  return drawn;
}

}  // namespace text
