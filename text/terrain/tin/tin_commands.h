// The handlers of the triangulated terrain; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void Delaunay();
void InstDinPt();
void DelMeshErrPt();
void DelLongTriangle();

}  // namespace text
