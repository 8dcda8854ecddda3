// A picture handed to the image primitive.
#pragma once

#include <cstdint>

// Pixels as 32-bit values 0xAARRGGBB (blue in the low byte), rows from the top; the caller keeps
// them alive while the primitive is drawn.
struct AcGiImageBGRA32 {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  const std::uint32_t* pixels = nullptr;
};
