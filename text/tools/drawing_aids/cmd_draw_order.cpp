// drwback and drwfront: the selection sent to the back or the front of the draw order.
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "text/tools/drawing_aids/drawing_aids_commands.h"

namespace text {
namespace {

void reorder(const wchar_t* where) {
  const wchar_t* prompts[2] = {kSelectObjects, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, nullptr, selection.name()) != RTNORM) return;
  const plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.draworder", RTPICKS, selection.name(), RTSTR, L"", RTSTR, where, RTNONE);
  acedCommand(RTSTR, L"_.regen", RTNONE);
}

}  // namespace

void drwback() { reorder(L"back"); }

void drwfront() { reorder(L"front"); }

}  // namespace text
