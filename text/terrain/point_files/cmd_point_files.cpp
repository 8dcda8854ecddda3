// RdLsdTxtF and WtLsdTxtF: the file choosers, then the point file read or written.
#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/terrain.h"
#include "text/common/module_resources.h"
#include "text/terrain/common/lsd_csv.h"
#include "text/terrain/point_files/point_files.h"
#include "text/terrain/point_files/point_files_commands.h"

namespace text {

// The chooser takes only an existing file, and a cancelled one ends the command silently. A file
// that gives no point prints no success here.
void RdLsdTxtF() {
  ModuleResources resources;
  CFileDialog chooser(TRUE, L"*.csv", nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                      kPointFileFilter);
  if (chooser.DoModal() != IDOK) return;
  if (readLsdFile(chooser.GetPathName()) > 0) acutPrintf(L"\n输入成功!");
}

void WtLsdTxtF() {
  AcGePoint3dArray points;
  // The points are gathered before the chooser opens, so a drawing with nothing to write ends the
  // command without asking for a file.
  if (!M_GetLsdData(points, 1)) return;
  ModuleResources resources;
  CFileDialog chooser(FALSE, L"*.csv", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      kPointFileFilter);
  if (chooser.DoModal() != IDOK) return;
  const CString path = chooser.GetPathName();
  // An empty list can still be written, but the success message needs at least one point.
  if (writeLsdFile(path, points) && points.length() > 0)
    acutPrintf(L"\n生成文件%s成功!", path.GetString());
}

}  // namespace text
