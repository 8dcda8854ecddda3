// DXF filing of dimensions: the AcDbDimension groups, the kind's groups, and the overrides as
// the ACAD application's DSTYLE xdata.
#include <cwchar>

#include "host/db/blocktable.h"
#include "host/db/dimension.h"
#include "host/db/dxf_fields.h"
#include "host/db/filer/resbuf_filing.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"

namespace {

// Bits of group 70. On reading, 128 tells a placed text from one at its default position: 160 (32
// + 128) means placed, 32 alone does not.
constexpr int kBlockReferencedOnce = 32, kUserTextPosition = 128;
constexpr int kAttachMiddleCenter = 5;

// Has the signature takeXDataOverrides wants for its callback; the context must be the
// AcDbDatabase in which the handles are looked up.
AcDbObjectId idOfHandleInDatabase(const wchar_t* handleText, void* context) {
  return dxfIdOfHandle(static_cast<AcDbDatabase*>(context), handleText);
}

// True only when the list opens with 1001 "ACAD" followed by 1000 "DSTYLE", so a caller that gets
// true can step past those two nodes without testing them.
bool isOverridesStart(const resbuf* rb) {
  return rb && rb->restype == 1001 && rb->resval.rstring &&
         std::wcscmp(rb->resval.rstring, L"ACAD") == 0 && rb->rbnext &&
         rb->rbnext->restype == 1000 && rb->rbnext->resval.rstring &&
         std::wcscmp(rb->rbnext->resval.rstring, L"DSTYLE") == 0;
}

}  // namespace

Acad::ErrorStatus AcDbDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbDimension");
  filer->writeItem(2, acdbSymbolName(block_).c_str());
  const std::vector<AcDbDimPointField> fields = pointFields();
  // The point with code 10 goes out with the common groups; the others wait until the kind's own
  // subclass marker has been written.
  for (const AcDbDimPointField& field : fields)
    if (field.dxfCode == 10) filer->writePoint3d(10, points_[field.slot]);
  filer->writePoint3d(11, textPosition());
  int flags = dxfKind() | kBlockReferencedOnce | dxfFlagBits() |
              (defaultTextPosition_ ? 0 : kUserTextPosition);
  filer->writeInt16(70, static_cast<Adesk::Int16>(flags));
  filer->writeInt16(71, kAttachMiddleCenter);
  // A kind that cannot measure, such as a radial dimension whose two points coincide, leaves group
  // 42 out.
  if (double value = 0; measure(value)) filer->writeDouble(42, value);
  if (!text_.empty()) filer->writeItem(1, text_.c_str());
  if (textRotation_ != 0) filer->writeDouble(53, acdbDxfDegrees(textRotation_));
  if (horizontalRotation_ != 0) filer->writeDouble(51, acdbDxfDegrees(horizontalRotation_));
  if (dxfIsTilted(normal_)) filer->writeVector3d(210, normal_);
  std::wstring style = acdbSymbolName(effectiveStyleId());
  filer->writeItem(3, style.empty() ? L"Standard" : style.c_str());
  filer->writeItem(AcDb::kDxfSubclass, dxfKindMarker());
  for (const AcDbDimPointField& field : fields)
    if (field.dxfCode != 10) filer->writePoint3d(field.dxfCode, points_[field.slot]);
  dxfOutKind(filer);
  // The xdata comes last, in the shape takeXDataOverrides reads back: the application's name,
  // "DSTYLE", then the variables between braces.
  if (!overrides_.empty()) {
    filer->writeItem(1001, L"ACAD");
    filer->writeItem(1000, L"DSTYLE");
    filer->writeItem(1002, L"{");
    for (const auto& [var, value] : overrides_) acdbDxfOutDimValue(filer, var, value, true);
    filer->writeItem(1002, L"}");
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  const std::vector<AcDbDimPointField> fields = pointFields();
  resbuf* xdata = nullptr;
  // Points at the link to fill next, so the copied nodes keep the order in which they were read.
  resbuf** tail = &xdata;
  dxfBlockName_.clear();
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype >= 1000) {
      // The overrides, when the groups come with the entity's own.
      *tail = acdbCopyResbuf(&group);
      if (*tail) tail = &(*tail)->rbnext;
      return Acad::eOk;
    }
    // The points are tried before the switch because the meaning of codes such as 10, 13 and 15
    // depends on the kind's pointFields.
    for (const AcDbDimPointField& field : fields)
      if (group.restype == field.dxfCode) {
        points_[field.slot] = acdbDxfPoint(group);
        return Acad::eOk;
      }
    switch (group.restype) {
      case 1: text_ = dxfTextOf(group); break;
      case 2: dxfBlockName_ = dxfTextOf(group); break;
      case 3:
        // A style name that is not found leaves style_ as it was.
        if (AcDbObjectId id =
                dxfRecordNamed<AcDbDimStyleTable>(filer->database(), dxfTextOf(group));
            !id.isNull())
          style_ = id;
        break;
      case 11: textPosition_ = acdbDxfPoint(group); break;
      case 51: horizontalRotation_ = acdbDxfRadians(group.resval.rreal); break;
      case 53: textRotation_ = acdbDxfRadians(group.resval.rreal); break;
      case 70:
        defaultTextPosition_ = (group.resval.rint & kUserTextPosition) == 0;
        takeDxfFlagBits(group.resval.rint);
        break;
      case 210:
        // A zero vector has no direction to normalize, so the earlier normal is kept.
        if (AcGeVector3d n = acdbDxfVector(group); !n.isZeroLength()) normal_ = n.normal();
        break;
      default:
        // The kind is asked first; its false passes the group on to the entity's reader.
        if (!dxfInKind(group)) dxfInEntityGroup(filer, group);
        break;
    }
    return Acad::eOk;
  });
  if (es == Acad::eOk && isOverridesStart(xdata)) {
    setXData(xdata);
    es = takeXDataOverrides(&idOfHandleInDatabase, filer->database());
  }
  acutRelRb(xdata);
  // Set after a failure too, since the groups read before the error have already changed the
  // fields.
  blockStale_ = true;
  return es;
}

Acad::ErrorStatus AcDbDimension::takeXDataOverrides(AcDbObjectId (*idOf)(const wchar_t*, void*),
                                                    void* context) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  resbuf* acad = xData(L"ACAD");
  if (!isOverridesStart(acad)) {
    acutRelRb(acad);
    return Acad::eOk;
  }
  // After "{": a 1070 variable code, then its value; up to "}".
  const resbuf* rb = acad->rbnext->rbnext;
  if (rb && rb->restype == 1002) rb = rb->rbnext;
  // Steps over a code and its value together. The closing brace is a 1002, not a 1070, so it ends
  // the loop, as does a code with no value after it.
  for (; rb && rb->rbnext && rb->restype == 1070; rb = rb->rbnext->rbnext) {
    AcDbDimVar var;
    // The loop's step still runs here, so an unknown variable is skipped along with its value.
    if (!acdbDimVarOfCode(rb->resval.rint, var)) continue;
    const resbuf* item = rb->rbnext;
    AcDbDimValue value;
    const AcDbDimVarKind kind = acdbDimVarRow(var).kind;
    // The value's own group code decides which member is filled; a string for a variable that is
    // not text falls through to the last branch and is skipped.
    if (item->restype == 1005)
      value.id = idOf(item->resval.rstring, context);
    else if (item->restype == 1000 && kind == AcDbDimVarKind::kText)
      value.text = item->resval.rstring ? item->resval.rstring : L"";
    else if (item->restype == 1040)
      value.number = item->resval.rreal;
    else if (item->restype == 1070)
      value.number = item->resval.rint;
    else if (item->restype == 1071)
      value.number = item->resval.rlong;
    else
      continue;
    setDimValue(var, value);
  }
  acutRelRb(acad);
  // The application's part is dropped: what it held is the dimension's now.
  resbuf* only = acutBuildList(1001, L"ACAD", 0);
  Acad::ErrorStatus es = setXData(only);
  acutRelRb(only);
  return es;
}
