// What a picture asks of the drawing about traits that defer to a layer or name a linetype by id.
#pragma once

#include "host/gi/color.h"
#include "host/gi/linetype.h"
#include "host/gi/objectid.h"
#include "host/gi/traits.h"

// Answers the layer and linetype questions of a picture; the drawing's tables implement it.
class AcGiTraitsResolver {
 public:
  virtual ~AcGiTraitsResolver() = default;
  // The layer's colour, linetype and lineweight; false when the layer is off or frozen.
  virtual bool layerTraits(AcGiObjectId layerId, AcCmEntityColor& color, AcGiObjectId& linetypeId,
                           AcGiLineWeight& lineWeight) const = 0;
  // Whether the linetype id names the "by layer" linetype.
  virtual bool isByLayerLinetype(AcGiObjectId linetypeId) const = 0;
  // The dash pattern of a linetype; null for continuous lines and unknown ids.
  virtual const AcGiLinetype* linetype(AcGiObjectId linetypeId) const = 0;
  // The drawing's global linetype scale.
  virtual double globalLinetypeScale() const { return 1.0; }
};
