/*
 * Reads the table directory of a TrueType or OpenType face and builds a smaller TrueType font from
 * chosen glyphs. The open call has to succeed first: it maps the file, checks the bounds of each
 * table and keeps views into the mapping, from which the other methods read metrics, names and
 * outlines on demand. Numbers are big-endian, and the read helpers give 0 past the end of their
 * bytes. The subset copies outlines, renumbers the glyphs that composites refer to, and writes
 * them with new metrics and a new directory.
 */
#include "host/plot/sfnt_font.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "host/base/codepage.h"

namespace {

// Each byte goes through uint8_t first, since a signed char of 0x80 or more would spread its sign
// over the upper bits.
std::uint32_t sfntU16(std::string_view bytes, std::size_t at) {
  if (at + 2 > bytes.size()) return 0;
  return std::uint32_t(std::uint8_t(bytes[at])) << 8 | std::uint8_t(bytes[at + 1]);
}
std::uint32_t sfntU32(std::string_view bytes, std::size_t at) {
  return sfntU16(bytes, at) << 16 | sfntU16(bytes, at + 2);
}
int sfntS16(std::string_view bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(sfntU16(bytes, at)));
}

void putSfnt16(std::string& out, std::uint32_t value) {
  out += char(value >> 8 & 0xFF);
  out += char(value & 0xFF);
}
void putSfnt32(std::string& out, std::uint32_t value) {
  putSfnt16(out, value >> 16);
  putSfnt16(out, value & 0xFFFF);
}
// Overwrites in place with no bounds check: at + 1 must lie inside out.
void setSfnt16(std::string& out, std::size_t at, std::uint32_t value) {
  out[at] = char(value >> 8 & 0xFF);
  out[at + 1] = char(value & 0xFF);
}

// Sums big-endian words modulo 2^32, a short last word filled up with zero bytes: 00 00 00 01 02
// gives 1 + 0x02000000 = 0x02000001.
std::uint32_t tableChecksum(std::string_view table) {
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < table.size(); at += 4) {
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < 4; ++k)
      word = word << 8 | (at + k < table.size() ? std::uint8_t(table[at + k]) : 0);
    sum += word;
  }
  return sum;
}

// Where a composite glyph's outline names the glyphs it is made of: the offsets of their numbers.
std::vector<std::size_t> componentPlaces(std::string_view outline) {
  std::vector<std::size_t> places;
  // A negative contour count marks a composite. The count and the box take 10 bytes, so the first
  // component starts at 10.
  if (outline.size() < 10 || sfntS16(outline, 0) >= 0) return places;
  constexpr std::uint32_t kWordArguments = 0x1, kScale = 0x8, kMoreComponents = 0x20,
                          kXYScale = 0x40, kTwoByTwo = 0x80;
  std::size_t at = 10;
  std::uint32_t flags = 0;
  do {
    // A cut-off component ends the walk, so both bytes at every place returned lie inside the
    // outline and can be overwritten.
    if (at + 4 > outline.size()) break;
    flags = sfntU16(outline, at);
    places.push_back(at + 2);
    // The size of a component depends on its flags: with word arguments and a single scale it
    // takes 4 + 4 + 2 bytes, so one at 10 is followed by one at 20.
    at += 4 + ((flags & kWordArguments) ? 4 : 2);
    if (flags & kScale)
      at += 2;
    else if (flags & kXYScale)
      at += 4;
    else if (flags & kTwoByTwo)
      at += 8;
  } while (flags & kMoreComponents);
  return places;
}

}  // namespace

bool AcPlSfntFont::open(const AcGiFontFile& font) {
  if (!file_.open(utf8ToWideLenient(font.path).c_str())) return false;
  const std::string_view bytes = file_.bytes();
  std::size_t face = 0;
  // A collection lists its faces' offsets from byte 12, four bytes each, so face 2 is found at
  // byte 20. A plain font has face 0 only.
  if (bytes.substr(0, 4) == "ttcf") {
    if (font.faceIndex < 0 || std::uint32_t(font.faceIndex) >= sfntU32(bytes, 8)) return false;
    face = sfntU32(bytes, 12 + 4 * std::size_t(font.faceIndex));
  } else if (font.faceIndex != 0) {
    return false;
  }
  const std::uint32_t version = sfntU32(bytes, face);
  if (version != 0x00010000 && version != 0x4F54544F && version != 0x74727565)  // 1.0, OTTO, true
    return false;
  const std::uint32_t count = sfntU16(bytes, face + 4);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t record = face + 12 + 16 * std::size_t(i);
    const std::uint32_t offset = sfntU32(bytes, record + 8), length = sfntU32(bytes, record + 12);
    // The length is held against what is left after the offset, because offset + length is a
    // 32-bit sum that could wrap. Offsets count from the start of the file, also for a face of a
    // collection.
    if (record + 16 > bytes.size() || offset > bytes.size() || length > bytes.size() - offset)
      return false;
    tables_.emplace(std::string(bytes.substr(record, 4)), bytes.substr(offset, length));
  }
  const std::string_view head = table("head"), hhea = table("hhea"), maxp = table("maxp");
  // These sizes cover the fields read below and also the fixed places that trueTypeSubset
  // overwrites in its copies of the three tables.
  if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6) return false;
  unitsPerEm_ = std::max<int>(16, sfntU16(head, 18));
  xMin = sfntS16(head, 36), yMin = sfntS16(head, 38), xMax = sfntS16(head, 40);
  yMax = sfntS16(head, 42);
  longOffsets_ = sfntS16(head, 50) == 1;
  ascent = sfntS16(hhea, 4), descent = sfntS16(hhea, 6);
  metricCount_ = static_cast<int>(sfntU16(hhea, 34));
  glyphCount_ = static_cast<int>(sfntU16(maxp, 4));
  // At least one full metric must exist, since advance falls back on entry metricCount_ - 1.
  if (metricCount_ == 0 || table("hmtx").size() < std::size_t(metricCount_) * 4) return false;
  if (!table("glyf").empty() && !table("loca").empty())
    outlines_ = Outlines::kTrueType;
  else if (!table("CFF ").empty())
    outlines_ = Outlines::kCompact;
  return outlines_ != Outlines::kNone;
}

std::string_view AcPlSfntFont::table(const char tag[4]) const {
  auto it = tables_.find(std::string(tag, 4));
  return it == tables_.end() ? std::string_view() : it->second;
}

// Glyphs past the last advance share it: with 3 metrics, glyph 5 reads entry 2.
int AcPlSfntFont::advance(std::uint32_t glyph) const {
  const std::uint32_t metric = std::min<std::uint32_t>(glyph, metricCount_ - 1);
  return static_cast<int>(sfntU16(table("hmtx"), 4 * std::size_t(metric)));
}

// Glyphs past the last advance keep only their bearings, after the advances.
int AcPlSfntFont::leftSideBearing(std::uint32_t glyph) const {
  // With 3 metrics, glyph 1 has its bearing at 4 + 2 = 6, and glyph 5 at 12 + 2 * 2 = 16.
  const std::size_t at = glyph < std::uint32_t(metricCount_)
                             ? 4 * std::size_t(glyph) + 2
                             : 4 * std::size_t(metricCount_) + 2 * (glyph - metricCount_);
  return sfntS16(table("hmtx"), at);
}

std::string AcPlSfntFont::postScriptName() const {
  const std::string_view names = table("name");
  const std::uint32_t count = sfntU16(names, 2), strings = sfntU16(names, 4);
  std::string found, family;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t record = 6 + 12 * std::size_t(i);
    const std::uint32_t platform = sfntU16(names, record), id = sfntU16(names, record + 6);
    const std::uint32_t length = sfntU16(names, record + 8);
    const std::size_t at = strings + std::size_t(sfntU16(names, record + 10));
    if ((id != 6 && id != 1) || at + length > names.size()) continue;
    // Windows names are UTF-16: their ASCII letters are every second byte.
    std::string name;
    // For platform 3 the walk starts at the low byte of the first letter: 00 41 00 42 gives "AB".
    for (std::size_t k = platform == 3 ? 1 : 0; k < length; k += platform == 3 ? 2 : 1) {
      const char c = names[at + k];
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') name += c;
    }
    std::string& into = id == 6 ? found : family;
    // The first record that leaves any characters wins, for the PostScript name (id 6) and the
    // family (id 1) separately.
    if (into.empty()) into = name;
  }
  if (found.empty()) found = family;
  return found.empty() ? "Font" : found;
}

std::string AcPlSfntFont::trueTypeSubset(const std::vector<std::uint32_t>& glyphs) const {
  if (outlines_ != Outlines::kTrueType) return {};
  const std::string_view glyf = table("glyf"), loca = table("loca");
  auto outline = [&](std::uint32_t glyph) -> std::string_view {
    if (glyph >= std::uint32_t(glyphCount_)) return {};
    // Short offsets are stored halved. A glyph ends where the next one starts, so equal offsets
    // mean a glyph with no outline.
    const std::size_t start = longOffsets_ ? sfntU32(loca, 4 * glyph) : 2 * sfntU16(loca, 2 * glyph);
    const std::size_t end =
        longOffsets_ ? sfntU32(loca, 4 * (glyph + 1)) : 2 * sfntU16(loca, 2 * (glyph + 1));
    if (start >= end || end > glyf.size()) return {};
    return glyf.substr(start, end - start);
  };
  // The glyphs in their new order, the parts of composites after them, each once.
  std::vector<std::uint32_t> order;
  std::map<std::uint32_t, std::uint32_t> newNumber;
  // Gives a glyph its new number, adding it on first sight; numbers outside the face become glyph
  // 0. A repeated glyph keeps its first number, so new numbers match positions in glyphs only
  // while that list has no repeats.
  auto add = [&](std::uint32_t glyph) {
    if (glyph >= std::uint32_t(glyphCount_)) glyph = 0;
    auto [it, added] = newNumber.emplace(glyph, std::uint32_t(order.size()));
    if (added) order.push_back(glyph);
    return it->second;
  };
  for (std::uint32_t glyph : glyphs) add(glyph);
  std::string newGlyf, newLoca, newMetrics;
  // The loop goes by index because add may append to order meanwhile; the components it appends
  // are then visited too, and so nested composites are followed to the end.
  for (std::size_t i = 0; i < order.size(); ++i) {
    putSfnt32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
    // Each glyph gets both an advance and a bearing, which is why the metric count in hhea can be
    // set to the glyph count below.
    putSfnt16(newMetrics, static_cast<std::uint32_t>(advance(order[i])));
    putSfnt16(newMetrics, static_cast<std::uint16_t>(leftSideBearing(order[i])));
    std::string data(outline(order[i]));
    for (std::size_t place : componentPlaces(data)) setSfnt16(data, place, add(sfntU16(data, place)));
    newGlyf += data;
    newGlyf.resize((newGlyf.size() + 3) & ~std::size_t(3));
  }
  // The extra last offset closes the final glyph: loca holds one entry more than there are glyphs.
  putSfnt32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
  const std::uint32_t count = static_cast<std::uint32_t>(order.size());
  std::string hhea(table("hhea")), maxp(table("maxp"));
  setSfnt16(hhea, 34, count);
  setSfnt16(maxp, 4, count);
  std::string head(table("head"));
  setSfnt16(head, 8, 0), setSfnt16(head, 10, 0);  // the checksum adjustment, not kept
  setSfnt16(head, 50, 1);                      // long offsets in loca

  // Tables in the order of their tags, as the directory lists them.
  std::map<std::string, std::string_view> out;
  for (const char* tag : {"cvt ", "fpgm", "prep"})
    if (!table(tag).empty()) out.emplace(tag, table(tag));
  // The map holds views only, so these strings must stay unchanged until the tables are written
  // out.
  out.emplace("glyf", newGlyf);
  out.emplace("head", head);
  out.emplace("hhea", hhea);
  out.emplace("hmtx", newMetrics);
  out.emplace("loca", newLoca);
  out.emplace("maxp", maxp);
  const std::uint32_t tables = static_cast<std::uint32_t>(out.size());
  // The directory's search fields come from the largest power of two not above the table count: 9
  // tables give power 8 and log 3, written as 128, 3 and 144 - 128 = 16.
  std::uint32_t power = 1, log = 0;
  while (power * 2 <= tables) power *= 2, ++log;
  std::string font;
  putSfnt32(font, 0x00010000);
  putSfnt16(font, tables);
  putSfnt16(font, power * 16);
  putSfnt16(font, log);
  putSfnt16(font, tables * 16 - power * 16);
  std::size_t offset = 12 + 16 * std::size_t(tables);
  for (const auto& [tag, bytes] : out) {
    font += tag;
    putSfnt32(font, tableChecksum(bytes));
    putSfnt32(font, static_cast<std::uint32_t>(offset));
    putSfnt32(font, static_cast<std::uint32_t>(bytes.size()));
    // Offsets advance by padded sizes while the directory keeps the true ones; the loop below must
    // pad alike and in the same order.
    offset += (bytes.size() + 3) & ~std::size_t(3);
  }
  for (const auto& [tag, bytes] : out) {
    font += bytes;
    font.resize((font.size() + 3) & ~std::size_t(3));
  }
  return font;
}
