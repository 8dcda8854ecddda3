// The map as an enhanced metafile: its lines, fills, markers, texts and images as shapes of the
// file.
#pragma once

#include "host/base/cstring.h"
#include "host/gi/displaylist.h"
#include "host/plot/picture.h"
#include "mapdesk/output/emf_file.h"

class MapControl;

// The window drawn `factor` times its size at the resolution into the file; false with the
// reason (nothing is left written).
bool ExportMapEmf(const MapControl& map, const CString& path, int factor, double dotsPerInch,
                  CString& why);

// A text of the map as the metafile's text on the picture of the view: its font named 宋体 or 黑体
// when it is drawn in the host's font of that name.
EmfShape EmfTextShape(const AcGiTextPrimitive& text, const AcPlPictureView& view);
