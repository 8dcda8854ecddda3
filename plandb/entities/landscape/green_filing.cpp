// The green land's drawing-file record and its listing.
#include <cmath>

#include "host/rx/print.h"
#include "plandb/entities/landscape/green.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

// The record has no field names, so readRecord must take the items in this same order and width.
// Each array is preceded by its count, and the two counts are separate because m_bulges need not
// be as long as m_pts.
void AcdbPxaxgGreen::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_pts.length()));
  for (const AcGePoint3d& p : m_pts) filer->writePoint3d(p);
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_bulges.length()));
  for (double b : m_bulges) filer->writeDouble(b);
  for (Adesk::UInt8 c : {m_blue1, m_blue2, m_green1, m_green2, m_red1, m_red2})
    filer->writeUInt8(c);
  // A flag is filed as a boolean, so a value such as 2 comes back as 1.
  for (int flag :
       {m_viewlineflg, m_viewsoildflg, m_viewsandflg, m_viewBordflg, m_viewFlatflg, m_viewimageflg})
    filer->writeBoolean(flag != 0);
  for (double d : {m_colorangle, m_patscale, m_patang, m_elev}) filer->writeDouble(d);
  filer->writeUInt8(m_gradientnm);
  filer->writeUInt16(m_type);
  filer->writeDouble(m_cost);
  M_WriteHardId(filer, m_materialId);
  M_WriteHardId(filer, m_borderId);
  for (const CString& s : {m_name, m_patnm, m_remark}) M_WriteStr(filer, s);
}

// Reads the whole record into locals and assigns the members only when the filer is still in order
// at the end, so a broken record can't leave half its values in the object. Version 0 has nothing
// to read and keeps the present values; a version other than 0 and 1 returns false.
bool AcdbPxaxgGreen::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version == 0) return true;
  if (version != 1) return false;
  using plandb::filing::countFits;
  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
  const Adesk::UInt32 points = plandb::filing::readCount(filer);
  // The count comes from the file, so it is tested before the loop relies on it. The 3 stands for
  // the x, y and z of a point; a bulge below takes 1.
  if (!countFits(filer, points, 3)) return plandb::filing::refuseRecord(filer);
  // The status is tested on each pass so that a failed read ends the loop instead of appending
  // default points up to the count.
  for (Adesk::UInt32 i = 0; i < points && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    pts.append(p);
  }
  const Adesk::UInt32 count = plandb::filing::readCount(filer);
  if (!countFits(filer, count, 1)) return plandb::filing::refuseRecord(filer);
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    double b = 0;
    filer->readDouble(&b);
    bulges.append(b);
  }
  Adesk::UInt8 colours[6] = {};
  for (Adesk::UInt8& c : colours) filer->readUInt8(&c);
  Adesk::Boolean flags[6] = {};
  for (Adesk::Boolean& b : flags) filer->readBoolean(&b);
  double numbers[4] = {};
  for (double& d : numbers) filer->readDouble(&d);
  Adesk::UInt8 gradient = 0;
  Adesk::UInt16 type = 0;
  double cost = 0;
  filer->readUInt8(&gradient);
  filer->readUInt16(&type);
  filer->readDouble(&cost);
  AcDbHardPointerId material, border;
  filer->readHardPointerId(&material);
  filer->readHardPointerId(&border);
  CString texts[3];
  for (CString& s : texts) M_ReadStr(filer, s);
  // A filer error also returns true, with the members untouched; the error itself stays in the
  // filer's status.
  if (filer->filerStatus() != Acad::eOk) return true;

  m_pts = pts;
  m_bulges = bulges;
  // These pointer lists repeat the order in writeRecord. A change to one side alone would put,
  // say, the second blue into the first green.
  Adesk::UInt8* colourFields[] = {&m_blue1, &m_blue2, &m_green1, &m_green2, &m_red1, &m_red2};
  for (int i = 0; i < 6; ++i) *colourFields[i] = colours[i];
  int* flagFields[] = {&m_viewlineflg, &m_viewsoildflg, &m_viewsandflg,
                       &m_viewBordflg, &m_viewFlatflg,  &m_viewimageflg};
  for (int i = 0; i < 6; ++i) *flagFields[i] = flags[i] ? 1 : 0;
  double* numberFields[] = {&m_colorangle, &m_patscale, &m_patang, &m_elev};
  for (int i = 0; i < 4; ++i) *numberFields[i] = numbers[i];
  m_gradientnm = gradient;
  m_type = type;
  m_cost = cost;
  m_materialId = material;
  m_borderId = border;
  m_name = texts[0];
  m_patnm = texts[1];
  m_remark = texts[2];
  // Runs after the new outline is in place, because the picture follows it.
  M_SetImageClip();
  return true;
}

void AcdbPxaxgGreen::listFields() const {
  using plandb::filing::integer;
  using plandb::filing::quoted;
  using plandb::filing::real2;
  using plandb::filing::real3;
  using plandb::filing::yesNo;
  // Angles are held in radians: a quarter of pi is listed as 45.00°.
  auto degrees = [](double radians) {
    CString text;
    text.Format(L"%.2f°", radians * 180 / M_PI);
    return text;
  };
  auto rgb = [](int r, int g, int b) {
    CString text;
    text.Format(L"R%d G%d B%d", r, g, b);
    return text;
  };
  double area = 0, perimeter = 0;
  // Without an area both figures are listed as 0, and so the total cost below is 0 too.
  if (!getArea(area, perimeter)) area = perimeter = 0;
  M_PrintList(L"对象名称", quoted(L"绿地"), L"绿地名称", quoted(m_name));
  M_PrintList(L"绿地类型", integer(m_type), L"标高", real2(m_elev));
  M_PrintList(L"图案名称", quoted(m_patnm), L"显示边界线", yesNo(m_viewlineflg));
  M_PrintList(L"显示图案", yesNo(m_viewsandflg), L"显示底色", yesNo(m_viewsoildflg));
  M_PrintList(L"图案平铺", yesNo(m_viewFlatflg), L"显示边缘", yesNo(m_viewBordflg));
  M_PrintList(L"显示光栅图像", yesNo(m_viewimageflg), L"光栅图像", M_GetImageDefName());
  M_PrintList(L"草地材质", M_GetMatName(m_materialId), L"边界材质", M_GetMatName(m_borderId));
  M_PrintList(L"图案角度", degrees(m_patang), L"图案比例", real2(m_patscale));
  M_PrintList(L"渐变类型", integer(m_gradientnm), L"渐变角度", degrees(m_colorangle));
  M_PrintList(L"颜色1", rgb(m_red1, m_green1, m_blue1), L"颜色2", rgb(m_red2, m_green2, m_blue2));
  M_PrintList(L"面积", real3(area), L"周长", real3(perimeter));
  // The unit price is already in units of ten thousand, so no factor is needed: 0.02 over an area
  // of 150 gives 3.
  M_PrintList(L"每平米造价(万元)", real2(m_cost), L"总造价(万元)", real2(m_cost * area));
  M_PrintList(L"备注", quoted(m_remark), L"", L"");
  acutPrintf(L"\n");
}
