// A temporary installation folder named in a temporary registry, and layerParm.dat fixtures
// written byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "plandb/helpers/tests/test_registry.h"

class TestDist {
 public:
  TestDist() { registry_.set(L"pxadir", folder_.path()); }
  const CString& path() const { return folder_.path(); }
  TestRegistry& registry() { return registry_; }

  // Writes bytes to a file below the installation folder, making its folders.
  void write(const wchar_t* relative, const std::vector<std::uint8_t>& bytes) const {
    const CString path = joinPath(folder_.path(), relative);
    makeFolders(folderOf(path));
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  }

 private:
  TemporaryFolder folder_{L"plandb-dist"};
  TestRegistry registry_;
};

// Archive bytes: little-endian numbers and marked UTF-16 strings, as the layer module writes.
class ArchiveBytes {
 public:
  ArchiveBytes& int32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  ArchiveBytes& text(const std::wstring& s) {
    bytes_.insert(bytes_.end(), {0xFF, 0xFE, 0xFF, static_cast<std::uint8_t>(s.size())});
    for (wchar_t c : s) {
      bytes_.push_back(static_cast<std::uint8_t>(c & 0xFF));
      bytes_.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return *this;
  }
  // The unmarked 8-bit form, in the system code page.
  ArchiveBytes& ansi(const std::string& bytes) {
    bytes_.push_back(static_cast<std::uint8_t>(bytes.size()));
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  ArchiveBytes& row(const std::wstring& key, const std::wstring& layer,
                    const std::wstring& linetype, std::uint32_t colour) {
    return text(key).text(layer).text(linetype).int32(colour);
  }
  ArchiveBytes& truncate(size_t drop) {
    bytes_.resize(bytes_.size() - drop);
    return *this;
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};
