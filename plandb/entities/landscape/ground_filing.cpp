// The paving's drawing-file record and its listing.
#include <cmath>

#include "host/rx/print.h"
#include "plandb/entities/landscape/area_fills.h"
#include "plandb/entities/landscape/ground.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

// Writes the number of outlines, then for each its vertex count and, vertex by vertex, x, y and
// bulge. The closed flag isn't filed, since readRecord closes every outline it builds. The order
// is fixed by readRecord.
void AcdbPxaxgGround::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_plines.size()));
  for (const auto& outline : m_plines) {
    // An empty entry is filed with 0 vertices, so the number of entries still matches the count
    // written first.
    const unsigned int n = outline ? outline->numVerts() : 0;
    filer->writeUInt32(n);
    for (unsigned int i = 0; i < n; ++i) {
      AcGePoint2d p;
      double b = 0;
      outline->getPointAt(i, p);
      outline->getBulgeAt(i, b);
      filer->writePoint2d(p);
      filer->writeDouble(b);
    }
  }
  for (int flag : {m_viewhatchflg, m_viewsoildflg, m_viewlineflg, m_viewimageflg})
    filer->writeBoolean(flag != 0);
  // The gradient angle isn't in this group; it follows the two colours.
  for (double d : {m_patang, m_patscale, m_elev, m_cost}) filer->writeDouble(d);
  filer->writeUInt16(m_gradientnm);
  filer->writeUInt32(m_hatchColor1);
  filer->writeUInt32(m_hatchColor2);
  filer->writeDouble(m_colorang);
  M_WriteHardId(filer, m_materialId);
  // The pattern name comes before the paving's own name, the reverse of the green land's record.
  for (const CString& s : {m_patnm, m_name, m_remark}) M_WriteStr(filer, s);
}

// Gathers everything in locals first and replaces the members only after the last text has been
// read without an error. Version 0 reads nothing and succeeds; anything but 0 or 1 is turned down.
bool AcdbPxaxgGround::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version == 0) return true;
  if (version != 1) return false;
  using plandb::filing::countFits;
  std::vector<std::unique_ptr<AcDbPolyline>> outlines;
  const Adesk::UInt32 count = plandb::filing::readCount(filer);
  // Every outline takes up at least its own vertex count, hence 1 per outline; a vertex takes 3,
  // for x, y and bulge.
  if (!countFits(filer, count, 1)) return plandb::filing::refuseRecord(filer);
  for (Adesk::UInt32 k = 0; k < count && filer->filerStatus() == Acad::eOk; ++k) {
    const Adesk::UInt32 n = plandb::filing::readCount(filer);
    if (!countFits(filer, n, 3)) return plandb::filing::refuseRecord(filer);
    auto outline = std::make_unique<AcDbPolyline>();
    for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
      AcGePoint2d p;
      double b = 0;
      filer->readPoint2d(&p);
      filer->readDouble(&b);
      // i equals the number of vertices so far, so each one is added at the end.
      outline->addVertexAt(i, p, b);
    }
    outline->setClosed(true);
    outlines.push_back(std::move(outline));
  }
  Adesk::Boolean flags[4] = {};
  for (Adesk::Boolean& b : flags) filer->readBoolean(&b);
  double numbers[4] = {};
  for (double& d : numbers) filer->readDouble(&d);
  Adesk::UInt16 gradient = 0;
  Adesk::UInt32 colour1 = 0, colour2 = 0;
  double colorang = 0;
  filer->readUInt16(&gradient);
  filer->readUInt32(&colour1);
  filer->readUInt32(&colour2);
  filer->readDouble(&colorang);
  AcDbHardPointerId material;
  filer->readHardPointerId(&material);
  CString texts[3];
  for (CString& s : texts) M_ReadStr(filer, s);
  // On a filer error the outlines read so far are freed with the local vector, and the paving
  // keeps its former state.
  if (filer->filerStatus() != Acad::eOk) return true;

  // Moving the vector in frees the former outlines; the polylines themselves aren't copied.
  m_plines = std::move(outlines);
  // The three pointer and text lists must keep the order of writeRecord, because nothing in the
  // record says which value is which.
  int* flagFields[] = {&m_viewhatchflg, &m_viewsoildflg, &m_viewlineflg, &m_viewimageflg};
  for (int i = 0; i < 4; ++i) *flagFields[i] = flags[i] ? 1 : 0;
  double* numberFields[] = {&m_patang, &m_patscale, &m_elev, &m_cost};
  for (int i = 0; i < 4; ++i) *numberFields[i] = numbers[i];
  m_gradientnm = gradient;
  m_hatchColor1 = colour1;
  m_hatchColor2 = colour2;
  m_colorang = colorang;
  m_materialId = material;
  m_patnm = texts[0];
  m_name = texts[1];
  m_remark = texts[2];
  // Has to follow the change of outlines, since the picture is fitted to the outer one.
  M_SetImageClip();
  return true;
}

void AcdbPxaxgGround::listFields() const {
  using plandb::filing::integer;
  using plandb::filing::quoted;
  using plandb::filing::real2;
  using plandb::filing::yesNo;
  auto format = [](const wchar_t* f, double value) {
    CString text;
    text.Format(f, value);
    return text;
  };
  const auto rgb = plandb::landscape::colourWordText;
  double area = 0;
  // An area that can't be measured is listed as 0, which makes the total cost 0 as well.
  if (!getArea(area)) area = 0;
  M_PrintList(L"铺地名称", quoted(m_name), L"图案名称", quoted(m_patnm));
  // Held in radians and listed in degrees: half of pi appears as 90.0000°.
  M_PrintList(L"图案角度", format(L"%.4f°", m_patang * 180 / M_PI), L"图案比例",
              format(L"%.4f", m_patscale));
  M_PrintList(L"标高", format(L"%.4f", m_elev), L"面积", format(L"%.4f", area));
  M_PrintList(L"起始颜色", rgb(m_hatchColor1), L"终止颜色", rgb(m_hatchColor2));
  M_PrintList(L"色变角度", format(L"%.2f°", m_colorang * 180 / M_PI), L"渐变类型",
              integer(m_gradientnm));
  M_PrintList(L"显示图案", yesNo(m_viewhatchflg), L"显示底色", yesNo(m_viewsoildflg));
  M_PrintList(L"显示边界线", yesNo(m_viewlineflg), L"显示光栅图像", yesNo(m_viewimageflg));
  M_PrintList(L"贴图材质", M_GetMatName(m_materialId), L"光栅图像", M_GetImageDefName());
  // The unit price is in yuan but the total in units of ten thousand, hence the factor: 80 over
  // 500 square metres is 40000 yuan, listed as 4. ShowOuterLine uses the same factor for its cost
  // text.
  M_PrintList(L"每平米造价(元)", real2(m_cost), L"总造价(万元)", real2(m_cost * area * 0.0001));
  // The last row has a single value, so its second pair is left empty.
  M_PrintList(L"备注", quoted(m_remark), L"", L"");
  acutPrintf(L"\n");
}
