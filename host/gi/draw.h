// Drawing contexts: what a drawable is given to draw with.
#pragma once

#include <cstdint>

#include "host/gi/drawable.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"

class AcDbDatabase;
class AcGePoint3d;
class AcGeVector3d;

// What kind of deviation a curve's tessellation may have.
enum AcGiDeviationType : int {
  kAcGiMaxDevForCircle = 0,
  kAcGiMaxDevForCurve = 1,
  kAcGiMaxDevForBoundary = 2,
  kAcGiMaxDevForIsoline = 3,
  kAcGiMaxDevForFacet = 4,
};

// Where a drawing goes: the database it comes from and the kind of output.
class AcGiContext {
 public:
  virtual ~AcGiContext() = default;
  virtual AcDbDatabase* database() const = 0;   // the drawing being drawn, null when none
  virtual bool isPsOut() const = 0;             // drawing for a picture or plot file
  virtual bool isPlotGeneration() const = 0;    // drawing for a plot
  virtual bool isBoundaryClipping() const = 0;  // a clip boundary is in force
};

// What world and viewport drawing have in common.
class AcGiCommonDraw {
 public:
  virtual ~AcGiCommonDraw() = default;
  virtual AcGiRegenType regenType() const = 0;
  virtual bool regenAbort() const = 0;  // the user asked to stop the regeneration
  virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
  virtual AcGiGeometry* rawGeometry() const = 0;
  virtual bool isDragging() const = 0;  // drawing for a drag preview
  virtual AcGiContext* context() = 0;
  // Largest allowed distance between a curve and the chords that draw it, at pointOnCurve.
  virtual double deviation(AcGiDeviationType type, const AcGePoint3d& pointOnCurve) const = 0;
  virtual std::uint32_t numberOfIsolines() const = 0;
};

// World drawing: what does not depend on the viewport.
class AcGiWorldDraw : public AcGiCommonDraw {
 public:
  virtual AcGiWorldGeometry& geometry() const = 0;
};

// The viewport a viewport drawing draws into.
class AcGiViewport {
 public:
  virtual ~AcGiViewport() = default;
  virtual void getViewDirection(AcGeVector3d& direction) const = 0;  // from target to camera
  virtual double pixelSize() const = 0;                              // drawing units per pixel
};

// Viewport drawing: drawing for one viewport.
class AcGiViewportDraw : public AcGiCommonDraw {
 public:
  virtual AcGiViewportGeometry& geometry() const = 0;
  virtual const AcGiViewport& viewport() const = 0;
  virtual std::uint32_t sequenceNumber() const = 0;
};
