// What the rain-water calculation remembers from the module's load to its unload.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "rgix/module_state.h"

namespace rgix {

struct RainMemory {
  // RainCal's inputs, kept from one run to the next.
  CString city = L"澄州";
  CString province = L"澄南";
  double a = 2150.5, b = 13.275, c = 0.41, d = 0.6846, e = 0;
  double runoff = 0.8;
  double time = 10;
  double period = 1;
  double roughness = 0.013;
  int formula = 0;
  double filling = 0.75;
  // The rain parameters' two lists and province names (two-character short forms).
  std::vector<CString> rainNames, rainValues;
  std::vector<CString> provinceNames = {
      L"北京", L"上海", L"天津", L"重庆", L"河北", L"江苏", L"浙江", L"广东",
      L"山西", L"辽宁", L"吉林", L"黑龙", L"安徽", L"福建", L"江西", L"山东",
      L"河南", L"湖北", L"澄南", L"四川", L"贵州", L"云南", L"陕西", L"甘肃",
      L"青海", L"内蒙", L"广西", L"海南", L"西藏", L"宁夏", L"新疆"};
};

// The area's one instance, reset when the module unloads.
inline RainMemory& rainMemory() { return remembered<RainMemory>(); }

}  // namespace rgix
