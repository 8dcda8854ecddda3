// CPxaDimJig: drags a chain dimension (AcdbPxaDim). Stage 0 places its dimension line through
// the cursor (Enter: through the first point); stage 1 moves the chain's last point along the
// line through the first two points.
#pragma once

#include <memory>

#include "host/ed/jig.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/drafting/chain_dimension.h"

namespace building {

// The cursor taken onto the line through `first` at `angle` (radians), at z 0.
AcGePoint3d pointOnChainLine(const AcGePoint3d& first, double angle, const AcGePoint3d& cursor);

class CPxaDimJig : public AcEdJig {
 public:
  CPxaDimJig(const AcGePoint3d& first, const AcGePoint3d& second);
  ~CPxaDimJig() override = default;

  DragStatus sampler() override;
  bool update() override { return true; }
  AcDbEntity* entity() const override { return dim_.get(); }

  AcdbPxaDim& dimension() { return *dim_; }
  AcGePoint3dArray& vertices() { return vertices_; }
  // Stage 1, and a copy of the moving point that the cursor moves on from.
  void placePoint();
  // Drops the moving point unless that would leave fewer than three vertices: false then.
  bool undoPoint();
  // The chain without its moving point, appended on the layer: its id, or null.
  AcDbObjectId appendChain(const CString& layer);

  int m_decimals = 2;

 private:
  std::unique_ptr<AcdbPxaDim> dim_;
  AcGePoint3dArray vertices_;
  double baseAngle_ = 0;
  AcGePoint3d lastSample_;
  int stage_ = 0;
};

}  // namespace building
