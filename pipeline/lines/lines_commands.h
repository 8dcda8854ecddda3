// The power, street-lamp and telecom line commands.
#pragma once

#include "pipeline/selection/pipe_selection.h"
#include "pipeline/selection/selection_commands.h"

namespace pipeline {

// Lines from picked curves or a traced path, after the parameter dialog.
void MakePowerLine();
// Has its own remembered set, LineCommand::kLamp, which begins as a cable with one circuit and a
// height of 0.8, apart from the set of MakePowerLine.
void MakeLampLine();
// The remembered set starts with 36 volts and 24 duct holes; volrat is a voltage here, not a
// position in kVoltageLevels.
void MakeTelecLine();

// Pole ground elevations of selected lines from the drawing's terrain points.
void GetPowerElev();
// Terrain is checked first: without it, both elevation commands print a message and end before
// asking for a selection.
void GetTelecElev();

// One attribute of every selected power line (index 0 to 16 of M_ChgPowerAttr).
void ChgDlName();
// Index 1. The declarations follow the order of kLineAttrs, so a new attribute belongs at the same
// position in that table and in both lists here.
void ChgDlDimtxt();
void ChgDlCode();
void ChgDlTyp();
// Index 4, the remark, as its prompt pair below shows; the label string is ChgDlDimtxt.
void ChgDlTxt();
void ChgDlLnWid();
void ChgDlLnSc();
void ChgDlTxtHgt();
// Index 8, the corridor width, a real number.
void ChgDlZlWid();
void ChgDlCost();
// Index 10 takes the position in kVoltageLevels, so 7 stands for 110kV. M_ChgPowerAttr calls just
// the voltage setter and does not look up the level's corridor.
void ChgDlVolrat();
// Index 11, the circuits of a power line; the same index means duct holes for telecom.
void ChgDlLoop();
// From here to ChgDlIsOld come the flags, indexes 12 to 16. The prompt offers the opposite of the
// first line's flag, and the one answer goes to the whole selection.
void ChgDlViewText();
void ChgDlViewSect();
void ChgDlViewWay();
void ChgDlUnderflg();
void ChgDlIsOld();

// The same for telecom lines (M_ChgTelecAttr).
void ChgDxName();
void ChgDxDimtxt();
void ChgDxCode();
void ChgDxTyp();
// The remark again, index 4, not the label.
void ChgDxTxt();
void ChgDxLnWid();
void ChgDxLnSc();
void ChgDxTxtHgt();
// Shares index 8 with the corridor width of power lines but is asked as the channel width.
void ChgDxZlWid();
void ChgDxCost();
// The number is in volts, unlike the level position of power lines.
void ChgDxVolrat();
// Index 11 reaches the hole count through the telecom LineKind.
void ChgDxHoles();
void ChgDxViewText();
void ChgDxViewSect();
void ChgDxViewWay();
// For telecom flags any answer but 0 stores 1, while power flags need exactly 1.
void ChgDxUnderflg();
void ChgDxIsOld();

// The attribute prompts, in the order of the indexes: power, then telecom where it differs.
inline constexpr const wchar_t* kPowerName = L"输入电力线路名称";
inline constexpr const wchar_t* kPowerLabelText = L"输入电力线路标注字串";
inline constexpr const wchar_t* kPowerCode = L"输入电力线路代码";
inline constexpr const wchar_t* kPowerType = L"输入电力线路类型";
inline constexpr const wchar_t* kPowerRemark = L"输入电力线备注信息";
inline constexpr const wchar_t* kPowerLineWidth = L"输入线条宽度";
inline constexpr const wchar_t* kPowerLinetypeScale = L"输入线型比例";
// Asked for both kinds: kLineAttrs has no telecom prompt at this index, so changeLineAttr falls
// back to the power one.
inline constexpr const wchar_t* kLineTextHeight = L"输入字体高度";
inline constexpr const wchar_t* kCorridorWidth = L"输入高压走廊宽度";
inline constexpr const wchar_t* kLineCost = L"输入造价参数";
inline constexpr const wchar_t* kLineVoltage = L"输入电压等级";
inline constexpr const wchar_t* kLineCircuits = L"输入回路数";
// The 0 and 1 in brackets are typed as integers through M_GetInt; they are not keywords.
inline constexpr const wchar_t* kShowLineLabel = L"选择是否显示标注字串[否(0)/是(1)]";
inline constexpr const wchar_t* kShowCorridor = L"选择是否显示高压走廊[否(0)/是(1)]";
inline constexpr const wchar_t* kCableLine = L"选择是否为电缆线路[否(0)/是(1)]";
inline constexpr const wchar_t* kExistingLine = L"选择是否为现状线路[否(0)/是(1)]";
inline constexpr const wchar_t* kTelecName = L"输入电讯线路名称";
inline constexpr const wchar_t* kTelecLabelText = L"输入电讯线路标注字串";
inline constexpr const wchar_t* kTelecCode = L"输入电讯线路代码";
inline constexpr const wchar_t* kTelecType = L"输入电讯线路类型";
inline constexpr const wchar_t* kTelecRemark = L"输入电讯线备注信息";
inline constexpr const wchar_t* kTelecLineWidth = L"输入电讯线条宽度";
inline constexpr const wchar_t* kTelecLinetypeScale = L"输入电讯线型比例";
inline constexpr const wchar_t* kChannelWidth = L"输入微波通道宽度";
inline constexpr const wchar_t* kDuctHoles = L"输入管孔数量";
inline constexpr const wchar_t* kShowChannel = L"选择是否显示微波通道[否(0)/是(1)]";

// Each command selects the lines of its kind, then asks its attribute.
inline constexpr const wchar_t* kChgDlNamePrompts[] = {kSelectPowers, kPowerName};
// A pair lists its prompts in the order they appear. It reuses the constants of kLineAttrs, so
// rewording a prompt changes both places at once.
inline constexpr const wchar_t* kChgDlDimtxtPrompts[] = {kSelectPowers, kPowerLabelText};
inline constexpr const wchar_t* kChgDlCodePrompts[] = {kSelectPowers, kPowerCode};
inline constexpr const wchar_t* kChgDlTypPrompts[] = {kSelectPowers, kPowerType};
inline constexpr const wchar_t* kChgDlTxtPrompts[] = {kSelectPowers, kPowerRemark};
inline constexpr const wchar_t* kChgDlLnWidPrompts[] = {kSelectPowers, kPowerLineWidth};
inline constexpr const wchar_t* kChgDlLnScPrompts[] = {kSelectPowers, kPowerLinetypeScale};
inline constexpr const wchar_t* kChgDlTxtHgtPrompts[] = {kSelectPowers, kLineTextHeight};
inline constexpr const wchar_t* kChgDlZlWidPrompts[] = {kSelectPowers, kCorridorWidth};
inline constexpr const wchar_t* kChgDlCostPrompts[] = {kSelectPowers, kLineCost};
inline constexpr const wchar_t* kChgDlVolratPrompts[] = {kSelectPowers, kLineVoltage};
inline constexpr const wchar_t* kChgDlLoopPrompts[] = {kSelectPowers, kLineCircuits};
inline constexpr const wchar_t* kChgDlViewTextPrompts[] = {kSelectPowers, kShowLineLabel};
inline constexpr const wchar_t* kChgDlViewSectPrompts[] = {kSelectPowers, kShowProfile};
inline constexpr const wchar_t* kChgDlViewWayPrompts[] = {kSelectPowers, kShowCorridor};
inline constexpr const wchar_t* kChgDlUnderflgPrompts[] = {kSelectPowers, kCableLine};
inline constexpr const wchar_t* kChgDlIsOldPrompts[] = {kSelectPowers, kExistingLine};
inline constexpr const wchar_t* kChgDxNamePrompts[] = {kSelectTelecs, kTelecName};
inline constexpr const wchar_t* kChgDxDimtxtPrompts[] = {kSelectTelecs, kTelecLabelText};
inline constexpr const wchar_t* kChgDxCodePrompts[] = {kSelectTelecs, kTelecCode};
inline constexpr const wchar_t* kChgDxTypPrompts[] = {kSelectTelecs, kTelecType};
inline constexpr const wchar_t* kChgDxTxtPrompts[] = {kSelectTelecs, kTelecRemark};
inline constexpr const wchar_t* kChgDxLnWidPrompts[] = {kSelectTelecs, kTelecLineWidth};
inline constexpr const wchar_t* kChgDxLnScPrompts[] = {kSelectTelecs, kTelecLinetypeScale};
// Where kLineAttrs has no telecom prompt, the telecom pair names the shared one: here, and for
// cost, voltage and the label, profile, cable and existing flags.
inline constexpr const wchar_t* kChgDxTxtHgtPrompts[] = {kSelectTelecs, kLineTextHeight};
inline constexpr const wchar_t* kChgDxZlWidPrompts[] = {kSelectTelecs, kChannelWidth};
inline constexpr const wchar_t* kChgDxCostPrompts[] = {kSelectTelecs, kLineCost};
inline constexpr const wchar_t* kChgDxVolratPrompts[] = {kSelectTelecs, kLineVoltage};
inline constexpr const wchar_t* kChgDxHolesPrompts[] = {kSelectTelecs, kDuctHoles};
inline constexpr const wchar_t* kChgDxViewTextPrompts[] = {kSelectTelecs, kShowLineLabel};
inline constexpr const wchar_t* kChgDxViewSectPrompts[] = {kSelectTelecs, kShowProfile};
inline constexpr const wchar_t* kChgDxViewWayPrompts[] = {kSelectTelecs, kShowChannel};
inline constexpr const wchar_t* kChgDxUnderflgPrompts[] = {kSelectTelecs, kCableLine};
inline constexpr const wchar_t* kChgDxIsOldPrompts[] = {kSelectTelecs, kExistingLine};

}  // namespace pipeline
