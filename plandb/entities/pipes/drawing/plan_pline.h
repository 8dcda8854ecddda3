// A lightweight polyline of a run's drawing: drawn as it is, with no entity made for it, or
// made the polyline entity that an explode hands out.
#pragma once

#include <memory>

#include "host/ge/point2d.h"
#include "host/gi/polyline.h"

class AcDbPolyline;

namespace plandb::pipes {

class PlanPline final : public AcGiPolyline {
 public:
  void addVertex(const AcGePoint2d& point, double startWidth = 0, double endWidth = 0) {
    data_.vertices.push_back({point.x, point.y, 0, startWidth, endWidth});
  }
  // Every vertex's widths, as the entity takes a constant width (a negative one is refused).
  void setConstantWidth(double width) {
    if (width < 0) return;
    constantWidth_ = width;
    for (AcGiPolylineData::Vertex& v : data_.vertices) v.startWidth = v.endWidth = width;
  }
  void setClosed(bool closed) { data_.closed = closed; }

  // As the polyline entity gives it: at elevation 0, no thickness, up the z axis, the linetype
  // started afresh at each vertex.
  void getPlineData(AcGiPolylineData& data) const override { data = data_; }
  // The polyline entity of the same vertices, widths and closure.
  std::unique_ptr<AcDbPolyline> entity() const;

 private:
  static AcGiPolylineData withLinetypeBySegment() {
    AcGiPolylineData data;
    data.linetypeBySegment = true;
    return data;
  }
  AcGiPolylineData data_ = withLinetypeBySegment();
  double constantWidth_ = -1;  // none set
};

}  // namespace plandb::pipes
