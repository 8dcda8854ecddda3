// GetRgixInfo: each parcel's water, power or telephone load written at its index block.
#include <cwchar>

#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/lines/index_block_tools/index_block_values.h"
#include "rgix/lines/utility_loads/dialogs/power_prm.h"
#include "rgix/lines/utility_loads/utility_loads.h"
#include "rgix/lines/utility_loads/utility_loads_commands.h"
#include "rgix/lines/utility_loads/utility_loads_memory.h"

namespace rgix {

// Water and power rates are in litres and watts, so 0.001 brings them to tonnes and kilowatts;
// telephones are counted as they are. An area of 1500 at a water rate of 2.5 gives 3.75, rounded
// to 4. A code without a rate gives 0.
long M_UtilityLoad(int kind, double floorArea, const CString& code,
                   const std::vector<PowerRate>& records) {
  const PowerRate* rate = M_FindPowerRate(records, code);
  if (!rate) return 0;
  double load = 0;
  if (kind == kWaterLoad) load = floorArea * rate->water * 0.001;
  if (kind == kPowerLoad) load = floorArea * rate->power * 0.001;
  if (kind == kTelephoneLoad) load = floorArea * rate->telephone;
  return long(load + 0.5);
}

void GetRgixInfo() {
  double h = 3.5;
  M_GetTextHgt(h);
  // A reference into the memory: assigning it below makes this answer the default of the next run.
  int& last = utilityLoadsMemory().rgixInfoChoice;
  int answer = last;
  if (!M_GetInt(kChooseUtilityLoad, last, answer, 0)) return;
  last = answer;
  // Indexed by the answer, which is also passed on as the load kind, so this order must match the
  // kind constants.
  static const struct {
    const wchar_t* key;
    const wchar_t* unit;
  } kKinds[] = {{L"GX-GSDM", L"吨"}, {L"GX-DLDM", L"KW"}, {L"GX-DXDM", L"门"}};
  // Choice 3 edits the rates and writes no loads.
  if (answer == 3) {
    M_RunPowerPrm();
    return;
  }
  if (answer < 0 || answer > 2) return;
  const CString layer = M_GetLayerText(kKinds[answer].key, 1);
  CString path;
  if (!M_ChooseIndexPlanFile(path)) return;
  // Parallel lists: entry i of each belongs to the same index block.
  AcGePoint3dArray points;
  CStringArray areas, codes;
  CString why;
  if (!M_ReadIndexBlocksFromDwg(path, kFloorAreaCaption, points, areas, codes, &why))
    return M_ReportFailure(L"\n错误，不能读取指标数据！", why);
  std::vector<PowerRate> records;
  const plandb::ParameterFileRead rates = readPowerParms(records);
  if (rates.damaged()) return M_ReportFailure(L"", rates.why);  // no load from rates not read
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  long total = 0;
  for (int i = 0; i < points.length(); ++i) {
    const long load =
        M_UtilityLoad(answer, std::wcstod(areas[i].GetString(), nullptr), codes[i], records);
    // Sums the rounded loads, so the total agrees with the texts written in the drawing.
    total += load;
    CString text;
    text.Format(L"%ld%s", load, kKinds[answer].unit);
    ads_point at = {points[i].x, points[i].y, points[i].z};
    ads_name made;
    M_MakText(at, text, style, layer, h, made);
  }
  acutPrintf(L"\n总计：%ld%s", total, kKinds[answer].unit);
}

}  // namespace rgix
