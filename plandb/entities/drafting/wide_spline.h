// AcdbPxaSpline: a smooth path through fit points drawn as its two edges half a width either
// side: garden paths and, with the water flag, water edges that explode to thick polylines.
#pragma once

#include <memory>

#include "host/db/spline.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/drafting/path_entity.h"

class PLANDB_API AcdbPxaSpline : public plandb::PathEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaSpline);

  // The record files the fit-point count in 16 bits.
  static constexpr unsigned int kMaxFitPoints = 65535;

  AcdbPxaSpline();
  ~AcdbPxaSpline() override;

  virtual Acad::ErrorStatus removeVertexAt(unsigned int index);
  // The fit point; eInvalidIndex unless the spline has more than one and the index is below
  // their number.
  virtual Acad::ErrorStatus getVertexAt(int index, AcGePoint3d& point) const;
  // Frees both end tangents; replaces the fit point at the index, or adds one at the end for a
  // larger index. eInvalidIndex for a point equal to the one before the index, or for one more
  // point than the record can hold.
  virtual Acad::ErrorStatus setVertexAt(unsigned int index, AcGePoint3d point);
  // The points every step (at least 0.01) along a curve and its end point; eInvalidInput when the
  // walk found none or the entity is no curve.
  virtual Acad::ErrorStatus CvtToPline(AcDbEntity* curve, double step, AcGePoint2dArray& points);
  // Closes the path with a copy of its first fit point; eInvalidInput for two fit points or fewer.
  virtual Acad::ErrorStatus setmClosed();
  // A polyline through the points with the constant width, drawn through the world draw.
  virtual Acad::ErrorStatus DrawPline(AcGePoint2dArray points, double width, AcGiWorldDraw* mode);

  Acad::ErrorStatus width(double& v) const { return getField(m_width, v); }
  // 1.5 for a width of 0 or less.
  Acad::ErrorStatus setWidth(double width);
  Acad::ErrorStatus setWaterFlg(int flag);
  // The path, for reading.
  const AcDbSpline& spline() const;

  // Both edges; the water edge explodes to a polyline 0.4 of the width wide.
  int M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const override;

 protected:
  Adesk::UInt16 currentVersion() const override { return 401; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  bool hasDxfRecord() const override { return false; }
  // The spline's own listing.
  void subList() const override;
  // The spline's own (the world draw asks for none).
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void listFields() const override {}

  // The spline is the path; the width does not scale.
  AcDbEntity& path() override { return *m_spline; }
  const AcDbEntity& path() const override { return *m_spline; }

 private:
  // A new path through these points, a point equal to the one before it dropped as setVertexAt
  // drops it; fitted once.
  void replaceFitPoints(const AcGePoint3dArray& points);

  std::unique_ptr<AcDbSpline> m_spline = std::make_unique<AcDbSpline>();
  double m_width = 0;
  Adesk::Int16 m_waterflg = 0;
};
