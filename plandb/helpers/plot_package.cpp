/*
 * Packs plot files into one archive and installs such archives into folders. Packing reads the
 * files into entries, and plotPackageBytes lays them out in the order in which loadPlotPackage
 * reads them back, so the two must change together. Installing makes two passes over one list of
 * staged entries: stagePackage reads each package, checks its entries and writes them to temporary
 * files, and only when all packages are staged does installPlotPackages commit the entries to
 * their targets.
 */
#include "plandb/helpers/plot_package.h"

#include <climits>
#include <memory>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "plandb/helpers/failures.h"

namespace plandb {
namespace {

// A name of at least its length byte and a size.
constexpr ULONGLONG kSmallestEntry = 1 + 4;

}  // namespace

PlotPackingResult packPlotFiles(const CString& packagePath, const std::vector<CString>& files) {
  PlotPackingResult result;
  std::vector<PlotPackageEntry> entries;
  for (const CString& file : files) {
    PlotPackageEntry entry{fileNameOf(file), {}};
    // The size is stored as a signed 32-bit number, so a file of INT_MAX bytes or more is left out
    // like an unreadable one.
    if (readWholeFile(file, entry.bytes) && entry.bytes.size() < INT_MAX)
      entries.push_back(std::move(entry));
  }
  // When no file could be read, this is still a package, with a count of 0.
  const std::vector<BYTE> bytes = plotPackageBytes(entries);
  std::wstring why;
  result.written = writeFileAtomically(
      packagePath, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, &why);
  result.entries = result.written ? static_cast<int>(entries.size()) : 0;
  if (!result.written) result.why = M_FileReason(packagePath, why.c_str());
  return result;
}

std::vector<BYTE> plotPackageBytes(const std::vector<PlotPackageEntry>& entries) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << static_cast<int>(entries.size());
    for (const PlotPackageEntry& entry : entries) {
      ar << entry.name << static_cast<int>(entry.bytes.size());
      ar.Write(entry.bytes.data(), static_cast<UINT>(entry.bytes.size()));
    }
    ar.Close();
  }
  return memory.bytes();
}

bool loadPlotPackage(CArchive& ar, std::vector<PlotPackageEntry>& entries) {
  int count = 0;
  // The count is measured by the smallest entry, 5 bytes, and a refused one returns before the
  // loop starts.
  if (!ar.readCount(count, kSmallestEntry)) return false;
  for (int i = 0; i < count && ar.ok(); ++i) {
    PlotPackageEntry entry;
    int size = 0;
    ar >> entry.name;
    if (!ar.readCount(size, 1)) return false;
    // Sized only after readCount has accepted the size; a size of 0 gives an entry without bytes.
    entry.bytes.resize(static_cast<std::size_t>(size));
    ar.Read(entry.bytes.data(), static_cast<UINT>(size));
    entries.push_back(std::move(entry));
  }
  return ar.ok();
}

ParameterFileRead readPlotPackage(const CString& packagePath,
                                  std::vector<PlotPackageEntry>& entries) {
  // loadPlotPackage appends as it goes and can fail with entries already added, so the caller's
  // list is replaced only after a complete read.
  std::vector<PlotPackageEntry> read;
  const ParameterFileRead file =
      readParameterFile(packagePath, [&](CArchive& ar) { return loadPlotPackage(ar, read); });
  if (file.complete()) entries = std::move(read);
  return file;
}

bool isPlainEntryName(const CString& name) {
  const std::wstring& text = name.str();
  // The view's length of 4 is spelled out because the literal holds a NUL, at which a view made
  // without it would stop. Two dots are refused anywhere in the name, so "a..b" fails as well.
  return !text.empty() && text != L"." && text.find(L"..") == std::wstring::npos &&
         text.find_first_of(std::wstring_view(L"/\\:\0", 4)) == std::wstring::npos;
}

namespace {

// An entry written into a temporary file beside its target, not yet in its place.
struct StagedEntry {
  CString target;
  std::unique_ptr<FileReplacement> file;
};

// Writes the entry beside its target; false with why when it is refused.
bool stageEntry(const CString& folder, const PlotPackageEntry& entry,
                std::vector<StagedEntry>& staged, CString& why) {
  const CString target = joinPath(folder, entry.name);
  // isPlainEntryName refuses a NUL too, but this test comes first to give its own reason and a
  // printable form of the name.
  if (entry.name.str().find(L'\0') != std::wstring::npos) {
    why = M_FileReason(withTrailingSeparator(folder) + M_PrintableName(entry.name),
                       L"文件名中有空字符");
    return false;
  }
  if (!isPlainEntryName(entry.name)) {
    why = M_FileReason(target, L"文件名指向了文件夹之外");
    return false;
  }
  if (folderExists(target)) {
    why = M_FileReason(target, L"Is a directory");
    return false;
  }
  // A later entry of the same name takes the place of the earlier one.
  std::erase_if(staged, [&](const StagedEntry& e) { return e.target == target; });
  // An earlier staging of this target is destroyed by now, so the list does not hold two
  // replacements for it.
  auto file = std::make_unique<FileReplacement>(target);
  if (!file->ok() || !file->write(entry.bytes.data(), entry.bytes.size())) {
    why = M_FileReason(target, file->error().c_str());
    return false;
  }
  staged.push_back({target, std::move(file)});
  return true;
}

// Reads the package whole and stages every entry.
bool stagePackage(const PlotPackageTarget& package, std::vector<StagedEntry>& staged,
                  CString& why) {
  std::vector<PlotPackageEntry> entries;
  const ParameterFileRead read = readPlotPackage(package.packagePath, entries);
  if (!read.complete()) {
    why = read.why;
    return false;
  }
  for (const PlotPackageEntry& entry : entries)
    if (!stageEntry(package.folder, entry, staged, why)) return false;
  return true;
}

}  // namespace

bool installPlotPackages(const std::vector<PlotPackageTarget>& packages, CString& why) {
  std::vector<StagedEntry> staged;  // the temporary files go with it unless committed
  for (const PlotPackageTarget& package : packages)
    if (!stagePackage(package, staged, why)) return false;
  // Reached only with every entry of every package staged, so a refused name or a failed temporary
  // write returns before the first commit.
  for (StagedEntry& entry : staged)
    if (!entry.file->commit()) {
      why = M_FileReason(entry.target, entry.file->error().c_str());
      return false;
    }
  return true;
}

bool unpackPlotPackage(const CString& packagePath, const CString& folder, CString& why) {
  return installPlotPackages({{packagePath, folder}}, why);
}

}  // namespace plandb
