// Pictures that stand in for what they show (viewports showing the whole plan, dense shared
// content): a display list painted into pixels with the background left clear.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/gi/displaylist.h"
#include "host/plot/picture.h"

// Paints a list into pixels 0xAARRGGBB (rows from the top) as the view shows it; the pixels of
// the background are clear.
using AcPlClearRender = std::function<Acad::ErrorStatus(
    const AcGiDisplayList&, const AcPlPictureView&, std::vector<std::uint32_t>&)>;

// The render with a picture's options.
AcPlClearRender acplClearRender(const AcPlPictureOptions& options);
