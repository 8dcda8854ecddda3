// The clipboard's commands.
#pragma once

namespace object {

void SaveClip();
void LoadClip();

}  // namespace object
