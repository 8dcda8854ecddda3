// Traits of what is drawn next: colour, layer, linetype, lineweight, fill, selection marker.
#pragma once

#include <cstdint>

#include "host/gi/color.h"
#include "host/gi/objectid.h"

class AcGiMapper;

// Whether closed primitives (polygons, shells, circles) are filled.
enum AcGiFillType : int { kAcGiFillAlways = 1, kAcGiFillNever = 2 };

// Lineweights in hundredths of a millimetre; the negative values defer to the layer or block.
enum AcGiLineWeight : int {
  kLnWt000 = 0,
  kLnWt005 = 5,
  kLnWt009 = 9,
  kLnWt013 = 13,
  kLnWt015 = 15,
  kLnWt018 = 18,
  kLnWt020 = 20,
  kLnWt025 = 25,
  kLnWt030 = 30,
  kLnWt035 = 35,
  kLnWt040 = 40,
  kLnWt050 = 50,
  kLnWt053 = 53,
  kLnWt060 = 60,
  kLnWt070 = 70,
  kLnWt080 = 80,
  kLnWt090 = 90,
  kLnWt100 = 100,
  kLnWt106 = 106,
  kLnWt120 = 120,
  kLnWt140 = 140,
  kLnWt158 = 158,
  kLnWt200 = 200,
  kLnWt211 = 211,
  kLnWtByLayer = -1,
  kLnWtByBlock = -2,
  kLnWtByLwDefault = -3,
};

// The traits of the primitives that follow, set by a drawable while it draws.
class AcGiSubEntityTraits {
 public:
  virtual ~AcGiSubEntityTraits() = default;

  virtual void setColor(std::uint16_t colorIndex) = 0;          // palette index, 256 by layer
  virtual void setTrueColor(const AcCmEntityColor& color) = 0;  // any entity colour
  virtual void setLayer(AcGiObjectId layerId) = 0;
  virtual void setLineType(AcGiObjectId linetypeId) = 0;
  virtual void setLineTypeScale(double scale) = 0;
  virtual void setLineWeight(AcGiLineWeight lineWeight) = 0;
  virtual void setFillType(AcGiFillType fillType) = 0;
  virtual void setSelectionMarker(std::intptr_t marker) = 0;
  virtual void setMaterial(AcGiObjectId materialId) = 0;
  virtual void setMapper(const AcGiMapper* mapper) = 0;  // copied; null clears it
  virtual void setThickness(double thickness) = 0;
  virtual void setSectionable(bool sectionable) = 0;

  virtual std::uint16_t color() const = 0;
  virtual AcCmEntityColor trueColor() const = 0;
  virtual AcGiObjectId layerId() const = 0;
  virtual AcGiObjectId lineTypeId() const = 0;
  virtual double lineTypeScale() const = 0;
  virtual AcGiLineWeight lineWeight() const = 0;
  virtual AcGiFillType fillType() const = 0;
  virtual AcGiObjectId materialId() const = 0;
  virtual const AcGiMapper* mapper() const = 0;  // null when none is set
  virtual double thickness() const = 0;
  virtual bool sectionable() const = 0;
};

// The traits a drawable sets on itself in setAttributes (the same set as for its parts).
class AcGiDrawableTraits : public AcGiSubEntityTraits {};
