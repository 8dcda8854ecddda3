#include "rgix/lines/no_opening/exit_line_file.h"

#include <cstdint>
#include <cstring>

#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "rgix/common/data_folder.h"

namespace rgix {

int M_ReadExitLine(const CString& name, ExitLineParams& params) {
  CString path;
  std::string bytes;
  if (!M_GetDataFilePath(name, path) || !readWholeFile(path.GetString(), bytes) ||
      bytes.size() < size_t(kExitLineBytes))
    return 0;
  std::memcpy(params.values.data(), bytes.data(), kExitLineCells * 8);
  std::int32_t mode;
  std::memcpy(&mode, bytes.data() + kExitLineCells * 8, 4);
  params.arcMode = mode;
  return 1;
}

int M_WriteExitLine(const CString& name, const ExitLineParams& params, std::wstring& why) {
  CString path;
  if (!M_GetDataFilePath(name, path)) {
    why = L"no data folder";
    return 0;
  }
  std::string bytes(kExitLineBytes, '\0');
  std::memcpy(bytes.data(), params.values.data(), kExitLineCells * 8);
  const std::int32_t mode = params.arcMode;
  std::memcpy(bytes.data() + kExitLineCells * 8, &mode, 4);
  return writeFileAtomically(path.GetString(), bytes, &why) ? 1 : 0;
}

}  // namespace rgix
