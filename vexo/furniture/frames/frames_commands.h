// The handlers of the sheet furniture commands; their names and flags stand in vexo/commands.cpp.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/point2d.h"
#include "host/rx/resbuf.h"

namespace vexo {

inline constexpr const wchar_t* kPickInnerFrame = L"\n选择图框的内框线[回车输对角点]:";
inline constexpr const wchar_t* kLowerLeftCorner = L"\n左下角坐标点:";
inline constexpr const wchar_t* kUpperRightCorner = L"\n右上角坐标点:";
inline constexpr const wchar_t* kCoordinateGridSpacing = L"网格间距";
inline constexpr const wchar_t* kPickTitleBlock = L"\n选择图签块:";
inline constexpr const wchar_t* kHzbwPrompts[] = {kPickInnerFrame, kLowerLeftCorner,
                                                  kUpperRightCorner, kCoordinateGridSpacing};
inline constexpr const wchar_t* kTuqianPrompts[] = {kPickTitleBlock};

void tukuan();
void hzbw();
void tuqian();
void insfmg();
void InsScale();

// A title block (kind 1) or countersign block (any other kind) at the point with the scale and
// rotation on the layer, with its attributes: 1 with its name; 0 when the library block cannot
// be had or the reference cannot be appended.
int InsertFrameBlock(const AcGePoint2d& at, double scale, double rotation, const CString& layer,
                     int kind, ads_name name);

}  // namespace vexo
