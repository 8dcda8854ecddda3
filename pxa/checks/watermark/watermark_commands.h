// The drawing watermark's command.
#pragma once

namespace pxa {

void MakePxamark();

}  // namespace pxa
