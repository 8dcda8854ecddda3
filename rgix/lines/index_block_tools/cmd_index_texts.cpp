// OldRgix converts old index blocks; GetLandStr and InsRgixCode write index values as texts.
#include <cmath>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/ssfilter.h"
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/indexes/index_editor/dialogs/get_rgix_code.h"
#include "rgix/indexes/index_editor/dialogs/kind_dlg.h"
#include "rgix/lines/index_block_tools/index_block_tools_commands.h"
#include "rgix/lines/index_block_tools/index_block_tools_memory.h"
#include "rgix/lines/index_block_tools/index_block_values.h"
#include "rgix/lines/index_block_tools/old_index_blocks.h"
#include "rgix/lines/index_block_tools/parcel_value_text.h"

namespace rgix {
namespace {

constexpr const wchar_t* kIndexBlock = L"控制指标";

// The "控制指标" definition of the drawing, read in from a chosen index-block drawing when
// missing; false when none can be had.
bool indexBlockDefinition(AcDbObjectId& id) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  {
    // The inner scope closes the block table before a definition may be added below, which needs
    // the table for writing.
    Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
    if (!blocks) return false;
    // A definition already in the drawing is used as it is and no file is asked for.
    if (blocks->has(kIndexBlock)) return blocks->getAt(kIndexBlock, id) == Acad::eOk;
  }
  CString path;
  return M_ChooseIndexBlockFile(0, path) && M_InsertDrawingAsBlock(path, kIndexBlock, id);
}

// A text centred on the point.
void addCentredText(const AcGePoint3d& at, const CString& text, AcDbObjectId style,
                    const CString& layer, double height) {
  ads_point point = {at.x, at.y, at.z};
  ads_name made;
  M_MakText(point, text, style, layer, height, made);
}

}  // namespace

void OldRgix() {
  const CString layer = M_GetLayerText(L"KZ-KZB", 1);
  AcDbObjectId block;
  // The definition must exist before the old blocks are picked, as each conversion is given its
  // id.
  if (!indexBlockDefinition(block)) return;
  AcDbObjectIdArray olds;
  if (pickEntities(kPickOldIndexBlocks, false, acutBuildList(RTDXF0, L"INSERT", 2, L"RGIX1", 0),
                   olds) != RTNORM)
    return;
  for (AcDbObjectId old : olds) M_ConvertOldIndexBlock(layer, block, old);
}

int M_MakeParcelValueText(const CString& layer, AcDbObjectId style, double height,
                          const CString& tag, AcDbObjectId parcel) {
  Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
  if (!land) return 0;
  AcGePoint3d at;
  // The parcel supplies its own index point, which becomes the centre of the text.
  land->rgixpt(at);
  CStringArray tags, values, units;
  CUIntArray totalKinds, valueTypes;
  land->M_GetValuTxts(2, tags, values, units, totalKinds, valueTypes);
  // Tags and values are paired by index, so arrays of different length cannot be matched and no
  // text is made.
  if (tags.GetSize() != values.GetSize()) return 0;
  for (int i = 0; i < tags.GetSize(); ++i) {
    // The first matching tag with a value wins and ends the search. A match with an empty value is
    // passed over, so a parcel without the value gets no text and the result is 0.
    if (tags[i].CompareNoCase(tag) != 0 || values[i].IsEmpty()) continue;
    addCentredText(at, values[i], style, layer, height);
    return 1;
  }
  return 0;
}

void GetLandStr() {
  GetRgixCode choice;
  if (choice.DoModal() != IDOK) return;
  // The starting height, which stands unless M_GetTextHgt puts another in its place.
  double height = 3.5;
  M_GetTextHgt(height);
  const CString layer = M_GetLayerText(L"KZ-KZB", 0);
  AcDbObjectIdArray lands;
  if (pickEntities(kPickLands, false, acutBuildList(RTDXF0, L"PXA_LAND", 0), lands) != RTNORM)
    return;
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  // The result of each parcel is ignored: one without the chosen value is left out and the others
  // go on.
  for (AcDbObjectId land : lands)
    M_MakeParcelValueText(layer, style, height, choice.m_caption, land);
}

void InsRgixCode() {
  // A reference into the module's memory, so the choice made here is the default the next time; it
  // changes only after the prompt succeeds.
  int& last = indexBlockToolsMemory().rgixCodeChoice;
  int answer = last;
  if (!M_GetInt(kChooseIndexText, last, answer, 0)) return;
  last = answer;
  // This one flag decides the layer, the caption read from the file and whether an outline is
  // drawn round each text.
  const bool codes = answer == 1;
  const CString layer = M_GetLayerText(codes ? L"YD-CODE" : L"TX-COD", 1);
  double h = 3.5;
  M_GetTextHgt(h);
  CString path;
  if (!M_ChooseIndexPlanFile(path)) return;
  AcGePoint3dArray points;
  CStringArray values, landCodes;
  CString why;
  // Fills points and values side by side, so the loop below can use one index for both. A result
  // of 0 also covers a file that opens but holds no index block.
  if (!M_ReadIndexBlocksFromDwg(path, codes ? kCodeCaption : kNumberCaption, points, values,
                                landCodes, &why))
    return M_ReportFailure(L"\n错误，不能读取指标数据！", why);
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  for (int i = 0; i < points.length(); ++i) {
    // Texts come out at twice the set height: 3.5 gives 7.
    addCentredText(points[i], values[i], style, layer, 2 * h);
    if (!codes) continue;
    AcCmColor byLayer;
    const AcGePoint3d& p = points[i];
    ads_name circle;
    // The end points lie 2.2 h to the right and left of the text's centre, so with h = 3.5 they
    // are 7.7 away on each side. All sizes follow h, and the outline grows with the text.
    M_MakeArcPline(layer, byLayer, AcGePoint3d(p.x + 2.2 * h, p.y, 0),
                   AcGePoint3d(p.x - 2.2 * h, p.y, 0), M_PI, h / 8, 1, circle);
  }
  acutPrintf(L"\n成功！");
}

}  // namespace rgix
