// CDrawPlineJig: drags a closed polyline whose sides from the second on run parallel or
// perpendicular to the first; on finishing a corner makes the closing sides orthogonal too.
#pragma once

#include <memory>

#include "host/db/polyline.h"
#include "host/ed/jig.h"
#include "host/ge/point3d.h"

namespace text {

class CDrawPlineJig : public AcEdJig {
 public:
  explicit CDrawPlineJig(int orthoFlag) : ortho(orthoFlag) {}
  ~CDrawPlineJig() override;

  DragStatus sampler() override;
  bool update() override { return true; }
  AcDbEntity* entity() const override { return polyline_.get(); }

  // Runs the drawing; the outline goes to the current space on the current layer. True when it
  // was added.
  bool draw();

  int ortho;

 private:
  void removeCursorVertex();

  std::unique_ptr<AcDbPolyline> polyline_;
  AcGePoint3d lastFixed_;
  AcGePoint3d lastSample_;
  bool sampled_ = false;
  int vertexIndex_ = 0;
  int closed_ = 0;
  double referenceAngle_ = 0;
};

}  // namespace text
