// The legend table in memory and as the bytes of its file.
#include "vexo/furniture/legends/tuli_table.h"

namespace vexo {

// The ID must be from 0 to rows() - 1. ID 2 takes the strings 6, 7 and 8 and the mask 2.
TuliRow TuliTable::row(int id) const {
  return {strings[3 * id], strings[3 * id + 1], strings[3 * id + 2], masks[id]};
}

// Both arrays grow together, and the texts go in the order that row and replace count on.
void TuliTable::append(const TuliRow& row) {
  strings.Add(row.name);
  strings.Add(row.layer);
  strings.Add(row.insertBlock);
  masks.push_back(row.categories);
}

void TuliTable::replace(int id, const TuliRow& row) {
  strings[3 * id] = row.name;
  strings[3 * id + 1] = row.layer;
  strings[3 * id + 2] = row.insertBlock;
  masks[id] = row.categories;
}

// The rows behind it move up by one, so any higher ID held elsewhere is out of date afterwards.
void TuliTable::removeAt(int id) {
  strings.RemoveAt(3 * id, 3);
  masks.erase(masks.begin() + id);
}

void TuliTable::clear() {
  strings.RemoveAll();
  masks.clear();
}

int CategoryIndex(const CString& name) {
  for (int k = 0; k < kCategoryCount; ++k)
    if (name.CompareNoCase(kCategoryNames[k]) == 0) return k;
  return -1;
}

int CategoryMask(const bool ticked[kCategoryCount]) {
  int mask = 0;
  for (int k = 0; k < kCategoryCount; ++k)
    if (ticked[k]) mask |= 1 << k;
  return mask == 0 ? kOtherCategoryMask : mask;
}

bool loadTuliRecords(CArchive& ar, TuliTable& table) {
  int count = 0;
  ar >> count;
  for (int i = 0; i < count && ar.ok(); ++i) {
    TuliRow row;
    ar >> row.name >> row.layer >> row.insertBlock >> row.categories;
    // A row is added only when all four fields were read, so a file that breaks off inside a row
    // leaves no half row. That case still returns true; the archive's own state tells of it.
    if (ar.ok()) table.append(row);
  }
  return count >= 0;
}

std::vector<BYTE> tuliFileBytes(const TuliTable& table) {
  CMemFile memory;
  {
    // The archive buffers, so it is closed before the bytes are taken, and the memory file is
    // declared outside the scope to outlive it.
    CArchive ar(&memory, CArchive::store);
    ar << table.rows();
    for (int id = 0; id < table.rows(); ++id) {
      const TuliRow row = table.row(id);
      ar << row.name << row.layer << row.insertBlock << row.categories;
    }
    ar.Close();
  }
  return memory.bytes();
}

}  // namespace vexo
