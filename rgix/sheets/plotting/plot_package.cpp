/*
 * Packs files into one archive with a leading count, reads such an archive back, and unpacks it
 * into a folder. Packing reads its sources into memory before the archive is opened, so the count
 * written first agrees with the entries behind it. Unpacking goes through readPlotPackage, which
 * hands entries over only when the whole package parsed; a damaged package therefore writes no
 * file at all.
 */
#include "rgix/sheets/plotting/plot_package.h"

#include <climits>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "plandb/helpers/failures.h"

namespace rgix {
namespace {

// A name of at least its length byte and a size.
constexpr ULONGLONG kSmallestEntry = 1 + 4;

}  // namespace

PlotPackingResult packPlotFiles(const CString& packagePath, const std::vector<CString>& files) {
  PlotPackingResult result;
  std::vector<PlotPackageEntry> entries;
  for (const CString& file : files) {
    PlotPackageEntry entry{fileNameOf(file), {}};
    // The size is stored as an int, so a file of INT_MAX bytes or more is left out just like an
    // unreadable one.
    if (readWholeFile(file, entry.bytes) && entry.bytes.size() < INT_MAX)
      entries.push_back(std::move(entry));
  }
  std::wstring why;
  result.written = pxaWriteArchiveFile(
      packagePath,
      [&entries](CArchive& ar) {
        ar << static_cast<int>(entries.size());
        for (const PlotPackageEntry& entry : entries) {
          ar << entry.name << static_cast<int>(entry.bytes.size());
          ar.Write(entry.bytes.data(), static_cast<UINT>(entry.bytes.size()));
        }
      },
      &why);
  result.entries = result.written ? static_cast<int>(entries.size()) : 0;
  if (!result.written) result.why = M_FileReason(packagePath, why.c_str());
  return result;
}

bool readPlotPackage(const CString& packagePath, std::vector<PlotPackageEntry>& entries) {
  std::string bytes;
  if (!readWholeFile(packagePath, bytes)) return false;
  CMemFile file(std::vector<BYTE>(bytes.begin(), bytes.end()));
  CArchive ar(&file, CArchive::load);
  int count = 0;
  // An entry takes at least five bytes, so a count of 3 needs 15 bytes behind it; a count too
  // large for the package is refused before the loop.
  if (!ar.readCount(count, kSmallestEntry)) return false;
  std::vector<PlotPackageEntry> read;
  for (int i = 0; i < count && ar.ok(); ++i) {
    PlotPackageEntry entry;
    int size = 0;
    ar >> entry.name;
    // Checked against the bytes left before resize, so a false size cannot cause a huge
    // allocation.
    if (!ar.readCount(size, 1)) return false;
    entry.bytes.resize(static_cast<std::size_t>(size));
    ar.Read(entry.bytes.data(), static_cast<UINT>(size));
    read.push_back(std::move(entry));
  }
  if (!ar.ok()) return false;
  // Moved over only here, so the caller's vector is untouched on each failing return.
  entries = std::move(read);
  return true;
}

// ".." is refused anywhere in the name, so "a..b" fails too; "." would name the folder itself.
bool isPlainEntryName(const CString& name) {
  const std::wstring& text = name.str();
  return !text.empty() && text != L"." && text.find(L"..") == std::wstring::npos &&
         text.find_first_of(L"/\\:") == std::wstring::npos;
}

bool unpackPlotPackage(const CString& packagePath, const CString& folder, CString& why) {
  std::vector<PlotPackageEntry> entries;
  if (!readPlotPackage(packagePath, entries)) {
    why = M_FileReason(packagePath, L"the package cannot be read or is damaged");
    return false;
  }
  bool all = true;
  for (const PlotPackageEntry& entry : entries) {
    // This text stands when the name is refused, because && then skips the write; the write is
    // given the same string for its own reason.
    std::wstring reason = L"the name leaves the folder";
    const CString target = joinPath(folder, entry.name);
    if (isPlainEntryName(entry.name) && writeFileAtomically(target, entry.bytes, &reason)) continue;
    if (all) why = M_FileReason(target, reason.c_str());
    all = false;
  }
  return all;
}

}  // namespace rgix
