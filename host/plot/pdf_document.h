// PDF documents written by the host itself: each page's content streamed into the file as the
// painter draws it, the fonts of its texts embedded at the end.
#pragma once

#include <vector>

#include "host/plot/pdf_file.h"
#include "host/plot/picture.h"

// Writes the pages into the sink, one page each, of the picture's size at its resolution;
// `skipped` counts the primitives that could not be drawn. eUserBreak when cancelled,
// eOutOfMemory when a source fails, eFileAccessErr when the sink refused bytes.
Acad::ErrorStatus acplWritePdfDocument(const std::vector<AcPlPicturePage>& pages,
                                       const AcPlPdfFile::Sink& sink, int& skipped);
