// The four classes: their kinds and what the supply run does its own way.
#include "plandb/entities/pipes/pipes.h"

#include "plandb/entities/pipes/pipe_fields.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaxgDrain)
PXA_RX_DEFINE_DESC(AcdbPxaxgSewage)
PXA_RX_DEFINE_DESC(AcdbPxaxgRain)
PXA_RX_DEFINE_DESC(AcdbPxaxgSupwt)

namespace {

// Supply-run field codes with a rule of their own.
constexpr int kDiameterCode = 4;
constexpr int kSegmentLengthCode = 14;

}  // namespace

plandb::SewerRun::SewerRun(const wchar_t* nameLabel, bool combined)
    : GravityRun(pipes::kDrain, nameLabel, L"线条类型"), combined_(combined) {}

AcdbPxaxgDrain::AcdbPxaxgDrain() : SewerRun(L"雨污合流管名", true) {}

AcdbPxaxgSewage::AcdbPxaxgSewage() : SewerRun(L"污水管名称", false) {}

AcdbPxaxgRain::AcdbPxaxgRain() : GravityRun(plandb::pipes::kRain, L"雨水管名称", L"管线线型") {}

Acad::ErrorStatus AcdbPxaxgRain::setWellPoints(const AcGePoint3dArray& points, double runoff,
                                               double diameter) {
  assertWriteEnabled();
  Well prototype;
  prototype.diameter = diameter;
  prototype.runoff = runoff;
  prototype.concTime = 5.0;
  placeWells(points, prototype);
  return Acad::eOk;
}

AcdbPxaxgSupwt::AcdbPxaxgSupwt() : PipeRun(plandb::pipes::kSupwt) {}

Acad::ErrorStatus AcdbPxaxgSupwt::getWellData(int code, int index, double& value) const {
  assertReadEnabled();
  if (code != kSegmentLengthCode) return PipeRun::getWellData(code, index, value);
  const int n = static_cast<int>(m_.wells.size());
  if (index < 0 || index >= n) return Acad::eOk;
  const auto i = static_cast<std::size_t>(index);
  value = index == 0 ? 0.0 : m_.wells[i - 1].position.distanceTo(m_.wells[i].position);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgSupwt::setWellData(int code, int index, double value) {
  assertWriteEnabled();
  const int n = static_cast<int>(m_.wells.size());
  if (code == kSegmentLengthCode || index < 0 || index >= n) return Acad::eOk;
  const auto i = static_cast<std::size_t>(index);
  if (code == kDiameterCode && index > 0) {
    // A larger diameter lowers both ends of the segment by half the growth, mm to m.
    const double shift = (m_.wells[i].diameter - value) * 0.5 * 0.001;
    m_.wells[i - 1].outInvert += shift;
    m_.wells[i].inInvert += shift;
  }
  return PipeRun::setWellData(code, index, value);
}
