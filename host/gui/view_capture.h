// What a view of the drawing shows: the entities of the current space that the spatial index
// finds in a window, captured in draw order into a display list.
#pragma once

#include "host/gi/displaylist.h"

class AcDbDatabase;

// Captures the entities of the drawing's current space whose boxes meet the window (x and y,
// drawing units) into list, in draw order, curves as fine as the pixel size asks. The number of
// entities captured.
int pxaCaptureWindow(AcDbDatabase* database, double minX, double minY, double maxX, double maxY,
                     double pixelSize, AcGiDisplayList& list);
