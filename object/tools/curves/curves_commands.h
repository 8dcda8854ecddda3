// The handlers of the curve editing commands; their names and flags stand in
// object/commands.cpp.
#pragma once

namespace object {

// The handlers take no arguments and return nothing: each asks for its own input, and a cancelled
// prompt simply ends it, leaving whatever it had already drawn or changed in place.
void chgwid();
void chgclr();
void brkpt();
void wedline();
void myofst();
void mkcloud();
void mkZYL();
void qtrim();
void delmuline();
void LnJoin();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kConstantWidth = L"输入线宽";
inline constexpr const wchar_t* kSelectCurvesToWiden = L"\n选择曲线实体:";
// The digits are the values chgclr compares: 0 opens the colour dialog, 1 copies the layer's
// colour.
inline constexpr const wchar_t* kColourChoice = L"选择[选择颜色(0)/赋予图层颜色(1)]";
inline constexpr const wchar_t* kSelectToRecolour = L"\n选择需改变颜色的实体:";
// The bracketed letter has to match the keyword brkpt registers with acedInitGet before asking.
inline constexpr const wchar_t* kBreakPoint = L"\n点取要打断的交点或[打断多个交点(M)]:";
inline constexpr const wchar_t* kSelectSegments = L"\n选择线段:";
inline constexpr const wchar_t* kFirstSegment = L"\n选择第一线段:";
inline constexpr const wchar_t* kSecondSegment = L"\n选择第二线段:";
// Shared by myofst and LnJoin, so a new wording shows up in both.
inline constexpr const wchar_t* kSelectLinesArcsPlines = L"\n选择直线、园弧或多折线:";
inline constexpr const wchar_t* kOffsetDistance = L"输入偏移距离";
inline constexpr const wchar_t* kCloudFirstPoint = L"\n输入第一点或[角度(D)]:";
// D and L are told apart in the option handler of mkZYL; a letter added here needs a branch there
// too.
inline constexpr const wchar_t* kSpikeFirstPoint = L"\n输入第一点或[角度(D)/刺长(L)]:";
// Asked by the loop that mkcloud and mkZYL share, which also accepts C to close the line.
inline constexpr const wchar_t* kNextPointOrUndo = L"\n输入下一点或[回退(U)]:";
inline constexpr const wchar_t* kCloudAngle = L"输入角度值";
inline constexpr const wchar_t* kSpikeAngle = L"\n输入角度值";
inline constexpr const wchar_t* kSpikeRatio = L"输入针刺长度比值";
inline constexpr const wchar_t* kPickToTrim = L"\n选择实体:";
inline constexpr const wchar_t* kSelectLines = L"\n选择直线:";
// LnJoin branches on these digits. After 0 the default becomes 3, and after 1 it becomes 2, so
// setting a value leads on to the join that uses it.
inline constexpr const wchar_t* kJoinMode =
    L"选择[设置线宽(0)/设置间隔(1)/宽间隔连接(2)/普通连接(3)]";
inline constexpr const wchar_t* kJoinWidth = L"输入多段线宽度";
inline constexpr const wchar_t* kJoinGap = L"输入间隔长度";
// Each array lists its command's prompts in the order they can first come up, and holds the same
// constants the handlers use, so text is edited in one place.
inline constexpr const wchar_t* kChgWidPrompts[] = {kConstantWidth, kSelectCurvesToWiden};
inline constexpr const wchar_t* kChgClrPrompts[] = {kColourChoice, kSelectToRecolour};
inline constexpr const wchar_t* kBrkPtPrompts[] = {kBreakPoint, kSelectSegments};
inline constexpr const wchar_t* kWedLinePrompts[] = {kFirstSegment, kSecondSegment};
inline constexpr const wchar_t* kMyOfstPrompts[] = {kSelectLinesArcsPlines, kOffsetDistance};
inline constexpr const wchar_t* kMkCloudPrompts[] = {kCloudFirstPoint, kCloudAngle,
                                                     kNextPointOrUndo};
inline constexpr const wchar_t* kMkZylPrompts[] = {kSpikeFirstPoint, kSpikeAngle, kSpikeRatio,
                                                   kNextPointOrUndo};
inline constexpr const wchar_t* kQtrimPrompts[] = {kPickToTrim};
inline constexpr const wchar_t* kDelMuLinePrompts[] = {kSelectLines};
inline constexpr const wchar_t* kLnJoinPrompts[] = {kJoinMode, kJoinWidth, kJoinGap,
                                                    kSelectLinesArcsPlines};

}  // namespace object
