/*
 * Locates, reads and saves the pipe-material catalogue by joining its record functions to the
 * whole-file reader and writer.
 */
#include "plandb/helpers/pipe_materials/pipe_mat_table.h"

#include "plandb/helpers/data_files.h"

namespace plandb {

CString pipeMatPath() {
  CString path;
  if (!M_GetDataFilePath(kPipeMatFile, path)) path = kPipeMatFile;
  return path;
}

ParameterFileRead LoadPipeMatTable(PipeMatTable& table) {
  // Loaded into a local table, because loadPipeMatTable can fail with some materials already
  // filled in.
  PipeMatTable read;
  const ParameterFileRead file = readParameterFile(
      pipeMatPath(), [&](CArchive& ar) { return loadPipeMatTable(ar, read); });
  table = file.complete() ? std::move(read) : PipeMatTable();
  return file;
}

bool SavePipeMatTable(const PipeMatTable& table, CString& why) {
  const std::vector<BYTE> bytes = pipeMatBytes(table);
  return writeParameterFile(pipeMatPath(), bytes, why);
}

}  // namespace plandb
