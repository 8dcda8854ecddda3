// inall, chgucs and mypurge: a folder's drawings as blocks, the coordinate system along a line,
// and purging everything unreferenced.
#include <cmath>

#include "host/db/entity.h"
#include "host/db/line.h"
#include "host/ed/command.h"
#include "host/ed/entsel.h"
#include "host/rx/nocase.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"
#include "vexo/furniture/utilities/browse_folder.h"
#include "vexo/furniture/utilities/folder_drawings.h"
#include "vexo/furniture/utilities/utilities_commands.h"

namespace vexo {

// Gives degrees counted from start to end point, so swapping the ends turns the result by 180.
// Anything that cannot be opened or is not exactly an AcDbLine gives 0, and the class check must
// precede the cast.
double LineDirection(AcDbObjectId entity) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  if (!opened || !rxEqualNoCase(opened->isA()->name(), L"AcDbLine")) return 0;
  const auto* line = static_cast<const AcDbLine*>(opened.get());
  return M_Angle(line->startPoint(), line->endPoint()) * 180 / M_PI;
}

void inall() {
  CString folder;
  if (!BrowseForFolder(L"请选择文件夹:", folder)) return;
  int recurse = 0, show = 0;
  // An unanswered prompt ends the command before anything is inserted.
  if (!M_GetInt(L"选择[不搜索子目录(0)/搜索子目录(1)]", 0, recurse, 0)) return;
  if (!M_GetInt(L"选择[不显示图块(0)/显示图块(1)]", 0, show, 0)) return;
  InsertFolderDrawings(folder, recurse, show);
}

void chgucs() {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickReferenceLine, picked, at) != RTNORM) return;
  AcDbObjectId id;
  const double angle = acdbGetObjectId(id, picked) == Acad::eOk ? LineDirection(id) : 0;
  plandb::SavedModes modes;
  // Back to the world system first, so the angle counts from the world's axes; otherwise repeated
  // runs would add their turns. Angle 0 leaves the world system.
  acedCommand(RTSTR, L"_.ucs", RTSTR, L"world", RTNONE);
  acedCommand(RTSTR, L"_.ucs", RTSTR, L"new", RTSTR, L"z", RTREAL, angle, RTNONE);
}

void mypurge() {
  plandb::SavedModes modes;
  // Purging a definition can free others it referred to, which the second pass then removes.
  for (int pass = 0; pass < 2; ++pass)
    acedCommand(RTSTR, L"_.purge", RTSTR, L"all", RTSTR, L"*", RTSTR, L"n", RTNONE);
}

}  // namespace vexo
