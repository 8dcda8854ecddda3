// The tables of a TrueType or OpenType face (also one face of a collection), read where the file
// lies mapped, and a TrueType font of some of the face's glyphs only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/mapped_file.h"
#include "host/gi/fonts.h"

class AcPlSfntFont {
 public:
  enum class Outlines { kNone, kTrueType, kCompact };  // glyf, CFF

  // False when the file is no TrueType or OpenType font or the face is not in it.
  bool open(const AcGiFontFile& font);
  Outlines outlines() const { return outlines_; }
  // The file's bytes (the whole collection for a face of one).
  std::string_view fileBytes() const { return file_.bytes(); }
  // A table of the face; empty when it has none.
  std::string_view table(const char tag[4]) const;

  int unitsPerEm() const { return unitsPerEm_; }
  int glyphCount() const { return glyphCount_; }
  // The box of all glyphs, ascent and descent (negative below the baseline), in font units.
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0, ascent = 0, descent = 0;
  // The glyph's advance in font units.
  int advance(std::uint32_t glyph) const;
  int leftSideBearing(std::uint32_t glyph) const;
  // The face's PostScript name, else its family's, letters and digits only; "Font" for none.
  std::string postScriptName() const;

  // A TrueType font of the glyphs named, in their order (glyph i of the font is glyphs[i]),
  // followed by the glyphs that composites among them are made of. Empty when the face has no
  // TrueType outlines.
  std::string trueTypeSubset(const std::vector<std::uint32_t>& glyphs) const;

 private:
  PxaMappedFile file_;
  std::map<std::string, std::string_view> tables_;
  Outlines outlines_ = Outlines::kNone;
  int unitsPerEm_ = 1000;
  int glyphCount_ = 0;
  int metricCount_ = 0;  // advances in hmtx
  bool longOffsets_ = false;
};
