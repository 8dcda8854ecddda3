// The handlers of the layer commands; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

// The handlers take and return nothing, so the outcome has to reach the user from inside each one,
// as LayerOutCmd does with its messages.
void SetLayCmd();
void OffLayCmd();
void FrzLayCmd();
void ChgLayCmd();
void DelLayCmd();
void OneLayCmd();
void ChByClrCmd();
void GetObjClrCmd();
void AllLayOnCmd();
void AllLayOffCmd();
void AllLayFzCmd();
void AllLayThCmd();
void LayDlgCmd();
void CtcCmd();
void MergLayCmd();
void LayerOrderCmd();
void MakeLayDlgCmd();
void LayerOutCmd();

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kPickForCurrentLayer = L"\n选择一个需改变为当前层的实体:";
// The leading line break starts the prompt on a fresh command line.
inline constexpr const wchar_t* kPickLayerToTurnOff = L"\n在需要关闭的图层上选一实体:";
inline constexpr const wchar_t* kPickLayerToFreeze = L"\n在需要冻结的图层上选一实体:";
inline constexpr const wchar_t* kPickReferenceLayer = L"\n选择修改相同图层的参照实体:";
inline constexpr const wchar_t* kSelectToChange = L"\n选择需修改的实体:";
inline constexpr const wchar_t* kPickLayerToEmpty = L"\n在需要删除所有实体的图层上选一实体:";
inline constexpr const wchar_t* kPickForColour = L"\n选择需查询颜色的实体：";
// The <Y> shows the default and has to agree with askRestore, where Enter means restore.
inline constexpr const wchar_t* kRestoreIsolated = L"\n返回到上次的图层设置吗?[是(Y)/否(N)]<Y>";
inline constexpr const wchar_t* kSelectToIsolate = L"\n选择需孤立隔离图层上的实体:";
// No default is shown here, in keeping with confirmed, where Enter counts as a no. The letters Y
// and N in the text are the capitals of its keywords Yes and No.
inline constexpr const wchar_t* kConfirmAllOn = L"真的要打开所有图层吗?[是(Y)/否(N)]";
inline constexpr const wchar_t* kConfirmAllOff = L"真的要关闭所有图层吗?[是(Y)/否(N)]";
inline constexpr const wchar_t* kConfirmAllFrozen = L"真的要冻结所有图层吗?[是(Y)/否(N)]";
inline constexpr const wchar_t* kConfirmAllThawed = L"真的要解冻所有图层吗?[是(Y)/否(N)]";
inline constexpr const wchar_t* kConfirmByColour = L"真的要按实体颜色重新分层吗?[是(Y)/否(N)]";
// A list even for a single prompt, so that commands with one question and with two have the same
// form.
inline constexpr const wchar_t* kSetLayPrompts[] = {kPickForCurrentLayer};
inline constexpr const wchar_t* kOffLayPrompts[] = {kPickLayerToTurnOff};
inline constexpr const wchar_t* kFrzLayPrompts[] = {kPickLayerToFreeze};
// The order matters: the reference entity comes first, then the entities to change.
inline constexpr const wchar_t* kChgLayPrompts[] = {kPickReferenceLayer, kSelectToChange};
// Shares its text with the second prompt of kChgLayPrompts, so a new wording of kSelectToChange
// shows in both lists.
inline constexpr const wchar_t* kCtcPrompts[] = {kSelectToChange};
inline constexpr const wchar_t* kDelLayPrompts[] = {kPickLayerToEmpty};
inline constexpr const wchar_t* kGetObjClrPrompts[] = {kPickForColour};
// The restore question stands before the selection prompt.
inline constexpr const wchar_t* kOneLayPrompts[] = {kRestoreIsolated, kSelectToIsolate};
inline constexpr const wchar_t* kAllLayOnPrompts[] = {kConfirmAllOn};
inline constexpr const wchar_t* kAllLayOffPrompts[] = {kConfirmAllOff};
inline constexpr const wchar_t* kAllLayFzPrompts[] = {kConfirmAllFrozen};
inline constexpr const wchar_t* kAllLayThPrompts[] = {kConfirmAllThawed};
inline constexpr const wchar_t* kChByClrPrompts[] = {kConfirmByColour};

}  // namespace layer
