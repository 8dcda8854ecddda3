/*
 * Turns the layer-state table into bytes and back, and picks the hidden layers out of it. On
 * reading, readParameterFile supplies the archive for loadTuzeLayerRecords, and the strings gather
 * in locals that reach the caller only after a complete read. The resulting flat cell list is what
 * hiddenLayerNames walks row by row. On writing, the bytes are built in memory first and then go
 * to disk in one atomic write.
 */
#include "rgix/sheets/layouts/tuze_layer_file.h"

#include "host/base/archive.h"
#include "host/base/file_writer.h"

namespace rgix {
namespace {

// The smallest stored string: an empty 8-bit one.
constexpr ULONGLONG kMinStringBytes = 1;

}  // namespace

bool loadTuzeLayerRecords(CArchive& ar, CStringArray& cells, int& columns) {
  int rows = 0;
  ar >> rows >> columns;
  if (!ar.ok() || rows < 0 || columns < 0) return false;
  // Widened before multiplying: 0x7FFFFFFF squared is about 4.6e18, which overflows an int but
  // fits in 64 bits. As a string takes at least one byte, the next check bounds the loop by the
  // bytes left.
  const ULONGLONG count = ULONGLONG(rows) * ULONGLONG(columns);
  if (count * kMinStringBytes > ar.remaining()) return false;
  for (ULONGLONG i = 0; i < count && ar.ok(); ++i) {
    CString text;
    ar >> text;
    cells.Add(text);
  }
  return ar.ok();
}

plandb::ParameterFileRead readTuzeLayerFile(const CString& path, CStringArray& cells,
                                            int& columns) {
  CStringArray read;
  int readColumns = 0;
  const plandb::ParameterFileRead file = plandb::readParameterFile(
      path, [&](CArchive& ar) { return loadTuzeLayerRecords(ar, read, readColumns); });
  if (!file.complete()) return file;
  cells.Copy(read);
  columns = readColumns;
  return file;
}

int hiddenLayerNames(const CStringArray& cells, int columns,
                     CStringArray (&lists)[kViewportKinds]) {
  if (columns != kTuzeLayerColumns) return 0;
  int added = 0;
  // A partial last row is passed over: with 12 cells, rows start at 0 and 5, and 10 + 5 > 12 ends
  // the loop.
  for (int first = 0; first + kTuzeLayerColumns <= cells.GetSize(); first += kTuzeLayerColumns)
    for (int kind = 0; kind < kViewportKinds; ++kind)
      if (cells[first + 1 + kind].CompareNoCase(kHiddenState) == 0) {
        lists[kind].Add(cells[first]);
        ++added;
      }
  return added;
}

std::vector<BYTE> tuzeLayerFileBytes(const CStringArray& cells, int columns) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    // The test on columns keeps a count of 0 from being a divisor.
    ar << int(columns > 0 ? cells.GetSize() / columns : 0) << columns;
    for (int i = 0; i < cells.GetSize(); ++i) ar << cells[i];
    // Closing flushes the archive's buffer into memory, which must happen before the bytes are
    // taken.
    ar.Close();
  }
  return memory.bytes();
}

int writeTuzeLayerFile(const CString& path, const CStringArray& cells, std::wstring& why) {
  const std::vector<BYTE> bytes = tuzeLayerFileBytes(cells, kTuzeLayerColumns);
  return writeFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                             &why)
             ? 1
             : 0;
}

}  // namespace rgix
