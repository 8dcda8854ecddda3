// The drafting commands of the module: frames, bordered texts and the styled-line dialog.
#pragma once

namespace building {

void exptukuan();  // a drawing frame from its picked outer and inner lines
void mkpxatext();  // texts to bordered texts; borders shown or hidden
void mkpxaline();  // opens the styled-line dialog
void MakePxaLine();  // runs the styled-line dialog's pending operation

}  // namespace building
