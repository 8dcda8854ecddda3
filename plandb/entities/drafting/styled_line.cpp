// The styled line's values, path, explode into its outline, transform and listing.
#include "plandb/entities/drafting/styled_line.h"

#include <algorithm>
#include <memory>

#include "host/db/filer/dwgfiler.h"
#include "host/ge/matrix3d.h"
#include "host/rx/print.h"
#include "plandb/helpers/filing/list_texts.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaLine)

namespace {

// The smallest value setParm and setData store for the lengths, so that none becomes zero or
// negative. m_lnwid is the exception and may be 0.
constexpr double kLeastLength = 0.0001;

double atLeast(double value, double least) { return std::max(value, least); }

// The colour word's red, green and blue.
CString rgbText(DWORD colour) {
  // Red lies in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xC2FF8000 gives R255 G128
  // B0. The top byte is not shown.
  CString text;
  text.Format(L"R%d G%d B%d", (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
  return text;
}

// One component (0 red, 1 green, 2 blue) of a colour word.
DWORD component(DWORD colour, int which) { return (colour >> (16 - 8 * which)) & 0xFF; }

// The word with that component set and the method by colour.
DWORD withComponent(DWORD colour, int which, DWORD value) {
  // Clears the component's byte, then puts in the low byte of the value: setting green (1, shift
  // 8) of 0xC2102030 to 0xFF gives 0xC210FF30. The other two components stay as they were.
  const int shift = 16 - 8 * which;
  colour &= ~(0xFFu << shift);
  colour |= (value & 0xFF) << shift;
  // The top byte is replaced whatever it held, so that the word is read as red, green and blue and
  // not as an index.
  return (colour & 0x00FFFFFFu) | 0xC2000000u;
}

}  // namespace

AcdbPxaLine::AcdbPxaLine() = default;
AcdbPxaLine::~AcdbPxaLine() = default;

Acad::ErrorStatus AcdbPxaLine::setPline(AcDbPolyline* source) {
  assertWriteEnabled();
  // Checked before the reset, so a refused source leaves the present path as it was.
  if (!source || source->numVerts() < 2) return Acad::eInvalidInput;
  // The path is emptied before the source is read, so the source must not be m_outline itself.
  m_outline.reset(false, 0);
  for (unsigned int i = 0; i < source->numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    if (source->getPointAt(i, p) != Acad::eOk || source->getBulgeAt(i, bulge) != Acad::eOk)
      continue;
    m_outline.addVertexAt(m_outline.numVerts(), p, bulge);
  }
  AcGePoint2d first;
  // The path is kept open, so a closed source gets its first point again at the end: a square of 4
  // vertices becomes 5. The closing segment keeps its shape, since the bulge of the source's last
  // vertex was copied above.
  if (source->isClosed() && source->getPointAt(0, first) == Acad::eOk)
    m_outline.addVertexAt(m_outline.numVerts(), first, 0);
  m_outline.setClosed(false);
  return Acad::eOk;
}

// Replaces all style values at once and corrects what is out of range instead of refusing it. The
// four flags and both colour words are taken without a range check, the flags cut to one byte.
Acad::ErrorStatus AcdbPxaLine::setParm(int fillflg, int arwflg, int sdwflg, int lnflg,
                                       DWORD fillcolr, DWORD shdwcolor, double d1, double d2,
                                       double d3, double width, double lnwid, double sdwlen,
                                       int type, int arwtwoflg) {
  assertWriteEnabled();
  m_fillflg = static_cast<Adesk::UInt8>(fillflg);
  m_arwflg = static_cast<Adesk::UInt8>(arwflg);
  m_sdwflg = static_cast<Adesk::UInt8>(sdwflg);
  m_lnflg = static_cast<Adesk::UInt8>(lnflg);
  m_fillcolr = fillcolr;
  m_shdwcolor = shdwcolor;
  m_d1 = atLeast(d1, kLeastLength);
  m_d2 = atLeast(d2, kLeastLength);
  m_d3 = atLeast(d3, kLeastLength);
  m_width = atLeast(width, kLeastLength);
  // 0 is allowed here, unlike the other lengths.
  m_lnwid = atLeast(lnwid, 0);
  m_sdwlen = atLeast(sdwlen, kLeastLength);
  // Negative values are raised to 0 before the cast, which would otherwise turn -1 into 255.
  m_type = static_cast<Adesk::UInt8>(std::max(type, 0));
  m_arwtwoflg = static_cast<Adesk::UInt8>(std::max(arwtwoflg, 0));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLine::GetParm(int& fillflg, int& arwflg, int& sdwflg, int& lnflg,
                                       DWORD& fillcolr, DWORD& shdwcolor, double& d1, double& d2,
                                       double& d3, double& width, double& lnwid, double& sdwlen,
                                       int& type, int& arwtwoflg) const {
  assertReadEnabled();
  fillflg = m_fillflg;
  arwflg = m_arwflg;
  sdwflg = m_sdwflg;
  lnflg = m_lnflg;
  fillcolr = m_fillcolr;
  shdwcolor = m_shdwcolor;
  d1 = m_d1;
  d2 = m_d2;
  d3 = m_d3;
  width = m_width;
  lnwid = m_lnwid;
  sdwlen = m_sdwlen;
  type = m_type;
  arwtwoflg = m_arwtwoflg;
  return Acad::eOk;
}

// The index decides which output is filled: lengths go to `value`; flags, types and colour
// components go to `code`. The other output keeps what the caller had in it, and an unknown index
// fills neither but still returns eOk. The numbering must stay the same as in setData.
Acad::ErrorStatus AcdbPxaLine::getData(int index, double& value, DWORD& code, CString&) const {
  assertReadEnabled();
  switch (index) {
    case 0: code = m_type; break;
    case 1: value = m_d1; break;
    case 2: value = m_d2; break;
    case 3: value = m_d3; break;
    case 4: value = m_width; break;
    case 5: value = m_lnwid; break;
    case 6: value = m_sdwlen; break;
    case 7: code = m_arwflg; break;
    // Indices 8, 9 and 10 are the fill colour's red, green and blue, and 11 to 13 the shadow
    // colour's: 12 - 11 = 1 is green.
    case 8:
    case 9:
    case 10: code = component(m_fillcolr, index - 8); break;
    case 11:
    case 12:
    case 13: code = component(m_shdwcolor, index - 11); break;
    case 14: code = m_sdwflg; break;
    case 15: code = m_lnflg; break;
    case 16: code = m_fillflg; break;
    case 17: code = m_arwtwoflg; break;
    default: break;
  }
  return Acad::eOk;
}

// Takes the same numbering as getData, reading either `value` or `code` by index. Lengths get the
// same lower limits as in setParm, and an unknown index changes nothing and returns eOk.
Acad::ErrorStatus AcdbPxaLine::setData(int index, double value, DWORD code, CString) {
  assertWriteEnabled();
  // Only the low byte is kept, so a code of 256 is stored as 0.
  const auto byte = static_cast<Adesk::UInt8>(code);
  switch (index) {
    case 0: m_type = byte; break;
    case 1: m_d1 = atLeast(value, kLeastLength); break;
    case 2: m_d2 = atLeast(value, kLeastLength); break;
    case 3: m_d3 = atLeast(value, kLeastLength); break;
    case 4: m_width = atLeast(value, kLeastLength); break;
    case 5: m_lnwid = atLeast(value, 0); break;
    case 6: m_sdwlen = atLeast(value, kLeastLength); break;
    case 7: m_arwflg = byte; break;
    case 8:
    case 9:
    // Only one component changes in each call, so setting a whole colour takes three.
    case 10: m_fillcolr = withComponent(m_fillcolr, index - 8, code); break;
    case 11:
    case 12:
    case 13: m_shdwcolor = withComponent(m_shdwcolor, index - 11, code); break;
    // These three flags keep the lowest bit only: a code of 2 is stored as 0, and 3 as 1.
    case 14: m_sdwflg = code & 1; break;
    case 15: m_lnflg = code & 1; break;
    case 16: m_fillflg = code & 1; break;
    case 17: m_arwtwoflg = byte; break;
    default: break;
  }
  return Acad::eOk;
}

int AcdbPxaLine::M_Explode(AcArray<void*>& entities) const {
  assertReadEnabled();
  // The copy is owned by `made` until it is appended, so the early return frees it. `copy` is only
  // a typed view of the same object.
  std::unique_ptr<AcRxObject> made(m_outline.clone());
  auto* copy = AcDbPolyline::cast(made.get());
  if (!copy) return 0;
  // The path is an inner member, so its copy is given this entity's own colour and layer.
  copy->setColor(color());
  copy->setLayer(layerId());
  // Ownership passes to the caller. The array holds untyped pointers, made here from an AcRxObject
  // pointer.
  entities.append(made.release());
  return 1;
}

Acad::ErrorStatus AcdbPxaLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The path scales through its own transform, but m_width is a plain number and must be
  // multiplied here: a factor of 2 turns 5 into 10.
  m_width *= xform.scale();
  return m_outline.transformBy(xform);
}

// --- record: the style values in the setParm order, then the vertices ---

void AcdbPxaLine::writeRecord(AcDbDwgFiler* filer) const {
  // Values are written without tags, so the order and types must match the version 403 branches of
  // readRecord. The count comes right before the vertices because the reader needs it to know how
  // many follow.
  for (Adesk::UInt8 flag : {m_fillflg, m_arwflg, m_sdwflg, m_lnflg}) filer->writeUInt8(flag);
  filer->writeUInt32(m_fillcolr);
  filer->writeUInt32(m_shdwcolor);
  for (double v : {m_d1, m_d2, m_d3, m_width, m_lnwid, m_sdwlen}) filer->writeDouble(v);
  filer->writeUInt8(m_type);
  filer->writeUInt8(m_arwtwoflg);
  filer->writeUInt32(m_outline.numVerts());
  plandb::drafting::writeVertices(filer, m_outline);
}

// Version 403 in full; 402 with two colour indexes and 401 (and 4) with the fill colour only, both
// without the figure and arrow placement. Read in full before anything changes.
bool AcdbPxaLine::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // False is only for an unknown version. A record that fails later returns true with every member
  // unchanged.
  if (version != 4 && version != 401 && version != 402 && version != 403) return false;
  Adesk::UInt8 flags[4] = {};
  for (Adesk::UInt8& flag : flags) filer->readUInt8(&flag);
  // The shadow starts from the present colour, so versions 4 and 401, which carry none, leave it
  // as it is.
  DWORD fill = 0, shadow = m_shdwcolor;
  if (version == 402) {
    Adesk::UInt16 indexes[2] = {};
    for (Adesk::UInt16& index : indexes) filer->readUInt16(&index);
    DWORD* words[2] = {&fill, &shadow};
    for (int i = 0; i < 2; ++i) {
      // An index holds no red, green and blue of its own, so it is resolved first and then rebuilt
      // as a colour word. The component reads in getData and the listing depend on those bytes.
      AcCmEntityColor c;
      c.setColorIndex(static_cast<std::int16_t>(indexes[i]));
      *words[i] = AcCmEntityColor(c.red(), c.green(), c.blue()).color();
    }
  } else {
    // Versions 4, 401 and 403 hold colour words here; only 403 has the second one.
    filer->readUInt32(&fill);
    if (version == 403) filer->readUInt32(&shadow);
  }
  double lengths[6] = {};
  for (double& v : lengths) filer->readDouble(&v);
  // Records before version 403 end up with these two values.
  Adesk::UInt8 type = 0, arwtwoflg = 2;
  if (version == 403) {
    filer->readUInt8(&type);
    filer->readUInt8(&arwtwoflg);
  }
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  AcDbPolyline read;
  // The status is tested first, so a count from a failed read is never used to read vertices.
  if (filer->filerStatus() != Acad::eOk || !plandb::drafting::readVertices(filer, count, read))
    return true;
  m_fillflg = flags[0];
  m_arwflg = flags[1];
  m_sdwflg = flags[2];
  m_lnflg = flags[3];
  m_fillcolr = fill;
  m_shdwcolor = shadow;
  m_d1 = lengths[0];
  m_d2 = lengths[1];
  m_d3 = lengths[2];
  m_width = lengths[3];
  m_lnwid = lengths[4];
  m_sdwlen = lengths[5];
  m_type = type;
  m_arwtwoflg = arwtwoflg;
  // The last step of the commit: from the first assignment above nothing more is read, so nothing
  // can stop halfway.
  plandb::drafting::copyVertices(read, m_outline);
  return true;
}

void AcdbPxaLine::listFields() const {
  using plandb::filing::integer;
  using plandb::filing::real3;
  using plandb::filing::yesNo;
  M_PrintList(L"长段参数", real3(m_d1), L"间隔参数", real3(m_d2));
  M_PrintList(L"短段参数", real3(m_d3), L"实体宽度", real3(m_width));
  M_PrintList(L"线宽参数", real3(m_lnwid), L"影长参数", real3(m_sdwlen));
  M_PrintList(L"填充颜色", rgbText(m_fillcolr), L"阴影颜色", rgbText(m_shdwcolor));
  // The yes/no entries test for exactly 1, so any other non-zero flag that setParm or a record
  // stored is listed as no.
  M_PrintList(L"线类型", integer(m_type), L"是否实心", yesNo(m_fillflg == 1));
  M_PrintList(L"箭头类型", integer(m_arwflg), L"显示阴影", yesNo(m_sdwflg == 1));
  M_PrintList(L"显示边框", yesNo(m_lnflg == 1), L"显示箭头", integer(m_arwtwoflg));
  acutPrintf(L"\n");
}
