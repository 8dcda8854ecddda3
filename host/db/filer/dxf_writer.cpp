/*
 * Turns result buffers and point coordinates into ASCII DXF text, two lines a group: the code,
 * then the value. The group writes append to text_ through codeLine and the line helpers, and do
 * nothing once the filer has failed. Between objects closeLargePiece moves a big text_ on, to the
 * sink when one is set and otherwise into closed_, so the text still held is closed_ in order and
 * then text_. takePieces and takeText hand that over.
 */
#include "host/db/filer/dxf_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "host/db/filer/dxf_text.h"

namespace {

// The code right-aligned in three places (as "%3d") and the line's end, into `line`; its size.
std::size_t formatCodeLine(int code, char (&line)[16]) {
  char number[12];
  const std::size_t digits =
      static_cast<std::size_t>(std::to_chars(number, number + sizeof number, code).ptr - number);
  // Code 0 becomes two blanks, 0 and the newline (size 4); 1071 is wider than three places, gets
  // no blanks and has size 5.
  const std::size_t blanks = digits < 3 ? 3 - digits : 0;
  std::fill_n(line, blanks, ' ');
  std::copy_n(number, digits, line + blanks);
  line[blanks + digits] = '\n';
  return blanks + digits + 1;
}

// The lines of the codes groups have (0 to 1071), made once: every group asks.
class CodeLines {
 public:
  static constexpr int kCodes = 1072;
  CodeLines() {
    for (int code = 0; code < kCodes; ++code) sizes_[code] = formatCodeLine(code, lines_[code]);
  }
  bool has(int code) const { return code >= 0 && code < kCodes; }
  std::string_view operator[](int code) const { return {lines_[code], sizes_[code]}; }

 private:
  char lines_[kCodes][16];
  std::size_t sizes_[kCodes];
};

}  // namespace

void DxfWriterFiler::codeLine(int code) {
  static const CodeLines kCodeLines;
  if (kCodeLines.has(code)) {
    text_ += kCodeLines[code];
    return;
  }
  char line[16];
  text_.append(line, formatCodeLine(code, line));
}

void DxfWriterFiler::line(int code, std::string_view value) {
  codeLine(code);
  text_ += value;
  text_ += '\n';
}

template <class Integer>
void DxfWriterFiler::integerLine(int code, Integer value) {
  char number[24];
  line(code, std::string_view(number, std::to_chars(number, number + sizeof number, value).ptr));
}

namespace {
constexpr std::size_t kLargePiece = 4u << 20;
}  // namespace

// The size is tested only when a caller asks, so a piece can pass 4 MiB by what was written last;
// the reserve of 5 MiB leaves room for that without regrowth. A sink failure shows only in
// filerStatus().
void DxfWriterFiler::closeLargePiece() {
  if (text_.size() < kLargePiece) return;
  if (sink_) {
    flush();
    return;
  }
  closed_.push_back(std::move(text_));
  text_ = std::string();
  text_.reserve(kLargePiece + kLargePiece / 4);
}

// On failure the text stays in text_, and the recorded status keeps later calls from the sink
// until it is reset. Needs a sink whenever there is text.
bool DxfWriterFiler::flush() {
  if (filerStatus() != Acad::eOk) return false;
  if (!text_.empty() && !sink_(text_)) {
    fail(Acad::eFileAccessErr);
    return false;
  }
  text_.clear();
  return true;
}

std::vector<std::string> DxfWriterFiler::takePieces() {
  std::vector<std::string> pieces = std::move(closed_);
  closed_.clear();
  if (!text_.empty()) pieces.push_back(std::move(text_));
  text_ = std::string();
  return pieces;
}

std::string DxfWriterFiler::takeText() { return dxfJoinPieces(takePieces()); }

std::string dxfJoinPieces(std::vector<std::string> pieces) {
  if (pieces.size() == 1) return std::move(pieces.front());
  std::size_t size = 0;
  for (const std::string& piece : pieces) size += piece.size();
  std::string whole;
  whole.reserve(size);
  for (const std::string& piece : pieces) whole += piece;
  return whole;
}

namespace {

// What std::to_chars writes for a value of at most six decimals from 0.001 to 1e9, which most of
// a drawing's reals are: the fewest decimals that read back to the value, found by scaling
// instead of the general search, in fixed or scientific notation, whichever is shorter (fixed on
// a tie). 0 for any other value.
std::size_t shortDecimal(double value, char* out) {
  const double magnitude = std::fabs(value);
  // Below 1e9 the scaled value stays within 1e15, where a double still holds every integer
  // exactly.
  if (!(magnitude >= 1e-3 && magnitude < 1e9)) return 0;
  // Within the range one value of six decimals at most reads back to the magnitude, and a value
  // of fewer decimals is the same one with its last zeros dropped.
  const double millionths = std::round(magnitude * 1e6);
  // The division rounds to the double nearest the decimal, so equality proves that the digits read
  // back to the value; 1/3 scales to 333333 and fails here.
  if (millionths / 1e6 != magnitude) return 0;
  char digits[24];
  int count = static_cast<int>(
      std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(millionths)).ptr -
      digits);
  int decimals = 6;
  // 2.5 scales to 2500000 and ends as digits 25 with one decimal; stopping at no decimals keeps
  // the zeros of a whole number such as 100.
  for (; decimals > 0 && digits[count - 1] == '0'; --decimals) --count;
  int significant = count;
  while (significant > 1 && digits[significant - 1] == '0') --significant;
  // Fixed: the digits with the point placed, "0." and zeros before them below 1.
  const int fixed = decimals == 0 ? count : std::max(count, decimals + 1) + 1;
  const int scientific = significant + (significant > 1 ? 1 : 0) + 4;  // d.ddde+XX
  // 10000 takes five characters either way and stays fixed; 1000000 would take seven against five
  // for 1e+06, so it is left to the general to_chars.
  if (scientific < fixed) return 0;
  char* at = out;
  if (value < 0) *at++ = '-';
  if (decimals == 0) return static_cast<std::size_t>(std::copy_n(digits, count, at) - out);
  const int whole = count - decimals;
  if (whole > 0) {
    at = std::copy_n(digits, whole, at);
  } else {
    *at++ = '0';
  }
  *at++ = '.';
  // For 0.0015 the digits are 15 with four decimals, so whole is -2 and two zeros go between the
  // point and the digits.
  if (whole < 0) at = std::fill_n(at, -whole, '0');
  at = std::copy(digits + std::max(whole, 0), digits + count, at);
  return static_cast<std::size_t>(at - out);
}

}  // namespace

// Below kDxfExactPrecision the precision counts significant digits, as %g does: 1234.5678 at 6
// gives 1234.57. Infinities and NaN go out as 0.0. Both branches leave room in the buffer for the
// .0 added below.
void DxfWriterFiler::realLine(int code, double value, int precision) {
  if (!std::isfinite(value)) value = 0;
  char buffer[64];
  std::size_t size = 0;
  if (precision >= kDxfExactPrecision) {
    size = shortDecimal(value, buffer);
    if (size == 0)
      size = static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer - 3, value).ptr -
                                      buffer);
  } else {
    const int n =
        std::snprintf(buffer, sizeof buffer - 3, "%.*g", precision < 1 ? 1 : precision, value);
    size = std::min(static_cast<std::size_t>(n), sizeof buffer - 4);
  }
  const std::string_view text(buffer, size);
  // Keeps a whole value recognisable as a real: 3 becomes 3.0, while 1e+06 is left alone.
  if (text.find_first_of(".eEn") == std::string_view::npos) {
    buffer[size++] = '.';
    buffer[size++] = '0';
  }
  line(code, std::string_view(buffer, size));
}

Acad::ErrorStatus DxfWriterFiler::writePointGroup(int code, const double* coordinates,
                                                  int dimension, int precision) {
  if (filerStatus() != Acad::eOk) return filerStatus();
  for (int axis = 0; axis < dimension && axis < 3; ++axis)
    realLine(code + 10 * axis, coordinates[axis], precision);
  return Acad::eOk;
}

// The code alone decides which member of the union is read, so the caller must have filled the one
// that belongs to the code's kind. A code of no kind fails the filer before anything is appended.
Acad::ErrorStatus DxfWriterFiler::writeRealGroup(const resbuf& item, int precision) {
  if (filerStatus() != Acad::eOk) return filerStatus();
  int code = item.restype;
  switch (acutResbufValueKind(code)) {
    case ResbufValueKind::Point: return writePointGroup(code, item.resval.rpoint, 3, precision);
    case ResbufValueKind::Real: realLine(code, item.resval.rreal, precision); break;
    case ResbufValueKind::Short: integerLine(code, item.resval.rint); break;
    case ResbufValueKind::Long: integerLine(code, item.resval.rlong); break;
    case ResbufValueKind::Int64: integerLine(code, item.resval.mnInt64); break;
    // A Name is taken as text, since writeObjectId passes a handle through rstring; a null string
    // gives an empty value line.
    case ResbufValueKind::String:
    case ResbufValueKind::Name:
      line(code, DxfTextCodec::encodeAnsi936(item.resval.rstring ? item.resval.rstring : L""));
      break;
    case ResbufValueKind::Binary: {
      static constexpr char kHex[] = "0123456789ABCDEF";
      codeLine(code);
      const std::size_t bytes = item.resval.rbinary.clen > 0 ? item.resval.rbinary.clen : 0;
      const std::size_t at = text_.size();
      text_.resize(at + 2 * bytes + 1);
      char* out = text_.data() + at;
      for (std::size_t i = 0; i < bytes; ++i) {
        auto byte = static_cast<unsigned char>(item.resval.rbinary.buf[i]);
        *out++ = kHex[byte >> 4];
        *out++ = kHex[byte & 15];
      }
      *out = '\n';
      break;
    }
    case ResbufValueKind::None: return fail(Acad::eInvalidDxfCode);
  }
  return Acad::eOk;
}
