// Plotter package fixtures written byte by byte: a count, then each entry's name, size and bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "plandb/helpers/tests/test_dist.h"

namespace plot_package_bytes {

using Bytes = std::vector<std::uint8_t>;

inline Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// An entry as the package keeps it: name, int32 size, bytes.
inline Bytes entry(const std::wstring& name, const std::string& content) {
  return ArchiveBytes().text(name).int32(static_cast<std::uint32_t>(content.size())).bytes() +
         bytesOf(content);
}
inline Bytes count(std::uint32_t n) { return ArchiveBytes().int32(n).bytes(); }

inline std::string contentOf(const CString& path) {
  std::string bytes;
  return readWholeFile(path, bytes) ? bytes : "<missing>";
}

// Writes the bytes to the file, making its folders; answers the path.
inline CString writeBytes(const CString& file, const Bytes& bytes) {
  makeFolders(folderOf(file));
  CFile out(file, CFile::modeCreate | CFile::modeWrite);
  out.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  return file;
}

}  // namespace plot_package_bytes
