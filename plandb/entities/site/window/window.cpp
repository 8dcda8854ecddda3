// The wall window's values, points, record and listing.
#include "plandb/entities/site/window/window.h"

#include <cmath>

#include "host/db/filer/dwgfiler.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/filing/field_table.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/points.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgWindow)

namespace plandb::window {

WindowPoints windowPoints(const WindowData& d) {
  WindowPoints p;
  p.along = AcGeVector3d(std::cos(d.ang), std::sin(d.ang), 0);
  // This is the wall direction turned a quarter to the left; for an angle of 0 it is the y axis.
  p.across = AcGeVector3d(std::cos(d.ang + M_PI / 2), std::sin(d.ang + M_PI / 2), 0);
  M_Polar(d.basePoint, d.ang, d.dist, p.start);
  // The sill elevation must be set before the next step, because the end and both top points are
  // derived from the start and take their z from it.
  p.start.z = d.basePoint.z + d.elev;
  M_Polar(p.start, d.ang, d.width, p.end);
  p.startTop = p.start + AcGeVector3d(0, 0, d.height);
  p.endTop = p.end + AcGeVector3d(0, 0, d.height);
  return p;
}

}  // namespace plandb::window

namespace {

using plandb::window::WindowData;
using WindowFiler = plandb::filing::Filer;

// The record after the version; none of it travels through DXF.
constexpr plandb::filing::Field<WindowData> kWindowFields[] = {
    {&WindowData::height, WindowFiler::kDouble},     {&WindowData::width, WindowFiler::kDouble},
    {&WindowData::dist, WindowFiler::kDouble},       {&WindowData::elev, WindowFiler::kDouble},
    {&WindowData::ang, WindowFiler::kDouble},        {&WindowData::basePoint, WindowFiler::kPoint3d},
    {&WindowData::materialId, WindowFiler::kHardPointer},
};
// writeRecord and readRecord both walk this table, so its order is the layout of version 1. Moving
// an entry changes how existing records are read.
static_assert(plandb::filing::isWellFormed<WindowData>(kWindowFields));

}  // namespace

AcdbPxaxgWindow::AcdbPxaxgWindow(const AcdbPxaxgWindow& other) : m_(other.m_) {}

AcdbPxaxgWindow& AcdbPxaxgWindow::operator=(const AcdbPxaxgWindow& other) {
  if (this != &other) m_ = other.m_;
  return *this;
}

AcDbObjectId AcdbPxaxgWindow::materialId() const {
  assertReadEnabled();
  return m_.materialId;
}

Acad::ErrorStatus AcdbPxaxgWindow::setMaterialId(AcDbObjectId id) {
  return store(m_.materialId, liveOrNull(id));
}

void AcdbPxaxgWindow::writeRecord(AcDbDwgFiler* filer) const {
  plandb::filing::writeFields<WindowData>(filer, m_, kWindowFields);
}

// Version 1 is read aside and taken whole.
bool AcdbPxaxgWindow::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // Any other version is turned down before a field is read, and m_ stays untouched.
  if (version != 1) return false;
  WindowData d;
  plandb::filing::readFields<WindowData>(filer, d, kWindowFields);
  // A failed read leaves the window's values as they were. True is returned all the same, since
  // the version was recognised and the filer's status carries the error.
  if (filer->filerStatus() == Acad::eOk) m_ = d;
  return true;
}

void AcdbPxaxgWindow::listFields() const {
  using plandb::filing::real2;
  // The name comes from the object's runtime class, so a derived class lists its own name.
  M_PrintList(L"类名", isA()->name(), L"贴图材质", M_GetMatName(m_.materialId));
  M_PrintList(L"窗高度", real2(m_.height), L"窗宽度", real2(m_.width));
  M_PrintList(L"墙起点距离", real2(m_.dist), L"窗标高", real2(m_.elev));
  // The angle is listed as stored, in radians, the unit windowPoints hands to cos and sin. The
  // empty pair fills the second half of the row.
  M_PrintList(L"墙的角度", real2(m_.ang), L"", L"");
  acutPrintf(L"\n");
}
