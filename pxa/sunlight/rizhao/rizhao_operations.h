// The operations of the sunlight panel's menu: one row per code, naming its menu item and the
// handler DoRiZhao runs for it.
#pragma once

#include <span>

#include "host/win/window.h"

namespace pxa {

class CRizhao;

struct RizhaoOperation {
  int code;
  UINT menuId;
  const wchar_t* text;
  bool parameter;                  // in the menu "参数", else "计算(&C)"
  void (*handler)(CRizhao& panel);  // null: the code does nothing yet
};

// The 19 operations in code order.
std::span<const RizhaoOperation> RizhaoOperations();
// The operation of a menu item, or null.
const RizhaoOperation* RizhaoOperationOfMenu(UINT menuId);

}  // namespace pxa
