// The handlers of the earthwork commands and the work they share with the tests; their names and
// flags stand in vexo/commands.cpp.
#pragma once

#include "host/ge/gearrays.h"
#include "vexo/checks/earthwork/grid_record.h"
#include "vexo/checks/earthwork/statistics.h"

namespace vexo {

inline constexpr const wchar_t* kEarthworkGridSpacing = L"网格间距";
inline constexpr const wchar_t* kPickRedLine = L"\n选择闭合的用地红线[回车输入两角点]:";
inline constexpr const wchar_t* kGridUpperLeft = L"\n输入网格左上角点:";
inline constexpr const wchar_t* kGridLowerRight = L"\n输入网格右下角点:";
inline constexpr const wchar_t* kCalculationMode = L"选择计算方式[常规(0)/精细(1)]";
inline constexpr const wchar_t* kSquareSpacing = L"\n输入方格间距<20.0>:";
inline constexpr const wchar_t* kPickUpperLeftDifference = L"\n选择左上高差:";
inline constexpr const wchar_t* kPickUpperRightDifference = L"\n选择右上高差:";
inline constexpr const wchar_t* kPickLowerRightDifference = L"\n选择右下高差:";
inline constexpr const wchar_t* kPickLowerLeftDifference = L"\n选择左下高差:";
inline constexpr const wchar_t* kTableLayout = L"选择[按行统计(0)/按列统计(1)]";
inline constexpr const wchar_t* kTextChange = L"\n输入增加或减少的值<0.0>:";
inline constexpr const wchar_t* kPickNumberTexts = L"\n选择文字:";
inline constexpr const wchar_t* kPickParcelOutline = L"\n选择用地界线(闭合多段线):";
inline constexpr const wchar_t* kCellSpacing = L"输入网格间距";
inline constexpr const wchar_t* kCellPoint = L"插入点";
inline constexpr const wchar_t* kMeshZScale = L"输入Z方向缩放比例";
inline constexpr const wchar_t* kTfgridPrompts[] = {kEarthworkGridSpacing, kPickRedLine,
                                                    kGridUpperLeft, kGridLowerRight};
inline constexpr const wchar_t* kTfcalPrompts[] = {kCalculationMode};
inline constexpr const wchar_t* kTfcsPrompts[] = {
    kSquareSpacing, kPickUpperLeftDifference, kPickUpperRightDifference, kPickLowerRightDifference,
    kPickLowerLeftDifference};
inline constexpr const wchar_t* kTftjPrompts[] = {kTableLayout};
inline constexpr const wchar_t* kTfchgtxtPrompts[] = {kTextChange, kPickNumberTexts};
inline constexpr const wchar_t* kNtfgridPrompts[] = {kPickParcelOutline, kCellSpacing};
inline constexpr const wchar_t* kNtfPrompts[] = {kCellPoint};
inline constexpr const wchar_t* kMakeTFMeshPrompts[] = {kMeshZScale};

void tfgrid();
void tfxzbg();
void tfsjbg();
void tfxzbgs();
void tfsjbgs();
void tfinxz();
void tfinsj();
void tfoutxz();
void tfoutsj();
void tfcal();
void tfcs();
void ntfgrid();
void ntf();
void ChgTfXzBg();
void ChgTfSjBg();
void autogetxz();
void autogetsj();
void tftj();
void tfchgtxt();
void tfgetnum();
void checkTufang();
void LeastSqu();
void MakeTFMesh();

// The walk from node to node and the picking at points, for one kind (0 current, 1 design).
void TfWalkElevations(int kind);
void TfPickElevations(int kind);
// The csv exchange of one kind: 1 when a file was read.
int TfImportCsv(int kind);
void TfExportCsv(int kind);
// One pass of ChgTfXzBg (kind 0) or ChgTfSjBg (kind 1): true when a corner elevation changed.
bool TfEditCornerHeights(int kind);

// Elevation texts of a kind at the nodes near a chosen area, from the terrain: true when any was
// written.
bool TfAutoElevations(int kind);
// Counts the nodes whose height is below 0 and prints the kind's message when there are any;
// true when there are none.
bool TfReportOutside(const AcGePoint3dArray& nodes, int kind);
// The statistics table of the volume texts by rows or by columns, the totals stored in the
// drawing; the grand totals as shown.
TfShownValues TfTabulate(const TfGridInfo& grid, bool byColumns);
// The area of the one red line; false with "\n没有找到用地红线!" when there is none, silently when
// there are several.
bool TfRedLineArea(double& area);
// The design texts of the plane through the fit points: replacing the ones near in change mode,
// new ones otherwise.
void TfWriteDesignPlane(const TfGridInfo& grid, const AcGePoint3dArray& points, bool change);

}  // namespace vexo
