/*
 * Keeps the two text lists and turns them into one tagged archive and back. Both ways of loading
 * clear the lists, run the same record reader and clear again if the read was not complete, so a
 * half-read list never remains. Saving builds all the bytes in memory before the file is written.
 */
#include "text/tools/leaders/leader_history.h"

#include "host/base/archive.h"

namespace text {
namespace {

// An unmarked empty string is one byte: the least a listed text takes.
constexpr ULONGLONG kLeastStringBytes = 1;

bool readList(CArchive& ar, int count, std::vector<CString>& list) {
  for (int i = 0; i < count; ++i) {
    CString text;
    ar >> text;
    if (!ar.ok()) return false;
    // Texts past the limit are still read, because the lower list starts right after the last
    // upper text.
    if (i < LeaderHistory::kShown) list.push_back(text);
  }
  return true;
}

// Takes the bytes after a foreign tag, so that such a file reads whole.
void skipRest(CArchive& ar) {
  std::vector<BYTE> rest(static_cast<size_t>(ar.remaining()));
  if (!rest.empty()) ar.Read(rest.data(), static_cast<UINT>(rest.size()));
}

}  // namespace

bool LeaderHistory::loadRecords(CArchive& ar) {
  CString tag;
  ar >> tag;
  if (!ar.ok()) return false;
  if (tag.CompareNoCase(kTag) != 0) {
    skipRest(ar);
    return true;
  }
  int upperCount = 0;
  int lowerCount = 0;
  if (!ar.readCount(upperCount, kLeastStringBytes) || !ar.readCount(lowerCount, kLeastStringBytes))
    return false;
  // Both lists share the remaining bytes: counts 5 and 4 with 8 bytes left are refused, though
  // either alone would fit. The sum is taken in 64 bits so that two large counts cannot wrap.
  if (ULONGLONG(upperCount) + ULONGLONG(lowerCount) > ar.remaining()) return false;
  return readList(ar, upperCount, upper) && readList(ar, lowerCount, lower);
}

plandb::ParameterFileRead LeaderHistory::settle(plandb::ParameterFileRead read) {
  if (!read.complete()) {
    upper.clear();
    lower.clear();
  }
  return read;
}

plandb::ParameterFileRead LeaderHistory::load(const CString& path) {
  upper.clear();
  lower.clear();
  return settle(plandb::readParameterFile(path, [this](CArchive& ar) { return loadRecords(ar); }));
}

plandb::ParameterFileRead LeaderHistory::loadBytes(std::span<const BYTE> bytes) {
  upper.clear();
  lower.clear();
  return settle(plandb::readParameterBytes(bytes, [this](CArchive& ar) { return loadRecords(ar); }));
}

std::vector<BYTE> LeaderHistory::bytes() const {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << CString(kTag) << static_cast<int>(upper.size()) << static_cast<int>(lower.size());
    for (const CString& text : upper) ar << text;
    for (const CString& text : lower) ar << text;
    // Closing flushes the archive's buffer; the memory file is complete only afterwards.
    ar.Close();
  }
  return memory.bytes();
}

bool LeaderHistory::save(const CString& path, CString& why) const {
  return plandb::writeParameterFile(path, bytes(), why);
}

void addToHistory(std::vector<CString>& list, const CString& text) {
  // A known text keeps its place and spelling: "ROAD" after "Road" changes nothing.
  for (const CString& known : list)
    if (known.CompareNoCase(text) == 0) return;
  list.insert(list.begin(), text);
}

}  // namespace text
