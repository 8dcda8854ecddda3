// The handlers of the host's drawing commands; their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void lineCommand();
void plineCommand();
void arcCommand();
void circleCommand();
void rectangCommand();
void textCommand();
void mtextCommand();
void solidCommand();
void hatchCommand();
void boundaryCommand();
void blockCommand();
void insertCommand();
void minsertCommand();
void blockiconCommand();
void xrefCommand();
void wipeoutCommand();
void imageCommand();
void imageClipCommand();
void imageFrameCommand();

}  // namespace hostcmd
