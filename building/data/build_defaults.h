// The building defaults of new buildings and their file "kgbuild.dat" in the data folder: nine
// 32-bit integers then seven doubles, little-endian, 92 bytes, as the framework's archive writes
// them. The file has one reader and one writer, here.
#pragma once

#include <string>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "plandb/helpers/parameter_file.h"

namespace building {

struct BuildDefaults {
  int showFill = 0;     // 显示填充
  int showShadow = 0;   // 显示阴影
  int showFloors = 1;   // 显示层数
  int showBalconies = 1;  // 显示阳台
  int showPillars = 1;    // 显示柱子
  int showDetail = 0;     // 显示详图: a new building has no detail lines to show
  int singleWindowTexture = 1;  // 单窗贴图
  int showWindowFrames = 1;     // 显示窗框
  int gradientKind = 0;         // 色变类型, 0 to 8
  double gradientAngle = 0;     // 色变角度, degrees
  double shadowLength = 0.2;    // 阴影长度
  double shadowAngle = 135;     // 阴影角度, degrees
  double parapetHeight = 0.75;  // 女儿墙高
  double innerOffset = 1.6;     // 内线偏移
  double textHeight = 2.0;      // 文字高度
  double lineWidth = 0.8;       // 粗线宽度
};

inline constexpr int kBuildDefaultsBytes = 92;

// The file of the current code standard's data folder ("" without an installation folder).
CString buildDefaultsPath();

// Loads the sixteen values in file order: they are taken only when all of them read, none half
// read; what follows them is left in the archive.
bool loadBuildDefaults(CArchive& ar, BuildDefaults& defaults);
// Reads the data folder's file into the defaults: a damaged one is told by what this answers
// and kept beside it; a file of 92 bytes or more gives its values, a shorter one none.
plandb::ParameterFileRead ReadBuildDefaults(BuildDefaults& defaults);
// The sixteen values as the file holds them.
std::string buildDefaultsRecord(const BuildDefaults& defaults);
// Writes the sixteen values over the data folder's file, whole or not at all: false, with the
// file and the reason, when it cannot.
bool WriteBuildDefaults(const BuildDefaults& defaults, CString& why);

}  // namespace building
