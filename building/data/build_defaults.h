// The building defaults of new buildings and their file "kgbuild.dat" in the data folder: nine
// 32-bit integers then seven doubles, little-endian, 92 bytes, as the framework's archive writes
// them. The file has one reader and one writer, here.
#pragma once

#include <string>

#include "host/base/cstring.h"

namespace building {

struct BuildDefaults {
  int showFill = 0;     // 显示填充
  int showShadow = 0;   // 显示阴影
  int showFloors = 1;   // 显示层数
  int showBalconies = 1;  // 显示阳台
  int showPillars = 1;    // 显示柱子
  int showDetail = 1;     // 显示详图; the defaults dialog always stores 0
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

// Reads the sixteen values in file order: true when the file held all 92 bytes; otherwise the
// values stay as they were, none of them half read.
bool ReadBuildDefaults(const CString& path, BuildDefaults& defaults);
// The same for the file's bytes (what follows the 92 bytes is not read).
bool parseBuildDefaults(const std::string& bytes, BuildDefaults& defaults);
// The sixteen values as the file holds them.
std::string buildDefaultsRecord(const BuildDefaults& defaults);
// Writes the sixteen values over the file, whole or not at all: true when written.
bool WriteBuildDefaults(const CString& path, const BuildDefaults& defaults);

}  // namespace building
