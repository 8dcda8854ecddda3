// The 3D terrain model commands: their questions, then the work.
#include "host/db/opened.h"
#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/select_material_dialog.h"
#include "text/common/module_resources.h"
#include "text/module_state.h"
#include "text/terrain/common/terrain_pickers.h"
#include "text/terrain/model/image_drape.h"
#include "text/terrain/model/model_commands.h"
#include "text/terrain/model/model_memory.h"
#include "text/terrain/model/terrain_model.h"

namespace text {
namespace {

constexpr const wchar_t* kView3dHint = L"\n请用\"轴侧观察(VIEW3D)\"命令调整三维观察角度!";
constexpr const wchar_t* kDone = L"\n设置成功!";

// The one terrain model picked; false unless exactly one.
bool pickOne(AcDbObjectId& id) {
  // The list is local, so the caller's id stays untouched when the pick fails or brings more than
  // one.
  AcDbObjectIdArray ids;
  if (!PickTerrainEntity(ids) || ids.length() != 1) return false;
  id = ids[0];
  return true;
}

// The first argument FALSE makes this a save dialog, which asks before an existing file is
// replaced. On cancel the path is left as it was.
bool askTexturePath(CString& path) {
  ModuleResources resources;
  CFileDialog chooser(FALSE, L"*.jpg", L"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      L"JPEG图像文件(*.jpg)|*.jpg|所有文件(*.*)|*.*||");
  if (chooser.DoModal() != IDOK) return false;
  path = chooser.GetPathName();
  return true;
}

}  // namespace

// Each answer goes into a local first and is remembered as soon as its question succeeds.
// Cancelling at the scale therefore keeps the new texture choice but leaves the old scale, and
// nothing is created.
void CreatePxaDx() {
  ModelMemory& memory = remembered<ModelMemory>();
  int choice = memory.textureChoice;
  if (!M_GetInt(kTextureChoice, memory.textureChoice, choice, 0)) return;
  memory.textureChoice = choice;
  double scale = memory.scale;
  if (!M_GetReal(kModelZFactor, memory.scale, scale, 0)) return;
  memory.scale = scale;
  const CString layer = M_GetLayerText(L"DX-3DM", 1);
  if (CreateTerrainEntity(layer, scale, choice)) acutPrintf(kView3dHint);
}

void SetDxCoords() {
  AcDbObjectId terrain;
  if (!pickOne(terrain)) return;
  AcDbObjectIdArray images;
  // The image is asked for only once a single terrain is known, and exactly one image must come
  // back.
  if (!PickImage(images) || images.length() != 1) return;
  if (DrapeImage(terrain, images[0])) acutPrintf(kDone);
}

// These four commands share one routine and differ only in the change they name, so the selection
// and the questions belong in ChangeTerrainEntities.
void ChgPxadxScale() { ChangeTerrainEntities(TerrainChange::kScale); }
void ChgPxadxNurbs() { ChangeTerrainEntities(TerrainChange::kSmooth); }
void ChgPxadxColor() { ChangeTerrainEntities(TerrainChange::kColour); }
void ReCalNormals() { ChangeTerrainEntities(TerrainChange::kNormals); }

// Asks for everything first, then writes the texture file, and only after that changes the model
// and its material. A cancel or a failed write thus leaves the model as it was.
void DixinColorMat() {
  AcDbObjectId terrain;
  if (!pickOne(terrain)) return;
  CString path;
  if (!askTexturePath(path)) return;
  std::vector<double> levels;
  std::vector<ColourCode> colours;
  TerrainExtent extent;
  if (!ChooseElevationColours(terrain, levels, colours, extent)) return;
  CString why;
  if (!WriteElevationTexture(path, levels, colours, why)) {
    // An empty reason ends the command silently; a message appears only when the writer gave one.
    if (!why.IsEmpty()) M_ReportFailure(L"\n无法保存贴图!", M_FileReason(path, why));
    return;
  }
  // The coordinates are spread between the lowest and highest x, so the model needs a width. The
  // negated test also stops on values that are not numbers. The file has been written by now, but
  // the model is unchanged.
  if (!(extent.lowestX < extent.highestX)) return;
  AcDbObjectId material;
  {
    // The braces close the model before its material is changed; the id copied out is all that the
    // last step needs.
    Opened<AcdbPxaxgDixin> model(terrain, AcDb::kForWrite);
    if (!model) return;
    AcGePoint3dArray vertices;
    AcArray<int> faces;
    model->getData(vertices, faces);
    model->setCoords(ElevationTextureCoords(vertices, extent.lowestX, extent.highestX,
                                            extent.lowestZ, extent.highestZ));
    model->setViewcolorflg(0);
    material = model->materialId();
  }
  if (SetMaterialTexture(material, path)) acutPrintf(kDone);
}

void ChgPxaDxMat() {
  AcDbObjectIdArray ids;
  if (!PickTerrainEntities(ids)) return;
  AcDbObjectId current;
  {
    // The first model's material is preselected for the whole selection; if that model cannot be
    // opened, current stays the null id.
    Opened<AcdbPxaxgDixin> first(ids[0], AcDb::kForRead);
    if (first) current = first->materialId();
  }
  AcDbObjectId chosen;
  {
    ModuleResources resources;
    CSelectMatDlg picker;
    picker.m_label = L"地形";
    picker.m_currentId = current;
    // A cancel changes nothing, since no model has been opened for writing yet.
    if (picker.DoModal() != IDOK) return;
    chosen = picker.m_chosenId;
  }
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaxgDixin> model(id, AcDb::kForWrite);
    // A model that cannot be opened for writing is passed over and the others still get the
    // material.
    if (model) model->setMaterialId(chosen);
  }
}

}  // namespace text
