/*
 * Turns a menu tree kept as a flat list of rows into bytes and back, and refuses bytes that do not
 * describe a tree. Reading from a path loads the whole file and hands the bytes to the in-memory
 * reader, which lets pxaLoadMenuRows() check them row by row. That loader does not look past its
 * last row; the in-memory reader refuses what follows it.
 */
#include "host/win/menu_table.h"

#include "host/base/archive.h"
#include "host/base/file.h"

namespace {

// Lower bound for one row in the archive: 3 + 16 = 19 bytes. It lets the count be weighed against
// the bytes at hand before memory is set aside for the rows.
constexpr ULONGLONG kSmallestRowBytes = 3 * 1 + 4 * 4;  // three empty 8-bit strings, four ints

bool flag(int value) { return value == 0 || value == 1; }

// A row may go one level deeper than the row before it, and only below a popup.
bool wellNested(const std::vector<PxaMenuRow>& rows, size_t i) {
  const PxaMenuRow& row = rows[i];
  if (row.level < 0 || !flag(row.separator) || !flag(row.disabled) || !flag(row.popup))
    return false;
  if (i == 0) return row.level == 0;
  const PxaMenuRow& before = rows[i - 1];
  // After a popup at level 1, levels 0, 1 and 2 are taken and 3 is not; after a plain row at level
  // 1, 2 is refused too.
  return row.level <= before.level || (row.level == before.level + 1 && before.popup == 1);
}

}  // namespace

std::vector<BYTE> pxaMenuTableBytes(const std::vector<PxaMenuRow>& rows) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << int(rows.size());
    for (const PxaMenuRow& r : rows)
      ar << r.label << r.help << r.command << r.level << r.separator << r.disabled << r.popup;
    ar.Close();
  }
  return memory.bytes();
}

bool pxaLoadMenuRows(CArchive& ar, std::vector<PxaMenuRow>& rows, CString& why) {
  rows.clear();
  int count = 0;
  if (!ar.readCount(count, kSmallestRowBytes) || count == 0) {
    why = L"no row count that the file can hold";
    return false;
  }
  // Filled apart from rows, so a failure halfway leaves the caller an empty list rather than some
  // of the rows.
  std::vector<PxaMenuRow> read(count);
  for (size_t i = 0; i < read.size(); ++i) {
    PxaMenuRow& r = read[i];
    ar >> r.label >> r.help >> r.command >> r.level >> r.separator >> r.disabled >> r.popup;
    if (!ar.ok()) {
      why.Format(L"row %d is cut short", int(i) + 1);
      return false;
    }
    if (!wellNested(read, i)) {
      why.Format(L"row %d is out of the tree", int(i) + 1);
      return false;
    }
  }
  rows = std::move(read);
  return true;
}

bool pxaReadMenuTableBytes(std::vector<BYTE> bytes, std::vector<PxaMenuRow>& rows, CString& why) {
  CMemFile memory(std::move(bytes));
  CArchive ar(&memory, CArchive::load);
  if (!pxaLoadMenuRows(ar, rows, why)) return false;
  if (ar.remaining() == 0) return true;
  rows.clear();
  why = L"bytes follow the last row";
  return false;
}

bool pxaReadMenuTable(const CString& path, std::vector<PxaMenuRow>& rows, CString& why) {
  rows.clear();
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
    why = L"it cannot be opened";
    return false;
  }
  std::vector<BYTE> bytes(size_t(file.GetLength()));
  if (!bytes.empty() && file.Read(bytes.data(), UINT(bytes.size())) != bytes.size()) {
    why = L"it cannot be read";
    return false;
  }
  return pxaReadMenuTableBytes(std::move(bytes), rows, why);
}

int pxaMenuRowEnd(const std::vector<PxaMenuRow>& rows, int parent) {
  // Levels 0, 1, 2, 1, 0 give 4 for parent 0 and 3 for parent 1; a row without children gives
  // parent + 1.
  int end = parent + 1;
  while (end < int(rows.size()) && rows[end].level > rows[parent].level) ++end;
  return end;
}
