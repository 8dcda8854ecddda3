// The water surface's drawing-file record and its listing.
#include <cmath>

#include "host/rx/print.h"
#include "plandb/entities/landscape/water.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

namespace {

// Reads a signed count of entries of `numbersEach` numbers each; false for a negative count or
// one past the record's end.
bool readEntryCount(AcDbDwgFiler* filer, std::size_t numbersEach, Adesk::Int32& count) {
  count = 0;
  if (filer->readInt32(&count) != Acad::eOk) return false;
  // The size check comes before the caller allocates or loops, so a damaged count cannot request a
  // huge polyline. A negative count is refused first because the cast would turn it into a large
  // positive one.
  return count >= 0 &&
         plandb::filing::countFits(filer, static_cast<Adesk::UInt32>(count), numbersEach);
}

}  // namespace

// The order and types written here are the record format, and readRecord must take them in the
// same sequence. A changed layout needs a new version number, since the reader accepts only
// version 1.
void AcdbPxaxgWater::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeInt32(plineCount());
  for (int i = 0; i < plineCount(); ++i) {
    const AcDbPolyline* outline = pline(i);
    // A null outline is filed with zero vertices, which keeps the outline count true; it is read
    // back as an empty polyline.
    const unsigned int count = outline ? outline->numVerts() : 0;
    filer->writeInt32(static_cast<Adesk::Int32>(count));
    for (unsigned int k = 0; k < count; ++k) {
      AcGePoint2d p;
      double bulge = 0;
      outline->getPointAt(k, p);
      outline->getBulgeAt(k, bulge);
      filer->writePoint2d(p);
      filer->writeDouble(bulge);
    }
  }
  // The order is blue, green, red, with the first colour before the second in each pair. The table
  // of colour fields in readRecord repeats it.
  for (Adesk::UInt8 c : {m_blue1, m_blue2, m_green1, m_green2, m_red1, m_red2})
    filer->writeUInt8(c);
  for (int flag : {m_viewlineflg, m_viewsoildflg, m_viewBordflg, m_viewPatflg, m_viewimageflg})
    filer->writeBoolean(flag != 0);
  for (double d : {m_colorangle, m_patscale, m_patang, m_elev, m_offdist, m_lineWid})
    filer->writeDouble(d);
  filer->writeUInt16(m_type);
  filer->writeDouble(m_cost);
  filer->writeUInt8(m_gradientnm);
  M_WriteHardId(filer, m_materialId);
  M_WriteHardId(filer, m_borderId);
  for (const CString& s : {m_patnm, m_name, m_remark}) M_WriteStr(filer, s);
}

// Everything is read aside first: a damaged record changes nothing.
bool AcdbPxaxgWater::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version != 1) return false;
  std::vector<std::unique_ptr<AcDbPolyline>> outlines;
  Adesk::Int32 outlineCount = 0;
  // One number per outline is the least it can take, namely its own vertex count, so an empty
  // outline still passes.
  if (!readEntryCount(filer, 1, outlineCount)) return plandb::filing::refuseRecord(filer);
  for (Adesk::Int32 i = 0; i < outlineCount && filer->filerStatus() == Acad::eOk; ++i) {
    Adesk::Int32 vertices = 0;
    // A vertex takes three numbers: x, y and the bulge. A count of 100 therefore needs room for
    // 300 numbers.
    if (!readEntryCount(filer, 3, vertices)) return plandb::filing::refuseRecord(filer);
    auto outline = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(vertices));
    for (Adesk::Int32 k = 0; k < vertices && filer->filerStatus() == Acad::eOk; ++k) {
      AcGePoint2d p;
      double bulge = 0;
      filer->readPoint2d(&p);
      filer->readDouble(&bulge);
      outline->addVertexAt(static_cast<unsigned int>(k), p, bulge);
    }
    // Closedness is not in the record, so each outline is closed again here.
    outline->setClosed(true);
    outlines.push_back(std::move(outline));
  }
  Adesk::UInt8 colours[6] = {};
  for (Adesk::UInt8& c : colours) filer->readUInt8(&c);
  Adesk::Boolean flags[5] = {};
  for (Adesk::Boolean& b : flags) filer->readBoolean(&b);
  double numbers[6] = {};
  for (double& d : numbers) filer->readDouble(&d);
  Adesk::UInt16 type = 0;
  double cost = 0;
  Adesk::UInt8 gradient = 0;
  filer->readUInt16(&type);
  filer->readDouble(&cost);
  filer->readUInt8(&gradient);
  AcDbHardPointerId material, border;
  filer->readHardPointerId(&material);
  filer->readHardPointerId(&border);
  CString texts[3];
  for (CString& s : texts) M_ReadStr(filer, s);
  // A read error leaves every member as it was. The result is still true, and the error stays in
  // the filer's status for the caller to see.
  if (filer->filerStatus() != Acad::eOk) return true;

  replacePlines(std::move(outlines));
  // This table and the two after it must list the members in the order of writeRecord's loops;
  // swapping two entries would exchange values without any error.
  Adesk::UInt8* colourFields[] = {&m_blue1, &m_blue2, &m_green1, &m_green2, &m_red1, &m_red2};
  for (int i = 0; i < 6; ++i) *colourFields[i] = colours[i];
  int* flagFields[] = {&m_viewlineflg, &m_viewsoildflg, &m_viewBordflg, &m_viewPatflg,
                       &m_viewimageflg};
  for (int i = 0; i < 5; ++i) *flagFields[i] = flags[i] ? 1 : 0;
  double* numberFields[] = {&m_colorangle, &m_patscale, &m_patang, &m_elev, &m_offdist, &m_lineWid};
  for (int i = 0; i < 6; ++i) *numberFields[i] = numbers[i];
  m_type = type;
  m_cost = cost;
  m_gradientnm = gradient;
  m_materialId = material;
  m_borderId = border;
  m_patnm = texts[0];
  m_name = texts[1];
  m_remark = texts[2];
  // Comes after the outlines are replaced, because the picture is fitted to the outer one.
  M_SetImageClip();
  return true;
}

void AcdbPxaxgWater::listFields() const {
  using plandb::filing::integer;
  using plandb::filing::quoted;
  using plandb::filing::real2;
  using plandb::filing::real3;
  using plandb::filing::yesNo;
  // Angles are held in radians and listed in degrees, so 0.7854 prints as 45.00°.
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
  double area = 0;
  getArea(area);
  M_PrintList(L"水面名称", quoted(m_name), L"水面类型", integer(m_type));
  M_PrintList(L"水面材质", M_GetMatName(m_materialId), L"边界材质", M_GetMatName(m_borderId));
  M_PrintList(L"图案名称", quoted(m_patnm), L"面积", real3(area));
  M_PrintList(L"图案角度", degrees(m_patang), L"图案比例", real2(m_patscale));
  M_PrintList(L"渐变类型", integer(m_gradientnm), L"渐变角度", degrees(m_colorangle));
  M_PrintList(L"起始颜色", rgb(m_red1, m_green1, m_blue1), L"终止颜色",
              rgb(m_red2, m_green2, m_blue2));
  M_PrintList(L"显示渐变色", yesNo(m_viewsoildflg), L"显示内线", yesNo(m_viewlineflg));
  M_PrintList(L"显示水面边缘", yesNo(m_viewBordflg), L"显示图案填充", yesNo(m_viewPatflg));
  M_PrintList(L"显示光栅图像", yesNo(m_viewimageflg), L"光栅图像", M_GetImageDefName());
  M_PrintList(L"标高", real2(m_elev), L"粗线宽度", real2(m_lineWid));
  // The unit cost is in yuan and the total in ten thousands of yuan: 120 per square metre over
  // 5000 square metres is 600000, listed as 60. addBoundaryXdata uses the same product, so change
  // both together.
  M_PrintList(L"每平米造价(元)", real2(m_cost), L"总造价(万元)", real2(m_cost * area * 0.0001));
  M_PrintList(L"备注", quoted(m_remark), L"偏移距离", real2(m_offdist));
  acutPrintf(L"\n");
}
