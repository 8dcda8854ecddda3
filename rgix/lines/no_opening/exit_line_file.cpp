/*
 * Moves the no-opening parameters between ExitLineParams and a data folder file, reading through
 * an archive and writing one byte block in the same field order, so a change to either side needs
 * the other changed too.
 */
#include "rgix/lines/no_opening/exit_line_file.h"

#include <cstdint>
#include <cstring>

#include "host/base/file_writer.h"
#include "rgix/common/data_folder.h"

namespace rgix {

plandb::ParameterFileRead readExitLine(const CString& name, ExitLineParams& params) {
  ExitLineParams read;
  const plandb::ParameterFileRead file = plandb::readDataFolderFile(name, [&](CArchive& ar) {
    for (double& value : read.values) ar >> value;
    ar >> read.arcMode;
    return ar.ok();
  });
  // Values land in a local copy first, so a file that ends early changes nothing in the caller's
  // params.
  if (file.complete()) params = read;
  return file;
}

int M_ReadExitLine(const CString& name, ExitLineParams& params) {
  const plandb::ParameterFileRead read = readExitLine(name, params);
  plandb::tellDamage(read);
  return read.complete() ? 1 : 0;
}

int M_WriteExitLine(const CString& name, const ExitLineParams& params, std::wstring& why) {
  CString path;
  if (!M_GetDataFilePath(name, path)) {
    why = L"找不到数据文件夹";
    return 0;
  }
  std::string bytes(kExitLineBytes, '\0');
  std::memcpy(bytes.data(), params.values.data(), kExitLineCells * 8);
  const std::int32_t mode = params.arcMode;
  std::memcpy(bytes.data() + kExitLineCells * 8, &mode, 4);
  return writeFileAtomically(path.GetString(), bytes, &why) ? 1 : 0;
}

}  // namespace rgix
