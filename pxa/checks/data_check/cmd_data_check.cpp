// AllDataChk: the category asked, the checks run and the numbered report printed in one piece.
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "pxa/checks/data_check/data_check.h"
#include "pxa/checks/data_check/data_check_commands.h"
#include "pxa/checks/data_check/data_check_memory.h"

namespace pxa {

void AllDataChk() {
  int& category = dataCheckMemory().category;
  if (!M_GetInt(kCheckCategory, category, category, 0)) return;
  CString report = L"\n检查结果如下：";
  unsigned line = 1;
  CAllDataChk checker;
  checker.runChecks(category, report, line);
  pxaPrintText(report.GetString());
}

}  // namespace pxa
