// The handlers of the contours; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void ChgElev();
void DrawDgx();
void DrawSJDGX();
void GroupDgx();
void MakeDGX();
void MtMesh();

}  // namespace text
