// Fuzzes the drawing-file reader. The input is taken as a payload and given a valid header
// (with its checksum), so that the fuzzer reaches the object records behind the checksum.
// With PXA_FUZZ_WRITE_SEED set, writes the payload of a default drawing there as a seed.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/filer/drawingfile.h"

namespace {

void putLittleEndian(std::vector<unsigned char>& out, std::size_t at, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

std::vector<unsigned char> withHeader(const std::uint8_t* payload, std::size_t size) {
  using namespace AcDbDrawingFile;
  std::vector<unsigned char> file(kHeaderSize + size, 0);
  std::memcpy(file.data(), kMagic, sizeof kMagic);
  putLittleEndian(file, 8, kFormatVersion, 4);
  putLittleEndian(file, 16, size, 8);
  if (size) std::memcpy(file.data() + kHeaderSize, payload, size);
  putLittleEndian(file, 24, checksum(file.data() + kHeaderSize, size), 4);
  return file;
}

void writeSeed(const char* path) {
  AcDbDatabase db;
  std::vector<unsigned char> bytes;
  std::wstring error;
  if (AcDbDrawingFileWriter(&db).encode(bytes, error) != Acad::eOk) return;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()) + AcDbDrawingFile::kHeaderSize,
             static_cast<std::streamsize>(bytes.size() - AcDbDrawingFile::kHeaderSize));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* seed = std::getenv("PXA_FUZZ_WRITE_SEED")) writeSeed(seed);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<unsigned char> file = withHeader(data, size);
  AcDbDatabase db(false, true);
  std::wstring error;
  AcDbDrawingFileReader(&db).decode(file.data(), file.size(), error);
  return 0;
}
