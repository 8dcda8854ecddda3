// The pipe-material catalogue "pipemat.dat" of the data folder: per material a name, a label,
// the Hazen-Williams, Colebrook-White and Manning coefficients and its own diameter rows.
#pragma once

#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "plandb/helpers/export.h"
#include "plandb/helpers/parameter_file.h"

namespace plandb {

inline constexpr const wchar_t* kPipeMatFile = L"pipemat.dat";

// One diameter, in millimetres.
struct PipeDiaRow {
  double nominal = 0, outer = 0, wall = 0;
  bool operator==(const PipeDiaRow&) const = default;
};

struct PipeMatEntry {
  CString name, label;
  double hazen = 0, colebrook = 0, manning = 0;
  std::vector<PipeDiaRow> rows;
};

// The materials in file order.
struct PipeMatTable {
  std::vector<PipeMatEntry> materials;
};

// The file's bytes: the material count, then each material with its own rows; strings marked
// UTF-16.
PLANDB_API std::vector<BYTE> pipeMatBytes(const PipeMatTable& table);
// The records from an archive; false for a negative count or one the bytes left cannot hold.
PLANDB_API bool loadPipeMatTable(CArchive& ar, PipeMatTable& table);

// The path of the data folder's file, or the bare name when no data folder is known.
PLANDB_API CString pipeMatPath();
// Reads the file whole into the table; a missing, unreadable or damaged file leaves it empty (a
// damaged one is kept beside it as pipemat.dat.damaged).
PLANDB_API ParameterFileRead LoadPipeMatTable(PipeMatTable& table);
// Writes the whole table through a temporary file; false, with the reason, when it cannot.
PLANDB_API bool SavePipeMatTable(const PipeMatTable& table, CString& why);

}  // namespace plandb
