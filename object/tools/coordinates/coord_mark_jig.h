// The drag of pxazb: a new coordinate mark whose label follows the cursor.
#pragma once

#include "host/base/cstring.h"
#include "host/ed/jig.h"
#include "object/tools/coordinates/coordinates_memory.h"

class AcdbPxaZb;

namespace object {

class AcdbPxaZbJig : public AcEdJig {
 public:
  AcdbPxaZbJig(const CoordMarkSettings& settings, double height, bool millimetres,
               const CString& style, const CString& layer);
  ~AcdbPxaZbJig() override;
  DragStatus sampler() override;
  bool update() override;
  AcDbEntity* entity() const override;

  // Makes a mark of the point with the run's settings and drags its label with "\n输入位置点:":
  // true when it was added to the current space, false (the mark discarded) on cancel.
  bool place(const AcGePoint3d& point);

  CoordMarkSettings settings;
  double height;

 private:
  bool millimetres_;
  CString style_;
  CString layer_;
  AcdbPxaZb* mark_ = nullptr;
  AcGePoint3d cursor_;
};

}  // namespace object
