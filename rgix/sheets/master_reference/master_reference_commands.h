// The handlers of the master-drawing, frame, clipping and block-editing commands; their rows
// stand in rgix/commands.cpp.
#pragma once

#include "rgix/common/shared_prompts.h"

namespace rgix {

void insxref();
void XrefToBlk();
void insTuze();
void clipxref();
void insclip();
void ClipBlk();
void blkbound();
void OpenBlkEdit();

// The prompts the commands ask, in order; each command's row names its own. A scale prompt is
// followed by the present scale. clipxref needs a sheet clip frame drawn first.
inline constexpr const wchar_t* kSheetScaleOrFrame = L"\n输入比例1比或[图则类型(P)]";
inline constexpr const wchar_t* kChooseFrameKind = L"选择图则[现状(0)/规划(1)/其它(2)]";
inline constexpr const wchar_t* kClipScale = L"\n输入比例1比";
inline constexpr const wchar_t* kWindowFirstOrPolyline =
    L"\n输入矩形的第一点或[选择多段线(P)]<缺省>:";
inline constexpr const wchar_t* kWindowSecondPoint = L"\n矩形的第二点:";
inline constexpr const wchar_t* kPickPageBlocks = L"\n选择页面中图块实体:";
inline constexpr const wchar_t* kInsTuzePrompts[] = {kSheetScaleOrFrame, kChooseFrameKind};
inline constexpr const wchar_t* kInsclipPrompts[] = {kClipScale};
inline constexpr const wchar_t* kClipBlkPrompts[] = {kWindowFirstOrPolyline, kWindowSecondPoint,
                                                     kPickClosedPolylines};
inline constexpr const wchar_t* kBlkboundPrompts[] = {kPickPageBlocks};

}  // namespace rgix
