// The drawing file: a header (magic, format version, payload size, checksum), then the
// database header, the class table and every live object as handle, owner, class and record.
// Numbers are little-endian. Up to format 2 records are typed filer items and an object's frame
// is fixed; from format 3 on items are compact and the frame is variable-length numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/base/status.h"

class AcDbDatabase;

namespace AcDbDrawingFile {
constexpr char kMagic[8] = {'P', 'X', 'A', 'D', 'W', 'G', '\r', '\n'};
// 2: the database header carries the drawing units. 3: compact items and object frames.
constexpr std::uint32_t kFormatVersion = 3;
constexpr std::uint32_t kFirstCompactVersion = 3;
constexpr std::size_t kHeaderSize = 32;       // magic, version, reserved, payload size, checksum, 0
constexpr std::size_t kObjectFrameSize = 24;  // handle, owner, class index, record length
constexpr std::size_t kLeastCompactFrameSize = 4;  // the same as a number of at least a byte each

// CRC-32 of the bytes.
std::uint32_t checksum(const unsigned char* data, std::size_t size);
// The CRC-32 of bytes that follow those whose CRC-32 was `crc`.
std::uint32_t continueChecksum(std::uint32_t crc, const unsigned char* data, std::size_t size);
}  // namespace AcDbDrawingFile

// Writes a database to a drawing file through a temporary file renamed over the target.
class AcDbDrawingFileWriter {
 public:
  explicit AcDbDrawingFileWriter(AcDbDatabase* db) : db_(db) {}
  // The whole file's bytes.
  Acad::ErrorStatus encode(std::vector<unsigned char>& bytes, std::wstring& error);
  Acad::ErrorStatus write(const wchar_t* fileName, std::wstring& error);

 private:
  // Takes the next piece of the payload; false (having set the error) when it cannot.
  using Sink = std::function<bool(const unsigned char* data, std::size_t size)>;
  // Files the payload piece by piece into the sink, with its size and checksum; eOutOfDisk
  // when the sink fails.
  Acad::ErrorStatus encodePayload(const Sink& sink, std::uint64_t& size, std::uint32_t& crc,
                                  std::wstring& error);

  AcDbDatabase* db_;
};

// Run with the database after a drawing file has been read into it whole (readDwgFile), once
// for each file; not for copies that go through the drawing format in memory.
using AcDbDrawingReadHandler = void (*)(AcDbDatabase* db);
// Adds a handler; one added twice runs once.
void acdbAddDrawingReadHandler(AcDbDrawingReadHandler handler);
void acdbRemoveDrawingReadHandler(AcDbDrawingReadHandler handler);
// Runs the handlers on the database.
void acdbRunDrawingReadHandlers(AcDbDatabase* db);

// Reads a drawing file into an empty database; on failure the database is left empty.
class AcDbDrawingFileReader {
 public:
  explicit AcDbDrawingFileReader(AcDbDatabase* db) : db_(db) {}
  Acad::ErrorStatus read(const wchar_t* fileName, std::wstring& error);
  Acad::ErrorStatus decode(const unsigned char* data, std::size_t size, std::wstring& error);

  // The payload's bytes, taken in order.
  class Source;
  // The objects, read as their frames are taken.
  class Objects;

 private:
  // Sets the error, empties the database and answers es.
  Acad::ErrorStatus refuse(Acad::ErrorStatus es, std::wstring why, std::wstring& error);
  // Checks the first kHeaderSize bytes against the file's size; gives the payload's size and
  // checksum.
  Acad::ErrorStatus checkHeader(const unsigned char* head, std::uint64_t fileSize,
                                std::uint64_t& payloadSize, std::uint32_t& crc,
                                std::wstring& error);
  Acad::ErrorStatus decodePayload(Source& in, std::wstring& error);
  // Objects kept as read from a DXF file while no module had their class, whose class a loaded
  // module has now: each becomes an object of that class, read from the groups it kept, in its
  // place. One whose groups do not read stays as it was.
  void modelKeptObjects();

  AcDbDatabase* db_;
  std::uint32_t version_ = 0;  // the format version of the file being read
};
