// The boxed text's records: the border flag and the embedded text's own fields in the drawing
// file; in DXF the text's properties group by group, then the flag.
#include <cmath>
#include <functional>

#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/drafting/boxed_text.h"
#include "plandb/entities/drafting/drafting_listing.h"
#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"

void AcdbPxaText::writeRecord(AcDbDwgFiler* filer) const {
  // The flag goes first and the text's fields after it, the order readRecord depends on. It is
  // filed as a boolean, so a flag of 5 comes back as 1, whereas DXF keeps the integer.
  filer->writeBoolean(m_borderflg != 0);
  m_text.dwgOutFields(filer);
}

bool AcdbPxaText::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // Versions 4 and 401 share one layout. Another version is refused before anything is read, so
  // the members keep their values.
  if (version != 4 && version != 401) return false;
  bool border = false;
  filer->readBoolean(&border);
  m_borderflg = border ? 1 : 0;
  const Acad::ErrorStatus es = m_text.dwgInFields(filer);
  // A failure inside the text's fields is passed on to the filer, but only when the filer holds no
  // error yet, so the first error is the one reported. The answer true means that the version was
  // accepted, not that the reading succeeded.
  if (es != Acad::eOk && filer->filerStatus() == Acad::eOk) filer->setFilerStatus(es);
  return true;
}

void AcdbPxaText::writeDxfRecord(AcDbDxfFiler* filer) const {
  // The order is part of the format, not the group numbers: 51 comes before 50, and 1 stands
  // between 281 and 72. A change here needs the same change in the steps of readDxfRecord.
  filer->writePoint3d(10, m_text.position());
  filer->writePoint3d(11, m_text.alignmentPoint());
  filer->writeDouble(40, m_text.height());
  filer->writeDouble(41, m_text.widthFactor());
  filer->writeDouble(51, m_text.oblique());
  filer->writeDouble(50, m_text.rotation());
  filer->writeObjectId(340, m_text.textStyle());
  filer->writeInt16(280, m_text.isMirroredInX() ? 1 : 0);
  filer->writeInt16(281, m_text.isMirroredInY() ? 1 : 0);
  filer->writeItem(1, m_text.textStringConst());
  filer->writeInt16(72, static_cast<Adesk::Int16>(m_text.horizontalMode()));
  filer->writeInt16(73, static_cast<Adesk::Int16>(m_text.verticalMode()));
  filer->writeInt16(282, static_cast<Adesk::Int16>(m_borderflg));
}

Acad::ErrorStatus AcdbPxaText::readDxfRecord(AcDbDxfFiler* filer) {
  AcDbText& t = m_text;
  // The groups in the only order read, each applied as it comes.
  struct Step {
    int group;
    std::function<void(const resbuf&)> apply;
  };
  // The table must match writeDxfRecord entry for entry. The lambdas capture locals by reference,
  // so the steps are usable only during this call. A string group without a value becomes an empty
  // text.
  const Step steps[] = {
      {10, [&](const resbuf& g) { t.setPosition(acdbDxfPoint(g)); }},
      {11, [&](const resbuf& g) { t.setAlignmentPoint(acdbDxfPoint(g)); }},
      {40, [&](const resbuf& g) { t.setHeight(g.resval.rreal); }},
      {41, [&](const resbuf& g) { t.setWidthFactor(g.resval.rreal); }},
      {51, [&](const resbuf& g) { t.setOblique(g.resval.rreal); }},
      {50, [&](const resbuf& g) { t.setRotation(g.resval.rreal); }},
      {340, [&](const resbuf& g) { t.setTextStyle(plandb::filing::idOfHandleGroup(filer, g)); }},
      {280, [&](const resbuf& g) { t.mirrorInX(g.resval.rint != 0); }},
      {281, [&](const resbuf& g) { t.mirrorInY(g.resval.rint != 0); }},
      {1, [&](const resbuf& g) { t.setTextString(g.resval.rstring ? g.resval.rstring : L""); }},
      {72,
       [&](const resbuf& g) {
         t.setHorizontalMode(static_cast<AcDb::TextHorzMode>(g.resval.rint));
       }},
      {73,
       [&](const resbuf& g) { t.setVerticalMode(static_cast<AcDb::TextVertMode>(g.resval.rint)); }},
      {282, [&](const resbuf& g) { m_borderflg = g.resval.rint; }},
  };
  for (const Step& step : steps) {
    resbuf item{};
    if (filer->readResBuf(&item) != Acad::eOk) return filer->filerStatus();
    // The first group that does not match ends the reading and is pushed back for whoever reads
    // next. If 41 were absent, 51 would arrive at the step for 41, so the width factor, the
    // oblique angle and all later fields would keep their present values.
    if (item.restype != step.group) {
      AcDbDxfFiler::releaseValue(item);
      filer->pushBackItem();
      return filer->filerStatus();
    }
    step.apply(item);
    // The value read is released on both paths, here after use and above before the push back, so
    // no string is left behind.
    AcDbDxfFiler::releaseValue(item);
  }
  return filer->filerStatus();
}

void AcdbPxaText::listFields() const {
  using namespace plandb::drafting;
  // Angles are held in radians and listed in degrees: a rotation of 0.5236 is listed as 30.000.
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  listLine(L"类名", CString(L"AcdbPxaText"));
  {
    // The inner block closes the style record before the listing goes on. A style that cannot be
    // opened simply drops its line.
    Opened<AcDbTextStyleTableRecord> style(m_text.textStyle(), AcDb::kForRead);
    if (style) listQuoted(L"字体样式", M_GetTableName(style.get()));
  }
  listPoint(L"插入点", m_text.position());
  listReal(L"字体高度", m_text.height(), 3);
  listLine(L"文字", M_GetEntTextStr(&m_text));
  listReal(L"旋转角度", m_text.rotation() * kDegrees, 3);
  listReal(L"宽度因子", m_text.widthFactor(), 3);
  listReal(L"倾斜角度", m_text.oblique() * kDegrees, 2);
  listLine(L"边框显示", CString(m_borderflg ? L"是" : L"否"));
}
