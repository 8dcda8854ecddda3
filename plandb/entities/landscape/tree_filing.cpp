// The tree's drawing-file record (version 4, and the readers of versions 1 to 3 with their
// defaults and older axes), its DXF groups and its listing.
#include <cmath>

#include "host/db/filer/dxffiler.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/outline_entity.h"
#include "plandb/entities/landscape/area_fills.h"
#include "plandb/entities/landscape/tree.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

namespace {

using FaceModel = AcdbPxaxgTree::FaceModel;

// A signed 16-bit count of entries of `numbersEach` numbers each; false for a negative count or
// one past the record's end.
bool readTreeCount(AcDbDwgFiler* filer, std::size_t numbersEach, int& count) {
  Adesk::Int16 n = 0;
  count = 0;
  if (filer->readInt16(&n) != Acad::eOk || n < 0) return false;
  count = n;
  return plandb::filing::countFits(filer, static_cast<Adesk::UInt32>(count), numbersEach);
}

void writeTreeModel(AcDbDwgFiler* filer, const FaceModel& model) {
  // A vertex and its mapping point share one count, so a model whose lists are not paired is filed
  // with no vertices.
  const int n = model.paired() ? model.vertices.length() : 0;
  filer->writeInt16(static_cast<Adesk::Int16>(n));
  for (int i = 0; i < n; ++i) {
    filer->writePoint3d(model.vertices[i]);
    filer->writePoint3d(model.coords[i]);
  }
  filer->writeInt16(static_cast<Adesk::Int16>(model.faces.length()));
  for (int entry : model.faces) filer->writeInt16(static_cast<Adesk::Int16>(entry));
}

bool readTreeModel(AcDbDwgFiler* filer, FaceModel& model) {
  int n = 0;
  // Six numbers per entry: a vertex and its mapping point, three coordinates each.
  if (!readTreeCount(filer, 6, n)) return false;
  // A filer error stops the loops here, yet the function can still return true. The caller must
  // look at filerStatus before it uses the model, as readVersion does.
  for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d v, c;
    filer->readPoint3d(&v);
    filer->readPoint3d(&c);
    model.vertices.append(v);
    model.coords.append(c);
  }
  if (!readTreeCount(filer, 1, n)) return false;
  for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    Adesk::Int16 entry = 0;
    filer->readInt16(&entry);
    model.faces.append(entry);
  }
  return true;
}

bool readBool(AcDbDwgFiler* filer) {
  // In this and the next two readers the value starts at zero, so a failed read gives a defined
  // result and the error stays with the filer.
  Adesk::Boolean b = false;
  filer->readBoolean(&b);
  return b;
}

Adesk::UInt32 readColour(AcDbDwgFiler* filer) {
  Adesk::UInt32 c = 0;
  filer->readUInt32(&c);
  return c;
}

Adesk::UInt8 readByte(AcDbDwgFiler* filer) {
  Adesk::UInt8 b = 0;
  filer->readUInt8(&b);
  return b;
}

CString treeNumber(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

void AcdbPxaxgTree::writeRecord(AcDbDwgFiler* filer) const {
  // The order of these writes is the record's format, and readVersion must take the items back in
  // the same sequence. A field added, dropped or moved here needs a new version number and its own
  // branch there, or existing drawings are read out of step.
  M_WriteXtPlines(filer);
  // Each point is filed together with its bulge under one count, so lists of unequal length are
  // filed as empty.
  const int points = m_points.length() == m_bulges.length() ? m_points.length() : 0;
  filer->writeInt16(static_cast<Adesk::Int16>(points));
  for (int i = 0; i < points; ++i) {
    filer->writePoint2d(m_points[i]);
    filer->writeDouble(m_bulges[i]);
  }
  writeTreeModel(filer, m_main);
  writeTreeModel(filer, m_secondary);
  for (const CString& s :
       {m_nametxt, m_typetxt, m_remark, m_heigttxt, m_crownradtxt, m_chestradtxt})
    M_WriteStr(filer, s);
  filer->writePoint3d(m_basePoint);
  for (double d : {m_height, m_treeRad, m_shdwang, m_shdwdist, m_cost}) filer->writeDouble(d);
  filer->writeUInt32(m_color1);
  filer->writeUInt32(m_color2);
  filer->writeUInt8(m_gradientnm);
  filer->writeUInt32(m_shdwcolor);
  // The flags are integers in memory but booleans in the record: any nonzero value comes back as
  // 1.
  for (int flag : {m_showsoildflg, m_showlineflg, m_showShadowFlg}) filer->writeBoolean(flag != 0);
  filer->writeUInt8(m_billbdnum);
  filer->writeBoolean(m_viewimageflg != 0);
  M_WriteHardId(filer, m_materialId);
  M_WriteHardId(filer, m_secMaterialId);
}

bool AcdbPxaxgTree::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // All four versions end in readVersion, which branches on the number where their layouts differ.
  // Any other number is refused before anything is read.
  switch (version) {
    case 1: return M_ReadDwgVer1(filer);
    case 2: return M_ReadDwgVer2(filer);
    case 3: return M_ReadDwgVer3(filer);
    case 4: return M_ReadDwgVer4(filer);
    default: return false;
  }
}

bool AcdbPxaxgTree::M_ReadDwgVer1(AcDbDwgFiler* filer) { return readVersion(filer, 1); }
bool AcdbPxaxgTree::M_ReadDwgVer2(AcDbDwgFiler* filer) { return readVersion(filer, 2); }
bool AcdbPxaxgTree::M_ReadDwgVer3(AcDbDwgFiler* filer) { return readVersion(filer, 3); }
bool AcdbPxaxgTree::M_ReadDwgVer4(AcDbDwgFiler* filer) { return readVersion(filer, 4); }

// Everything is read aside first: a damaged record changes nothing.
bool AcdbPxaxgTree::readVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  std::vector<std::unique_ptr<AcDbPolyline>> outlines;
  if (!plandb::landscape::OutlineCurves::read(filer, outlines))
    return plandb::filing::refuseRecord(filer);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  int n = 0;
  // Three numbers per entry: x, y and the bulge.
  if (!readTreeCount(filer, 3, n)) return plandb::filing::refuseRecord(filer);
  for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint2d p;
    double bulge = 0;
    filer->readPoint2d(&p);
    filer->readDouble(&bulge);
    points.append(p);
    bulges.append(bulge);
  }
  FaceModel main, secondary;
  if (!readTreeModel(filer, main) || !readTreeModel(filer, secondary))
    return plandb::filing::refuseRecord(filer);
  CString texts[6];
  for (CString& s : texts) M_ReadStr(filer, s);
  AcGePoint3d base;
  filer->readPoint3d(&base);
  double sizes[5] = {};
  for (double& d : sizes) filer->readDouble(&d);

  const Adesk::UInt32 colour1 = readColour(filer);
  const Adesk::UInt32 colour2 = readColour(filer);
  // The 3 given to version 1 equals kTreeSphericalGradient in the plan drawing, so those trees
  // fill with the spherical gradient. Reading a byte there would shift all that follows.
  const Adesk::UInt8 gradient = version == 1 ? 3 : readByte(filer);  // version 1 has none
  const Adesk::UInt32 shadow = readColour(filer);
  Adesk::UInt8 billboards = 0;
  int flags[3] = {};
  for (int& f : flags) f = readBool(filer) ? 1 : 0;
  int image = 0;
  // Version 4 files the number of planes as a byte. Older records hold a boolean in its place,
  // where true becomes 1 and false becomes 4. Version 1 also has no image flag, so image stays 0.
  if (version == 4) {
    billboards = readByte(filer);
    image = readBool(filer) ? 1 : 0;
  } else {
    billboards = readBool(filer) ? 1 : 4;  // one plane or four
    if (version != 1) image = readBool(filer) ? 1 : 0;
  }
  AcDbHardPointerId materials[2];
  for (AcDbHardPointerId& id : materials) filer->readHardPointerId(&id);
  // An error met on the way is left in the filer's status. The return comes before the first
  // member is assigned, so the tree keeps its earlier values.
  if (filer->filerStatus() != Acad::eOk) return true;

  m_plines.take(std::move(outlines));
  m_points = std::move(points);
  m_bulges = std::move(bulges);
  m_main = std::move(main);
  m_secondary = std::move(secondary);
  // This array and sizeFields below name the members in the order writeRecord files them. Swapping
  // two entries would exchange their values without any error.
  CString* textFields[] = {&m_nametxt,  &m_typetxt,     &m_remark,
                           &m_heigttxt, &m_crownradtxt, &m_chestradtxt};
  for (int i = 0; i < 6; ++i) *textFields[i] = texts[i];
  m_basePoint = base;
  double* sizeFields[] = {&m_height, &m_treeRad, &m_shdwang, &m_shdwdist, &m_cost};
  for (int i = 0; i < 5; ++i) *sizeFields[i] = sizes[i];
  m_color1 = colour1;
  m_color2 = colour2;
  m_shdwcolor = shadow;
  m_gradientnm = gradient;
  // The three flags were read in filing order: fill, lines, shadow.
  m_showsoildflg = flags[0];
  m_showlineflg = flags[1];
  m_showShadowFlg = flags[2];
  m_billbdnum = billboards;
  m_viewimageflg = image;
  m_materialId = materials[0];
  m_secMaterialId = materials[1];
  M_SetImageClip();
  // Versions 1 and 2 hold their face models in the older axes. The conversion works on the stored
  // models and base point, so it must follow the assignments above, and it may run only once per
  // reading because it changes the vertices in place.
  if (version <= 2) M_UpdatePoints();
  return true;
}

void AcdbPxaxgTree::M_UpdatePoints() {
  const double twice = 2 * m_basePoint.y;
  for (FaceModel* model : {&m_main, &m_secondary})
    for (AcGePoint3d& v : model->vertices) v.set(v.x, -v.y, v.z + twice);
}

void AcdbPxaxgTree::writeDxfRecord(AcDbDxfFiler* filer) const {
  // These three groups are the whole of what this method writes: base point, radius and name.
  // readDxfRecord asks for them in the same order, so both must change together.
  filer->writePoint3d(AcDb::kDxfXCoord, m_basePoint);
  filer->writeDouble(AcDb::kDxfReal, m_treeRad);
  filer->writeString(AcDb::kDxfText, m_nametxt);
}

Acad::ErrorStatus AcdbPxaxgTree::readDxfRecord(AcDbDxfFiler* filer) {
  using plandb::drafting::readGroup;
  resbuf item{};
  // Unlike the drawing-file reader, this one stores each value as it arrives. If a later group is
  // missing, the members already set keep their new values and the filer's status is returned.
  if (!readGroup(filer, AcDb::kDxfXCoord, item)) return filer->filerStatus();
  m_basePoint.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
  if (!readGroup(filer, AcDb::kDxfReal, item)) return filer->filerStatus();
  m_treeRad = item.resval.rreal;
  if (!readGroup(filer, AcDb::kDxfText, item)) return filer->filerStatus();
  // A null string becomes an empty name. The text is copied into the CString before releaseValue
  // gives up the group's own string, so these two lines must keep their order.
  m_nametxt = item.resval.rstring ? item.resval.rstring : L"";
  AcDbDxfFiler::releaseValue(item);
  return filer->filerStatus();
}

void AcdbPxaxgTree::subList() const {
  assertReadEnabled();
  // The general entity listing comes first, then the tree's own fields.
  AcDbEntity::subList();
  listFields();
}

void AcdbPxaxgTree::listFields() const {
  using plandb::filing::integer;
  using plandb::filing::quoted;
  using plandb::filing::yesNo;
  using plandb::landscape::colourWordText;
  CString place;
  place.Format(L"X=%.3f Y=%.3f Z=%.3f", m_basePoint.x, m_basePoint.y, m_basePoint.z);
  M_PrintList(L"类名", L"树", L"树名", quoted(m_nametxt));
  M_PrintList(L"主三维面顶点数", integer(m_main.vertices.length()), L"次三维面顶点数",
              integer(m_secondary.vertices.length()));
  M_PrintList(L"树的类型", quoted(m_typetxt), L"树的高度", treeNumber(L"%.3f", m_height));
  M_PrintList(L"树的半径", treeNumber(L"%.3f", m_treeRad), L"位置点", place);
  M_PrintList(L"贴图材质1", M_GetMatName(m_materialId), L"贴图材质2",
              M_GetMatName(m_secMaterialId));
  M_PrintList(L"颜色1", colourWordText(m_color1), L"颜色2", colourWordText(m_color2));
  // The angle is held in radians and listed in degrees: 0.7854 shows as 45.00°.
  M_PrintList(L"阴影颜色", colourWordText(m_shdwcolor), L"阴影角度",
              treeNumber(L"%.2f°", m_shdwang * 180 / M_PI));
  M_PrintList(L"阴影长度参数", treeNumber(L"%.3f", m_shdwdist), L"显示阴影",
              yesNo(m_showShadowFlg));
  M_PrintList(L"显示底色", yesNo(m_showsoildflg), L"显示线条", yesNo(m_showlineflg));
  M_PrintList(L"显示光栅图像", yesNo(m_viewimageflg), L"光栅图像", M_GetImageDefName());
  M_PrintList(L"方形面数", integer(m_billbdnum), L"树的造价", treeNumber(L"%.3f", m_cost));
  M_PrintList(L"高度规格", quoted(m_heigttxt), L"冠幅规格", quoted(m_crownradtxt));
  M_PrintList(L"胸径规格", quoted(m_chestradtxt), L"备注", quoted(m_remark));
  acutPrintf(L"\n");
}
