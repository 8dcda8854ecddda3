// insTuze: a sheet frame inserted at the sheet scale, placed by the user and exploded onto the
// sheet-frame layer, where its map window becomes the clip window.
#include <memory>

#include "host/base/paths.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/win/file_choice.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/master_reference/master_reference_commands.h"
#include "rgix/sheets/master_reference/master_reference_memory.h"
#include "rgix/sheets/master_reference/sheet_scale.h"
#include "rgix/sheets/sheet_tools/explode_to_layer.h"

namespace rgix {

namespace {

// One of the data folder's frame drawings, by its name.
void useStandardFrame(const wchar_t* name) {
  CString folder;
  M_GetPxaDataDir(folder);
  masterReferenceMemory().frameBlockName = name;
  masterReferenceMemory().framePath = folder + name + L".dwg";
}

// The frame kind asked after P: 0 current state, 1 planning, 2 a drawing the user picks. False
// when the user cancels.
bool chooseFrame(int& kind) {
  if (!M_GetInt(kChooseFrameKind, kind, kind, 0)) return false;
  if (kind == 0) useStandardFrame(L"图则-现状");
  if (kind == 1) useStandardFrame(L"图则-规划");
  if (kind != 2) return true;
  CString folder;
  M_GetPxaDataDir(folder);
  const PxaFileChoice choice{TRUE, L"DWG文件(*.DWG)|*.DWG|所有文件(*.*)|*.*||", L"dwg",
                             OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, L"sheet frame drawing"};
  CString path;
  if (!pxaChooseFile(choice, path, folder + L"*.dwg")) return false;
  CString name = fileNameOf(path);
  if (const int dot = name.ReverseFind(L'.'); dot > 0) name = name.Left(dot);
  masterReferenceMemory().frameBlockName = name;
  masterReferenceMemory().framePath = path;
  return true;
}

// The scale answered, P choosing the frame on the way; false when the command ends. A scale of
// 0 or below is asked again.
bool askScale(int& scale) {
  int kind = 0;
  for (;;) {
    CString prompt;
    prompt.Format(L"%s<%d>:", kSheetScaleOrFrame, scale);
    acedInitGet(0, L"P p");
    int value = 0;
    const int rc = acedGetInt(prompt, &value);
    if (rc == RTCAN) return false;
    if (rc == RTNORM && value > 0) {
      scale = value;
      return true;
    }
    if (rc == RTNONE && scale > 0) return true;
    if (rc == RTKWORD && !chooseFrame(kind)) return false;
  }
}

}  // namespace

void insTuze() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  if (masterReferenceMemory().framePath.IsEmpty()) useStandardFrame(L"图则-规划");
  int scale = 1000;
  M_GetPageScale(scale);
  scale = M_GetTuzeScale(scale);
  if (!askScale(scale)) return;
  M_SetTuzeScale(scale);
  const CString layer = M_GetLayerText(L"TX-TUZ", 1);
  const double factor = scale / 1000.0;
  const CString block = masterReferenceMemory().frameBlockName;
  CLayout frames;
  if (!frames.LoadFrameBlock(block, masterReferenceMemory().framePath)) return;
  AcDbObjectId blockId;
  {
    Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
    if (!table || table->getAt(block, blockId) != Acad::eOk) return;
  }
  auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, blockId);
  reference->setDatabaseDefaults();
  reference->setScaleFactors(AcGeScale3d(factor, factor, factor));
  ads_name name;
  if (!M_Append(reference.get(), name)) return;
  reference.release()->close();
  SelectionSetGuard set;
  acedSSAdd(name, nullptr, set.name());
  const ads_point base = {0, 0, 0};
  ads_point placed;
  if (M_Drag(base, set.name(), placed, 1) == RTNORM) M_ExplodeToLayer(name, layer);
}

}  // namespace rgix
