/*
 * Wraps acplRenderPixels in a callable that keeps its own copy of the options and, after a
 * successful render, sets pixels equal to the opaque background to 0.
 */
#include "host/plot/clear_render.h"

AcPlClearRender acplClearRender(const AcPlPictureOptions& options) {
  return [options](const AcGiDisplayList& list, const AcPlPictureView& view,
                   std::vector<std::uint32_t>& pixels) {
    if (Acad::ErrorStatus es = acplRenderPixels({&list}, view, pixels, options); es != Acad::eOk)
      return es;
    // What lies under the picture shows through.
    const std::uint32_t clear = 0xFF000000u | options.background;
    for (std::uint32_t& pixel : pixels)
      if (pixel == clear) pixel = 0;
    return Acad::eOk;
  };
}
