// The handlers of the master-drawing, frame, clipping and block-editing commands; their rows
// stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void insxref();
void XrefToBlk();
void insTuze();
void clipxref();
void insclip();
void ClipBlk();
void blkbound();
void OpenBlkEdit();

}  // namespace rgix
