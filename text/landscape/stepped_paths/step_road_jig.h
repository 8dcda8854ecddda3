// AcdbPxaStepRdJig: drags a stepped path (or a corridor, without steps) through the points the
// user gives; from the third point on the sides can be held parallel or perpendicular to the
// first side.
#pragma once

#include <memory>

#include "host/base/cstring.h"
#include "host/ed/jig.h"
#include "host/ge/point3d.h"
#include "plandb/entities/drafting/stepped_path.h"

namespace text {

class AcdbPxaStepRdJig : public AcEdJig {
 public:
  AcdbPxaStepRdJig();
  ~AcdbPxaStepRdJig() override;

  DragStatus sampler() override;
  bool update() override { return true; }
  AcDbEntity* entity() const override { return path_.get(); }

  // Runs the drawing; the finished path goes on the layer. True when it was added.
  bool draw(const CString& layer);

  double flatLength = 1.8;  // length without steps
  int restCount = 18;       // steps between rests
  double handrail = 0.2;
  double tread = 0.4;  // step width
  double width = 3.0;
  int mode = 1;  // 1 stepped path, 0 corridor
  int ortho = 1;

 private:
  // Asks the parameters of the mode (P); false when an answer failed.
  bool askParameters();
  void pushParameters();
  void removeCursorVertex();

  std::unique_ptr<AcdbPxaStepRd> path_;
  AcGePoint3d lastFixed_;
  AcGePoint3d lastSample_;
  bool sampled_ = false;
  int vertexIndex_ = 0;
  double referenceAngle_ = 0;
};

}  // namespace text
