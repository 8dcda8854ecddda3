// The wipeout mask commands.
#pragma once

namespace building {

// The prompts the commands ask; each command's row names its own.
inline constexpr const wchar_t* kSelectTextsToMask = L"\n选择需屏蔽的文字:";
inline constexpr const wchar_t* kSelectFrameParts = L"\n选择图框的外框、内框和会签:";
inline constexpr const wchar_t* kTxtMaskPrompts[] = {kSelectTextsToMask};
inline constexpr const wchar_t* kTukMaskPrompts[] = {kSelectFrameParts};

// Runs the host's wipeout command for the user.
void MkWipeout();
// Puts a mask behind each selected single-line text and brings the text back above it.
void TxtMask();
// Masks the band of a drawing frame and brings the frame's entities back above it.
void TukMask();

}  // namespace building
