// The regulatory module's module-wide values: what it remembers from its load to its unload.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"
#include "host/gi/color.h"

namespace rgix {

// What the street-block dialog remembers between its runs: number, leading code, the ranges
// (minimum, maximum) and the colour (packed true colour).
struct StreetBlockMemory {
  CString number = L"A-01";
  CString code = L"R2";
  double caseRate[2] = {0.5, 4};
  double budRate[2] = {20, 40};
  double grenRate[2] = {30, 50};
  int height[2] = {12, 100};
  double zBudArea[2] = {1, 10};
  double rBudArea[2] = {1, 10};
  unsigned color = 0xC2F0B7B7;
};

// What each control-line command remembers: its text linetype ("" or "." for none) and width.
struct ControlLineMemory {
  CString text;
  double width = 0;
};
inline constexpr int kControlLineKinds = 6;

// What the rain-water calculation keeps from one run to the next.
struct RainMemory {
  CString city = L"澄州";
  CString province = L"澄南";
  double a = 2150.5, b = 13.275, c = 0.41, d = 0.6846, e = 0;
  double runoff = 0.8;
  double time = 10;
  double period = 1;
  double roughness = 0.013;
  int formula = 0;
  double filling = 0.75;
};

struct ModuleState {
  // The last distances typed in the setback panel's manual and batch actions.
  double setbackManualDistance = 0, setbackBatchDistance = 0;
  // Remembered by the street-block dialog.
  StreetBlockMemory streetBlock;
  // The last answers of LinkMLand and of ChgMLandView, ChgMLandPrm, ChgMLandPat, ChgMLandOpt.
  int linkMLandChoice = 0;
  // The last answer of LandFromRgix: 0 keeps the codes, 1 maps old codes to new.
  int landFromRgixChoice = 0;
  int streetBlockViewChoice = 0, streetBlockPrmChoice = 0, streetBlockPatChoice = 0,
      streetBlockOptChoice = 0;
  // The parcel attribute captions of index blocks, by position.
  std::vector<CString> attributeCaptions = {
      L"地块编码",     L"用地性质",     L"性质名称",   L"容积率",   L"建筑密度", L"绿地率",
      L"建筑限高",     L"总面积",       L"用地面积",   L"道路面积", L"绿地面积", L"建筑面积",
      L"出入口",       L"总户数",       L"总人数",     L"东面退后", L"南面退后", L"西面退后",
      L"北面退后",     L"自行车位",     L"机动车位",   L"一类兼容", L"二类兼容", L"配套公建",
      L"自行车位参数", L"机动车位参数", L"总户数参数", L"人口密度", L"单位名称", L"单位类型",
      L"单位规模",     L"备注",         L"其它"};
  // The rain parameters' two lists and province names (two-character short forms).
  std::vector<CString> rainNames, rainValues;
  std::vector<CString> provinceNames = {
      L"北京", L"上海", L"天津", L"重庆", L"河北", L"江苏", L"浙江", L"广东",
      L"山西", L"辽宁", L"吉林", L"黑龙", L"安徽", L"福建", L"江西", L"山东",
      L"河南", L"湖北", L"澄南", L"四川", L"贵州", L"云南", L"陕西", L"甘肃",
      L"青海", L"内蒙", L"广西", L"海南", L"西藏", L"宁夏", L"新疆"};
  // Remembered by the sheet-boundary dialog: the sheet number and the boundary type.
  CString defaultNumberText = L"1";
  int defaultBoundaryType = 0;
  // The plan-sheet commands' points and sequence labels. The points are also the clip window:
  // the outline of the last map window, which the clipping commands offer again.
  AcGePoint2dArray sheetPoints;
  // The sheet frame that insTuze inserts (an empty path: the planning sheet), and the block
  // that OpenBlkEdit edits in its own drawing (empty when no edit is under way).
  CString frameBlockName, framePath;
  CString editedBlockName;
  std::vector<CString> sequenceLabels = {L"序号1", L"序号2", L"序号3", L"序号4", L"序号5", L"序号6",
                                         L"序号7", L"序号8", L"序号9", L"序号A", L"序号B"};
  // Remembered by the parcel-drawing dialog.
  CString parcelDrawingCode = L"R2";
  // The last choice of ChgPaperName: copy objects (0) or retitle (1).
  int paperNameChoice = 0;
  // The last answer of HatchToLand to old codes: 0 translate them, 1 keep them.
  int hatchKeepOldCodes = 1;
  // The last answer of GetOutLine (0 outline, else gross-area outline) and the number FindLand
  // last searched for.
  int outlineChoice = 0;
  CString searchedLandNumber;
  // The last answers of ChgGridStyle: change mode, range mode, row or column, text height.
  int gridChangeMode = 1;
  int gridRangeMode = 0;
  int gridRangeNumber = 0;
  double gridTextHeight = 3.5;
  // The last level ExcelOutPHB was asked for: 0 major, 1 medium, 2 small classes, 3 plain.
  int balanceLevel = 2;
  // The field tables' output: draw (0), file (1) or header editor (2), shared by all of them.
  int fieldTableMode = 0;
  // BalanceTableOut's last choice (summary, balance, file) and file template (0 main classes, 1
  // one level deeper).
  int balanceChoice = 1;
  int balanceTemplate = 1;
  // The last output answer of LandXZGrid: 0 draw, else write a file.
  int unitListOutput = 0;
  // The last answers of ChgLandPat, LandAddInPln (choice and boundary method) and ShowPxaLand
  // (preset, code knocked out, code circle).
  int patternChoice = 0;
  int holeChoice = 0;
  int holeMethod = 2;
  int showPreset = 2;
  int showKnockOut = 0;
  int showCircle = 1;
  // The last answers of InsRgixCode, GetRgixInfo and InstBlkRgix, and the facility asked for.
  int rgixCodeChoice = 0, rgixInfoChoice = 0, facilityChoice = 0;
  CString facilityName = L"公共厕所";
  // calarea's method, label unit and text height (0: not yet read from the drawing).
  int areaMethod = 0;
  int areaUnit = 0;
  double areaTextHeight = 0;
  // SetxzInfo's boundary method and XZGride's table kind.
  int currentStateMethod = 0;
  int currentStateTable = 0;
  // grenarea's method.
  int greenMethod = 0;
  // psld's fill kind (1 multi-polygon), method (2 trace) and fill colour, set at its first run.
  int fillKind = 1;
  int fillMethod = 2;
  bool fillColourSet = false;
  AcCmColor fillColour;
  // The plan sheets' last answers: UpdatRgix (0 index blocks, 1 viewports), the parcel number
  // LinkRgix last bound, and MkLayoutAuto's mode (1 a layout per sheet).
  int updatRgixChoice = 0;
  CString linkedLandNumber;
  int sheetLayoutMode = 1;
  // The plan-sheet blocks' last answers: show content when made (1), PxaVportShow's own (1),
  // AddHideSubEnt's pick mode (0 direct) and UpdatTzRgix's choice (0 index blocks).
  int pxaVportContent = 1;
  int pxaVportShowChoice = 1;
  int hideSubEntChoice = 0;
  int updatTzRgixChoice = 0;
  // The last distance of the manual no-opening lines.
  double noOpeningDistance = 0;
  // DrawRedLine, DrawGreenLine, DrawBlueLine, DrawVioletLine, DrawYellowLine, DrawGrayLine.
  ControlLineMemory controlLines[kControlLineKinds];
  // RainCal's inputs.
  RainMemory rain;
  // The next parcel numbers of tuzevalu and TuZeKzb.
  CString xrefSheetNumber = L"A-01";
  CString sheetNumber = L"A-01";
  // The last base area of addarea, and DrwSmallRd's road width and orthogonal mode.
  double baseArea = 0;
  double smallRoadWidth = 3.0;
  int smallRoadOrtho = 1;
};

ModuleState& moduleState();
// Back to the values of a fresh load.
void resetModuleState();

}  // namespace rgix
