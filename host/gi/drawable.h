// Anything that draws itself through the drawing contexts: entities, and the host's own objects.
#pragma once

#include <cstdint>

class AcGiWorldDraw;
class AcGiViewportDraw;
class AcGiDrawableTraits;

// Why the host asks an object to draw itself; the values are the host's.
enum AcGiRegenType : int {
  eAcGiRegenTypeInvalid = 0,
  kAcGiStandardDisplay = 2,     // ordinary wireframe display
  kAcGiHideOrShadeCommand = 3,  // hide, shade and render commands
  kAcGiShadedDisplay = 4,       // shaded or rendered display
  kAcGiRenderCommand = kAcGiShadedDisplay,
  kAcGiForExplode = 5,             // the drawing becomes entities
  kAcGiSaveWorldDrawForProxy = 6,  // the drawing is kept as proxy graphics
};

// An object that draws itself into world and viewport drawing contexts.
class AcGiDrawable {
 public:
  // What setAttributes answers: bits that tell the host how to treat the drawable.
  enum SetAttributesFlags : std::uint32_t {
    kDrawableNone = 0,
    kDrawableIsAnEntity = 1,
    kDrawableUsesNesting = 2,
    kDrawableIsCompoundObject = 4,
  };

  virtual ~AcGiDrawable() = default;

  // Puts the object's own colour, layer, linetype and other traits into the context's traits,
  // which come holding those of the drawable that draws this one (the defaults at the top).
  virtual std::uint32_t setAttributes(AcGiDrawableTraits* traits);
  // Draws what does not depend on the viewport; false asks the host to call viewportDraw too.
  virtual bool worldDraw(AcGiWorldDraw* worldDraw);
  // Draws what depends on the viewport (3D views, view-dependent text).
  virtual void viewportDraw(AcGiViewportDraw* viewportDraw);
  // Whether the object is kept in the drawing as a persistent object (false for temporary ones).
  virtual bool isPersistent() const { return false; }
};
