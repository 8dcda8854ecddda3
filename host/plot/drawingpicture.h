// Pictures of a drawing's model space or of a paper layout as its sheet shows it (model space
// through each viewport): what a view shows, captured through the spatial index in draw order,
// then written as asked.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "host/db/active_view.h"
#include "host/db/objectid.h"
#include "host/ge/point2d.h"
#include "host/gi/displaylist.h"
#include "host/plot/drawingresolver.h"
#include "host/plot/picture.h"

class AcDbDatabase;
class PxaView;

// The space the current layout shows: model space with TILEMODE 1, else the current paper
// layout's block; null without a database.
AcDbObjectId acplLayoutSpaceId(const AcDbDatabase* database);

// A view as a picture of its size; the editor's current one.
AcPlPictureView acplViewPicture(const PxaView& view);
AcPlPictureView acplCurrentViewPicture();

// Captures what the current layout draws inside the window from lo to hi (x and y), as a plot
// draws it: model space with TILEMODE 1, else the current paper layout with model space through
// its viewports; only the entities whose boxes the spatial index finds there, in draw order.
// pixelSize (drawing units per pixel) sets the drawing's deviation; 0 keeps the fixed deviation
// of plots; entities under a pixel are dots. Every `entitiesPerList` entities the list so far is
// handed to take (which may take what it holds) and cleared, and what is left at the end; 0 hands
// on one list. The entities of the space drawn are added to
// *captured when given. eNullObjectPointer without a database.
Acad::ErrorStatus acplCaptureWindow(AcDbDatabase* database, const AcGePoint2d& lo,
                                    const AcGePoint2d& hi, double pixelSize,
                                    const AcPlListPaint& take, std::size_t entitiesPerList = 0,
                                    std::size_t* captured = nullptr);

// What a view of the current layout shows, into one list (cleared first), as a screen redraws it.
Acad::ErrorStatus acplCaptureView(AcDbDatabase* database, const AcGePoint2d& lo,
                                  const AcGePoint2d& hi, double pixelSize, AcGiDisplayList& list);

// The shading SHADEMODE asks for: Hidden, Flat (and Gouraud, painted flat), else the wireframe.
AcPlShadeMode acplCurrentShadeMode();

// How a picture sees model space: from the view's direction (every primitive projected when it
// is not the plan view; through a lens when perspective is on) and with the shading, whose modes
// with faces draw with the regeneration types of hide and shaded display; lit faces take the
// light from `light` (world; zero: by the viewer) and show their edges with faceEdges.
struct AcPlModelView {
  AcDbActiveView view;
  AcPlShadeMode shade = AcPlShadeMode::kWireframe;
  bool faceEdges = false;  // SHADEMODE's flat modes show none
  AcGeVector3d light;
  AcPlSky sky;
};

// The view the drawing keeps: its visual style (else SHADEMODE), the sun's light when the sun is
// on and above the horizon (where LATITUDE, LONGITUDE and TIMEZONE put the drawing), and the
// sky of a sky background behind the styles other than the 2D wireframe.
AcPlModelView acplModelViewOf(AcDbDatabase* database);
// The sky at a sun's altitude (degrees): blue by day, paler and warmer toward sunset, the night
// colour below the horizon.
AcPlSky acplSkyAt(double sunAltitude, std::uint32_t nightColor);

class AcPlDrawingPicture {
 public:
  // The current layout: model space with TILEMODE 1, seen as the drawing's view and SHADEMODE
  // show it, else the current paper layout.
  explicit AcPlDrawingPicture(AcDbDatabase* database);
  // The space of one layout (model space or a paper space block).
  AcPlDrawingPicture(AcDbDatabase* database, AcDbObjectId spaceId);
  // The box of what the space draws; false when it draws nothing. Worked out once.
  bool extents(AcGePoint2d& lo, AcGePoint2d& hi) const;
  // Writes the picture of the view with the drawing's layers and linetypes (acplWritePicture),
  // capturing only what the view shows.
  Acad::ErrorStatus write(const AcPlPictureView& view, const std::string& path,
                          AcPlPictureOptions options, AcPlPictureReport* report = nullptr) const;
  // The same picture as pixels 0xAARRGGBB, rows from the top (acplRenderPixels).
  Acad::ErrorStatus render(const AcPlPictureView& view, std::vector<std::uint32_t>& pixels,
                           AcPlPictureOptions options = {}) const;
  // The lists of what the view shows, as acplWritePicture takes them.
  AcPlListSource source(const AcPlPictureView& view, const AcPlPictureOptions& options) const;
  // What the space draws inside the window, into one list (cleared first).
  Acad::ErrorStatus capture(const AcGePoint2d& lo, const AcGePoint2d& hi,
                            AcGiDisplayList& list) const;
  const AcPlDrawingResolver& resolver() const { return resolver_; }
  // Sees model space, or a block definition that is no layout, from a view (a paper space stays
  // as it is); forgets the extents.
  void setModelView(const AcPlModelView& view);
  const AcPlModelView& modelView() const { return modelView_; }

 private:
  AcDbDatabase* database_;
  AcDbObjectId space_;
  AcPlModelView modelView_;
  bool seesBlockFromView_ = false;  // a block definition given a view
  // The options with the drawing's layers, shading and perspective.
  AcPlPictureOptions seenOptions(AcPlPictureOptions options) const;
  // The model view when the space is model space, else null.
  const AcPlModelView* modelViewOfSpace() const;
  AcPlDrawingResolver resolver_;
  mutable int extentsKnown_ = 0;  // 0 not yet worked out, 1 found, -1 none
  mutable AcGePoint2d lo_, hi_;
  mutable double front_ = 0, diagonal_ = 0;  // the nearest z and the 3D diagonal seen
};
