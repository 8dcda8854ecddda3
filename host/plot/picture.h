// Pictures of display lists: PNG, SVG, PDF and EPS files, or pixels in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/base/status.h"
#include "host/ge/point2d.h"
#include "host/gi/displaylist.h"
#include "host/gi/resolver.h"

// What a picture shows: the drawing point at its centre, the drawing height it spans and its
// size in pixels (square pixels).
struct AcPlPictureView {
  AcGePoint2d center;
  double height = 1;
  int widthPixels = 800;
  int heightPixels = 600;

  // The view that shows the window between two corners whole, centred, at that picture size.
  static AcPlPictureView fromWindow(const AcGePoint2d& corner1, const AcGePoint2d& corner2,
                                    int widthPixels, int heightPixels);
  double pixelSize() const { return height / heightPixels; }  // drawing units per pixel
};

// kEpsImage: an EPS file holding the picture as one image of its pixels.
enum class AcPlPictureFormat { kByExtension, kPng, kSvg, kPdf, kEps, kEpsImage };

// The format asked for, else the one the file's extension names (kByExtension for none).
AcPlPictureFormat acplPictureFormatOf(const std::string& path, AcPlPictureFormat asked);

// How shells and meshes show: their edges; faces filled with the background and outlined; faces
// filled in their colour, lit; faces lit in softer, lighter tones. The modes with faces paint
// every face of the picture after everything else, far faces first.
enum class AcPlShadeMode { kWireframe, kHidden, kFlat, kConceptual };

// The sky behind a view: a gradient from the zenith's colour at the top to the horizon's at the
// bottom, in place of the background colour.
struct AcPlSky {
  bool on = false;
  std::uint32_t zenith = 0x4682C8;  // 0xRRGGBB
  std::uint32_t horizon = 0xDCE6F0;
};

struct AcPlPictureOptions {
  // PNG pictures (pixels) leave out detail under a pixel; the others, zoomed later, keep it.
  AcPlPictureFormat format = AcPlPictureFormat::kByExtension;
  const AcGiTraitsResolver* resolver = nullptr;  // layers and linetypes; none: colour 7, continuous
  std::uint32_t background = 0xFFFFFF;           // 0xRRGGBB
  double dotsPerInch = 96;                       // turns lineweights (mm) into pixels, and pixels
                                                 // into the page size of SVG, PDF and EPS
  bool showLineweights = true;                   // else every line is one pixel wide
  bool monochrome = false;                       // every colour in the contrast of the background
  AcPlShadeMode shadeMode = AcPlShadeMode::kWireframe;
  AcGeVector3d light;      // toward the light, in display coordinates; zero: by the viewer
  bool faceEdges = false;  // lit faces show their visible edges
  AcPlSky sky;
  // Perspective: the eye stands perspectiveEye in front of the plane z = perspectiveFront
  // (display coordinates) and looks at the view's centre; 0: parallel rays.
  double perspectiveEye = 0;
  double perspectiveFront = 0;
  bool fullDetail = false;      // PNG pictures keep the detail under a pixel too
  bool plotGeneration = false;  // drawn as for a plot (PLOT)
  bool postScript = false;      // drawn as for PostScript output (EPS)
  // Asked between the entities of a drawing's picture: true stops it, and nothing is written
  // (eUserBreak). Once true it must stay true.
  std::function<bool()> cancelled;
};

// Paints a display list handed on by a source; it may take what the list holds (the source does
// not use a list again once handed on).
using AcPlListPaint = std::function<void(AcGiDisplayList&)>;
// Hands display lists to a picture one after another (each painted as it comes), so that what a
// picture shows need not be held whole; answers false when it could not produce them all.
using AcPlListSource = std::function<bool(const AcPlListPaint& paint)>;

// What writing a picture met.
struct AcPlPictureReport {
  int skipped = 0;   // primitives that could not be drawn and were left out
  std::wstring why;  // why the file could not be written
};

// Draws the display lists, in order, as the view shows them into a .png, .svg, .pdf or .eps file,
// written whole or not at all. eInvalidInput for an empty view, eNotApplicable for an unknown
// extension, eFileAccessErr when the file cannot be written, eUserBreak when cancelled.
Acad::ErrorStatus acplWritePicture(const std::vector<const AcGiDisplayList*>& lists,
                                   const AcPlPictureView& view, const std::string& path,
                                   const AcPlPictureOptions& options = {},
                                   AcPlPictureReport* report = nullptr);

// The same, for the lists a source hands on; eOutOfMemory when the source fails.
Acad::ErrorStatus acplWritePicture(const AcPlListSource& source, const AcPlPictureView& view,
                                   const std::string& path, const AcPlPictureOptions& options = {},
                                   AcPlPictureReport* report = nullptr);

// Draws the display lists into pixels 0xAARRGGBB, row after row from the top.
Acad::ErrorStatus acplRenderPixels(const std::vector<const AcGiDisplayList*>& lists,
                                   const AcPlPictureView& view, std::vector<std::uint32_t>& pixels,
                                   const AcPlPictureOptions& options = {});
// The same for the lists a source hands on.
Acad::ErrorStatus acplRenderPixels(const AcPlListSource& source, const AcPlPictureView& view,
                                   std::vector<std::uint32_t>& pixels,
                                   const AcPlPictureOptions& options = {});

// One page of a document: what it draws and how.
struct AcPlPicturePage {
  AcPlListSource source;
  AcPlPictureView view;
  AcPlPictureOptions options;
};
// Writes the pages into one PDF file, each page of its own size, written whole or not at all;
// eInvalidInput for no page or an empty view, eFileAccessErr when the file cannot be written.
Acad::ErrorStatus acplWritePdfPages(const std::vector<AcPlPicturePage>& pages,
                                    const std::string& path, AcPlPictureReport* report = nullptr);
