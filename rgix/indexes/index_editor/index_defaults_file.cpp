// rgix.dat: an int32 count, then the texts row after row.
#include "host/base/archive.h"
#include "rgix/indexes/index_editor/index_defaults.h"

namespace rgix {
namespace {

// The smallest stored string: an empty 8-bit one.
constexpr ULONGLONG kMinStringBytes = 1;

}  // namespace

bool loadIndexDefaults(CArchive& ar, CStringArray& list) {
  int count = 0;
  if (!ar.readCount(count, kMinStringBytes)) return false;
  for (int i = 0; i < count && ar.ok(); ++i) {
    CString text;
    ar >> text;
    list.Add(text);
  }
  return ar.ok();
}

std::vector<BYTE> indexDefaultsBytes(const CStringArray& list) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << int(list.GetSize());
    for (int i = 0; i < list.GetSize(); ++i) ar << list[i];
    ar.Close();
  }
  return memory.bytes();
}

plandb::ParameterFileRead readIndexDefaults(const CString& path, CStringArray& list) {
  list.RemoveAll();
  CStringArray read;
  const plandb::ParameterFileRead file =
      plandb::readParameterFile(path, [&](CArchive& ar) { return loadIndexDefaults(ar, read); });
  if (file.complete()) list.Copy(read);
  return file;
}

}  // namespace rgix
