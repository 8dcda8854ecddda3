/*
 * Checks the paths of bundle entries and reads a bundle as a stream. readHeader must come first,
 * as it sets how many entries nextEntry may hand out. After each entry its contents must be read
 * in full, or the next path would be taken from the middle of them.
 */
#include "text/tools/parameter_bundle/bundle_format.h"

#include <algorithm>
#include <vector>

namespace text {
namespace {

constexpr UINT kPiece = 1 << 20;

}  // namespace

CString bundlePathRefusal(const CString& path) {
  // A NUL would cut the name short where the system takes it.
  if (path.str().find(L'\0') != std::wstring::npos) return L"名称中含有NUL字符";
  CString lower = path;
  lower.MakeLower();
  lower.Replace(L'/', L'\\');
  // With a separator at either end one search finds a ".." part anywhere: "data\.." becomes
  // "\data\..\", while "data\a..b" passes.
  const std::wstring parts = std::wstring(L"\\") + lower.GetString() + L"\\";
  if ((lower.Find(L"data\\") != 0 && lower.Find(L"lib\\") != 0) || lower.Find(L':') >= 0 ||
      parts.find(L"\\..\\") != std::wstring::npos)
    return L"路径指向data\\和lib\\之外";
  return CString();
}

bool isSafeBundlePath(const CString& path) { return bundlePathRefusal(path).IsEmpty(); }

bool BundleReader::readHeader(int& declared) {
  CString tag;
  archive_ >> tag;
  if (!archive_.ok() || tag.CompareNoCase(kBundleTag) != 0) return false;
  archive_ >> declared;
  left_ = declared;
  return archive_.ok();
}

bool BundleReader::nextEntry(CString& path, int& size) {
  if (left_ <= 0 || !archive_.ok()) return false;
  --left_;
  archive_ >> path >> size;
  if (archive_.ok() && (size < 0 || static_cast<ULONGLONG>(size) > archive_.remaining()))
    cut_ = true;  // the contents run past the end
  return !damaged();
}

bool BundleReader::readContents(int size, const std::function<bool(const BYTE*, UINT)>& sink) {
  // The size comes from nextEntry, which has ruled out a negative one.
  std::vector<BYTE> piece(std::min<UINT>(kPiece, static_cast<UINT>(std::max(size, 0))));
  for (UINT left = static_cast<UINT>(size); left > 0;) {
    const UINT count = std::min<UINT>(left, kPiece);
    if (archive_.Read(piece.data(), count) != count || !archive_.ok()) return false;
    if (!sink(piece.data(), count)) return false;
    left -= count;
  }
  return true;
}

}  // namespace text
