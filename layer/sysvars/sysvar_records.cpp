// The records of SysVarSet.dat and SysVarCom.dat: an int32 count, then the records.
#include "layer/sysvars/sysvar_files.h"

namespace layer {
namespace {

// Copies the buffer out, because the memory file is a local of each caller and is gone once the
// caller returns.
std::vector<unsigned char> bytesOf(CMemFile& memory) {
  return {memory.bytes().begin(), memory.bytes().end()};
}

// The count, then as many items, each handed over whole.
bool loadCountedItems(CArchive& ar, const std::function<void(CArchive&)>& readItem) {
  // Read as an int to match the int(records.size()) and int(names.size()) that the two writers
  // below put first.
  int count = 0;
  ar >> count;
  // The archive is asked before each item, so a count larger than the data ends the loop after the
  // first failed read instead of running on to the count.
  for (int i = 0; i < count && ar.ok(); ++i) readItem(ar);
  // A negative count reads no item and gives false; a count of 0 is a valid empty list.
  return count >= 0;
}

}  // namespace

bool loadSysVarSetRecords(CArchive& ar, const std::function<void(const SysVarRecord&)>& each) {
  return loadCountedItems(ar, [&](CArchive& in) {
    SysVarRecord r;
    in >> r.name >> r.type >> r.intValue >> r.x >> r.y >> r.z >> r.text;
    // A record cut off part way has some fields unset, so it is dropped; those before it have been
    // handed over by then.
    if (in.ok()) each(r);
  });
}

bool loadSysVarNames(CArchive& ar, std::vector<CString>& names) {
  return loadCountedItems(ar, [&](CArchive& in) {
    CString name;
    in >> name;
    if (in.ok()) names.push_back(name);
  });
}

plandb::ParameterFileRead readSysVarSet(const CString& path,
                                        const std::function<void(const SysVarRecord&)>& each) {
  if (path.IsEmpty()) return {};
  return plandb::readParameterFile(
      path, [&](CArchive& ar) { return loadSysVarSetRecords(ar, each); });
}

plandb::ParameterFileRead readSysVarNames(const CString& path, std::vector<CString>& names) {
  names.clear();
  if (path.IsEmpty()) return {};
  // The names go into a list of their own first, so a file that breaks off half way leaves the
  // caller's list empty, not partly filled.
  std::vector<CString> read;
  const plandb::ParameterFileRead file =
      plandb::readParameterFile(path, [&](CArchive& ar) { return loadSysVarNames(ar, read); });
  if (file.complete()) names = std::move(read);
  return file;
}

std::vector<unsigned char> sysVarSetBytes(const std::vector<SysVarRecord>& records) {
  CMemFile memory;
  {
    // The block ends the archive before the bytes are taken, so that whatever it still holds in
    // its buffer has reached the memory file.
    CArchive ar(&memory, CArchive::store);
    ar << int(records.size());
    for (const SysVarRecord& r : records)
      ar << r.name << r.type << r.intValue << r.x << r.y << r.z << r.text;
  }
  return bytesOf(memory);
}

std::vector<unsigned char> sysVarNamesBytes(const std::vector<CString>& names) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << int(names.size());
    for (const CString& name : names) ar << name;
  }
  return bytesOf(memory);
}

}  // namespace layer
