/*
 * Holds six display switches in process memory and serves them through two shared helpers, one
 * answering by return value and one through a reference. Nothing here writes them to a drawing, so
 * they apply to all drawings and start again from these initial values in each process.
 */
#include "plandb/helpers/drawing_settings.h"

namespace {

int gBlockView = 0;
int gPlanView = 0;
int gGreenLine = 0;
int gBuildingWindows = 1;
int gBuildingWindowLines = 0;
int gHighlight = 0;

// Any non-zero set stores the value as given, without reducing it to 0 or 1.
int loadOrSave(int& flag, int set, int value) {
  if (set == 0) return flag;
  flag = value;
  return 0;
}

int getOrSetFlag(int& flag, int mode, int& value) {
  if (mode == 1)
    flag = value != 0 ? 1 : 0;
  else
    value = flag;
  return 1;
}

}  // namespace

int M_LoadOrSaveBlockView(int set, int value) { return loadOrSave(gBlockView, set, value); }
int M_LoadOrSavePlanView(int set, int value) { return loadOrSave(gPlanView, set, value); }

int M_GetViewGreenLineFlg(int mode, int& value) { return getOrSetFlag(gGreenLine, mode, value); }
int M_GetViewBudWinFlg(int mode, int& value) { return getOrSetFlag(gBuildingWindows, mode, value); }
int M_GetViewBudLineWinFlg(int mode, int& value) {
  return getOrSetFlag(gBuildingWindowLines, mode, value);
}
int M_GetHighlightFlg(int mode, int& value) { return getOrSetFlag(gHighlight, mode, value); }
