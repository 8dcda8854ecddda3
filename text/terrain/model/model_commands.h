// The handlers of the 3D terrain model; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void CreatePxaDx();
void SetDxCoords();
void ChgPxadxScale();
void ChgPxadxNurbs();
void ReCalNormals();
void ChgPxadxColor();
void DixinColorMat();
void ChgPxaDxMat();

}  // namespace text
