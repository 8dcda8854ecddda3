// What a view of the drawing shows: the entities of the current space that the spatial index
// finds in a window, captured in draw order.
#pragma once

#include <functional>

#include "host/gi/displaylist.h"

class AcDbDatabase;

// Captures the entities of the drawing's current space whose boxes meet the window (x and y,
// drawing units), in draw order, curves as fine as the pixel size asks, and hands the display
// list to `take` a batch of entities at a time (a small list stays in the cache and is not
// moved as it grows). The number of entities captured.
int pxaCaptureWindow(AcDbDatabase* database, double minX, double minY, double maxX, double maxY,
                     double pixelSize, const std::function<void(const AcGiDisplayList&)>& take);
