// The curves of an offset of a curve, owned until they are appended or the scope ends.
#pragma once

#include "host/base/cstring.h"
#include "host/db/curve.h"

namespace text {

class OffsetCurves {
 public:
  // The curves of the curve offset by the distance (none when the host cannot offset it).
  OffsetCurves(const AcDbCurve& curve, double distance);
  ~OffsetCurves();
  OffsetCurves(const OffsetCurves&) = delete;
  OffsetCurves& operator=(const OffsetCurves&) = delete;

  // Whether the host made the offset.
  bool made() const { return made_; }
  int count() const { return items_.length(); }
  // The curve at the index, null when the piece there is no curve.
  AcDbCurve* at(int i) const;
  AcDbCurve* first() const { return count() ? at(0) : nullptr; }
  // Each put on the layer (kept when empty) and appended, or deleted when it cannot be; the
  // number appended. None is owned afterwards.
  int appendAll(const CString& layer);

 private:
  AcDbVoidPtrArray items_;
  bool made_ = false;
};

}  // namespace text
