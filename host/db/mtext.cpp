/*
 * Guards and stores the fields of a multiline text entity and carries them through DWG and DXF.
 * The direction is held as a unit vector in the plane of the normal, and the rotation is not
 * stored but worked out from those two, so a change of normal has to bring the direction along.
 * Contents are kept with their formatting codes, and plainText strips them only when text() asks.
 * DWG fields go by position, so the reader and writer must keep the same order, while DXF groups
 * are tagged and the reader settles contents and direction after the last group.
 */
#include "host/db/mtext.h"

#include <cmath>
#include <cwchar>

#include "host/db/database.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/ocs.h"
#include "host/db/symboltable.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbMText, AcDbEntity, 0, 0, 0, L"MTEXT", nullptr)

namespace {
wchar_t* newCopy(const std::wstring& text) {
  // The extra element holds the terminating null, which the copy of size() + 1 characters takes
  // along; an empty text thus gives a valid one-character array to free.
  auto* copy = new wchar_t[text.size() + 1];
  std::wmemcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// DXF keeps long contents in pieces of 250 characters: groups 3, then the last in group 1.
constexpr std::size_t kDxfChunk = 250;
}  // namespace

Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& n) {
  // The zero vector is refused before anything changes, as it has no unit form and defines no
  // plane.
  if (n.isZeroLength()) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  normal_ = n.normal();
  // The direction stays in the text's plane.
  AcGeVector3d d = direction_ - normal_ * direction_.dotProduct(normal_);
  // Taking off the part along the normal leaves the nearest direction in the new plane. A
  // direction of (1,0,0) with a new normal of (1,0,0) leaves nothing, so the new plane's own x
  // axis stands in.
  direction_ = d.isZeroLength() ? acdbOcsXAxis(normal_) : d.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& d) {
  // The vector need not lie in the plane: with a normal of (0,0,1), (3,0,4) becomes (3,0,0) and is
  // stored as (1,0,0). One parallel to the normal has no direction in the plane and is refused.
  AcGeVector3d inPlane = d - normal_ * d.dotProduct(normal_);
  if (inPlane.isZeroLength()) return Acad::eInvalidInput;
  return writeField(direction_, inPlane.normal());
}

double AcDbMText::rotation() const {
  if (assertReadEnabled() != Acad::eOk) return 0;
  AcDbOcsFrame frame(normal_);
  // The angle is in radians between -pi and pi, so a rotation set as 3*pi/2 reads back as -pi/2.
  return std::atan2(direction_.dotProduct(frame.y), direction_.dotProduct(frame.x));
}

Acad::ErrorStatus AcDbMText::setRotation(double angle) {
  AcDbOcsFrame frame(normal_);
  return writeField(direction_, frame.x * std::cos(angle) + frame.y * std::sin(angle));
}

Acad::ErrorStatus AcDbMText::setWidth(double width) {
  // Zero passes, since it is the value that turns wrapping off.
  if (width < 0) return Acad::eNegativeValueNotAllowed;
  return writeField(width_, width);
}

Acad::ErrorStatus AcDbMText::setTextHeight(double height) {
  // Written as a negated comparison so that a NaN is refused as well as zero and negative heights.
  if (!(height > 0)) return Acad::eInvalidInput;
  return writeField(height_, height);
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint point) {
  if (point < kTopLeft || point > kBottomRight) return Acad::eInvalidInput;
  return writeField(attachment_, point);
}

Acad::ErrorStatus AcDbMText::setLineSpacingFactor(double factor) {
  // Both limits are allowed; the negated range test also refuses a NaN.
  if (!(factor >= 0.25 && factor <= 4.0)) return Acad::eInvalidInput;
  return writeField(spacingFactor_, factor);
}

wchar_t* AcDbMText::contents() const { return newCopy(readField(contents_)); }
CString AcDbMText::contentsCopy() const { return CString(readField(contents_)); }
// Unlike contents(), this hands out the member's own buffer: the caller must not free it, and it
// may go stale once the contents change.
const wchar_t* AcDbMText::contentsConst() const {
  return assertReadEnabled() == Acad::eOk ? contents_.c_str() : L"";
}
Acad::ErrorStatus AcDbMText::setContents(const wchar_t* text) {
  // A null pointer is taken as empty contents, because building a std::wstring from null is
  // undefined.
  return writeField(contents_, std::wstring(text ? text : L""));
}
wchar_t* AcDbMText::text() const { return newCopy(plainText(readField(contents_))); }

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // The version comes before this class's own fields so that dwgInFields can decide whether it
  // knows the layout before reading them.
  filer->writeUInt16(kVersion);
  filer->writePoint3d(location_);
  filer->writeVector3d(normal_);
  filer->writeVector3d(direction_);
  filer->writeDouble(width_);
  filer->writeDouble(height_);
  filer->writeDouble(spacingFactor_);
  // The three enums take one byte each; dwgInFields must read the same widths in the same order.
  filer->writeUInt8(static_cast<Adesk::UInt8>(attachment_));
  filer->writeUInt8(static_cast<Adesk::UInt8>(flow_));
  filer->writeUInt8(static_cast<Adesk::UInt8>(spacingStyle_));
  filer->writeHardPointerId(style_);
  filer->writeString(contents_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // Data of a later version may be laid out differently, so it is left to a proxy instead of being
  // read by position.
  if (version > kVersion) return Acad::eMakeMeProxy;
  Adesk::UInt8 attachment = 0, flow = 0, spacing = 0;
  AcDbHardPointerId style;
  filer->readPoint3d(&location_);
  filer->readVector3d(&normal_);
  filer->readVector3d(&direction_);
  filer->readDouble(&width_);
  filer->readDouble(&height_);
  filer->readDouble(&spacingFactor_);
  filer->readUInt8(&attachment);
  filer->readUInt8(&flow);
  filer->readUInt8(&spacing);
  filer->readHardPointerId(&style);
  filer->readString(&contents_);
  // One check covers the whole run of reads, before any of the values held in locals is used.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The bytes are tested as plain numbers before the casts, so a value outside an enum never
  // reaches the members; layout() relies on an attachment of 1 to 9 for its row and column.
  if (attachment < kTopLeft || attachment > kBottomRight || flow < kLtoR || flow > kByStyle ||
      spacing < kAtLeast || spacing > kExactly)
    return Acad::eDwgObjectImproperlyRead;
  attachment_ = static_cast<AttachmentPoint>(attachment);
  flow_ = static_cast<FlowDirection>(flow);
  spacingStyle_ = static_cast<LineSpacingStyle>(spacing);
  style_ = style;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbMText");
  filer->writePoint3d(10, location_);
  filer->writeDouble(40, height_);
  filer->writeDouble(41, width_);
  filer->writeInt16(71, static_cast<Adesk::Int16>(attachment_));
  filer->writeInt16(72, static_cast<Adesk::Int16>(flow_));
  std::size_t at = 0;
  // The strict comparison leaves the last piece for group 1, even if it is a full 250 characters
  // or empty. Contents of 600 characters give two groups 3 of 250 and a group 1 of 100.
  for (; contents_.size() - at > kDxfChunk; at += kDxfChunk)
    filer->writeItem(3, contents_.substr(at, kDxfChunk).c_str());
  filer->writeItem(1, contents_.substr(at).c_str());
  std::wstring style = acdbSymbolName(style_);
  if (!style.empty()) filer->writeItem(7, style.c_str());
  // The z axis is the default normal, so only another one is written.
  if (normal_ != AcGeVector3d::kZAxis) filer->writeVector3d(210, normal_);
  filer->writeVector3d(11, direction_);
  filer->writeInt16(73, static_cast<Adesk::Int16>(spacingStyle_));
  filer->writeDouble(44, spacingFactor_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // The pieces and the last part are kept apart until all groups are read, so group 1 ends the
  // contents wherever it comes.
  std::wstring pieces, last;
  bool rotated = false, directed = false;
  double rotationDegrees = 0;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    const wchar_t* text = group.resval.rstring ? group.resval.rstring : L"";
    switch (group.restype) {
      case 10: location_ = acdbDxfPoint(group); break;
      case 40:
        // Values that the setters would refuse are skipped here, leaving the field as it was, so
        // one bad group does not fail the whole entity.
        if (group.resval.rreal > 0) height_ = group.resval.rreal;
        break;
      case 41: width_ = std::max(0.0, group.resval.rreal); break;
      case 71:
        if (group.resval.rint >= kTopLeft && group.resval.rint <= kBottomRight)
          attachment_ = static_cast<AttachmentPoint>(group.resval.rint);
        break;
      case 72:
        if (group.resval.rint >= kLtoR && group.resval.rint <= kByStyle)
          flow_ = static_cast<FlowDirection>(group.resval.rint);
        break;
      case 3: pieces += text; break;
      case 1: last = text; break;
      case 7:
        if (AcDbDatabase* db = filer->database()) {
          AcDbObjectId style = acdbSymbolLookup(db->textStyleTableId(), text);
          // A name the table lacks leaves the style alone; the fallback to Standard comes after
          // the groups are read.
          if (!style.isNull()) style_ = style;
        }
        break;
      case 210:
        if (!acdbDxfVector(group).isZeroLength()) normal_ = acdbDxfVector(group).normal();
        break;
      case 11:
        // Only noted for now: the normal may come in a later group, so the direction is fitted to
        // the plane at the end. A usable group 11 wins over the angle of group 50, whatever their
        // order.
        directed = !acdbDxfVector(group).isZeroLength();
        if (directed) direction_ = acdbDxfVector(group).normal();
        break;
      case 50:
        rotated = true;
        rotationDegrees = group.resval.rreal;
        break;
      case 73:
        if (group.resval.rint == kAtLeast || group.resval.rint == kExactly)
          spacingStyle_ = static_cast<LineSpacingStyle>(group.resval.rint);
        break;
      case 44:
        if (group.resval.rreal >= 0.25 && group.resval.rreal <= 4.0)
          spacingFactor_ = group.resval.rreal;
        break;
      default: dxfInEntityGroup(filer, group); break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  contents_ = pieces + last;
  // A text that names no style, or one the drawing lacks, is in Standard.
  if (AcDbDatabase* db = filer->database(); db && style_.isNull())
    style_ = acdbSymbolLookup(db->textStyleTableId(), L"Standard");
  // Without a direction the text runs at its rotation from its own plane's x axis.
  if (!directed) setRotation(rotated ? acdbDxfRadians(rotationDegrees) : 0.0);
  // Now that the normal is final, this projects the direction into its plane. A direction parallel
  // to the normal is refused, and the text then runs along the plane's x axis.
  return setDirection(direction_) == Acad::eOk ? Acad::eOk : setRotation(0);
}
