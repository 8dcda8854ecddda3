// Reading a parameter file whole, and keeping a damaged one's bytes.
#include "plandb/helpers/parameter_file.h"

#include <cerrno>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "plandb/helpers/failures.h"

namespace plandb {
namespace {

constexpr const wchar_t* kKeptSuffix = L".damaged";

// What broke the records, in words.
CString damagePhrase(const CArchive& ar, bool recordsMadeSense) {
  if (ar.status() == Acad::eInvalidInput) return L"有无法转换的文字";
  if (!ar.ok()) return L"记录或计数超出了文件末尾";
  if (!recordsMadeSense) return L"有不属于任何记录的值";
  return L"最后一条记录之后还有字节";
}

CString damageReason(const ParameterFileRead& read, const CString& phrase) {
  CString reason;
  reason.Format(L"文件在第 %llu 字节处损坏 (共 %llu 字节, %s)", read.brokeAt, read.length,
                phrase.GetString());
  return reason;
}

// The name is taken by something (a folder, a link, a file without permission): not missing.
bool nameIsTaken(const CString& path) {
  struct stat st;
  return ::lstat(nativePath(path).c_str(), &st) == 0 || errno != ENOENT;
}

bool isLink(const CString& path) {
  struct stat st;
  return ::lstat(nativePath(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Writes the bytes beside the file as NAME.damaged unless that holds them already: how the
// reason ends ("; kept as ...", or why they could not be kept).
CString keepDamaged(const CString& path, const std::string& bytes) {
  const CString kept = path + kKeptSuffix;
  std::string held;
  if (!isLink(kept) && readWholeFile(kept, held) && held == bytes) return L"; 已另存为 " + kept;
  std::wstring why = L"它是一个链接";
  if (!isLink(kept) && writeFileAtomically(kept, bytes, &why)) return L"; 已另存为 " + kept;
  return L"; 无法另存为 " + kept + L" (" + why.c_str() + L")";
}

}  // namespace

ParameterFileRead readParameterBytes(std::span<const BYTE> bytes, const RecordLoader& load) {
  ParameterFileRead read;
  read.length = bytes.size();
  CMemFile memory(std::vector<BYTE>(bytes.begin(), bytes.end()));
  CArchive ar(&memory, CArchive::load);
  const bool madeSense = load(ar);
  read.brokeAt = read.length - ar.remaining();
  if (madeSense && ar.ok() && ar.remaining() == 0) {
    read.state = ParameterFileState::kComplete;
    return read;
  }
  read.state = ParameterFileState::kDamaged;
  read.why = damageReason(read, damagePhrase(ar, madeSense));
  return read;
}

ParameterFileRead readParameterFile(const CString& path, const RecordLoader& load) {
  std::string bytes;
  std::wstring error;
  if (!readWholeFile(path, bytes, &error)) {
    ParameterFileRead read;
    read.path = path;
    read.state = nameIsTaken(path) ? ParameterFileState::kUnreadable : ParameterFileState::kMissing;
    read.error = error;
    read.why = M_FileReason(path, L"无法读取文件 (" + read.error + L")");
    return read;
  }
  ParameterFileRead read = readParameterBytes(
      {reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()}, load);
  read.path = path;
  if (read.damaged()) read.why = M_FileReason(path, read.why + keepDamaged(path, bytes));
  return read;
}

bool writeParameterFile(const CString& path, std::span<const BYTE> bytes, CString& why) {
  std::wstring reason;
  if (writeFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                          &reason))
    return true;
  why = CString(reason);
  return false;
}

}  // namespace plandb
