// Handlers of the six coloured control-line commands.
#pragma once

namespace rgix {

void DrawRedLine();
void DrawGreenLine();
void DrawBlueLine();
void DrawVioletLine();
void DrawYellowLine();
void DrawGrayLine();

}  // namespace rgix
