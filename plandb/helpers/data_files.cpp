/*
 * Joins bare file names to the data folder and writes whole files there, turning a failure into a
 * reason text for the caller.
 */
#include "plandb/helpers/data_files.h"

#include "plandb/helpers/failures.h"
#include "plandb/helpers/parameter_file.h"
#include "plandb/helpers/registry_folders.h"

int M_GetDataFilePath(CString name, CString& path) {
  CString folder;
  // An empty folder fails too, else name alone would pass as a path; path stays unchanged.
  if (!M_GetPxaDataDir(folder) || folder.IsEmpty()) return 0;
  // Adds no separator: folder or name must bring it.
  path = folder + name;
  return 1;
}

CString M_NoDataFolderReason(CString name) {
  return M_FileReason(name, plandb::installationProblem());
}

int M_WriteDataFile(CString name, std::string_view bytes, CString* why) {
  CString path, reason;
  if (!M_GetDataFilePath(name, path)) {
    if (why) *why = M_NoDataFolderReason(name);
    return 0;
  }
  if (plandb::writeParameterFile(path, {reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()},
                                 reason))
    return 1;
  // Names the full path, known by now; the branch above has only name.
  if (why) *why = M_FileReason(path, L"无法写入文件 (" + reason + L")");
  return 0;
}
