// hatchline, hatcharea and HtchCount: outlines and areas of hatches.
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/ed/entsel.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "host/win/message_box.h"
#include "host/win/progress_meter.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/failures.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/indexes/statistics/land_tables.h"
#include "rgix/lines/hatches/hatch_areas.h"
#include "rgix/lines/hatches/hatch_outlines.h"
#include "rgix/lines/hatches/hatches_commands.h"

namespace rgix {
namespace {

// Indexed by the user's answer, so the order must follow the choices in the prompt, and the answer
// must be checked to be 0 to 2 before use.
const int kOutlineModes[] = {kCurrentLayer, kHatchLayer, kFrameLayer};

void writeAreaWorkbook(const std::vector<LayerArea>& areas) {
  CString path;
  // Cancelling the file name ends the output quietly, with neither a success nor a failure
  // message.
  if (!M_GetExcelOutFileName(path)) return;
  CStringArray columns;
  std::vector<TableRow> rows;
  M_HatchAreaRows(areas, columns, rows);
  CString why;
  if (M_WriteToExcel(path, L"Sheet1", columns, rows, &why))
    acutPrintf(L"\n输出成功!");
  else
    M_ReportFailure(L"\n输出失败!", why);
}

// Codes and areas are passed as two lists matched by position, so both are taken from the same
// areas in the same order.
void toBalanceTables(const std::vector<LayerArea>& areas) {
  std::vector<double> squareMetres;
  for (const LayerArea& entry : areas) squareMetres.push_back(entry.area);
  M_ExcelOutLandTables(M_HatchAreaCodes(areas), squareMetres);
}

}  // namespace

void hatchline() {
  int answer = 0;
  if (!M_GetInt(kChooseOutlineLayer, 0, answer, 0)) return;
  AcDbObjectIdArray ids;
  if (pickEntities(kPickHatchesToOutline, false, acutBuildList(RTDXF0, L"hatch", 0), ids) != RTNORM)
    return;
  ProgressMeter meter;
  meter.start(L"正在生成边界线", 0, ids.length());
  for (int i = 0; i < ids.length(); ++i) {
    {
      // The hatch is opened within its own block, so it is closed again before the break check and
      // the next hatch. One that does not open is passed over but still moves the meter.
      Opened<AcDbHatch> hatch(ids[i], AcDb::kForRead);
      if (hatch && answer >= 0 && answer <= 2)
        M_HatchToOutlines(hatch.get(), kOutlineModes[answer]);
    }
    meter.setPos(i + 1);
    // Esc stops after the current hatch; outlines already drawn stay in the drawing.
    if (acedUsrBrk()) break;
  }
}

void hatcharea() {
  int choice = 0;
  if (!M_GetInt(kChooseHatchAreaOutput, 0, choice, 0)) return;
  // The notice that these balance figures are approximate comes before the pick, so the user knows
  // it before selecting anything.
  if (choice == 2)
    AfxMessageBox(
        L"　该命令生成的用地平衡表数值不精确，只能用于设计参考,正式成果\n须通过控制指标统计,"
        L"应使用\"指标\"->\"EXCL输出\"->\"平衡表\"命令生成!");
  AcDbObjectIdArray ids;
  // The -4 codes bracket an OR group, so an object passes if it is either a hatch or a PXA_LAND
  // entity.
  if (pickEntities(kPickHatchPatterns, false,
                   acutBuildList(-4, L"<OR", RTDXF0, L"HATCH", RTDXF0, L"PXA_LAND", -4, L"OR>", 0),
                   ids) != RTNORM)
    return;
  // Summed once, so the three outputs work from the same figures; another answer ends the command
  // without output.
  const std::vector<LayerArea> areas = M_SumHatchAreasByLayer(ids);
  if (choice == 0) acutPrintf(L"%s", M_HatchAreaText(areas));
  if (choice == 1) writeAreaWorkbook(areas);
  if (choice == 2) toBalanceTables(areas);
}

// Takes the pattern from one picked hatch, then adds up the areas of the hatches in the drawing
// that share it, including the picked one.
void HtchCount() {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickOneHatch, picked, at) != RTNORM) return;
  CString pattern;
  {
    // The block closes the picked hatch before the areas are read, since the search finds that
    // hatch too. An object that is not a hatch fails to open and ends the command.
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    Opened<AcDbHatch> hatch(id, AcDb::kForRead);
    if (!hatch) return;
    pattern = hatch->patternName();
  }
  if (pattern.IsEmpty()) return;
  // Filter strings are matched as wildcards, so a pattern name containing a character such as # or
  // * would otherwise match other patterns as well.
  const std::wstring escaped = pxaEscapeWildcards(pattern.GetString());
  ResbufChain filter(
      acutBuildList(-4, L"<AND", RTDXF0, L"hatch", 2, escaped.c_str(), -4, L"AND>", 0));
  SelectionSetGuard all;
  // Mode X searches the whole drawing without asking the user, so hatches outside the current view
  // count too.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), all.name()) != RTNORM) return;
  Adesk::Int32 count = 0;
  acedSSLength(all.name(), &count);
  double sum = 0;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name member;
    // A member whose name cannot be fetched adds nothing, and the sum goes on with the rest.
    if (acedSSName(all.name(), i, member) == RTNORM) sum += M_GetHatchAreaByName(member);
  }
  acutPrintf(L"\n统计结果:图案\"%s\"面积共: %.3f。", pattern, sum);
}

}  // namespace rgix
