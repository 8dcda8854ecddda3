// Delaunay: the source asked, the old terrain offered for replacing, then the build.
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/command_input.h"
#include "text/common/module_resources.h"
#include "text/common/sel_set.h"
#include "text/module_state.h"
#include "text/terrain/common/lsd_csv.h"
#include "text/terrain/common/tin_triangles.h"
#include "text/terrain/tin/tin_build.h"
#include "text/terrain/tin/tin_commands.h"
#include "text/terrain/tin/tin_memory.h"

namespace text {
namespace {

void buildFromFile() {
  CString path;
  {
    // The block ends the dialog and its ModuleResources before the scale is asked at the command
    // line.
    ModuleResources resources;
    CFileDialog chooser(TRUE, L"*.csv", L"", OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                        kPointFileFilter);
    if (chooser.DoModal() != IDOK) return;
    path = chooser.GetPathName();
  }
  double scale = 1;
  if (!M_GetDist(kTinZScale, 1, scale, 0)) return;
  if (buildTinOfFile(path, scale)) acutPrintf(L"\n成功生成!");
}

void buildInsideBoundary(const AcDbObjectIdArray& old) {
  const ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  const wchar_t* prompts[2] = {kSelectClosedPolylines, L""};
  CSelSet boundary;
  // Cancelling or selecting nothing ends the command here, before the old triangles are handed to
  // the build.
  if (boundary.Select(L":$:S", prompts, nullptr, filter.get()) != RTNORM) return;
  const AcDbObjectIdArray picked = boundary.ids();
  if (picked.isEmpty()) return;
  // One boundary is used, the first of the selection.
  buildTinInsideBoundary(picked[0], old);
}

}  // namespace

void Delaunay() {
  TinMemory& memory = remembered<TinMemory>();
  int mode = memory.mode;
  if (!M_GetInt(kTinSource, memory.mode, mode, 0)) return;
  // Stored only once the question is answered, so a cancelled prompt leaves the remembered source
  // as it was.
  memory.mode = mode;
  // The file build goes its own way before existing triangles are looked for, so it neither asks
  // about them nor passes them on.
  if (mode == 2) return buildFromFile();
  AcDbObjectIdArray old;
  {
    CSelSet existing;
    if (SelectTinTriangles(existing, 1, 0)) {
      // Declining ends the whole command, not just the replacing. On yes the ids are kept in old,
      // which outlives this selection set and stays empty when there was no terrain.
      if (!M_GetYesNo(kRebuildTin, 0)) return;
      old = existing.ids();
    }
  }
  // Mode 0 asks for a boundary; what is neither 0 nor 2 takes all points.
  if (mode == 0)
    buildInsideBoundary(old);
  else
    buildTinOfAllPoints(old);
}

}  // namespace text
