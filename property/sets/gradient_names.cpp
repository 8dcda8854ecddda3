/*
 * Supplies one shared list of nine gradient names, built on first use.
 */
#include "property/sets/gradient_names.h"

namespace property {

const NameList& gradientNames() {
  static const NameList names{L"直线形", L"圆柱形",     L"反转圆柱形", L"球形",      L"反转球形",
                              L"半球形", L"反转半球形", L"曲线形",     L"反转曲线形"};
  return names;
}

}  // namespace property
