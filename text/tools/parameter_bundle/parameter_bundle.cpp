/*
 * Packs the files below the installation's data and lib folders into a bundle and puts them back.
 * Saving takes the paths from listParameterFiles and writes one entry for each, in that order.
 * Restoring walks the entries with a BundleReader, and restoreFile must use up an entry's contents
 * even when it refuses the path, because the next entry begins right behind them. Damage is
 * reported from the reader's state, a failed write through why.
 */
#include "text/tools/parameter_bundle/parameter_bundle.h"

#include <climits>
#include <filesystem>
#include <string>
#include <system_error>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/rx/print.h"
#include "plandb/helpers/failures.h"
#include "text/tools/parameter_bundle/bundle_format.h"

namespace text {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kTopFolders[] = {L"data", L"lib"};

bool isLink(const CString& path) {
  std::error_code ec;
  return fs::is_symlink(nativePath(path), ec);
}

void walk(const CString& folder, int prefix, std::vector<CString>& files) {
  for (const FolderEntry& entry : listFolder(folder)) {
    if (entry.isFolder && !isLink(entry.path)) {
      walk(entry.path, prefix, files);
      continue;
    }
    CString below = entry.path.Mid(prefix);
    below.Replace(L'/', L'\\');
    files.push_back(below);
  }
}

CString fullPathOf(const CString& installation, const CString& below) {
  CString path = below;
  path.Replace(L'\\', L'/');
  return joinPath(installation, path);
}

// The folder the entry's path names first ("data" or "lib").
CString topFolderOf(const CString& installation, const CString& below) {
  return fullPathOf(installation, below.Left(below.Find(L'\\')));
}

enum class Restored { kWritten, kSkipped, kFailed };

// One entry's file: written beside its name, then the old file kept as NAME.bak and the new one
// put in its place. A failure leaves the old file where it was.
Restored restoreFile(const CString& installation, const CString& below, int size,
                     BundleReader& reader, CString& why) {
  // The contents are read and dropped, so that the next entry starts at its own path; if they are
  // cut short the skip becomes a failure.
  auto skip = [&](const CString& refusal) {
    M_TellReason(M_FileReason(M_PrintableName(below), refusal + L", 未恢复"));
    return reader.readContents(size, [](const BYTE*, UINT) { return true; }) ? Restored::kSkipped
                                                                             : Restored::kFailed;
  };
  if (const CString refusal = bundlePathRefusal(below); !refusal.IsEmpty()) return skip(refusal);
  const CString full = fullPathOf(installation, below);
  // The path's text cannot show a link on the disk. This stands before makeFolders so that no
  // folder is made through such a link.
  if (!staysBelowFolder(topFolderOf(installation, below), full))
    return skip(L"链接指向data\\和lib\\之外");
  if (!makeFolders(folderOf(full))) return skip(L"无法创建其文件夹");
  FileReplacement written(full);
  auto fail = [&] {
    why = M_FileReason(full, written.error().c_str());
    return Restored::kFailed;
  };
  if (!written.ok()) return fail();
  // Both a cut bundle and a failed write end the read. Only the write fills why; damage is told by
  // the caller.
  if (!reader.readContents(
          size, [&](const BYTE* bytes, UINT count) { return written.write(bytes, count); }))
    return reader.damaged() ? Restored::kFailed : fail();
  const CString backup = full + L".bak";
  // The old file moves only now that the new contents are complete, and moves back if the commit
  // fails.
  const bool kept = fileExists(full) && renameFile(full, backup);
  if (written.commit()) return Restored::kWritten;
  if (kept) renameFile(backup, full);
  return fail();
}

}  // namespace

std::vector<CString> listParameterFiles(const CString& installation) {
  std::vector<CString> files;
  const CString root = withTrailingSeparator(normalizePath(installation));
  for (const wchar_t* top : kTopFolders) {
    const CString folder = joinPath(root, top);
    if (folderExists(folder)) walk(folder, root.GetLength(), files);
  }
  return files;
}

bool saveParameterBundle(const CString& installation, const std::vector<CString>& files,
                         const CString& bundle) {
  std::wstring why;
  if (!FileReplacement::canReplace(bundle, why)) return false;
  int saved = 0;
  const bool written = pxaWriteArchiveFile(
      bundle,
      [&](CArchive& ar) {
        ar << CString(kBundleTag) << static_cast<int>(files.size());
        for (const CString& below : files) {
          ar << below;
          std::string bytes;
          // The count is already written, so a file that cannot be packed still needs its entry.
          // The size is an int32, hence the limit of INT_MAX.
          if (readWholeFile(fullPathOf(installation, below), bytes) && !bytes.empty() &&
              bytes.size() <= INT_MAX) {
            ar << static_cast<int>(bytes.size());
            ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
            ++saved;
          } else {
            ar << 0;
            acutPrintf(L"\n不能打开文件：%s", below.GetString());
          }
        }
      },
      &why);
  if (!written) return false;
  acutPrintf(L"\n共计保存了%d个参数文件！", saved);
  return true;
}

BundleRestore restoreParameterBundle(const CString& installation, const CString& bundle) {
  BundleRestore result;
  CFile file;
  if (file.Open(bundle, CFile::modeRead | CFile::shareDenyWrite)) {
    CArchive ar(&file, CArchive::load);
    BundleReader reader(ar);
    if (!reader.readHeader(result.declared)) {
      if (reader.damaged())
        M_TellReason(M_FileReason(bundle, L"文件头不完整"));
      else
        acutPrintf(L"\n版本号不对！");
      result.declared = 0;
    } else {
      CString below, why;
      int size = 0;
      while (reader.nextEntry(below, size)) {
        // Size 0 may stand for a file that could not be read when saving, so the file in place is
        // kept.
        if (size == 0) continue;
        const Restored restored = restoreFile(installation, below, size, reader, why);
        if (restored == Restored::kFailed) break;
        if (restored == Restored::kWritten) ++result.restored;
      }
      if (reader.damaged())
        M_TellReason(M_FileReason(bundle, L"有条目不完整或已损坏"));
      else if (!why.IsEmpty())
        M_TellReason(why);
    }
  }
  // Also reached when the bundle does not open, with 0(0). Skipped and empty entries count only as
  // declared.
  acutPrintf(L"\n已更新了%d(%d)个文件！", result.restored, result.declared);
  return result;
}

}  // namespace text
