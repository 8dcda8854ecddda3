// The four pipe-run classes: the combined rain-and-sewage run, the sewage run (the combined run's
// data and behaviour under its own class), the rainwater run and the water-supply run.
#pragma once

#include "plandb/entities/pipes/pipe_run.h"

// 雨污合流管
class PLANDB_API AcdbPxaxgDrain : public plandb::GravityRun {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgDrain);
  AcdbPxaxgDrain();
};

// 污水管
class PLANDB_API AcdbPxaxgSewage : public plandb::GravityRun {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgSewage);
  AcdbPxaxgSewage();
};

// 雨水管: a text height of at least 0.0001, new wells with the caller's runoff coefficient and
// diameter, wells kept 0.1 apart, the diameter list in order of nominal diameter.
class PLANDB_API AcdbPxaxgRain : public plandb::GravityRun {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgRain);
  AcdbPxaxgRain();
  Acad::ErrorStatus setWellPoints(const AcGePoint3dArray& points, double runoff, double diameter);
};

// 给水管: a pipe form number instead of the facilities; code 14 reads a segment's length, and a
// diameter set by code 4 lowers both ends of its segment by half the growth.
class PLANDB_API AcdbPxaxgSupwt : public plandb::PipeRun {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgSupwt);
  AcdbPxaxgSupwt();
  Acad::ErrorStatus pipetype(Adesk::UInt16& v) const { return get(m_.fields.pipetype, v); }
  Acad::ErrorStatus setPipetype(Adesk::UInt16 v) { return set(m_.fields.pipetype, v); }
  Acad::ErrorStatus getWellData(int code, int index, double& value) const override;
  Acad::ErrorStatus setWellData(int code, int index, double value) override;
  void subList() const override;
};
