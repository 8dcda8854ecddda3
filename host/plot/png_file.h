// PNG files of opaque pictures, written fast.
#pragma once

#include <cstdint>
#include <functional>

// Writes an opaque picture (cairo's ARGB32 rows; the alpha byte is dropped) as an RGB PNG through
// write, which answers false when it cannot take the bytes; false when the PNG could not be made
// or written. Rows unfiltered at zlib's fastest level, parts of them compressed on several
// threads into one stream: pictures are looked at, not archived, and the default level costs
// more than drawing them.
bool acplWritePng(const unsigned char* rows, int width, int height, int stride,
                  const std::function<bool(const unsigned char*, std::size_t)>& write);
