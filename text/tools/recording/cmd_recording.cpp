// flash3d and makeAvi: their questions, then the recording.
#include "host/db/objectid.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/command_input.h"
#include "text/tools/recording/recording.h"
#include "text/tools/recording/recording_commands.h"

namespace text {
namespace {

// The video file to write, asked before overwriting; false when cancelled.
bool askVideoFile(CString& path) {
  CFileDialog chooser(FALSE, nullptr, L"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      L"视频文件(*.AVI)|*.AVI|所有文件(*.*)|*.*||");
  if (chooser.DoModal() != IDOK) return false;
  path = chooser.GetPathName();
  return true;
}

}  // namespace

void flash3d() {
  ads_point target, picked;
  ads_name path;
  double step = 1;
  CString file;
  AcDbObjectId pathId;
  if (acedGetPoint(nullptr, kCameraTarget, target) != RTNORM ||
      acedEntSel(kPickPathCurve, path, picked) != RTNORM ||
      acdbGetObjectId(pathId, path) != Acad::eOk || M_GetDist(kWalkStep, 1, step, 0) != 1)
    return;
  if (step <= 0) {  // a zero step would never move the camera
    acutPrintf(L"\n数值须大于零!");
    return;
  }
  if (!askVideoFile(file)) return;
  recordWalkThrough(pathId, AcGePoint3d(target[0], target[1], target[2]), step, file);
}

void makeAvi() {
  CString file;
  if (askVideoFile(file)) recordScreen(file);
}

}  // namespace text
