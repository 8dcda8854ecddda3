// The 25 parcel field tables: each asks whether to draw the table, write it to a file or edit
// its columns, then lists the chosen parcels under the columns of its field-set file.
#include <vector>

#include "host/ed/prompts.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "rgix/indexes/reports/dialogs/field_set_dlg.h"
#include "rgix/indexes/reports/field_sets.h"
#include "rgix/indexes/reports/field_tables.h"
#include "rgix/indexes/reports/reports_commands.h"
#include "rgix/indexes/reports/reports_memory.h"
#include "rgix/indexes/reports/table_output.h"

namespace rgix {
namespace {

enum Mode { kDraw = 0, kFileOutput = 1, kHeaders = 2 };

// One row of what tells the commands apart. The label serves only as the title of the header
// editor; the title of the table itself comes from the field-set file.
struct FieldTableCommand {
  const wchar_t* label;
  const wchar_t* file;
  std::vector<int> categories;
};

}  // namespace

// Collects the parcel rows with their full set of columns first, then lets the field-set file
// pick, order and caption the columns put out. Returns 0 whenever it stops early, also after the
// header editor was opened.
int M_OutFieldTable(CString label, CString fileName, const std::vector<int>& categories) {
  // One remembered mode serves all the field tables, so the answer given in one command is the
  // default in the next.
  int& mode = reportsMemory().fieldTableMode;
  if (!M_GetInt(kChooseFieldTableOutput, mode, mode, 0)) return 0;
  // Handled before any parcel is collected, since editing the columns needs only the file and the
  // label.
  if (mode == kHeaders) {
    M_OpenFieldSetDlg(fileName, label);
    return 0;
  }
  if (mode != kDraw && mode != kFileOutput) return 0;
  CStringArray heads, cells;
  CUIntArray sumKinds;
  CString why;
  // Each column needs its sum kind at the same index, because M_MakeFieldSetTable gets the kinds
  // without the heads; lists of different length end the command.
  if (!M_CollectFieldTable(categories, heads, cells, sumKinds, &why) ||
      sumKinds.GetSize() != heads.GetSize()) {
    if (!why.IsEmpty()) M_ReportFailure(L"", why);
    return 0;
  }
  CString title;
  CStringArray pairs, outHeads, outCells;
  if (!M_ReadFieldSet(fileName, title, pairs, &why)) {
    M_ReportFailure(L"", why);
    return 0;
  }
  // The pairs alternate caption and source column number, so four strings describe two output
  // columns. A set without columns ends here, before a file or point is asked for.
  if (pairs.IsEmpty() || !M_MakeFieldSetTable(pairs, sumKinds, cells, outHeads, outCells)) return 0;
  if (mode == kFileOutput) {
    CString path;
    int kind = 0;
    if (!M_GetTableOutFile(path, kind)) return 0;
    return M_OutTableByTemplate(path, kind, title, outHeads, outCells);
  }
  ads_point picked;
  // Any result but RTNORM, such as a cancelled prompt, leaves the drawing untouched.
  if (acedGetPoint(nullptr, kInsertionPoint, picked) != RTNORM) return 0;
  // The picked height is dropped to keep the table in the plane z = 0: a pick at (120, 45, 7)
  // places it at (120, 45, 0).
  return M_DrawTableInDwg(M_GetLayerText(L"TX-GID", 1), AcGePoint3d(picked[0], picked[1], 0), title,
                          outHeads, outCells);
}

namespace {

int outFieldTable(const FieldTableCommand& table) {
  return M_OutFieldTable(table.label, table.file, table.categories);
}

}  // namespace

// The file name is the key to the stored columns in the data folder, so a name changed here no
// longer finds the columns saved under the old one. An empty list names no category.
void LandRgixOut() { outFieldTable({L"控制指标", L"RgixField.dat", {}}); }
void WaterRgixOut() { outFieldTable({L"用水量", L"waterField.dat", {}}); }
void PowerRgixOut() { outFieldTable({L"用电量", L"powerField.dat", {}}); }
void TelecRgixOut() { outFieldTable({L"通信量", L"telecField.dat", {}}); }
void GasRgixOut() { outFieldTable({L"用气量", L"GasFire.dat", {}}); }
void LandSchoolOut() { outFieldTable({L"中小学", L"SchoolTable.dat", {1}}); }
void LandWelfareOut() { outFieldTable({L"社会福利设施", L"WelfareTable.dat", {2}}); }
void LandComParkOut() { outFieldTable({L"公共停车场", L"ComParkTable.dat", {4}}); }
void LandPlazaOut() { outFieldTable({L"广场", L"PlazaTable.dat", {5}}); }
void LandComTrafOut() { outFieldTable({L"公共交通设施", L"ComTrafTable.dat", {6}}); }
void LandExTrafOut() { outFieldTable({L"对外交通站场", L"ExTrafTable.dat", {7}}); }
void LandHospitalOut() { outFieldTable({L"医院", L"HospitalTable.dat", {8}}); }
void LandGymOut() { outFieldTable({L"体育设施", L"GymTable.dat", {9}}); }
// Parcels of two categories share one table here; the list is handed on whole to
// M_CollectFieldTable.
void LandWaterOut() { outFieldTable({L"给水排水设施", L"WaterTable.dat", {10, 11}}); }
void LandPowerOut() {
  outFieldTable({L"电力电信邮政燃气热力设施", L"PowerTable.dat", {12, 13, 14, 15}});
}
void LandEnvirOut() { outFieldTable({L"环卫设施", L"EnvirTable.dat", {16}}); }
void LandProtectOut() { outFieldTable({L"防灾设施", L"ProtectTable.dat", {17}}); }
void LandHistoryOut() { outFieldTable({L"文物古迹", L"HistoryTable.dat", {18}}); }
void LandGreenOut() { outFieldTable({L"公园绿地", L"GreenTable.dat", {19, 20}}); }
void LandVillageOut() { outFieldTable({L"村民安置", L"VillageTable.dat", {21, 22}}); }
void LandParkSpace() { outFieldTable({L"机动车位", L"ParkSpace.dat", {}}); }
void LandBikeSpace() { outFieldTable({L"非机动车位", L"BikeSpace.dat", {}}); }
void LandPeople() { outFieldTable({L"人口数量", L"People.dat", {}}); }
void LandTraffic() { outFieldTable({L"交通流量", L"Traffic.dat", {}}); }
void LandPrice() { outFieldTable({L"地价", L"price.dat", {}}); }

}  // namespace rgix
