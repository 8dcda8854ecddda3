// The glyphs of object snaps, as the canvas draws them at a snap point and the tool bar shows
// them on its snap buttons.
#pragma once

#include <QPointF>

#include "host/ed/osnap.h"

class QPainter;

// Draws the marker centred on a point, radius half its size, in the snap colour.
void pxaPaintSnapMarker(QPainter& painter, PxaSnapMarker marker, const QPointF& at, double radius,
                        double penWidth = 2);
