/*
 * Stores the land parcel in a drawing and loads it again, in DWG and in DXF form. A DWG record
 * holds the base entity's data, a version number, counted lists of shared ids, outlines, holes and
 * theme colours, and last the plain fields listed in AcdbPxaLandFields. Values are told apart only
 * by their position, so a reader must take them in the order and width in which they were written.
 * Loading chooses a reader by the stored version and ends by repairing the hole groups. The DXF
 * methods write and check the same version number, then leave the rest to the shared helpers.
 */
#include <cmath>

#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/land_fields.h"
#include "plandb/helpers/filing/dxf_record.h"
#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/filing/string_filer.h"

namespace {

using plandb::filing::kNewerVersion;
using plandb::filing::readCount;
using plandb::filing::readPointsAndBulges;

// Written to both DWG and DXF, and both readers turn down anything higher. A new value also needs
// its own branch in dwgInFields, which reads parcel data only for the numbers it tests.
constexpr Adesk::UInt16 kCurrentVersion = 2;

// Reads n items of one kind and throws them away.
template <class T>
void skipItems(AcDbDwgFiler* filer, Adesk::UInt32 n) {
  // The status test ends the loop at the first failed read, so a huge count from a damaged record
  // does not keep it spinning. T selects the readItem overload and so the width consumed; a wrong
  // T would shift everything read afterwards.
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    T item{};
    filer->readItem(&item);
  }
}

void skipPointsAndBulges(AcDbDwgFiler* filer) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  readPointsAndBulges(filer, points, bulges);
}

}  // namespace

// --- writing ---

Acad::ErrorStatus AcdbPxaLand::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The version goes ahead of all parcel data because dwgInFields must know it before it can
  // choose a layout. The calls below must keep the same order as those in readRecordVer2.
  filer->writeUInt16(kCurrentVersion);
  M_WriteShareObjIds(filer);
  M_WriteZareaPlines(filer);
  M_WriteOutPlines(filer);
  M_WriteInnerPlines(filer);
  M_WriteTrueColors(filer);
  plandb::filing::writeFields<AcdbPxaLand>(filer, *this, AcdbPxaLandFields::fields);
  return filer->filerStatus();
}

void AcdbPxaLand::M_WriteHardId(AcDbDwgFiler* filer, AcDbObjectId id) const {
  plandb::filing::writeHardId(filer, id);
}

void AcdbPxaLand::M_WriteShareObjIds(AcDbDwgFiler* filer) const {
  plandb::filing::writeIdList(filer, m_shareIds);
}

void AcdbPxaLand::M_WriteZareaPlines(AcDbDwgFiler* filer) const {
  plandb::filing::writePointsAndBulges(filer, m_zareapts, m_zareabulges);
}

void AcdbPxaLand::M_WriteOutPlines(AcDbDwgFiler* filer) const {
  const int count = m_outpts.length();
  // Each vertex is stored as a point, a bulge and a distance, so the three arrays must have equal
  // lengths. With 4 points, 4 bulges and 3 distances, n is 0 and an empty outline is written.
  const int n = m_outbulges.length() == count && m_offdists.length() == count ? count : 0;
  filer->writeUInt32(static_cast<Adesk::UInt32>(n));
  for (int i = 0; i < n; ++i) {
    filer->writePoint2d(m_outpts[i]);
    filer->writeDouble(m_outbulges[i]);
    // The sign is dropped here: a distance of -0.5 in memory is read back as 0.5.
    filer->writeDouble(std::fabs(m_offdists[i]));
  }
}

void AcdbPxaLand::M_WriteInnerPlines(AcDbDwgFiler* filer) const {
  // Vertices, bulges and hole groups each get their own count, since their lengths may differ;
  // repairHoles brings them into line after loading.
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_inpts.length()));
  for (const AcGePoint2d& p : m_inpts) filer->writePoint2d(p);
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_inbulges.length()));
  for (double bulge : m_inbulges) filer->writeDouble(bulge);
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_innums.length()));
  // Group sizes and vertex indices take 16 bits in the record, so only values from 0 to 65535 come
  // back unchanged.
  for (int num : m_innums) filer->writeUInt16(static_cast<Adesk::UInt16>(num & 0xFFFF));
}

void AcdbPxaLand::M_WriteTrueColors(AcDbDwgFiler* filer) const {
  const int n = M_CheckTrueColors(0) ? m_trueColor.length() : 0;
  filer->writeUInt32(static_cast<Adesk::UInt32>(n));
  for (int i = 0; i < n; ++i) {
    filer->writeUInt32(m_trueColor[i]);
    filer->writeUInt8(m_viewoutlineflg[i]);
    filer->writeUInt8(m_viewrgixflg[i]);
    filer->writeUInt8(m_viewsolidflg[i]);
    filer->writeUInt8(m_viewcodflg[i]);
    filer->writeUInt8(m_viewnamtxtflg[i]);
    filer->writeUInt8(m_viewshareflg[i]);
  }
}

// --- reading ---

Acad::ErrorStatus AcdbPxaLand::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  filer->readUInt16(&version);
  // Stops before any parcel data is read, because the layout of a later version is unknown here.
  // The object then keeps its earlier parcel fields.
  if (version > kCurrentVersion) return kNewerVersion;
  if (version == 1) M_ReadDataVer1(filer);
  if (version == 2) readRecordVer2(filer);
  // Runs after either reader, so that code using m_innums after a load finds only complete groups
  // with valid vertex indices.
  repairHoles();
  return filer->filerStatus();
}

void AcdbPxaLand::readRecordVer2(AcDbDwgFiler* filer) {
  M_ReadShareObjIds(filer);
  M_ReadZareaPlines(filer);
  M_ReadOutPlines(filer);
  M_ReadInnerPlines(filer);
  M_ReadTrueColors(filer);
  plandb::filing::readFields<AcdbPxaLand>(filer, *this, AcdbPxaLandFields::fields);
}

void AcdbPxaLand::M_ReadShareObjIds(AcDbDwgFiler* filer) {
  plandb::filing::readIdList(filer, m_shareIds);
}

void AcdbPxaLand::M_ReadZareaPlines(AcDbDwgFiler* filer) {
  m_zareapts.removeAll();
  m_zareabulges.removeAll();
  readPointsAndBulges(filer, m_zareapts, m_zareabulges);
}

void AcdbPxaLand::M_ReadOutPlines(AcDbDwgFiler* filer) {
  m_outpts.removeAll();
  m_outbulges.removeAll();
  m_offdists.removeAll();
  const Adesk::UInt32 n = readCount(filer);
  // The three arrays grow together and keep one entry per vertex, even if a read fails midway; the
  // loop then ends at the next status test.
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint2d p;
    double bulge = 0, dist = 0;
    filer->readPoint2d(&p);
    filer->readDouble(&bulge);
    filer->readDouble(&dist);
    m_outpts.append(p);
    m_outbulges.append(bulge);
    m_offdists.append(dist);
  }
}

void AcdbPxaLand::M_ReadInnerPlines(AcDbDwgFiler* filer) {
  m_inpts.removeAll();
  m_inbulges.removeAll();
  m_innums.removeAll();
  Adesk::UInt32 n = readCount(filer);
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint2d p;
    filer->readPoint2d(&p);
    m_inpts.append(p);
  }
  n = readCount(filer);
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    double bulge = 0;
    filer->readDouble(&bulge);
    m_inbulges.append(bulge);
  }
  n = readCount(filer);
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    Adesk::UInt16 num = 0;
    filer->readUInt16(&num);
    m_innums.append(num);
  }
}

void AcdbPxaLand::M_ReadTrueColors(AcDbDwgFiler* filer) {
  // The order of this table is the record order of the six flag bytes and must match the writes in
  // M_WriteTrueColors. Flags and colours are appended in step, so one theme number indexes all
  // seven arrays.
  AcArray<Adesk::UInt8>* flags[] = {&m_viewoutlineflg, &m_viewrgixflg,   &m_viewsolidflg,
                                    &m_viewcodflg,     &m_viewnamtxtflg, &m_viewshareflg};
  m_trueColor.removeAll();
  for (auto* array : flags) array->removeAll();
  const Adesk::UInt32 n = readCount(filer);
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    Adesk::UInt32 colour = 0;
    filer->readUInt32(&colour);
    m_trueColor.append(colour);
    for (auto* array : flags) {
      Adesk::UInt8 flag = 0;
      filer->readUInt8(&flag);
      array->append(flag);
    }
  }
}

// Keeps the hole groups that fit the hole vertices: a count of at least 3 followed by that many
// indices below the vertex count; bulges are padded or cut to one per vertex.
void AcdbPxaLand::repairHoles() {
  m_inbulges.setLogicalLength(m_inpts.length());
  AcGeIntArray kept;
  for (int i = 0; i < m_innums.length();) {
    const int k = m_innums[i];
    // The group takes positions i to i + k, so i + k must be a valid position. A bad count leaves
    // no way to find the next group, so the scan ends and the rest is dropped. A bad index costs
    // only its own group: with 4 vertices, 3,0,1,2,3,1,2,9 becomes 3,0,1,2.
    if (k < 3 || i + k >= m_innums.length()) break;
    bool fits = true;
    for (int j = 1; j <= k; ++j) fits = fits && m_inpts.isValid(m_innums[i + j]);
    if (fits)
      for (int j = 0; j <= k; ++j) kept.append(m_innums[i + j]);
    i += k + 1;
  }
  m_innums = kept;
}

// --- the version 1 record ---

void AcdbPxaLand::M_ReadDataVer1(AcDbDwgFiler* filer) {
  // Outline: points and bulges, no setback distances.
  m_outpts.removeAll();
  m_outbulges.removeAll();
  readPointsAndBulges(filer, m_outpts, m_outbulges);
  m_offdists.removeAll();
  // One distance per vertex is needed even though this version stores none: with unequal lengths
  // M_WriteOutPlines would write an empty outline at the next save.
  m_offdists.setLogicalLength(m_outpts.length()).setAll(0.0);
  // The lists skipped from here on have no field to go to, but they must still be consumed for
  // M_ReadInnerPlines to start at the hole data.
  skipPointsAndBulges(filer);
  skipPointsAndBulges(filer);
  skipItems<AcGePoint2d>(filer, readCount(filer));
  skipItems<double>(filer, readCount(filer));
  skipItems<Adesk::UInt16>(filer, readCount(filer));
  M_ReadInnerPlines(filer);
  const Adesk::UInt32 colours = readCount(filer);
  // Each colour entry is one byte, two doubles and one 32-bit value. None of it is kept, so the
  // theme arrays stay as they were before loading.
  for (Adesk::UInt32 i = 0; i < colours && filer->filerStatus() == Acad::eOk; ++i) {
    skipItems<Adesk::UInt8>(filer, 1);
    skipItems<double>(filer, 2);
    skipItems<Adesk::UInt32>(filer, 1);
  }

  CString skipped;
  // The tables from here on list their targets in record order. Values without a field go to a
  // dummy, which may appear several times; removing such an entry would shift all later reads.
  CString* texts[] = {&m_landIndex, &m_landCode,  &m_landName, &m_unitName, &m_unitType,
                      &m_unitSize,  &m_remark,    &skipped,    &m_plex1,    &m_plex2,
                      &skipped,     &m_htchPatnm, &skipped};
  for (CString* text : texts) M_ReadStr(filer, *text);

  AcDbObjectId skippedId;
  AcDbObjectId* ids[] = {&m_rgixBlockId, &m_textStyId, &skippedId};
  for (AcDbObjectId* id : ids) {
    AcDbHardPointerId read;
    filer->readHardPointerId(&read);
    *id = read;
  }

  AcGePoint3d* points[] = {&m_basept, &m_rgixpt, &m_namept};
  for (AcGePoint3d* p : points) filer->readPoint3d(p);

  Adesk::UInt16 skippedShort = 0;
  Adesk::UInt16* shorts[] = {&m_maxHeight, &m_viewType, &skippedShort};
  for (Adesk::UInt16* v : shorts) filer->readUInt16(v);

  double* reals[] = {&m_caseRate, &m_buldRate,  &m_greenRate, &m_perBike,   &m_perCar,   &m_perHome,
                     &m_perPeop,  &m_backDistE, &m_backDistN, &m_backDistS, &m_backDistW};
  for (double* v : reals) filer->readDouble(v);

  int* ways[] = {&m_mainWayE, &m_mainWayN, &m_mainWayS, &m_mainWayW};
  for (int* v : ways) {
    bool on = false;
    filer->readBoolean(&on);
    *v = on ? 1 : 0;
  }

  double skippedReal = 0;
  double* more[] = {&m_textHeight, &m_blockScale, &m_patScale,  &m_patAngle,
                    &skippedReal,  &skippedReal,  &m_zaxesScale};
  for (double* v : more) filer->readDouble(v);

  // Ten switches: theme 0 entries and parcel flags.
  bool switches[10] = {};
  for (bool& on : switches) filer->readBoolean(&on);
  // Entry 0 of the flag arrays is written only if the object already has a theme 0, as this
  // version fills no theme arrays itself.
  if (M_CheckTrueColors(0)) {
    m_viewnamtxtflg[0] = switches[1];
    m_viewoutlineflg[0] = switches[2];
    m_viewrgixflg[0] = switches[4];
    m_viewsolidflg[0] = switches[6];
    m_viewcodflg[0] = switches[7];
  }
  m_viewpatflg = switches[5];
  m_viewholeflg = switches[8];
  m_oldflg = switches[9];

  // This version has no positions for these points, so they all start at m_rgixpt, which was read
  // above.
  for (AcGePoint3d* p :
       {&m_waterpt, &m_powerpt, &m_telecpt, &m_gasfirept, &m_sharept, &m_rgixminpt, &m_rgixmaxpt})
    *p = m_rgixpt;
}

// --- DXF: the subclass marker, the version and the table's DXF fields (none for the parcel),
// then the whole record ---

Acad::ErrorStatus AcdbPxaLand::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcdbPxaLand");
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(kCurrentVersion));
  plandb::filing::writeDxfFields<AcdbPxaLand>(filer, *this, AcdbPxaLandFields::fields);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return plandb::filing::writeWholeRecord<AcDbEntity>(filer, *this);
}

Acad::ErrorStatus AcdbPxaLand::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk || !filer->atSubclassData(L"AcdbPxaLand")) return filer->filerStatus();
  resbuf item{};
  filer->readResBuf(&item);
  if (item.restype == AcDb::kDxfInt16) {
    if (item.resval.rint > static_cast<short>(kCurrentVersion)) return kNewerVersion;
    es = plandb::filing::readDxfFields<AcdbPxaLand>(filer, *this, AcdbPxaLandFields::fields);
    if (es != Acad::eOk) return es;
    return plandb::filing::readWholeRecord<AcDbEntity>(filer, *this);
  }
  // Without a leading 16-bit version the item is not ours: its value is released and the item is
  // put back, so that the next reader gets it. The parcel fields stay unchanged.
  AcDbDxfFiler::releaseValue(item);
  filer->pushBackItem();
  return filer->filerStatus();
}
