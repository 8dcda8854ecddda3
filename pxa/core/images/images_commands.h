// The image conversion command.
#pragma once

namespace pxa {

// Shows the image conversion dialog modally.
void CvtImage();

}  // namespace pxa
