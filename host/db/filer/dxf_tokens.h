// Splits DXF bytes into groups (group code and raw value), ASCII or binary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/status.h"

class CFile;

// One group as read. Text values keep their bytes; the reader decodes them by code page.
struct DxfGroup {
  int code = 0;
  std::string text;          // string, handle and hex-binary values; the raw line for all kinds
  double real = 0;           // real values and point coordinates
  std::int64_t integer = 0;  // integer and boolean values
};

// What the tokenizer says of bytes that are no text where a group code or number should stand,
// such as a picture or a drawing file given as DXF (binary DXF starts with its sentinel).
inline constexpr const char* kNotText = "not a DXF text file: bytes of no text";

// The binary form starts with this magic, then 2-byte little-endian group codes (one byte in
// R12, with 255 leading a 2-byte code).
inline constexpr std::string_view kDxfBinarySentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

// Groups packed into bytes, a fraction of the memory the groups take. Numbers keep their values
// and not the text they were read from.
void dxfPackGroups(const DxfGroup* groups, std::size_t count, std::string& packed);
// The groups of packed bytes, as they were packed.
Acad::ErrorStatus dxfUnpackGroups(std::string_view packed, std::vector<DxfGroup>& groups);

class DxfTokenizer {
 public:
  // `bytes` must outlive the tokenizer.
  explicit DxfTokenizer(std::string_view bytes);
  // Reads an open file a piece at a time, so that a large file is never held whole; the file
  // must outlive the tokenizer.
  explicit DxfTokenizer(CFile& file);

  // The next group: eOk, eEndOfFile at the end of the bytes, or eInvalidDxfCode when the bytes
  // are damaged (message() says where). After a failure every call answers the same failure.
  Acad::ErrorStatus next(DxfGroup& group);
  bool isBinary() const { return binary_; }
  // Where the last group started: a line number (ASCII) or a byte offset (binary).
  std::size_t position() const { return groupStart_; }
  const std::string& message() const { return message_; }

 private:
  // Binary or ASCII, from the first bytes.
  void recognizeForm();
  Acad::ErrorStatus nextAscii(DxfGroup& group);
  Acad::ErrorStatus nextBinary(DxfGroup& group);
  bool readLine(std::string_view& line);
  bool take(std::size_t count, std::string_view& out);
  // The position of the next occurrence of c from at_, reading on as needed; npos when the
  // bytes end first.
  std::size_t find(char c);
  // Reads the next piece of the file behind what is left; false at its end (or without one).
  bool more();
  Acad::ErrorStatus damaged(std::string what);
  // A number that does not read: echoed when it is plain text, else told as no text.
  Acad::ErrorStatus badNumber(const char* kind, std::string_view line);

  CFile* file_ = nullptr;
  std::string buffer_;       // what is held of the file
  std::size_t dropped_ = 0;  // bytes of the file before the buffer's first
  std::string_view bytes_;
  std::size_t at_ = 0;
  std::size_t line_ = 0;
  std::size_t groupStart_ = 0;
  bool binary_ = false;
  bool oneByteCodes_ = false;  // binary R12
  Acad::ErrorStatus failed_ = Acad::eOk;
  std::string message_;
};
