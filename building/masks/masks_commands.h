// The wipeout mask commands.
#pragma once

namespace building {

// Runs the host's wipeout command for the user.
void MkWipeout();
// Puts a mask behind each selected single-line text and brings the text back above it.
void TxtMask();
// Masks the band of a drawing frame and brings the frame's entities back above it.
void TukMask();

}  // namespace building
