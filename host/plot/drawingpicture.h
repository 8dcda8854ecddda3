// A picture of a drawing's model space: captured once in draw order, then written as asked.
#pragma once

#include "host/ge/point2d.h"
#include "host/gi/displaylist.h"
#include "host/plot/drawingresolver.h"
#include "host/plot/picture.h"

#include <string>

class AcDbDatabase;

// The editor's current view as a picture of its size.
AcPlPictureView acplCurrentViewPicture();

class AcPlDrawingPicture {
public:
  // Captures what model space draws, entity by entity in draw order, as a plot draws it.
  explicit AcPlDrawingPicture(AcDbDatabase* database);
  // The box of what was drawn; false when nothing was.
  bool extents(AcGePoint2d& lo, AcGePoint2d& hi) const;
  // Writes the picture of the view with the drawing's layers and linetypes (acplWritePicture).
  Acad::ErrorStatus write(const AcPlPictureView& view, const std::string& path, AcPlPictureOptions options) const;

private:
  AcGiDisplayList list_;
  AcPlDrawingResolver resolver_;
};
