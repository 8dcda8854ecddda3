// The shrub area's drawing-file record and its listing.
#include <cmath>

#include "host/rx/print.h"
#include "plandb/entities/landscape/area_fills.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

namespace {

// Reads an unsigned count of entries of `numbersEach` numbers each; false for one past the
// record's end.
bool readShrubCount(AcDbDwgFiler* filer, std::size_t numbersEach, Adesk::UInt32& count) {
  // The count is zeroed first, so a failed read leaves 0 and not an older value.
  count = 0;
  return filer->readUInt32(&count) == Acad::eOk &&
         plandb::filing::countFits(filer, count, numbersEach);
}

// The format must hold exactly one floating-point conversion, since nothing checks it against the
// argument.
CString shrubNumber(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

// The order and the types written here are the file format. readRecord takes the items back in the
// same sequence, so a change in one needs the same change in the other and a new version number.
void AcdbPxaxgShrub::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeUInt32(static_cast<Adesk::UInt32>(plineCount()));
  for (int i = 0; i < plineCount(); ++i) {
    const AcDbPolyline* outline = pline(i);
    // A missing outline is written with a count of 0, which keeps the number of outlines equal to
    // the count written first. It is read back as a polyline without vertices.
    const unsigned int count = outline ? outline->numVerts() : 0;
    filer->writeUInt32(count);
    for (unsigned int k = 0; k < count; ++k) {
      AcGePoint2d p;
      double bulge = 0;
      outline->getPointAt(k, p);
      outline->getBulgeAt(k, bulge);
      filer->writePoint2d(p);
      filer->writeDouble(bulge);
    }
  }
  // Vertices and texture coordinates go out in pairs under a single count, so both lists must be
  // of one length. When the mesh is not usable the count is 0 and no pair follows.
  const int vertices = meshUsable() ? m_vertices.length() : 0;
  filer->writeUInt32(static_cast<Adesk::UInt32>(vertices));
  for (int i = 0; i < vertices; ++i) {
    filer->writePoint3d(m_vertices[i]);
    filer->writePoint3d(m_coords[i]);
  }
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_faces.length()));
  for (int entry : m_faces) filer->writeInt32(entry);
  for (int flag : {m_viewhatchflg, m_viewsoildflg, m_viewlineflg, m_viewshadowflg, m_viewimageflg})
    filer->writeBoolean(flag != 0);
  for (double d : {m_patang, m_patscale, m_elev, m_height, m_cost}) filer->writeDouble(d);
  filer->writeUInt16(m_gradientnm);
  for (Adesk::UInt32 c : {m_hatchColor1, m_hatchColor2, m_shdwcolor}) filer->writeUInt32(c);
  for (double d : {m_colorang, m_shdwang, m_shdwdist}) filer->writeDouble(d);
  M_WriteHardId(filer, m_materialId);
  for (const CString& s : {m_patnm, m_name, m_remark}) M_WriteStr(filer, s);
}

// Everything is read aside first: a damaged record changes nothing.
bool AcdbPxaxgShrub::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // An unknown version is turned down before anything is read.
  if (version != 1 && version != 2) return false;
  std::vector<std::unique_ptr<AcDbPolyline>> outlines;
  Adesk::UInt32 outlineCount = 0;
  // Each outline takes at least one number, its own vertex count, hence the 1. The check keeps a
  // damaged count from driving the loop or the allocations.
  if (!readShrubCount(filer, 1, outlineCount)) return plandb::filing::refuseRecord(filer);
  for (Adesk::UInt32 i = 0; i < outlineCount && filer->filerStatus() == Acad::eOk; ++i) {
    Adesk::UInt32 count = 0;
    // Three numbers a vertex: x, y and the bulge.
    if (!readShrubCount(filer, 3, count)) return plandb::filing::refuseRecord(filer);
    auto outline = std::make_unique<AcDbPolyline>(count);
    for (Adesk::UInt32 k = 0; k < count && filer->filerStatus() == Acad::eOk; ++k) {
      AcGePoint2d p;
      double bulge = 0;
      filer->readPoint2d(&p);
      filer->readDouble(&bulge);
      outline->addVertexAt(k, p, bulge, -1, -1);
    }
    // The closed state is not in the record; every outline is closed on reading.
    outline->setClosed(true);
    outlines.push_back(std::move(outline));
  }
  AcGePoint3dArray vertices, coords;
  AcGeIntArray faces;
  // Version 1 has no mesh section and goes straight from the outlines to the flags.
  if (version == 2) {
    Adesk::UInt32 count = 0;
    // Six numbers an entry: a 3D vertex and its 3D texture coordinate.
    if (!readShrubCount(filer, 6, count)) return plandb::filing::refuseRecord(filer);
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      AcGePoint3d v, c;
      filer->readPoint3d(&v);
      filer->readPoint3d(&c);
      vertices.append(v);
      coords.append(c);
    }
    if (!readShrubCount(filer, 1, count)) return plandb::filing::refuseRecord(filer);
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      Adesk::Int32 entry = 0;
      filer->readInt32(&entry);
      faces.append(entry);
    }
  }
  // The plain fields are read in groups of one type, into arrays that start at zero. Their meaning
  // comes only from the position, which the pointer tables below resolve.
  Adesk::Boolean flags[5] = {};
  for (Adesk::Boolean& b : flags) filer->readBoolean(&b);
  double first[5] = {};
  for (double& d : first) filer->readDouble(&d);
  Adesk::UInt16 gradient = 0;
  filer->readUInt16(&gradient);
  Adesk::UInt32 colours[3] = {};
  for (Adesk::UInt32& c : colours) filer->readUInt32(&c);
  double second[3] = {};
  for (double& d : second) filer->readDouble(&d);
  AcDbHardPointerId material;
  filer->readHardPointerId(&material);
  CString texts[3];
  for (CString& s : texts) M_ReadStr(filer, s);
  // A filer that failed on the way still gives true, with no field changed; the error stays in the
  // filer's own status.
  if (filer->filerStatus() != Acad::eOk) return true;

  // No more reading happens from here on, so the fields are replaced together.
  replacePlines(std::move(outlines));
  // A version 1 record leaves the mesh already held as it is.
  if (version == 2) {
    m_vertices = std::move(vertices);
    m_coords = std::move(coords);
    m_faces = std::move(faces);
  }
  // The tables must list the members in the order writeRecord writes them. The second flag read,
  // for example, goes to m_viewsoildflg and the fourth to m_viewshadowflg.
  int* flagFields[] = {&m_viewhatchflg, &m_viewsoildflg, &m_viewlineflg, &m_viewshadowflg,
                       &m_viewimageflg};
  for (int i = 0; i < 5; ++i) *flagFields[i] = flags[i] ? 1 : 0;
  double* firstFields[] = {&m_patang, &m_patscale, &m_elev, &m_height, &m_cost};
  for (int i = 0; i < 5; ++i) *firstFields[i] = first[i];
  m_gradientnm = gradient;
  Adesk::UInt32* colourFields[] = {&m_hatchColor1, &m_hatchColor2, &m_shdwcolor};
  for (int i = 0; i < 3; ++i) *colourFields[i] = colours[i];
  double* secondFields[] = {&m_colorang, &m_shdwang, &m_shdwdist};
  for (int i = 0; i < 3; ++i) *secondFields[i] = second[i];
  m_materialId = material;
  m_patnm = texts[0];
  m_name = texts[1];
  m_remark = texts[2];
  M_SetImageClip();
  return true;
}

void AcdbPxaxgShrub::listFields() const {
  using plandb::filing::integer;
  using plandb::filing::quoted;
  using plandb::filing::yesNo;
  // Angles are held in radians and listed in degrees, so a pattern angle of pi/4 shows as
  // 45.0000°.
  const double toDegrees = 180 / M_PI;
  double area = 0;
  // When no area can be had, 0 is listed, and the total cost below becomes 0 with it.
  if (!getArea(area)) area = 0;
  M_PrintList(L"树丛名称", quoted(m_name), L"图案名称", quoted(m_patnm));
  M_PrintList(L"图案角度", shrubNumber(L"%.4f°", m_patang * toDegrees), L"图案比例",
              shrubNumber(L"%.4f", m_patscale));
  M_PrintList(L"标高", shrubNumber(L"%.4f", m_elev), L"高度", shrubNumber(L"%.4f", m_height));
  M_PrintList(L"面积", shrubNumber(L"%.4f", area), L"", L"");
  M_PrintList(L"起始颜色", plandb::landscape::colourWordText(m_hatchColor1), L"终止颜色",
              plandb::landscape::colourWordText(m_hatchColor2));
  M_PrintList(L"色变角度", shrubNumber(L"%.2f°", m_colorang * toDegrees), L"渐变类型",
              integer(m_gradientnm));
  M_PrintList(L"阴影长度参数", shrubNumber(L"%.2f", m_shdwdist), L"阴影角度",
              shrubNumber(L"%.2f°", m_shdwang * toDegrees));
  M_PrintList(L"显示图案", yesNo(m_viewhatchflg), L"显示底色", yesNo(m_viewsoildflg));
  M_PrintList(L"显示阴影", yesNo(m_viewshadowflg), L"显示边界线", yesNo(m_viewlineflg));
  // The cost is per square metre and the total is in units of ten thousand, hence the factor
  // 0.0001. At 50 a square metre, an area of 2000 costs 100000 and is listed as 10.00.
  M_PrintList(L"每平米造价(元)", shrubNumber(L"%.2f", m_cost), L"总造价(万元)",
              shrubNumber(L"%.2f", m_cost * area * 0.0001));
  M_PrintList(L"贴图材质", M_GetMatName(m_materialId), L"光栅图像", M_GetImageDefName());
  M_PrintList(L"备注", quoted(m_remark), L"", L"");
  acutPrintf(L"\n%d", m_vertices.length());
  acutPrintf(L"\n");
}
