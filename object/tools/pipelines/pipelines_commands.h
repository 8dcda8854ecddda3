// The handlers of the pipeline commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void geisuiln();
void yushuiln();
void wushuiln();
void yuwuln();
void powerln();
void telln();
void ranqiln();
void reliln();
void DrainOther();
void PowerOther();
void TongjiGSLen();
void waterdlg();

}  // namespace object
