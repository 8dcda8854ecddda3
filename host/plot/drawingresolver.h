// The layers and linetypes of a drawing, read once, for pictures of what it drew.
#pragma once

#include <cstdint>
#include <map>

#include "host/gi/resolver.h"

class AcDbDatabase;

// Answers a picture's layer and linetype questions from a drawing's tables as they were when
// it was made.
class AcPlDrawingResolver : public AcGiTraitsResolver {
 public:
  explicit AcPlDrawingResolver(AcDbDatabase* database);

  bool layerTraits(AcGiObjectId layerId, AcCmEntityColor& color, AcGiObjectId& linetypeId,
                   AcGiLineWeight& lineWeight) const override;
  bool isByLayerLinetype(AcGiObjectId linetypeId) const override;
  const AcGiLinetype* linetype(AcGiObjectId linetypeId) const override;
  double globalLinetypeScale() const override { return globalScale_; }

 private:
  struct Layer {
    AcCmEntityColor color;
    AcGiObjectId linetypeId;
    AcGiLineWeight lineWeight = kLnWtByLwDefault;
    bool shown = true;
  };
  std::map<std::uintptr_t, Layer> layers_;
  std::map<std::uintptr_t, AcGiLinetype> linetypes_;
  AcGiObjectId byLayer_;
  double globalScale_ = 1.0;
};
