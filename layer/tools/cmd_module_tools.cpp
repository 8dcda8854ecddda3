// SetYDlayOff switches the land-use layers off and back on; arxchk lists, records and compares
// the registered commands; Ld1 and uld1 load and unload a module by hand.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "host/base/paths.h"
#include "host/rx/cmdstack.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/win/file_choice.h"
#include "layer/layers/layer_questions.h"
#include "layer/layers/layer_records.h"
#include "layer/tools/tools_memory.h"
#include "layer/tools/tools_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"

namespace layer {
namespace {

constexpr int kNameLength = 48;  // of a recorded command name
constexpr const wchar_t* kLastModule = L"AppText2007";

// The name goes through the layer table before its first three characters are compared, without
// regard to case. So a layer shown as 居住用地 with the key YD-R counts as well as one named YD-M.
bool isLandUseLayer(const CString& name) {
  const CString key = M_GetOldLayerText(M_GetOldLayerText(name));
  return key.Left(3).CompareNoCase(L"YD-") == 0;
}

// Fills the list from scratch with each land-use layer, whatever its state was, so the list is
// also what switchBackOn will turn on.
void switchLandUseOff(std::vector<AcDbObjectId>& switched) {
  switched.clear();
  forEachLayer(AcDb::kForWrite, [&](AcDbLayerTableRecord* layer) {
    std::wstring name;
    layer->getName(name);
    if (!isLandUseLayer(name.c_str())) return;
    layer->setIsOff(true);
    switched.push_back(layer->objectId());
  });
}

// Walks the drawing's layers and looks each up in the list, so a recorded id that no longer turns
// up is simply not met. Clearing the list makes the next run of the command switch off again.
void switchBackOn(std::vector<AcDbObjectId>& switched) {
  forEachLayer(AcDb::kForWrite, [&](AcDbLayerTableRecord* layer) {
    if (std::find(switched.begin(), switched.end(), layer->objectId()) != switched.end())
      layer->setIsOff(false);
  });
  switched.clear();
}

bool recorded(const std::vector<CString>& names, const CString& name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const CString& n) { return n.CompareNoCase(name) == 0; });
}

// Three names a line, each in a field of 20 characters.
void printRecorded(const std::vector<CString>& names) {
  CString line;
  for (size_t i = 0; i < names.size(); ++i) {
    CString piece;
    // Padding with 23 spaces and cutting at 20 makes every field the same width: A becomes A and
    // 19 spaces, while a name of 25 characters loses its last 5 and touches the next field.
    piece.Format(L"%.20s", (names[i] + CString(L' ', 23)).GetString());
    line += piece;
    // The indexes 2, 5, 8 and so on complete a line of three.
    if (i % 3 == 2) {
      acutPrintf(L"\n%s", line.GetString());
      line.Empty();
    }
  }
  // Prints what is left over. With no names, or a multiple of three, that is an empty line.
  acutPrintf(L"\n%s", line.GetString());
}

bool unload(const CString& path) { return acrxUnloadModule(path.GetString()); }

}  // namespace

void SetYDlayOffCmd() {
  // A reference into the module's memory, so the list lasts from one run to the next. A list that
  // is not empty means the layers were switched off by an earlier run.
  std::vector<AcDbObjectId>& switched = toolsMemory().landUseLayers;
  if (!switched.empty()) {
    switch (askRestore(kRestoreLandUseLayers)) {
      case RestoreAnswer::kRestore: switchBackOn(switched); return;
      // Leaves only the switch and goes on to switchLandUseOff, which replaces the old list
      // without switching its layers on first.
      case RestoreAnswer::kStartAfresh: break;
      case RestoreAnswer::kCancelled: return;
    }
  }
  switchLandUseOff(switched);
}

// One pass over the registered commands serves the modes, each taking its own branch in the loop:
// 0 prints, 1 records, 2 prints what the recording lacks. Mode 5 does nothing in the loop and
// prints the recording after it.
void ArxChkCmd() {
  int mode = 0;
  if (!M_GetInt(kChooseCommandCheck, 0, mode, 0)) return;
  // The iterator is handed to the caller, so the unique_ptr deletes it on every way out.
  std::unique_ptr<AcEdCommandIterator> commands(acedRegCmds->iterator());
  if (!commands) return;
  std::vector<CString>& names = toolsMemory().recordedCommands;
  // Only 2 and 5 read an earlier recording. Any other mode empties it, 0 included, so a comparison
  // after a plain listing reports every command as new.
  if (mode != 2 && mode != 5) names.clear();
  for (; !commands->done(); commands->next()) {
    const AcEdCommand* command = commands->command();
    // Cut in the same way when recording and when comparing, so a name longer than 48 characters
    // still matches itself.
    const CString name = CString(command->globalName()).Left(kNameLength);
    // The address is reduced to its low 32 bits and shown as a signed number, which fits the %d
    // and may therefore be negative.
    if (mode == 0)
      acutPrintf(L"\n%s,%d", name.GetString(),
                 int(std::int32_t(reinterpret_cast<std::uintptr_t>(command->app()))));
    else if (mode == 1)
      names.push_back(name);
    else if (mode == 2 && !recorded(names, name))
      acutPrintf(L"\n%s", name.GetString());
  }
  if (mode == 5) printRecorded(names);
}

// The path chosen last is offered again. A module that is loaded already is unloaded first, and
// then the load is tried whichever way the unload went, with a message for each step.
void Ld1Cmd() {
  CString last;
  M_GetPxaReg(kLastModule, last);
  static constexpr PxaFileChoice kModuleFile = {TRUE, L"程序文件*.arx|*.arx|所有文件(*.*)|*.*||",
                                                L"arx", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                                                L"program file"};
  CString path;
  if (!pxaChooseFile(kModuleFile, path, last)) return;
  // Stored before the load is tried, so Uld1Cmd and the next choice use this path even if the load
  // fails.
  M_SetPxaReg(kLastModule, path);
  const CString file = fileNameOf(path);
  const std::vector<std::wstring> loaded = acrxLoadedApps();
  // Compared by file name without the folder and without regard to case.
  if (std::any_of(loaded.begin(), loaded.end(),
                  [&](const std::wstring& app) { return file.CompareNoCase(app.c_str()) == 0; })) {
    if (unload(path))
      acutPrintf(L"\n程序%s卸载成功!", path.GetString());
    else
      M_ReportFailure(L"\n卸载失败!", M_FileReason(path, acrxLastLoadError().c_str()));
  }
  if (acrxLoadModule(path.GetString(), false))
    acutPrintf(L"\n程序%s装入成功!", path.GetString());
  else
    M_ReportFailure(L"\n装入失败!", M_FileReason(path, acrxLastLoadError().c_str()));
}

// Its messages have no leading line break.
void Uld1Cmd() {
  // The path comes from the registry value that Ld1Cmd writes, so the two commands work on the
  // same module. With nothing stored there the command ends without a message.
  CString path;
  M_GetPxaReg(kLastModule, path);
  if (path.IsEmpty()) return;
  if (unload(path))
    acutPrintf(L"程序%s卸载成功!", path.GetString());
  else
    M_ReportFailure(L"卸载失败!", M_FileReason(path, acrxLastLoadError().c_str()));
}

}  // namespace layer
