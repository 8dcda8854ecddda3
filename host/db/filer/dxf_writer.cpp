#include "host/db/filer/dxf_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "host/db/filer/dxf_text.h"

// The code right-aligned in three places (as "%3d"), its line, then the value's line.
void DxfWriterFiler::line(int code, const std::string& value) {
  char number[16];
  char* end = std::to_chars(number, number + sizeof number, code).ptr;
  const std::size_t digits = static_cast<std::size_t>(end - number);
  if (digits < 3) text_.append(3 - digits, ' ');
  text_.append(number, digits);
  text_ += '\n';
  text_ += value;
  text_ += '\n';
}

namespace {
constexpr std::size_t kLargePiece = 4u << 20;
}  // namespace

void DxfWriterFiler::closeLargePiece() {
  if (text_.size() < kLargePiece) return;
  closed_.push_back(std::move(text_));
  text_ = std::string();
  text_.reserve(kLargePiece + kLargePiece / 4);
}

std::vector<std::string> DxfWriterFiler::takePieces() {
  std::vector<std::string> pieces = std::move(closed_);
  closed_.clear();
  if (!text_.empty()) pieces.push_back(std::move(text_));
  text_ = std::string();
  return pieces;
}

std::string DxfWriterFiler::takeText() {
  return dxfJoinPieces(takePieces());
}

std::string dxfJoinPieces(std::vector<std::string> pieces) {
  if (pieces.size() == 1) return std::move(pieces.front());
  std::size_t size = 0;
  for (const std::string& piece : pieces) size += piece.size();
  std::string whole;
  whole.reserve(size);
  for (const std::string& piece : pieces) whole += piece;
  return whole;
}

std::string DxfWriterFiler::real(double value, int precision) const {
  if (!std::isfinite(value)) value = 0;
  char buffer[64];
  if (precision >= kDxfExactPrecision) {
    *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
  } else {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision < 1 ? 1 : precision, value);
  }
  std::string text(buffer);
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

Acad::ErrorStatus DxfWriterFiler::writePointGroup(int code, const double* coordinates,
                                                  int dimension, int precision) {
  if (filerStatus() != Acad::eOk) return filerStatus();
  for (int axis = 0; axis < dimension && axis < 3; ++axis)
    line(code + 10 * axis, real(coordinates[axis], precision));
  return Acad::eOk;
}

Acad::ErrorStatus DxfWriterFiler::writeRealGroup(const resbuf& item, int precision) {
  if (filerStatus() != Acad::eOk) return filerStatus();
  int code = item.restype;
  switch (acutResbufValueKind(code)) {
    case ResbufValueKind::Point: return writePointGroup(code, item.resval.rpoint, 3, precision);
    case ResbufValueKind::Real: line(code, real(item.resval.rreal, precision)); break;
    case ResbufValueKind::Short: line(code, std::to_string(item.resval.rint)); break;
    case ResbufValueKind::Long: line(code, std::to_string(item.resval.rlong)); break;
    case ResbufValueKind::Int64: line(code, std::to_string(item.resval.mnInt64)); break;
    case ResbufValueKind::String:
    case ResbufValueKind::Name:
      line(code, DxfTextCodec::encodeAnsi936(item.resval.rstring ? item.resval.rstring : L""));
      break;
    case ResbufValueKind::Binary: {
      static constexpr char kHex[] = "0123456789ABCDEF";
      std::string hex;
      for (short i = 0; i < item.resval.rbinary.clen; ++i) {
        auto byte = static_cast<unsigned char>(item.resval.rbinary.buf[i]);
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
      }
      line(code, hex);
      break;
    }
    case ResbufValueKind::None: return fail(Acad::eInvalidDxfCode);
  }
  return Acad::eOk;
}
