/*
 * Loads a compiled shape font into memory and answers which bytes define a shape. readFile fetches
 * the file and passes it to read, which picks the kind from the signature line and sends the rest
 * to readShapes, readUnifont or readBigFont. Those enter definitions through addShape as an offset
 * and size into bytes_, and readFontInformation then takes the metrics from shape 0. The queries
 * work on these tables, and a failed read() leaves a fresh, empty font.
 */
#include "host/gi/shx_font.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace {

// The signature line ends with the kind and version, then a carriage return, line feed and ^Z.
struct Signature {
  const char* tail;
  AcGiShxFont::Kind kind;
};
constexpr Signature kSignatures[] = {
    {" shapes 1.0", AcGiShxFont::kShapes},
    {" unifont 1.0", AcGiShxFont::kUnifont},
    {" bigfont 1.0", AcGiShxFont::kBigFont},
};
// The carriage return that ends the signature must lie within this many bytes of the start.
constexpr std::size_t kLongestSignature = 40;
constexpr std::size_t kLargestFile = 64u << 20;

bool endsWithIgnoringCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

// Little-endian fields read with the bytes left checked first.
class Cursor {
 public:
  Cursor(const std::vector<std::uint8_t>& bytes, std::size_t at) : bytes_(bytes), at_(at) {}
  // Testing at_ first keeps the subtraction from wrapping. skip and take check nothing, so has
  // must come before them.
  bool has(std::size_t count) const { return at_ <= bytes_.size() && count <= bytes_.size() - at_; }
  std::size_t at() const { return at_; }
  void skip(std::size_t count) { at_ += count; }
  // The lowest byte comes first: 0x41 0x01 read with width 2 gives 0x0141, or 321.
  std::uint32_t take(int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value |= std::uint32_t{bytes_[at_ + i]} << (8 * i);
    at_ += static_cast<std::size_t>(width);
    return value;
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_;
};

}  // namespace

Acad::ErrorStatus AcGiShxFont::readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Acad::eFileNotFound;
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (size < 0 || static_cast<std::size_t>(size) > kLargestFile) return Acad::eFileAccessErr;
  file.seekg(0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return Acad::eFileAccessErr;
  return read(bytes.data(), bytes.size());
}

Acad::ErrorStatus AcGiShxFont::read(const std::uint8_t* data, std::size_t size) {
  *this = AcGiShxFont();
  if (!data || size == 0) return Acad::eNotThatKindOfClass;
  const std::size_t scan = std::min(size, kLongestSignature);
  const auto* cr = static_cast<const std::uint8_t*>(std::memchr(data, '\r', scan));
  if (!cr) return Acad::eNotThatKindOfClass;
  const std::size_t line = static_cast<std::size_t>(cr - data);
  const std::string_view text(reinterpret_cast<const char*>(data), line);
  const Signature* found = nullptr;
  for (const Signature& signature : kSignatures)
    if (endsWithIgnoringCase(text, signature.tail)) found = &signature;
  // The length test comes before the two bytes are looked at. With the return at index 21, the
  // body starts at 24.
  if (!found || line + 3 > size || data[line + 1] != '\n' || data[line + 2] != 0x1A)
    return Acad::eNotThatKindOfClass;

  kind_ = found->kind;
  bytes_.assign(data, data + size);
  const std::size_t body = line + 3;
  Acad::ErrorStatus es = kind_ == kShapes    ? readShapes(body)
                         : kind_ == kUnifont ? readUnifont(body)
                                             : readBigFont(body);
  if (es != Acad::eOk) {
    *this = AcGiShxFont();
    return es;
  }
  // Runs last because it looks up shape 0 in the finished table.
  readFontInformation();
  return Acad::eOk;
}

// First and last shape numbers, the count, an index of (number, length), then the definitions in
// order.
Acad::ErrorStatus AcGiShxFont::readShapes(std::size_t at) {
  Cursor in(bytes_, at);
  if (!in.has(6)) return Acad::eEndOfFile;
  // The first and last numbers are not needed, as the index gives each number.
  in.skip(4);
  const std::size_t count = in.take(2);
  if (!in.has(4 * count)) return Acad::eEndOfFile;
  // The index holds no offsets, so a second cursor walks the definitions in step with it: lengths
  // 10 and 7 put the second shape 10 bytes after the first.
  Cursor definitions(bytes_, in.at() + 4 * count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto number = static_cast<std::uint16_t>(in.take(2));
    const std::size_t length = in.take(2);
    if (!definitions.has(length)) return Acad::eEndOfFile;
    if (Acad::ErrorStatus es = addShape(number, definitions.at(), length); es != Acad::eOk)
      return es;
    definitions.skip(length);
  }
  return Acad::eOk;
}

// A count of shapes with the font information among them, the information, then each shape as
// (number, length, definition).
Acad::ErrorStatus AcGiShxFont::readUnifont(std::size_t at) {
  Cursor in(bytes_, at);
  if (!in.has(6)) return Acad::eEndOfFile;
  const std::size_t count = in.take(4);
  const std::size_t infoLength = in.take(2);
  if (!in.has(infoLength)) return Acad::eEndOfFile;
  // Stored as shape 0 so that readFontInformation finds it as in the other kinds. Being first, it
  // wins over a later shape numbered 0, and the loop below starts at 1 because count includes it.
  if (Acad::ErrorStatus es = addShape(0, in.at(), infoLength); es != Acad::eOk) return es;
  in.skip(infoLength);
  // Each shape takes at least its four header bytes: a larger count cannot be true.
  if (count > 0 && !in.has(4 * (count - 1))) return Acad::eEndOfFile;
  for (std::size_t i = 1; i < count; ++i) {
    if (!in.has(4)) return Acad::eEndOfFile;
    const auto number = static_cast<std::uint16_t>(in.take(2));
    const std::size_t length = in.take(2);
    if (!in.has(length)) return Acad::eEndOfFile;
    if (Acad::ErrorStatus es = addShape(number, in.at(), length); es != Acad::eOk) return es;
    in.skip(length);
  }
  return Acad::eOk;
}

// Two counts (the second the index's entries), the escape ranges, then an index of
// (code, length, offset); empty entries have offset 0.
Acad::ErrorStatus AcGiShxFont::readBigFont(std::size_t at) {
  Cursor in(bytes_, at);
  if (!in.has(6)) return Acad::eEndOfFile;
  in.skip(2);
  const std::size_t entries = in.take(2);
  const std::size_t ranges = in.take(2);
  if (!in.has(4 * ranges + 8 * entries)) return Acad::eEndOfFile;
  for (std::size_t i = 0; i < ranges; ++i) {
    const std::uint32_t first = in.take(2), last = in.take(2);
    // Ranges are compared with single bytes, so bounds above 0xFF or in reverse order are refused.
    if (first > 0xFF || last > 0xFF || first > last) return Acad::eInvalidInput;
    escapeRanges_.push_back({static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(last)});
  }
  for (std::size_t i = 0; i < entries; ++i) {
    const auto code = static_cast<std::uint16_t>(in.take(2));
    const std::size_t length = in.take(2);
    // Counted from the start of the file, signature included, which matches bytes_.
    const std::size_t offset = in.take(4);
    if (offset == 0) continue;
    if (offset > bytes_.size() || length > bytes_.size() - offset) return Acad::eInvalidIndex;
    if (Acad::ErrorStatus es = addShape(code, offset, length); es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

// A definition is the shape's name up to a zero byte, then its shape bytes; the first of a number
// wins.
Acad::ErrorStatus AcGiShxFont::addShape(std::uint16_t number, std::size_t offset,
                                        std::size_t size) {
  const auto* begin = bytes_.data() + offset;
  // An empty definition has no zero byte and fails the load. With 12 bytes and the name AB, the
  // name takes 3 with its zero, leaving 9 shape bytes at offset + 3.
  const auto* nameEnd = static_cast<const std::uint8_t*>(std::memchr(begin, 0, size));
  if (!nameEnd) return Acad::eEndOfFile;
  const std::size_t name = static_cast<std::size_t>(nameEnd - begin) + 1;
  shapes_.try_emplace(number, Span{offset + name, size - name});
  return Acad::eOk;
}

// Shape 0 holds above, below and modes; an extended big font has height, 0, modes, width instead.
void AcGiShxFont::readFontInformation() {
  std::size_t size = 0;
  const std::uint8_t* info = shapeBytes(0, size);
  if (info && size >= 3) {
    above_ = info[0];
    below_ = info[1];
    modes_ = info[2];
  }
  // A cell is square unless the extended form gives a width: 8, 0, 0, 6, 0 in a big font gives
  // height 8 and width 6, while 21, 7, 0 gives 21 by 21 with 7 below.
  cellHeight_ = cellWidth_ = above_;
  if (kind_ == kBigFont && info && size >= 5 && info[1] == 0 && info[3] != 0) {
    below_ = 0;
    cellWidth_ = info[3];
  }
}

// Both ends of a range count. Only readBigFont fills the ranges, so the other kinds have no lead
// bytes.
bool AcGiShxFont::isLeadByte(std::uint8_t byte) const {
  return std::any_of(escapeRanges_.begin(), escapeRanges_.end(),
                     [byte](const AcGiShxEscapeRange& range) {
                       return byte >= range.first && byte <= range.last;
                     });
}

// The pointer leads into bytes_ and holds until the font is read again or destroyed. When the
// number is missing the result is null and size keeps its old value.
const std::uint8_t* AcGiShxFont::shapeBytes(std::uint16_t number, std::size_t& size) const {
  auto it = shapes_.find(number);
  if (it == shapes_.end()) return nullptr;
  size = it->second.size;
  return bytes_.data() + it->second.offset;
}

std::vector<std::uint16_t> AcGiShxFont::shapeNumbers() const {
  std::vector<std::uint16_t> numbers;
  numbers.reserve(shapes_.size());
  // Number 0 is listed too when present, though it holds the font information.
  for (const auto& [number, span] : shapes_) numbers.push_back(number);
  return numbers;
}
