// Fan2Jian: the mode asked, then the chosen texts (modes 0 and 1) or all texts converted, the
// code conversions once the planner has seen how many texts they change.
#include "host/base/format.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "text/tools/chinese_conversion/chinese_conversion.h"
#include "text/tools/chinese_conversion/chinese_conversion_commands.h"

namespace text {

void Fan2Jian() {
  int mode = 0;
  if (!M_GetInt(kConversionKind, 0, mode, 0)) return;
  if (mode == kSimplifiedToTraditional || mode == kTraditionalToSimplified)
    ConvertSelectedTexts(mode);
  else if (mode == kGbCodeToBig5Code || mode == kBig5CodeToGbCode)
    ConvertAllCodes(mode);
  else
    M_ReportFailure(L"", formatWide(L"%d不是可选项: 只能选0、1、2或3", mode).c_str());
}

}  // namespace text
