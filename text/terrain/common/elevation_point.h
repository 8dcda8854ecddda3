// The elevation point: a filled-disc marker (a closed two-arc lightweight polyline whose elevation
// is the height) and its height label, both on the layer of "DX-LSD", sized by the drawing text
// height times three ratios kept as strings in the product registry.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace text {

// Label offset right (disx), label offset down (disy) and marker radius (disr), in text heights.
struct LsdRatios {
  double disx = 0.6;
  double disy = 0.5;
  double disr = 0.1;
};

// The registry values "lsd_disx", "lsd_disy", "lsd_disr": a missing value keeps its default, one
// that is no number reads as 0.
LsdRatios readLsdRatios();
// Stores the three values, each written "%.2f".
void storeLsdRatios(const LsdRatios& ratios);

// The decimal number at the text's start (blanks skipped, reading stops where the number does);
// 0 when there is none.
double leadingNumber(const wchar_t* text);

// What a command that makes elevation points reads at its start: the text height, the ratios,
// the label style "DIMST" and the elevation-point layer (made when missing).
struct LsdPlacement {
  double height = 3.5;
  LsdRatios ratios;
  AcDbObjectId style;
  CString layer;
  double radius() const { return ratios.disr * height; }
  double dx() const { return ratios.disx * height; }
  double dy() const { return ratios.disy * height; }
};
LsdPlacement lsdPlacement();

// The marker centred on the point's plan position, of radius r, at the point's elevation;
// appended to the current space (deleted when that fails).
void MakeLsdMarker(const CString& layer, double radius, const AcGePoint3d& point);
// The marker and its label "%.2f" of z at (x + dx, y - dy, z).
void MakeLsdPoint(const AcGePoint3d& point, double radius, double height, const CString& layer,
                  AcDbObjectId style, double dx, double dy);
// MakeLsdPoint with the placement's sizes, style and layer.
void makeLsdPoint(const LsdPlacement& placement, const AcGePoint3d& point);

}  // namespace text
