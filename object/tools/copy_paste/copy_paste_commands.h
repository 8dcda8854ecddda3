// The commands of copy and paste between drawings and of anonymous blocks.
#pragma once

namespace object {

void CpyEnt();
void PstEnt();
void savedel();
void cvtunblk();
void mkunblk();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kSelectToCopy = L"\n选择需复制的实体:";
inline constexpr const wchar_t* kPasteExploded = L"图块插入后[不炸开(0)/炸开(1)]";
inline constexpr const wchar_t* kSelectBlocksToConvert = L"\n选择需转换的图块:";
inline constexpr const wchar_t* kSelectToBlock = L"\n选择实体:";
inline constexpr const wchar_t* kBlockInsertionPoint = L"\n插入点:";
inline constexpr const wchar_t* kCpyEntPrompts[] = {kSelectToCopy};
inline constexpr const wchar_t* kPstEntPrompts[] = {kPasteExploded};
inline constexpr const wchar_t* kCvtUnblkPrompts[] = {kSelectBlocksToConvert};
inline constexpr const wchar_t* kMkUnblkPrompts[] = {kSelectToBlock, kBlockInsertionPoint};

}  // namespace object
