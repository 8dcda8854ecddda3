// The four pipe-run classes: the combined rain-and-sewage run, the sewage run (the combined run's
// data and behaviour under its own class), the rainwater run and the water-supply run.
#pragma once

#include "host/ge/gearrays.h"
#include "host/win/arrays.h"
#include "plandb/entities/pipes/pipe_run.h"

// 雨污合流管
class PLANDB_API AcdbPxaxgDrain : public plandb::SewerRun {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgDrain);
  AcdbPxaxgDrain();
};

// 污水管
class PLANDB_API AcdbPxaxgSewage : public plandb::SewerRun {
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

  // The design by the storm formula (0 to 4) and its parameters a, b, c, d, e, f, P, w. The run
  // is left as it was for an empty diameter list, fewer than two wells, or parameters for which
  // some intensity or flow is no finite number.
  void M_Calculate(int formula, AcGeDoubleArray params);
  // The intensity q (L/(s·ha)) for the time t1 + t2 and the flow (m³/s) of the area (m²); 0 with
  // neither written for a formula not 0 to 4 or fewer than seven parameters.
  int M_GetFlux(int formula, double area, double t1, double t2, double runoff,
                AcGeDoubleArray params, double& q, double& flow) const;
  // The slope and speed limits of a nominal diameter (mm).
  void M_GetLimited(double dia, double& minSlope, double& maxSlope, double& minSpeed,
                    double& maxSpeed) const;
  // Appends 20 cells per segment, by the formula and parameters of the design.
  void M_GetRinCalRet(int formula, AcGeDoubleArray params, CStringArray& rows) const;

 protected:
  // The diameter and the length.
  CString defaultDimText(double diameter, double length) const override;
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

  // Gives every segment the diameter whose flow at its economic speed lies nearest to the
  // segment's, by the table (x diameter in mm, y speed in m/s; the built-in one when empty),
  // keeping the pipe's axis; prints "管径初算完成!". An empty diameter list changes nothing.
  void M_Calculate(AcGePoint2dArray table);
  // The economic speed of a diameter (mm) and the flow (m³/s) it carries; nothing is written for
  // an empty table.
  void M_GetFineSpeed(AcGePoint2dArray table, double dia, double& v, double& flow) const;
  // Appends 11 cells per segment.
  void M_GetRinCalRet(CStringArray& rows) const;

  // --- drawing (see PipeRun): a cross at every well, pipe lines from centre to centre, the
  // well numbers without elevations, no flow arrows ---
  int M_MakeLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;
  void M_MakePlinebyTwoPt(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2, double diameter,
                          AcCmColor colour, int marker, AcDbVoidPtrArray& entities) const;
  // A cross in colour 3 at z 0, whatever the colour given.
  void M_MakeCircle(AcGiWorldDraw* draw, AcGePoint3d centre, AcCmColor colour, double radius,
                    int marker, AcDbVoidPtrArray& entities) const override;
  void M_MakeCodeText(AcGiWorldDraw* draw, int index, AcCmColor colour, int marker,
                      AcDbVoidPtrArray& entities) const override;

 protected:
  void makeWellPiece(AcGiWorldDraw* draw, int index, const AcCmColor& colour,
                     AcDbVoidPtrArray& entities) const override;
  void makeSegmentLine(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                       double diameter, const AcCmColor& colour, int segment,
                       AcDbVoidPtrArray& entities) const override;
  // Signed: positive when the start invert is the higher.
  double templateSlope(const AcGePoint3d& start, const AcGePoint3d& end,
                       double length) const override;
};
