/*
 * Reads compiled shape files in two layouts, told apart by their opening text, to find one
 * character's data or to list a shapes file as source. lookUpShxCharacter picks the search that
 * suits the layout, while shapeSourceOf walks the shapes layout without testing the opening text.
 * The searches and the listing read numbers through Bytes, which refuses to go past the end. A
 * file cut short therefore gives a lookup without a glyph, or a listing up to the cut together
 * with a damage message.
 */
#include "text/tools/shape_fonts/shx_file.h"

#include <cwctype>

#include "host/base/codepage.h"
#include "host/base/format.h"

namespace text {
namespace {

// Checked little-endian reads: false past the end of the file.
struct Bytes {
  // A view only: the bytes must outlive this object.
  std::string_view data;
  bool u8(std::size_t at, std::uint32_t& v) const {
    if (at >= data.size()) return false;
    v = static_cast<std::uint8_t>(data[at]);
    return true;
  }
  // The bytes 34 12 (hex) give 0x1234. The result is written only when both bytes exist.
  bool u16(std::size_t at, std::uint32_t& v) const {
    std::uint32_t lo, hi;
    if (!u8(at, lo) || !u8(at + 1, hi)) return false;
    v = lo | hi << 8;
    return true;
  }
  bool u32(std::size_t at, std::uint32_t& v) const {
    std::uint32_t lo, hi;
    if (!u16(at, lo) || !u16(at + 2, hi)) return false;
    v = lo | hi << 16;
    return true;
  }
  // The signed byte after the zero-terminated name at `at`.
  std::optional<int> aboveAt(std::size_t at) const {
    const std::size_t zero = data.find('\0', at);
    std::uint32_t v;
    if (zero == std::string_view::npos || !u8(zero + 1, v)) return std::nullopt;
    // The cast keeps the sign: 0xFF gives -1.
    return static_cast<std::int8_t>(v);
  }
};

// The bytes go through unsigned char because a negative char would reach towlower as a different,
// huge value.
bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towlower(static_cast<unsigned char>(a[i])) !=
        std::towlower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

ShxLookup lookUpInShapes(const Bytes& file, std::uint8_t character) {
  ShxLookup result{true, std::nullopt};
  std::uint32_t count;
  if (!file.u16(28, count)) return result;
  const std::size_t definitions = 30 + 4 * std::size_t{count};
  // Starts one byte before the first definition and grows by the lengths passed over. With 3
  // shapes the definitions start at 42 and this at 41; after a first length of 10 it is 51, and
  // the data of the second shape is taken from 53, one byte into its definition at 52.
  std::size_t running = definitions - 1;
  for (std::uint32_t k = 0; k < count; ++k) {
    std::uint32_t number, length;
    if (!file.u16(30 + 4 * k, number) || !file.u16(32 + 4 * k, length)) return result;
    // Only the low byte counts, so shape 0x141 answers for character 0x41, and the first match
    // wins.
    if ((number & 0xFF) == character) {
      // The value comes from the first definition in the file, whichever character is wanted.
      const std::optional<int> above = file.aboveAt(definitions);
      if (!above || running + 2 >= file.data.size()) return result;
      result.glyph = ShxGlyph{*above, file.data.substr(running + 2)};
      return result;
    }
    running += length;
  }
  return result;
}

ShxLookup lookUpInBigFont(const Bytes& file, std::uint8_t lead, std::uint8_t trail) {
  std::uint32_t ranges, first;
  if (!file.u8(29, ranges) || ranges < 1 || ranges > 3) return {};
  ShxLookup result{true, std::nullopt};
  if (!file.u32(35 + 4 * ranges, first)) return result;
  const std::uint32_t wanted = lead << 8 | trail;
  for (std::size_t k = 0; k * 8 < first; ++k) {
    // Each entry takes 8 bytes, with the code at its start and the offset 4 bytes on. With one
    // range the entries start at 43.
    const std::size_t at = 39 + 4 * ranges + 8 * k;
    std::uint32_t code, offset;
    if (!file.u16(at, code) || !file.u32(at + 4, offset)) return result;
    if (code != wanted) continue;
    const std::optional<int> above = file.aboveAt(first);
    // An offset of 0 counts as no glyph. Comparing the offset alone first matters because adding 2
    // to 0xFFFFFFFF would wrap to 1 in 32 bits.
    if (offset == 0 || offset >= file.data.size() || !above || offset + 2 >= file.data.size())
      return result;
    result.glyph = ShxGlyph{*above, file.data.substr(offset + 2)};
    return result;
  }
  return result;
}

// The operand bytes printed after a command byte, as the listing shows them.
void listOperands(const Bytes& file, std::size_t& at, std::size_t end, std::uint32_t command,
                  std::wstring& out) {
  // The position is the caller's own and moves only when a byte is printed, so operands are not
  // listed again as commands.
  auto hex = [&] {
    std::uint32_t v;
    if (at < end && file.u8(at, v)) out += formatWide(L"0%X,", v), ++at;
  };
  auto dec = [&] {
    std::uint32_t v;
    if (at < end && file.u8(at, v)) out += formatWide(L"%d,", v), ++at;
  };
  switch (command) {
    case 3:
    case 4: hex(); break;
    case 7:
    case 14: dec(); break;
    case 8: dec(), dec(); break;
    case 10: dec(), hex(); break;
    case 9:
      // The pairs run up to and including 0,0. A single byte left before the end is not taken as
      // half a pair but goes back to the caller's loop.
      while (at + 1 < end) {
        std::uint32_t dx, dy;
        if (!file.u8(at, dx) || !file.u8(at + 1, dy)) return;
        dec(), dec();
        if (dx == 0 && dy == 0) return;
      }
      break;
    default: break;
  }
}

// A shape name in the system code page; its bytes one by one when they do not convert.
std::wstring nameOf(const std::string& bytes) {
  std::wstring name;
  if (codePageToWide(CodePage::kGbk, bytes, name)) return name;
  return std::wstring(bytes.begin(), bytes.end());
}

}  // namespace

ShxLayout shxLayoutOf(std::string_view file) {
  // The two signatures have 21 and 22 characters, so 24 bytes hold either with its carriage
  // return. A full 24 bytes without one match neither.
  std::string_view head = file.substr(0, 24);
  head = head.substr(0, head.find('\r'));
  if (sameText(head, "AutoCAD-86 shapes 1.0")) return ShxLayout::kShapes;
  if (sameText(head, "AutoCAD-86 bigfont 1.0")) return ShxLayout::kBigFont;
  return ShxLayout::kUnknown;
}

ShxLookup lookUpShxCharacter(std::string_view file, std::uint8_t lead, std::uint8_t trail) {
  switch (shxLayoutOf(file)) {
    case ShxLayout::kShapes: return lookUpInShapes(Bytes{file}, trail);
    case ShxLayout::kBigFont: return lookUpInBigFont(Bytes{file}, lead, trail);
    case ShxLayout::kUnknown: break;
  }
  return {};
}

ShapeSource shapeSourceOf(std::string_view data) {
  const Bytes file{data};
  ShapeSource source;
  std::wstring& out = source.listing;
  // Returns a copy of what has been gathered, so the listing up to the cut goes with the message.
  auto cut = [&](const std::wstring& where) {
    source.damage = formatWide(L"文件在第 %zu 字节处截断, ", data.size()) + where;
    return source;
  };
  std::uint32_t count;
  if (!file.u16(28, count)) return cut(L"在形的个数之前");
  std::size_t position = 30 + 4 * std::size_t{count};
  // Once the whole index is known to lie inside the file, the reads of its entries below cannot
  // fail.
  if (position > data.size()) return cut(formatWide(L"在 %u 个形的索引内", count));
  for (std::uint32_t k = 0; k < count; ++k) {
    std::uint32_t number, length;
    file.u16(30 + 4 * k, number), file.u16(32 + 4 * k, length);
    const std::size_t zero = position < data.size() ? data.find('\0', position) : data.npos;
    if (zero == std::string_view::npos) return cut(formatWide(L"在形 %u 的名称内", number));
    const std::string name(data.substr(position, zero - position));
    // The stored length includes the name and its zero: 12 with a name of 4 leaves 7 bytes. Signed
    // arithmetic lets a name longer than the length give a negative count, which lists no bytes,
    // instead of wrapping.
    const long shapeCount = static_cast<long>(length) - static_cast<long>(name.size()) - 1;
    out += formatWide(L"\n*%d,%d,%s", number, shapeCount, nameOf(name).c_str());
    const std::size_t first = zero + 1;
    const std::size_t end = shapeCount > 0 ? std::min(first + shapeCount, data.size()) : first;
    for (std::size_t at = first; at < end;) {
      std::uint32_t byte;
      file.u8(at, byte);
      // The place in the definition, operands included. It decides the line breaks, which follow a
      // command byte at places 15, 30 and so on; an operand there brings none.
      const std::size_t j = at - first;
      ++at;
      if (j == 0)
        out += formatWide(L"\n0%X,", byte);
      else if (at == end)
        out += formatWide(L"0%X", byte);
      else
        out += formatWide(L"0%X,", byte) + (j % 15 == 0 ? L"\n" : L"");
      listOperands(file, at, end, byte, out);
    }
    if (shapeCount > 0 && first + shapeCount > data.size())
      return cut(formatWide(L"在形 %u 内", number));
    // The next definition is found by the stored length, not by where the listing stopped.
    position += length;
  }
  return source;
}

}  // namespace text
