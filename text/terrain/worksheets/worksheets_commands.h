// The handlers of the worksheet area; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void ReadLsd();
void DwgOutLsd();
void DixinOutLsd();
void FindLsd();
void ExcelInPln();
void ExcelOutPln();

}  // namespace text
