// The path's values and setters, its centre line and bend points, its record and its listing.
#include "plandb/entities/site/path/path.h"

#include <algorithm>
#include <cmath>

#include "host/db/filer/dwgfiler.h"
#include "host/rx/print.h"
#include "plandb/entities/site/path/path_fields.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

// Keeps the path's values in one PathData, m_, which the setters, the record and the listing all
// share. Setters go through store, which demands write access, and some first bring the value into
// range. Reading a record fills a separate PathData and moves it into m_ only when every read
// succeeded, so a damaged record cannot leave a half-read path. writeRecord and readRecord have to
// agree on the order of items.
PXA_RX_DEFINE_DESC(AcdbPxaxgWay)

namespace {

using plandb::filing::countFits;
using plandb::filing::readCount;
using plandb::path::PathFields;

// Replaces only widths of 0 or less: setWidth(0) stores 0.001, while 0.0005 is kept as given.
constexpr double kWayLeastWidth = 0.001;

bool wayHolds(AcDbDwgFiler* filer) { return filer->filerStatus() == Acad::eOk; }

// A count, then the items; false for a count past what the record wayHolds (nothing allocated).
bool readWayPoints(AcDbDwgFiler* filer, AcGePoint3dArray& points) {
  const Adesk::UInt32 n = readCount(filer);
  // Checked before the array is touched, so a damaged count cannot set off a huge loop. A point is
  // three doubles, hence 3 here and 1 in readWayDoubles.
  if (!countFits(filer, n, 3)) return false;
  points.removeAll();
  // Stops at the first failed read. The item from that read is still appended, but readRecord then
  // discards the whole copy.
  for (Adesk::UInt32 i = 0; i < n && wayHolds(filer); ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    points.append(p);
  }
  return true;
}

bool readWayDoubles(AcDbDwgFiler* filer, AcGeDoubleArray& values) {
  const Adesk::UInt32 n = readCount(filer);
  if (!countFits(filer, n, 1)) return false;
  values.removeAll();
  for (Adesk::UInt32 i = 0; i < n && wayHolds(filer); ++i) {
    double v = 0;
    filer->readDouble(&v);
    values.append(v);
  }
  return true;
}

CString wayFormatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

// The lowest byte is red: 0x336699 gives R:153 G:102 B:51.
CString wayRgbText(Adesk::UInt32 colour) {
  CString text;
  text.Format(L"R:%d G:%d B:%d", static_cast<int>(colour & 0xFF),
              static_cast<int>((colour >> 8) & 0xFF), static_cast<int>((colour >> 16) & 0xFF));
  return text;
}

}  // namespace

// Both linetypes are looked up once, here; a linetype set on the path later does not change
// m_sideLinetype.
AcdbPxaxgWay::AcdbPxaxgWay() {
  M_GetLinetypeIdFromString(L"DASHDOT", m_centreLinetype);
  m_sideLinetype = linetypeId();
}

// hatchCache_ is not copied, so the new path starts with an empty one.
AcdbPxaxgWay::AcdbPxaxgWay(const AcdbPxaxgWay& other)
    : m_(other.m_), m_centreLinetype(other.m_centreLinetype), m_sideLinetype(other.m_sideLinetype) {
  takeExplodeTarget(other);
}

AcdbPxaxgWay& AcdbPxaxgWay::operator=(const AcdbPxaxgWay& other) {
  if (this == &other) return *this;
  m_ = other.m_;
  m_centreLinetype = other.m_centreLinetype;
  m_sideLinetype = other.m_sideLinetype;
  takeExplodeTarget(other);
  return *this;
}

AcdbPxaxgWay::~AcdbPxaxgWay() = default;

Acad::ErrorStatus AcdbPxaxgWay::setWidth(double v) { return store(m_.width, v <= 0 ? kWayLeastWidth : v); }
Acad::ErrorStatus AcdbPxaxgWay::setBorderwid(double v) { return store(m_.borderwid, v < 0 ? 0 : v); }
Acad::ErrorStatus AcdbPxaxgWay::setBorderhgt(double v) { return store(m_.borderhgt, v < 0 ? 0 : v); }
Acad::ErrorStatus AcdbPxaxgWay::setPillarDist(double v) {
  return store(m_.pillarDist, v < 0 ? 0 : v);
}
Acad::ErrorStatus AcdbPxaxgWay::setPillarWid(double v) { return store(m_.pillarWid, v < 0 ? 0 : v); }
Acad::ErrorStatus AcdbPxaxgWay::setPatscale(double v) { return store(m_.patscale, v <= 0 ? 1 : v); }

AcDbObjectId AcdbPxaxgWay::materialId() const {
  assertReadEnabled();
  return m_.materialId;
}
Acad::ErrorStatus AcdbPxaxgWay::setMaterialId(AcDbObjectId id) {
  return store(m_.materialId, liveOrNull(id));
}
AcDbObjectId AcdbPxaxgWay::borderId() const {
  assertReadEnabled();
  return m_.borderId;
}
Acad::ErrorStatus AcdbPxaxgWay::setBorderId(AcDbObjectId id) {
  return store(m_.borderId, liveOrNull(id));
}

// The bulges are not checked against the points, so code that reads them cannot count on one per
// vertex.
int AcdbPxaxgWay::setPline(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges) {
  assertWriteEnabled();
  if (points.length() < 2) return 0;
  m_.vertices = points;
  m_.bulges = bulges;
  return 1;
}

int AcdbPxaxgWay::getPline(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  points = m_.vertices;
  bulges = m_.bulges;
  return 1;
}

int AcdbPxaxgWay::setArcPoints(int index, const AcGePoint3d& point) {
  assertWriteEnabled();
  // The range is tested on the signed index, because a negative one would turn into a huge
  // std::size_t in the cast.
  if (index >= 0 && index < plandb::path::kBendPoints)
    m_.arcPoints[static_cast<std::size_t>(index)] = point;
  return 1;
}

int AcdbPxaxgWay::getArcPoints(int index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index >= 0 && index < plandb::path::kBendPoints)
    point = m_.arcPoints[static_cast<std::size_t>(index)];
  return 1;
}

Acad::ErrorStatus AcdbPxaxgWay::getData(int, double&, int&, CString&) const { return Acad::eOk; }
Acad::ErrorStatus AcdbPxaxgWay::setData(int, double, int, CString) { return Acad::eOk; }

// The vertices and bulges carry a count because their number varies. The bend points and trims are
// fixed arrays and go without one, so changing their size would shift everything after them.
void AcdbPxaxgWay::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_.vertices.length()));
  for (const AcGePoint3d& p : m_.vertices) filer->writePoint3d(p);
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_.bulges.length()));
  for (double b : m_.bulges) filer->writeDouble(b);
  for (const AcGePoint3d& p : m_.arcPoints) filer->writePoint3d(p);
  for (double t : m_.trims) filer->writeDouble(t);
  plandb::filing::writeFields<plandb::path::PathData>(filer, m_, PathFields::all);
}

// Versions 1 and 2 are read aside and taken whole; version 1 has no `viewsectflg`, which keeps
// its value. A count past the record is damage: the record stays a proxy.
bool AcdbPxaxgWay::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // Any other version is turned down before anything is read.
  if (version != 1 && version != 2) return false;
  // Starting from m_ rather than from defaults is what lets a field absent from the record keep
  // its value.
  plandb::path::PathData d = m_;
  if (!readWayPoints(filer, d.vertices) || !readWayDoubles(filer, d.bulges))
    return plandb::filing::refuseAsProxy(filer);
  for (AcGePoint3d& p : d.arcPoints) filer->readPoint3d(&p);
  // A negative trim distance becomes 0: -0.5 is read as 0.
  for (double& t : d.trims) {
    filer->readDouble(&t);
    if (t < 0) t = 0;
  }
  using plandb::filing::readFields;
  readFields<plandb::path::PathData>(filer, d, PathFields::before());
  // The switch sits between the other two groups, so reading it for version 1 would take the next
  // item's data and shift all that follow.
  if (version == 2) readFields<plandb::path::PathData>(filer, d, PathFields::sectionSwitch());
  readFields<plandb::path::PathData>(filer, d, PathFields::after());
  // m_ stays as it was, and the failure remains in the filer's status even though the answer is
  // true.
  if (!wayHolds(filer)) return true;
  m_ = std::move(d);
  return true;
}

void AcdbPxaxgWay::listFields() const {
  using namespace plandb::filing;
  double area = 0;
  // A path whose area cannot be found is listed with area 0 and therefore total cost 0.
  if (!getArea(area)) area = 0;
  M_PrintList(L"支路名称", quoted(m_.name), L"图案名称", quoted(m_.patnm));
  // The angle is kept in radians and shown in degrees: M_PI / 4 appears as 45.0000°.
  M_PrintList(L"图案角度", wayFormatted(L"%.4f°", m_.patang * 180 / M_PI), L"图案比例",
              wayFormatted(L"%.4f", m_.patscale));
  M_PrintList(L"路面材质", M_GetMatName(m_.materialId), L"挡边材质", M_GetMatName(m_.borderId));
  M_PrintList(L"路幅宽度", real2(m_.width), L"挡边宽度", real2(m_.borderwid));
  M_PrintList(L"挡边高度", real2(m_.borderhgt), L"填充颜色", wayRgbText(m_.hatchColor));
  M_PrintList(L"柱子宽度", real2(m_.pillarWid), L"柱子间距", real2(m_.pillarDist));
  // The price is per square metre in yuan and the total in units of ten thousand: 200 over 1500
  // square metres is 300000, listed as 30.
  M_PrintList(L"每平米造价(元)", real2(m_.cost), L"总造价(万元)", real2(m_.cost * area * 0.0001));
  M_PrintList(L"显示底色", yesNo(m_.viewsoildflg), L"显示挡边", yesNo(m_.viewBordflg));
  M_PrintList(L"显示图案", yesNo(m_.viewhatchflg), L"显示柱子", yesNo(m_.viewpillarflg));
  M_PrintList(L"显示中线", yesNo(m_.viewcentlnflg), L"显示两端弯道", yesNo(m_.viewarcflg));
  M_PrintList(L"面积", real2(area), L"备注", quoted(m_.remark));
  acutPrintf(L"\n");
}
