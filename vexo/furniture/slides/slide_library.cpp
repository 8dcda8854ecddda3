/*
 * Reads, checks, saves and exports slides that stay in their source files, each found by path,
 * offset and length. Loading and checking map the file and leave the slide tests to shared
 * readers; saving copies each slide from its source into one new library laid out as header,
 * directory, then data. Because the bytes are fetched afresh each time, a source that has moved or
 * shrunk shows only at that moment.
 */
#include "vexo/furniture/slides/slide_library.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "host/base/file.h"
#include "host/base/mapped_file.h"
#include "host/base/mapped_writer.h"
#include "host/gi/slide_library.h"
#include "host/gi/slide_records.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/utilities.h"

namespace vexo {
namespace {

constexpr std::string_view kLibraryHeader = "AutoCAD Slide Library 1.0\r\n\x1a";

// Low byte first: 140 (0x8C) is stored as 8C 00 00 00.
void writeOffset(std::span<char> bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// A negative length counts as nothing, so it cannot wrap the unsigned size sum.
std::size_t lengthOf(const SlideEntry& slide) { return std::size_t(std::max(slide.length, 0)); }

}  // namespace

int ReadSlideBytes(std::span<char> destination, const CString& source, std::int32_t offset,
                   std::int32_t length) {
  if (offset < 0 || length < 0 || destination.size() < std::size_t(length)) return 0;
  // Read straight into the destination: a view mapped and dropped per slide costs more than
  // the copy.
  CFile file;
  if (!file.Open(source, CFile::modeRead | CFile::typeBinary)) return 0;
  // Added in 64 bits so that the sum cannot overflow, and checked before reading so that a source
  // too short leaves the destination alone.
  if (file.GetLength() < ULONGLONG(offset) + ULONGLONG(length)) return 0;
  file.Seek(offset, CFile::begin);
  return file.Read(destination.data(), UINT(length)) == UINT(length) ? 1 : 0;
}

bool LoadSlideLibrary(const CString& path, std::vector<SlideEntry>& entries, CString& why,
                      int nameLimit) {
  PxaMappedFile file(path);
  if (!file.isOpen()) {
    why = M_FileReason(path, file.errorText().c_str());
    return false;
  }
  if (ReadSlideDirectory(file.bytes(), path, entries, why, nameLimit)) return true;
  why = M_FileReason(path, why);
  return false;
}

CString SlideFileProblem(const CString& path, CString& message) {
  // This text stands for each failure but a wrong level. It is set even when the slide is whole,
  // so callers must go by the returned text.
  message = L"无效的幻灯片文件!";
  PxaMappedFile file(path);
  if (!file.isOpen()) return M_FileReason(path, file.errorText().c_str());
  const std::string_view bytes = file.bytes();
  const AcGiSlideRead read = acgiCheckSlide(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (read == AcGiSlideRead::kRead) return {};
  if (read == AcGiSlideRead::kWrongLevel) message = L"幻灯片文件版本号不对!";
  return M_FileReason(path, acgiSlideReadReason(read));
}

std::string SlideNameBytes(const CString& name) {
  char field[kAcGiSlideNameField];
  // Whole characters are dropped from the end until the rest fits the field with its terminator,
  // so a two-byte character is never split: of 20 such characters 15 remain, 30 bytes.
  for (int characters = name.GetLength(); characters > 0; --characters)
    if (M_T2A(name.Left(characters), field, sizeof field)) return field;
  return {};
}

bool SaveSlideLibrary(const CString& target, const std::vector<const SlideEntry*>& slides,
                      std::wstring* why) {
  const std::size_t directoryEnd =
      kAcGiSlideLibraryHeaderSize + kAcGiSlideDirectoryEntrySize * (slides.size() + 1);
  std::size_t size = directoryEnd;
  for (const SlideEntry* slide : slides) size += lengthOf(*slide);
  // Directory offsets are 32 bits wide, which caps the size of the file.
  if (size > 0xFFFFFFFFu) {
    if (why) *why = L"幻灯片库会超过 4 GiB";
    return false;
  }
  PxaMappedWriter writer(target, size);
  if (!writer.ok()) {
    if (why) *why = writer.error();
    return false;
  }
  std::span<char> out = writer.bytes();
  // The 28 bytes copied here leave the header's last 4, the padding of the names and the closing
  // entry unwritten, so the layout needs the writer's bytes to start as zeros.
  std::memcpy(out.data(), kLibraryHeader.data(), kLibraryHeader.size());
  std::size_t entry = kAcGiSlideLibraryHeaderSize;
  std::size_t data = directoryEnd;
  for (const SlideEntry* slide : slides) {
    const std::string name = SlideNameBytes(slide->name);
    std::memcpy(out.data() + entry, name.data(), name.size());
    const std::size_t length = lengthOf(*slide);
    // The result is not tested: a slide that cannot be read still takes up its block, and the
    // offsets after it stay right.
    ReadSlideBytes(out.subspan(data, length), slide->source, slide->offset, slide->length);
    writeOffset(out, entry + kAcGiSlideNameField, static_cast<std::uint32_t>(data));
    entry += kAcGiSlideDirectoryEntrySize;
    data += length;
  }
  if (writer.finish(data)) return true;
  if (why) *why = writer.error();
  return false;
}

CString ExportedSlideName(const CString& name) {
  CString safe = name;
  safe.Replace(L"/", L"_");
  // Separators go before the dots: "../a" becomes ".._a", then "___a", and ".sld" is added last.
  safe.Replace(L"\\", L"_");
  safe.Replace(L"..", L"__");
  return safe + L".sld";
}

int ExportSlide(const CString& folder, const CString& name, const CString& source,
                std::int32_t offset, std::int32_t length) {
  PxaMappedFile file(source);
  const std::string_view bytes = file.bytes();
  // Checked before the writer is made, so a record that overruns its source starts no file.
  if (offset < 0 || length < 0 || std::size_t(offset) + std::size_t(length) > bytes.size())
    return 0;
  PxaMappedWriter writer(folder + ExportedSlideName(name), std::size_t(length));
  if (!writer.ok()) return 0;
  if (length > 0) std::memcpy(writer.bytes().data(), bytes.data() + offset, std::size_t(length));
  return writer.finish(std::size_t(length)) ? 1 : 0;
}

}  // namespace vexo
