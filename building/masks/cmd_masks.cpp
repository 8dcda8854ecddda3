/*
 * Commands that first see that the wipeout module is loaded and go no further without it. The two
 * masking commands ask for a filtered selection, pass the ids to the mask builders and file the
 * results as groups, the wipeouts ahead of the entities drawn above them. The remaining command
 * drives the host's own wipeout command and passes the user's input through.
 */
#include "building/masks/masks.h"
#include "building/masks/masks_commands.h"
#include "host/ed/command.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace building {
namespace {

// The ids selected with the prompt and filter; false when nothing was selected.
bool select(const wchar_t* prompt, const resbuf* filter, AcDbObjectIdArray& ids) {
  SelectionSetGuard selection;
  const wchar_t* prompts[2] = {prompt, L""};
  if (acedSSGet(L":$", prompts, nullptr, filter, selection.name()) != RTNORM) return false;
  return M_GetObjectIdsBySname(selection.name(), ids) != 0;
}

}  // namespace

void MkWipeout() {
  if (!LoadWipeoutModule()) return;
  plandb::SavedModes modes;
  // Echo stays on: the host would mute the prompts that the user's later answers are for.
  M_SetSysVar(L"CMDECHO", 1);
  acedCommand(RTSTR, L"_.wipeout", RTNONE);
  // One PAUSE hands over one input, so the loop runs for as long as the outline takes; a cancelled
  // or failed input ends it.
  while (pxaCommandIsWaiting())
    if (acedCommand(RTSTR, PAUSE, RTNONE) != RTNORM) break;
}

void TxtMask() {
  if (!LoadWipeoutModule()) return;
  ResbufChain filter(acutBuildList(RTDXF0, L"text", 0));
  AcDbObjectIdArray texts;
  if (!select(kSelectTextsToMask, filter.get(), texts)) return;
  for (AcDbObjectId text : texts) {
    AcDbObjectId wipeout, copy;
    // A text that cannot be masked is skipped without stopping the rest.
    if (!MaskText(text, wipeout, copy)) continue;
    AcDbObjectIdArray members;
    members.append(wipeout);
    members.append(copy);
    MakeMaskGroup(members, kMaskGroupDescription);
  }
}

void TukMask() {
  if (!LoadWipeoutModule()) return;
  {
    plandb::SavedModes modes;
    acedCommand(RTSTR, L"_.wipeout", RTSTR, L"_frame", RTSTR, L"_off", RTNONE);
  }
  const CString layer = M_GetLayerText(L"TX-TUK", 1);
  // The filter reads the layer name as a pattern, so wildcard characters in it must be escaped to
  // match literally.
  const std::wstring escaped = pxaEscapeWildcards(layer.GetString());
  ResbufChain filter(acutBuildList(-4, L"<AND", -4, L"<OR", RTDXF0, L"LWPOLYLINE", RTDXF0,
                                   L"INSERT", -4, L"OR>", 8, escaped.c_str(), -4, L"AND>", 0));
  AcDbObjectIdArray selected;
  if (!select(kSelectFrameParts, filter.get(), selected)) return;
  AcDbObjectIdArray members;
  if (!FrameMaskWipeouts(selected, layer, members)) return;
  // Must follow the wipeouts: the copies lie above them only because they are appended later.
  BringEntitiesToFront(selected, members);
  MakeMaskGroup(members, kMaskGroupDescription);
}

}  // namespace building
