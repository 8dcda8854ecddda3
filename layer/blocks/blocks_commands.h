// The handlers of the block member commands; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

void BlkAddEntCmd();
void BlkDelEntCmd();
void BlkMovEntCmd();
void BlkOutEntCmd();
void ListBlkCmd();

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kPickBlock = L"\n选择图块实体:";
inline constexpr const wchar_t* kSelectToAdd = L"\n选择需加入图块的实体:";
inline constexpr const wchar_t* kPickMemberToErase = L"\n选择图块中需删除的子实体:";
inline constexpr const wchar_t* kPickMemberToMove = L"\n选择图块中需移动的子实体:";
inline constexpr const wchar_t* kMoveBasePoint = L"\n指定位移的基点:";
inline constexpr const wchar_t* kMoveSecondPoint = L"\n指定位移的第二点:";
inline constexpr const wchar_t* kPickMemberToTakeOut = L"\n选择图块中需取出的子实体:";
inline constexpr const wchar_t* kBlkAddEntPrompts[] = {kPickBlock, kSelectToAdd};
inline constexpr const wchar_t* kBlkDelEntPrompts[] = {kPickMemberToErase};
inline constexpr const wchar_t* kBlkMovEntPrompts[] = {kPickMemberToMove, kMoveBasePoint,
                                                       kMoveSecondPoint};
inline constexpr const wchar_t* kBlkOutEntPrompts[] = {kPickMemberToTakeOut};
inline constexpr const wchar_t* kListBlkPrompts[] = {kPickBlock};

}  // namespace layer
