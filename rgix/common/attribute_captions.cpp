/*
 * Keeps the captions in one function-local static list, built on the first call and returned by
 * reference, so callers share it and rely on each caption keeping its position.
 */
#include "rgix/common/attribute_captions.h"

namespace rgix {

const std::vector<CString>& attributeCaptions() {
  static const std::vector<CString> captions = {
      L"地块编码",     L"用地性质",     L"性质名称",   L"容积率",   L"建筑密度", L"绿地率",
      L"建筑限高",     L"总面积",       L"用地面积",   L"道路面积", L"绿地面积", L"建筑面积",
      L"出入口",       L"总户数",       L"总人数",     L"东面退后", L"南面退后", L"西面退后",
      L"北面退后",     L"自行车位",     L"机动车位",   L"一类兼容", L"二类兼容", L"配套公建",
      L"自行车位参数", L"机动车位参数", L"总户数参数", L"人口密度", L"单位名称", L"单位类型",
      L"单位规模",     L"备注",         L"其它"};
  return captions;
}

}  // namespace rgix
