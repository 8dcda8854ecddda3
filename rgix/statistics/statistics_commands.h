// The handlers of the statistics and report commands; their names and flags stand in
// rgix/commands.cpp.
#pragma once

namespace rgix {

void outrgixf();
void outallf();
void budareaout();
void SinTongji();
void ExcelOutRgix();
void ExcelOutPHB();

}  // namespace rgix
