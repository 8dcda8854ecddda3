// The work of the setback-line panel: distances per parcel edge set by hand, in batch or from
// the red lines and the distance table, and the setback lines drawn inside a parcel from them.
// The panel (CBackLineDlg) is this plus its window; tests drive the work without one.
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/polyline.h"
#include "host/ge/acarray.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"
#include "plandb/entities/land/land.h"
#include "rgix/lines/setback/red_line_grid.h"

namespace rgix {

using OwnedPline = std::unique_ptr<AcDbPolyline>;

// An offset piece with the signed distance it was offset by.
struct OffsetPiece {
  OwnedPline pline;
  double s;
};

// The red lines as temporary polylines in selection order, their road classes, and a grid of
// their extents that finds the candidates for a probe in that order.
struct RedLines {
  std::vector<OwnedPline> plines;
  AcGeIntArray classes;
  RedLineGrid grid;
  bool fullScan = false;  // every line tried, as the grid's check
  // Builds the grid once the lines are in.
  void index();
};

class SetbackLines {
 public:
  int m_autoGenerate = 0;
  AcArray<double> m_distances;
  CString m_layerName;
  double m_textHeight = 3.5;

  // Selection of parcels.
  int PickOneParcel(AcDbObjectIdArray& ids);
  int PickParcels(AcDbObjectIdArray& ids);

  // Edge by edge (mode 0 manual, 1 modify), batch, automatic, generate.
  int SetEdgeDistance(int mode, AcDbObjectId parcel, int edge, double current);
  int EditEdgeDistances(int mode);
  int BatchDistances();
  int AutoDistances();
  int GenerateSelected();

  // The automatic assignment.
  int CollectRedLines(RedLines& lines);
  static int RedLineRoadClass(const AcDbEntity* entity, const CStringArray& codes,
                              const AcGeIntArray& classes);
  int EdgeDistance(const CString& code, double height, const AcGePoint2d& start,
                   const AcGePoint2d& end, double bulge, const RedLines& lines, int clockwise,
                   double& distance) const;
  int RoadEdgeDistance(double height, const AcGePoint3d& probeStart, const AcGePoint3d& probeEnd,
                       const RedLines& lines, double& distance) const;
  int BoundaryDistance(const CString& code, double height, const AcGePoint2d& start,
                       const AcGePoint2d& end, int clockwise, double& distance) const;
  // The new distances of one parcel's edges (those no decider answers keep theirs).
  void AssignDistances(AcdbPxaLand* parcel, const RedLines& lines) const;

  // The lines of one parcel (open).
  int GenerateForParcel(const AcdbPxaLand* parcel);
  static int SampleOutline(const AcdbPxaLand* parcel, AcGePoint3dArray& points);
  static int MakeRunPline(const AcGePoint3dArray& run, double distance,
                          std::vector<OwnedPline>& list);
  static int ExtendEnds(AcDbPolyline* pline, double length);
  static int SingleIntersection(const AcDbPolyline* a, const AcDbPolyline* b, AcGePoint3d& point);
  int EmitBetween(double s, const AcDbCurve* curve, const AcGePoint3d& a, const AcGePoint3d& b,
                  const AcGePoint3d& c, const AcGePoint3d& d);
  int EmitIfClear(double s, const AcDbCurve* piece, const AcGePoint3d& c, const AcGePoint3d& d);
  int TrimBetweenNeighbours(const std::vector<OffsetPiece>& pieces, int previous, int index,
                            int next);
  int TrimPair(const OffsetPiece& first, const OffsetPiece& second);
  int EmitSetbackLine(double s, const AcDbCurve* piece);
  int LabelDistances(double s, const AcDbPolyline* line);
};

}  // namespace rgix
