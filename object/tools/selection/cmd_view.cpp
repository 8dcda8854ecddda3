// dwOrder, the five zooms and mylist: host commands run with the modes switched off.
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/tools/selection/selection_commands.h"
#include "plandb/helpers/command_input.h"

namespace object {
namespace {

// The entities the filter takes sent behind the others, when there are any.
void sendBack(resbuf* filter) {
  ResbufChain owned(filter);
  SelectionSetGuard found;
  if (acedSSGet(L"X", nullptr, nullptr, owned.get(), found.name()) != RTNORM) return;
  acedCommand(RTSTR, L"_.draworder", RTPICKS, found.name(), RTSTR, L"", RTSTR, L"b", RTNONE);
}

void zoomBy(const wchar_t* answer) {
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.zoom", RTSTR, answer, RTNONE);
}

}  // namespace

void dwOrder() {
  {
    plandb::SavedModes modes;
    sendBack(acutBuildList(RTDXF0, L"IMAGE", 0));
    sendBack(acutBuildList(-4, L"<OR", RTDXF0, L"HATCH", RTDXF0, L"PXA_LAND", RTDXF0, L"PXAMLAND",
                           -4, L"OR>", 0));
    acedCommand(RTSTR, L"_.regen", RTNONE);
  }
  acutPrintf(L"\n顺序重画完成!");
}

void zoomx() { zoomBy(L"0.5x"); }
void zoomd() { zoomBy(L"2x"); }
void zoomz() { zoomBy(L"0.8x"); }
void zoome() { zoomBy(L"e"); }
void zoomp() { zoomBy(L"p"); }

void mylist() { M_SetMsgToCmd(L"list"); }

}  // namespace object
