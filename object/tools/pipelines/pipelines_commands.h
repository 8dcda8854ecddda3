// The handlers of the pipeline commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void geisuiln();
void yushuiln();
void wushuiln();
void yuwuln();
void powerln();
void telln();
void ranqiln();
void reliln();
void DrainOther();
void PowerOther();
void TongjiGSLen();
void waterdlg();

// The prompts the commands ask; each command's row names its own, in order. The label and text
// linetype prompts name the pipe kind and stand in the handler.
inline constexpr const wchar_t* kPipeDrawingChoice =
    L"选择[文字线型(0)/绘制现状管线(1)/绘制规划管线(2)]";
inline constexpr const wchar_t* kTextLinetypeChoice = L"选择[使用符号线型(0)/使用文字线型(1)]";
inline constexpr const wchar_t* kPipeFirstPoint = L"\n输入第一点或[修改(G)/选实体(O)]:";
inline constexpr const wchar_t* kPipeNextPoint = L"\n输入下一点或[闭合(C)]:";
inline constexpr const wchar_t* kSelectPipesToRestyle = L"\n选择需修改的管线及标注:";
inline constexpr const wchar_t* kSelectCurvesToPipe = L"\n选择曲线实体:";
inline constexpr const wchar_t* kDrainDrawing =
    L"绘制[排水渠(0)/汇水界线(1)/纳污界线(2)/检查井(3)/标高(4)]";
inline constexpr const wchar_t* kPowerDrawing =
    L"绘制[电力路灯线(0)/电力走廊(1)/微波通道(2)/收发信区(3)]";
inline constexpr const wchar_t* kZoneFirstPoint = L"\n输入第一点或[选实体(O)]:";
inline constexpr const wchar_t* kZoneNextPoint = L"\n输入下一点或[回退(U)]:";
inline constexpr const wchar_t* kSelectCurvesToZone = L"\n选择曲线实体:";
inline constexpr const wchar_t* kElevationPoint = L"\n指定标高点:";
inline constexpr const wchar_t* kElevationLabelPoint = L"\n输入标注位置:";
inline constexpr const wchar_t* kElevationValue = L"输入标高值";
inline constexpr const wchar_t* kSelectPipesToMeasure = L"\n选择管线实体:";
inline constexpr const wchar_t* kDrawPipelinePrompts[] = {
    kPipeDrawingChoice, kTextLinetypeChoice,   kPipeFirstPoint,
    kPipeNextPoint,     kSelectPipesToRestyle, kSelectCurvesToPipe};
inline constexpr const wchar_t* kDrainOtherPrompts[] = {
    kDrainDrawing,       kPipeFirstPoint, kPipeNextPoint,       kZoneFirstPoint, kZoneNextPoint,
    kSelectCurvesToZone, kElevationPoint, kElevationLabelPoint, kElevationValue};
inline constexpr const wchar_t* kPowerOtherPrompts[] = {kPowerDrawing,  kPipeFirstPoint,
                                                        kPipeNextPoint, kZoneFirstPoint,
                                                        kZoneNextPoint, kSelectCurvesToZone};
inline constexpr const wchar_t* kTongjiGSLenPrompts[] = {kSelectPipesToMeasure};

}  // namespace object
