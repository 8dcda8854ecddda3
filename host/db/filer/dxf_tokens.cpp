/*
 * Splits a DXF file into groups, each a code and a value, and packs groups into compact strings
 * and back. A DxfTokenizer settles on the text or binary form when it is built; next() then reads
 * one group in that form, fetching more of the file when the bytes held run out. The code alone
 * decides how a value is read, through valueKindOf, and packing and unpacking rely on the same
 * choice. The first damaged group ends the reading: its error is kept and returned by later calls.
 */
#include "host/db/filer/dxf_tokens.h"

#include <array>
#include <charconv>
#include <cstring>

#include "host/base/file.h"
#include "host/rx/resbuf.h"

namespace {

enum class ValueKind { Text, Real, Int16, Int32, Int64, Bool, Binary };

ValueKind kindOfCode(int code) {
  // These codes are picked out before the shared table is asked, because the binary form reads
  // them as one byte.
  if (code >= 290 && code <= 299) return ValueKind::Bool;
  switch (acutResbufValueKind(code)) {
    case ResbufValueKind::Real:
    case ResbufValueKind::Point: return ValueKind::Real;
    case ResbufValueKind::Short: return ValueKind::Int16;
    case ResbufValueKind::Long: return ValueKind::Int32;
    case ResbufValueKind::Int64: return ValueKind::Int64;
    case ResbufValueKind::Binary: return ValueKind::Binary;
    default: return ValueKind::Text;
  }
}

// The range a text file's codes must lie in, and the span of the lookup table: code -5 sits at
// index 0, code 1071 at 1076.
constexpr int kFirstCode = -5, kLastCode = 1071;

// Looked up once for every code a group may have: each group of a file asks.
ValueKind valueKindOf(int code) {
  static const std::array<ValueKind, kLastCode - kFirstCode + 1> kKinds = [] {
    std::array<ValueKind, kLastCode - kFirstCode + 1> kinds{};
    for (int c = kFirstCode; c <= kLastCode; ++c)
      kinds[static_cast<std::size_t>(c - kFirstCode)] = kindOfCode(c);
    return kinds;
  }();
  return code >= kFirstCode && code <= kLastCode
             ? kKinds[static_cast<std::size_t>(code - kFirstCode)]
             : kindOfCode(code);
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// The whole trimmed text must be a number: "12x" is refused because the conversion stops before
// the end. A leading plus is removed first, as from_chars does not accept one.
template <class T>
bool parseNumber(std::string_view s, T& value) {
  s = trimmed(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

// Integers written as reals ("1.0") are taken as their integer part.
bool parseInteger(std::string_view s, std::int64_t& value) {
  // The integer form goes first because a double cannot hold every integer beyond 2^53 exactly.
  if (parseNumber(s, value)) return true;
  double real = 0;
  if (!parseNumber(s, real) || !(real > -9.3e18 && real < 9.3e18)) return false;
  value = static_cast<std::int64_t>(real);
  return true;
}

template <class T>
T littleEndian(std::string_view bytes) {
  std::uint64_t bits = 0;
  // Starts at the last byte, the highest one, so the result does not depend on the machine's byte
  // order: 2E 01 gives 0x012E, which is 302.
  for (std::size_t i = sizeof(T); i-- > 0;)
    bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
  T value;
  if constexpr (sizeof(T) == 8) {
    std::memcpy(&value, &bits, 8);
  } else {
    value = static_cast<T>(bits);
  }
  return value;
}

// Printable ASCII and tabs: what a code or a number of a text file is written in. Anything else
// (a control byte, a byte of 128 or more) is no DXF text, and is not echoed in a message.
bool isPlainText(std::string_view text) {
  for (unsigned char c : text)
    if ((c < 0x20 && c != '\t') || c > 0x7E) return false;
  return true;
}

}  // namespace

DxfTokenizer::DxfTokenizer(std::string_view bytes) : bytes_(bytes) { recognizeForm(); }

DxfTokenizer::DxfTokenizer(CFile& file) : file_(&file) {
  // recognizeForm looks at two bytes past the sentinel, so they must be held before it runs. A
  // shorter file ends the loop when more() finds nothing.
  while (bytes_.size() < kDxfBinarySentinel.size() + 2 && more()) {}
  recognizeForm();
}

void DxfTokenizer::recognizeForm() {
  if (bytes_.substr(0, kDxfBinarySentinel.size()) != kDxfBinarySentinel) return;
  binary_ = true;
  at_ = kDxfBinarySentinel.size();
  // The first group is 0 SECTION: R12 gives its code in one byte, later versions in two.
  oneByteCodes_ = bytes_.size() > at_ + 1 && bytes_[at_ + 1] != '\0';
}

// Drops the bytes already consumed, then appends up to 1 MiB from the file. Both at_ and the
// buffer change, so a view or offset taken before the call must not be used after it. Answers
// false at the end of the file, or when there is no file to read from.
bool DxfTokenizer::more() {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  if (!file_) return false;
  buffer_.erase(0, at_);
  dropped_ += at_;
  at_ = 0;
  const std::size_t held = buffer_.size();
  buffer_.resize(held + kPiece);
  const UINT got = file_->Read(buffer_.data() + held, static_cast<UINT>(kPiece));
  buffer_.resize(held + got);
  bytes_ = buffer_;
  return got > 0;
}

std::size_t DxfTokenizer::find(char c) {
  std::size_t from = at_;
  for (;;) {
    const std::size_t found = bytes_.find(c, from);
    if (found != std::string_view::npos) return found;
    // Remembered relative to at_, which more() sets to 0. With at_ 900 and 1000 bytes held, 100
    // were searched, and the search goes on at 100 in the new buffer.
    const std::size_t searched = bytes_.size() - at_;
    if (!more()) return std::string_view::npos;
    from = at_ + searched;
  }
}

Acad::ErrorStatus DxfTokenizer::next(DxfGroup& group) {
  if (failed_ != Acad::eOk) return failed_;
  if (at_ >= bytes_.size() && !more()) return Acad::eEndOfFile;
  return binary_ ? nextBinary(group) : nextAscii(group);
}

Acad::ErrorStatus DxfTokenizer::badNumber(const char* kind, std::string_view line) {
  const std::string shown(trimmed(line).substr(0, 40));
  if (!isPlainText(shown)) return damaged(kNotText);
  return damaged(std::string("bad ") + kind + " \"" + shown + "\"");
}

// Records the failure that next() will repeat. The place named is the start of the group, so a bad
// value in a text file is reported at the line of its code.
Acad::ErrorStatus DxfTokenizer::damaged(std::string what) {
  message_ = std::move(what) + (binary_ ? " at byte " : " at line ") + std::to_string(groupStart_);
  failed_ = Acad::eInvalidDxfCode;
  return failed_;
}

// The line returned is a view into the held bytes and lasts only until the next read.
bool DxfTokenizer::readLine(std::string_view& line) {
  if (at_ >= bytes_.size() && !more()) return false;
  std::size_t end = find('\n');
  // A last line without a line end still counts. at_ then lands one past the size, which is why
  // the end is tested with >= here and in next().
  if (end == std::string_view::npos) end = bytes_.size();
  line = bytes_.substr(at_, end - at_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  at_ = end + 1;
  ++line_;
  return true;
}

Acad::ErrorStatus DxfTokenizer::nextAscii(DxfGroup& group) {
  groupStart_ = line_ + 1;
  std::string_view codeLine, valueLine;
  if (!readLine(codeLine)) return Acad::eEndOfFile;
  std::int64_t code = 0;
  if (!parseNumber(codeLine, code) || code < kFirstCode || code > kLastCode) {
    const std::string shown(trimmed(codeLine).substr(0, 40));
    // A blank line with nothing after it is a normal end of the file, not a bad code. The shown
    // text is a copy, as more() may move the bytes.
    if (shown.empty() && at_ >= bytes_.size() && !more()) return Acad::eEndOfFile;
    if (!isPlainText(shown)) return damaged(kNotText);
    return damaged("bad group code \"" + shown + "\"");
  }
  // Reading the value may move the bytes: the code line is not looked at again.
  if (!readLine(valueLine)) return damaged("group " + std::to_string(code) + " without a value");
  group.code = static_cast<int>(code);
  // The text is kept for numbers too, unlike in nextBinary, which leaves it empty for them.
  group.text.assign(valueLine);
  group.real = 0;
  group.integer = 0;
  switch (valueKindOf(group.code)) {
    case ValueKind::Real:
      if (!parseNumber(valueLine, group.real)) return badNumber("real", valueLine);
      break;
    case ValueKind::Int16:
    case ValueKind::Int32:
    case ValueKind::Int64:
    case ValueKind::Bool:
      if (!parseInteger(valueLine, group.integer)) return badNumber("integer", valueLine);
      break;
    case ValueKind::Text:
    case ValueKind::Binary:
      // Text keeps its leading blanks; only the line end and trailing blanks of codes go.
      break;
  }
  return Acad::eOk;
}

// Takes exactly count bytes or none: when the file ends too soon, at_ stays where it was.
bool DxfTokenizer::take(std::size_t count, std::string_view& out) {
  while (bytes_.size() - at_ < count && more()) {}
  if (bytes_.size() - at_ < count) return false;
  out = bytes_.substr(at_, count);
  at_ += count;
  return true;
}

Acad::ErrorStatus DxfTokenizer::nextBinary(DxfGroup& group) {
  // Bytes dropped from the buffer are added back, so the message gives a position in the file.
  groupStart_ = dropped_ + at_;
  std::string_view raw;
  if (oneByteCodes_) {
    // Codes of 255 and more follow a byte 255 in two bytes.
    if (!take(1, raw)) return damaged("truncated group code");
    group.code = static_cast<unsigned char>(raw[0]);
    if (group.code == 255 && !take(2, raw)) return damaged("truncated group code");
    // For example, FF E8 03 is code 1000.
    if (group.code == 255) group.code = littleEndian<std::int16_t>(raw);
  } else {
    if (!take(2, raw)) return damaged("truncated group code");
    group.code = littleEndian<std::int16_t>(raw);
  }
  group.text.clear();
  group.real = 0;
  group.integer = 0;
  // Indexed by ValueKind, so the order must follow that enum. Text and Binary have 0 because their
  // length is found in the data.
  static constexpr std::size_t kWidths[] = {0, 8, 2, 4, 8, 1, 0};
  ValueKind kind = valueKindOf(group.code);
  std::size_t width = kWidths[static_cast<int>(kind)];
  if (kind == ValueKind::Text) {
    std::size_t end = find('\0');
    if (end == std::string_view::npos) return damaged("unterminated string");
    group.text.assign(bytes_.substr(at_, end - at_));
    at_ = end + 1;
    return Acad::eOk;
  }
  if (kind == ValueKind::Binary) {
    std::string_view length, data;
    if (!take(1, length)) return damaged("truncated binary chunk");
    const auto size = static_cast<unsigned char>(length[0]);
    if (!take(size, data)) return damaged("truncated binary chunk");
    // Chunks become hex digits, the form text files hold them in, so a byte 3F is given as "3F".
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : data) {
      group.text += kHex[c >> 4];
      group.text += kHex[c & 15];
    }
    return Acad::eOk;
  }
  if (!take(width, raw)) return damaged("truncated value of group " + std::to_string(group.code));
  switch (kind) {
    case ValueKind::Real: group.real = littleEndian<double>(raw); break;
    case ValueKind::Int16: group.integer = littleEndian<std::int16_t>(raw); break;
    case ValueKind::Int32: group.integer = littleEndian<std::int32_t>(raw); break;
    case ValueKind::Int64: group.integer = littleEndian<std::int64_t>(raw); break;
    case ValueKind::Bool: group.integer = static_cast<unsigned char>(raw[0]); break;
    default: break;
  }
  return Acad::eOk;
}

namespace {

// Copies the value in the machine's own byte order, so packed groups are to be unpacked on the
// same kind of machine.
template <class T>
void putRaw(std::string& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
bool takeRaw(std::string_view& in, T& value) {
  if (in.size() < sizeof value) return false;
  std::memcpy(&value, in.data(), sizeof value);
  in.remove_prefix(sizeof value);
  return true;
}

// Integers in seven-bit steps, the sign folded into the lowest bit: most of a record's integers
// (flags, counts, indexes) take one byte.
void putVarint(std::string& out, std::int64_t value) {
  // 1 becomes 2 and -3 becomes 5, so small negatives stay short. 64 becomes 128 and is the first
  // positive value to need two bytes, 80 01.
  std::uint64_t folded =
      (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
  for (; folded >= 0x80; folded >>= 7) out += static_cast<char>((folded & 0x7F) | 0x80);
  out += static_cast<char>(folded);
}

bool takeVarint(std::string_view& in, std::int64_t& value) {
  std::uint64_t folded = 0;
  // Ten bytes at most carry 64 bits. Input that ends while the high bit still promises another
  // byte is refused, and value is left alone.
  for (int shift = 0; shift < 64 && !in.empty(); shift += 7) {
    const auto byte = static_cast<unsigned char>(in.front());
    in.remove_prefix(1);
    folded |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if (byte < 0x80) {
      // Undoes the folding: 5 gives 2, flipped by the low bit to -3.
      value = static_cast<std::int64_t>(folded >> 1) ^ -static_cast<std::int64_t>(folded & 1);
      return true;
    }
  }
  return false;
}

}  // namespace

// Keeps the code and the one field its kind uses, so the text of a numeric group is lost in
// packing.
void dxfPackGroups(const DxfGroup* groups, std::size_t count, std::string& packed) {
  std::size_t size = 0;
  // Ten bytes cover a code and a real; this only saves reallocation, and the string grows if more
  // is needed.
  for (std::size_t i = 0; i < count; ++i) size += groups[i].text.size() + 10;
  packed.clear();
  packed.reserve(size);
  for (std::size_t i = 0; i < count; ++i) {
    const DxfGroup& group = groups[i];
    putRaw(packed, static_cast<std::int16_t>(group.code));
    switch (valueKindOf(group.code)) {
      case ValueKind::Text:
      case ValueKind::Binary:
        putVarint(packed, static_cast<std::int64_t>(group.text.size()));
        packed += group.text;
        break;
      case ValueKind::Real: putRaw(packed, group.real); break;
      default: putVarint(packed, group.integer); break;
    }
  }
}

// Rebuilds the groups until the input is used up; empty input gives an empty list. On an error the
// list ends with an incomplete group, so it is to be used only on eOk.
Acad::ErrorStatus dxfUnpackGroups(std::string_view packed, std::vector<DxfGroup>& groups) {
  groups.clear();
  while (!packed.empty()) {
    DxfGroup& group = groups.emplace_back();
    std::int16_t code = 0;
    if (!takeRaw(packed, code)) return Acad::eInvalidInput;
    group.code = code;
    bool whole = true;
    switch (valueKindOf(group.code)) {
      case ValueKind::Text:
      case ValueKind::Binary: {
        std::int64_t size = 0;
        // The size is checked against what remains before it is used, since remove_prefix must not
        // go past the end.
        whole = takeVarint(packed, size) && size >= 0 &&
                static_cast<std::uint64_t>(size) <= packed.size();
        if (whole) group.text.assign(packed.substr(0, size));
        if (whole) packed.remove_prefix(size);
        break;
      }
      case ValueKind::Real: whole = takeRaw(packed, group.real); break;
      default: whole = takeVarint(packed, group.integer); break;
    }
    if (!whole) return Acad::eInvalidInput;
  }
  return Acad::eOk;
}
