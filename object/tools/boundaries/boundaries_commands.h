// The handlers of the boundary line commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void DrawDKX();
void DrawGHJX();
void DrawYDHX();
void DrawXZJX();
void DrawGLDYX();

}  // namespace object
