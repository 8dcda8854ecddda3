// rainparm.dat: the two counts, then the head and the cells as archive strings.
#include "host/base/archive.h"
#include "plandb/helpers/rain/rain_table.h"

namespace plandb::rain {
namespace {

// The smallest stored string: an empty 8-bit one.
constexpr ULONGLONG kMinStringBytes = 1;

}  // namespace

std::vector<char> rainTableBytes(const RainTable& table) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << int(table.head.size()) << int(table.cells.size());
    for (const CString& s : table.head) ar << s;
    for (const CString& s : table.cells) ar << s;
    ar.Close();
  }
  const std::vector<BYTE>& bytes = memory.bytes();
  return std::vector<char>(bytes.begin(), bytes.end());
}

bool loadRainTable(CArchive& ar, RainTable& table) {
  int headCount = 0, cellCount = 0;
  ar >> headCount >> cellCount;
  // Both counts come before the strings, so each is checked against what is left.
  if (!ar.ok() || headCount < 0 || cellCount < 0 ||
      ULONGLONG(headCount) + ULONGLONG(cellCount) > ar.remaining() / kMinStringBytes)
    return false;
  table.head.resize(std::size_t(headCount));
  table.cells.resize(std::size_t(cellCount));
  for (CString& s : table.head) ar >> s;
  for (CString& s : table.cells) ar >> s;
  return ar.ok();
}

ParameterFileRead readRainTable(const CString& path, RainTable& table) {
  RainTable read;
  const ParameterFileRead file =
      readParameterFile(path, [&](CArchive& ar) { return loadRainTable(ar, read); });
  if (file.complete()) table = std::move(read);
  return file;
}

bool writeRainTable(const CString& path, const RainTable& table, std::wstring* why) {
  const std::vector<char> bytes = rainTableBytes(table);
  CString reason;
  if (writeParameterFile(path, {reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()}, reason))
    return true;
  if (why) *why = reason.GetString();
  return false;
}

}  // namespace plandb::rain
