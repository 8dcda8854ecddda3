// The records of pipemat.dat: the count, then each material with its own rows.
#include "plandb/helpers/pipe_materials/pipe_mat_table.h"

namespace plandb {
namespace {

// The smallest stored material: two empty 8-bit strings, three doubles and a row count.
constexpr ULONGLONG kLeastPipeMaterialBytes = 1 + 1 + 3 * 8 + 4;
constexpr ULONGLONG kPipeDiaRowBytes = 3 * 8;

bool loadPipeMaterial(CArchive& ar, PipeMatEntry& m) {
  int rows = 0;
  ar >> m.name >> m.label >> m.hazen >> m.colebrook >> m.manning >> rows;
  if (!ar.ok() || rows < 0 || ULONGLONG(rows) > ar.remaining() / kPipeDiaRowBytes) return false;
  m.rows.resize(std::size_t(rows));
  for (PipeDiaRow& r : m.rows) ar >> r.nominal >> r.outer >> r.wall;
  return ar.ok();
}

}  // namespace

std::vector<BYTE> pipeMatBytes(const PipeMatTable& table) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << int(table.materials.size());
    for (const PipeMatEntry& m : table.materials) {
      ar << m.name << m.label << m.hazen << m.colebrook << m.manning << int(m.rows.size());
      for (const PipeDiaRow& r : m.rows) ar << r.nominal << r.outer << r.wall;
    }
    ar.Close();
  }
  return memory.bytes();
}

bool loadPipeMatTable(CArchive& ar, PipeMatTable& table) {
  int count = 0;
  ar >> count;
  if (!ar.ok() || count < 0 || ULONGLONG(count) > ar.remaining() / kLeastPipeMaterialBytes) return false;
  table.materials.resize(std::size_t(count));
  for (PipeMatEntry& m : table.materials)
    if (!loadPipeMaterial(ar, m)) return false;
  return true;
}

}  // namespace plandb
