// DXF filing of symbol table records: each writes the object groups, the AcDbSymbolTableRecord
// marker, its own marker, its name (2) and flags (70), then its fields.
#include <algorithm>

#include "host/db/block_icons.h"
#include "host/db/blocktable.h"
#include "host/db/dxf_fields.h"
#include "host/db/symbolrecords.h"

namespace {

// Bits of group 70, where one value serves two records: 1 is a frozen layer or a shape file, 4 a
// locked layer or vertical text. As masks they add up, so a layer both frozen and locked files 1 |
// 4 = 5.
constexpr Adesk::Int16 kFrozen = 1, kLocked = 4, kShapeFile = 1, kVertical = 4;
constexpr Adesk::Int16 kDashText = 2, kDashShape = 4, kDashUcsOriented = 1;
constexpr Adesk::Int32 kFaceItalic = 0x01000000, kFaceBold = 0x02000000;

// The base dxfOutFields must have run first, since it files the AcDbSymbolTableRecord marker that
// this marker follows.
void writeRecordStart(AcDbDxfFiler* filer, const wchar_t* marker, const std::wstring& name,
                      Adesk::Int16 flags) {
  filer->writeItem(AcDb::kDxfSubclass, marker);
  filer->writeItem(AcDb::kDxfSymbolTableName, name.c_str());
  filer->writeInt16(AcDb::kDxfInt16, flags);
}

// Every record reads its name from group 2; what a class does not know is skipped.
Acad::ErrorStatus nameGroup(AcDbSymbolTableRecord* record, const resbuf& group) {
  // setName can refuse the text, as invalid or as the name of another record in the owner table,
  // and that status goes back to the group reader. Any other group counts as success, which lets
  // the readers use this as their default case.
  return group.restype == AcDb::kDxfSymbolTableName ? record->setName(dxfTextOf(group)) : Acad::eOk;
}

AcGePoint2d point2dOf(const resbuf& group) {
  return AcGePoint2d(group.resval.rpoint[0], group.resval.rpoint[1]);
}

}  // namespace

// Fits records that need nothing but their name from DXF. Classes with more fields call
// AcDbObject::dxfInFields directly instead, because the loop here would read their groups and drop
// them.
Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) { return nameGroup(this, group); });
}

// Files no name: derived records write it after their own marker, so they call this first and stop
// on its error.
Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbSymbolTableRecord");
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbBlockTableRecord");
  filer->writeItem(AcDb::kDxfSymbolTableName, nameRef().c_str());
  // The preview icon in groups 310 of 127 bytes each.
  constexpr std::size_t kIconBytesPerGroup = 127;
  const AcDbPreviewIcon& icon = acdbBlockPreviewIcon(this);
  // A 300-byte icon goes out as groups of 127, 127 and 46 bytes; an empty one writes no group at
  // all.
  for (std::size_t at = 0; at < icon.size(); at += kIconBytesPerGroup) {
    resbuf rb{};
    rb.restype = 310;
    rb.resval.rbinary.clen = static_cast<short>(std::min(kIconBytesPerGroup, icon.size() - at));
    // The group borrows the icon's bytes, and the cast is needed because rbinary.buf is not const.
    // rb lives on the stack and owns nothing, so it must not go to acutRelRb.
    rb.resval.rbinary.buf = reinterpret_cast<char*>(const_cast<Adesk::UInt8*>(icon.data() + at));
    filer->writeResBuf(rb);
  }
  return filer->filerStatus();  // the DXF writer adds the layout (340), which only the file has
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 70:
        frozen_ = (group.resval.rint & kFrozen) != 0;
        locked_ = (group.resval.rint & kLocked) != 0;
        return Acad::eOk;
      case 62: {
        // A negative colour is a layer that is off; 0 is no colour a layer may have.
        int index = std::abs(group.resval.rint);
        // The sign gives only the off state and the size gives the colour: -3 is colour 3 switched
        // off. 0 and anything above 255, such as 256, fall back to 7.
        off_ = group.resval.rint < 0;
        color_.setColorIndex(static_cast<std::int16_t>(index == 0 || index > 255 ? 7 : index));
        return Acad::eOk;
      }
      case 420: dxfSetTrueColor(color_, group.resval.rlong); return Acad::eOk;
      case 6:
        // The file names the linetype, so it is looked up in the filer's database. A name not
        // found keeps the linetype the layer already has, so linetypes need to be read before
        // layers.
        if (AcDbObjectId id =
                dxfRecordNamed<AcDbLinetypeTable>(filer->database(), dxfTextOf(group));
            !id.isNull())
          linetype_ = id;
        return Acad::eOk;
      case 290: plottable_ = group.resval.rint != 0; return Acad::eOk;
      case 370: lineWeight_ = static_cast<AcDb::LineWeight>(group.resval.rint); return Acad::eOk;
      default: return nameGroup(this, group);
    }
  });
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  writeRecordStart(filer, L"AcDbLayerTableRecord", nameRef(),
                   static_cast<Adesk::Int16>((frozen_ ? kFrozen : 0) | (locked_ ? kLocked : 0)));
  Adesk::Int16 index = color_.colorIndex();
  filer->writeInt16(AcDb::kDxfColor, off_ ? -index : index);
  if (color_.isByColor()) filer->writeInt32(420, dxfTrueColorOf(color_));
  // The name is empty when linetype_ is null or leads to no record, and group 6 then says
  // Continuous.
  std::wstring linetype = acdbSymbolName(linetype_);
  filer->writeItem(AcDb::kDxfLinetypeName, linetype.empty() ? L"Continuous" : linetype.c_str());
  // Written only for a layer that does not plot; on reading, a missing 290 leaves plottable_ as it
  // was.
  if (!plottable_) filer->writeInt16(290, 0);
  filer->writeInt16(370, static_cast<Adesk::Int16>(lineWeight_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  // Dashes gather in a local list, so a failed read leaves the old dashes in place, while
  // comments_ and patternLength_ are stored as they come.
  std::vector<AcDbLinetypeDash> dashes;
  // Each 49 starts a dash; the groups after it until the next 49 describe it.
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    // Taken afresh for each group, because emplace_back may move the dashes and leave an older
    // pointer dangling. It is null before the first 49, and groups that describe a dash are then
    // ignored.
    AcDbLinetypeDash* dash = dashes.empty() ? nullptr : &dashes.back();
    switch (group.restype) {
      case 3: comments_ = dxfTextOf(group); return Acad::eOk;
      case 40: patternLength_ = group.resval.rreal; return Acad::eOk;
      case 49: dashes.emplace_back().length = group.resval.rreal; return Acad::eOk;
      case 74:
        // Only the orientation bit is taken. Whether the dash carries text or a shape shows from
        // its text (9) and shape number (75).
        if (dash) dash->shapeIsUcsOriented = (group.resval.rint & kDashUcsOriented) != 0;
        return Acad::eOk;
      case 75:
        if (dash) dash->shapeNumber = group.resval.rint;
        return Acad::eOk;
      case 46:
        if (dash) dash->shapeScale = group.resval.rreal;
        return Acad::eOk;
      case 50:
        if (dash) dash->shapeRotation = acdbDxfRadians(group.resval.rreal);
        return Acad::eOk;
      case 44:
        if (dash) dash->shapeOffset.x = group.resval.rreal;
        return Acad::eOk;
      case 45:
        if (dash) dash->shapeOffset.y = group.resval.rreal;
        return Acad::eOk;
      case 9:
        if (dash) dash->text = dxfTextOf(group);
        return Acad::eOk;
      default: return nameGroup(this, group);
    }
  });
  if (es == Acad::eOk) dashes_ = std::move(dashes);
  return es;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  writeRecordStart(filer, L"AcDbLinetypeTableRecord", nameRef(), 0);
  filer->writeItem(AcDb::kDxfXTextString, comments_.c_str());
  filer->writeInt16(72, 65);  // alignment 'A'
  filer->writeInt16(73, static_cast<Adesk::Int16>(dashes_.size()));
  filer->writeDouble(40, patternLength_);
  for (const AcDbLinetypeDash& dash : dashes_) {
    filer->writeDouble(49, dash.length);
    // Text wins over a shape number: a dash with both is filed as text, with 75 set to 0.
    bool text = !dash.text.empty(), shape = !text && dash.shapeNumber != 0;
    // UCS-oriented text gives 2 | 1 = 3 and a shape of that kind 4 | 1 = 5. A plain dash gives 0
    // whatever shapeIsUcsOriented says, and its groups end here.
    filer->writeInt16(74, static_cast<Adesk::Int16>(
                              (text ? kDashText : 0) | (shape ? kDashShape : 0) |
                              ((text || shape) && dash.shapeIsUcsOriented ? kDashUcsOriented : 0)));
    if (!text && !shape) continue;
    filer->writeInt16(75, text ? 0 : dash.shapeNumber);
    filer->writeObjectId(AcDb::kDxfHardPointerId, dash.shapeStyle);
    filer->writeDouble(46, dash.shapeScale);
    filer->writeDouble(50, acdbDxfDegrees(dash.shapeRotation));
    filer->writeDouble(44, dash.shapeOffset.x);
    filer->writeDouble(45, dash.shapeOffset.y);
    if (text) filer->writeItem(9, dash.text.c_str());
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 70:
        shapeFile_ = (group.resval.rint & kShapeFile) != 0;
        vertical_ = (group.resval.rint & kVertical) != 0;
        return Acad::eOk;
      // The setters can refuse a size or width factor, and their status becomes the result for the
      // group.
      case 40: return setTextSize(group.resval.rreal);
      case 41: return setXScale(group.resval.rreal);
      case 42: priorSize_ = group.resval.rreal; return Acad::eOk;
      case 50: oblique_ = acdbDxfRadians(group.resval.rreal); return Acad::eOk;
      case 71: flagBits_ = static_cast<Adesk::UInt8>(group.resval.rint); return Acad::eOk;
      case 3: fileName_ = dxfTextOf(group); return Acad::eOk;
      case 4: bigFont_ = dxfTextOf(group); return Acad::eOk;
      default: return nameGroup(this, group);
    }
  });
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  writeRecordStart(
      filer, L"AcDbTextStyleTableRecord", nameRef(),
      static_cast<Adesk::Int16>((shapeFile_ ? kShapeFile : 0) | (vertical_ ? kVertical : 0)));
  filer->writeDouble(40, textSize_);
  filer->writeDouble(41, xScale_);
  filer->writeDouble(50, acdbDxfDegrees(oblique_));
  filer->writeInt16(71, flagBits_);
  filer->writeDouble(42, priorSize_);
  filer->writeItem(3, fileName_.c_str());
  filer->writeItem(4, bigFont_.c_str());
  // The typeface travels as extended data of the ACAD application, in the order takeXDataFont
  // relies on: application name, face, font word. Without a typeface the italic and bold flags are
  // not written either.
  if (!typeface_.empty()) {
    filer->writeItem(1001, L"ACAD");
    filer->writeItem(1000, typeface_.c_str());
    // Pitch 0x22, character set 0xA2 and bold pack into 0x0200A222. Masking with 0xFF keeps a wide
    // or negative value from spilling into the neighbouring bits.
    filer->writeInt32(1071, static_cast<Adesk::Int32>((pitchAndFamily_ & 0xFF) |
                                                      (charset_ & 0xFF) << 8 |
                                                      (italic_ ? kFaceItalic : 0) |
                                                      (bold_ ? kFaceBold : 0)));
  }
  return filer->filerStatus();
}

// Moves the font from the record's ACAD extended data into its members, undoing the packing in
// dxfOutFields. Extended data that does not begin with a face name is no error and leaves both as
// they are.
Acad::ErrorStatus AcDbTextStyleTableRecord::takeXDataFont() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  resbuf* acad = xData(L"ACAD");
  const resbuf* face = acad ? acad->rbnext : nullptr;
  if (!face || face->restype != 1000 || !face->resval.rstring) {
    acutRelRb(acad);
    return Acad::eOk;
  }
  // face and flags point into the acad chain, which is why it is released only after both are
  // read.
  typeface_ = face->resval.rstring;
  const resbuf* flags = face->rbnext;
  // Without the 1071 word the face is still taken, and pitch, character set, italic and bold keep
  // their values.
  if (flags && flags->restype == 1071) {
    const Adesk::Int32 bits = flags->resval.rlong;
    pitchAndFamily_ = bits & 0xFF;
    charset_ = (bits >> 8) & 0xFF;
    italic_ = (bits & kFaceItalic) != 0;
    bold_ = (bits & kFaceBold) != 0;
  }
  acutRelRb(acad);
  // Extended data holding nothing but the application name makes setXData remove that
  // application's entries, so the font stays only in the members. These are already set if the
  // call fails, and the caller gets its status.
  resbuf* only = acutBuildList(1001, L"ACAD", 0);
  Acad::ErrorStatus es = setXData(only);
  acutRelRb(only);
  return es;
}

Acad::ErrorStatus AcDbRegAppTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  writeRecordStart(filer, L"AcDbRegAppTableRecord", nameRef(), 0);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: return setCenterPoint(point2dOf(group));
      case 11: return setViewDirection(acdbDxfVector(group));
      case 12: return setTarget(acdbDxfPoint(group));
      case 40: return setHeight(group.resval.rreal);
      case 41: return setWidth(group.resval.rreal);
      case 42: return setLensLength(group.resval.rreal);
      case 50: return setViewTwist(acdbDxfRadians(group.resval.rreal));
      default: return nameGroup(this, group);
    }
  });
}

Acad::ErrorStatus AcDbViewTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  writeRecordStart(filer, L"AcDbViewTableRecord", nameRef(), 0);
  filer->writeDouble(40, height());
  filer->writePoint2d(10, centerPoint());
  filer->writeDouble(41, width());
  filer->writeVector3d(11, viewDirection());
  filer->writePoint3d(12, target());
  filer->writeDouble(42, lensLength());
  // 43, 44 and 71 are fixed, not taken from the record, and dxfInFields passes over them.
  filer->writeDouble(43, 0.0);
  filer->writeDouble(44, 0.0);
  filer->writeDouble(50, acdbDxfDegrees(viewTwist()));
  filer->writeInt16(71, 0);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  // 0 stands for no group 41, in which case the width stays as it is.
  double aspect = 0;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: return setLowerLeftCorner(point2dOf(group));
      case 11: return setUpperRightCorner(point2dOf(group));
      case 12: return setCenterPoint(point2dOf(group));
      case 16: return setViewDirection(acdbDxfVector(group));
      case 17: return setTarget(acdbDxfPoint(group));
      case 40: return setHeight(group.resval.rreal);
      // Held back until all groups are read, because the height it is multiplied by (40) may come
      // later.
      case 41: aspect = group.resval.rreal; return Acad::eOk;
      case 42: return setLensLength(group.resval.rreal);
      case 51: return setViewTwist(acdbDxfRadians(group.resval.rreal));
      default: return nameGroup(this, group);
    }
  });
  // The width travels as the ratio of width to height.
  if (es == Acad::eOk && aspect > 0) es = setWidth(aspect * height());
  return es;
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  writeRecordStart(filer, L"AcDbViewportTableRecord", nameRef(), 0);
  filer->writePoint2d(10, lowerLeftCorner());
  filer->writePoint2d(11, upperRightCorner());
  filer->writePoint2d(12, centerPoint());
  // 13, 14 and 15 are the same for every viewport, as are 43, 44 and 50 below; the reader skips
  // them all.
  filer->writePoint2d(13, AcGePoint2d(0, 0));
  filer->writePoint2d(14, AcGePoint2d(10, 10));
  filer->writePoint2d(15, AcGePoint2d(10, 10));
  filer->writeVector3d(16, viewDirection());
  filer->writePoint3d(17, target());
  filer->writeDouble(40, height());
  // A width of 20 and a height of 10 give 2, which the reader turns back into 2 * 10 = 20. A
  // height of 0 gives 1 instead of a division by zero.
  filer->writeDouble(41, height() > 0 ? width() / height() : 1.0);
  filer->writeDouble(42, lensLength());
  filer->writeDouble(43, 0.0);
  filer->writeDouble(44, 0.0);
  filer->writeDouble(50, 0.0);
  // The twist is group 51 here, whereas a view files it as 50.
  filer->writeDouble(51, acdbDxfDegrees(viewTwist()));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: return setOrigin(acdbDxfPoint(group));
      case 11: return setXAxis(acdbDxfVector(group));
      case 12: return setYAxis(acdbDxfVector(group));
      default: return nameGroup(this, group);
    }
  });
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  writeRecordStart(filer, L"AcDbUCSTableRecord", nameRef(), 0);
  // Only the origin and two axes are filed; the third follows from them.
  filer->writePoint3d(10, origin());
  filer->writeVector3d(11, xAxis());
  filer->writeVector3d(12, yAxis());
  return filer->filerStatus();
}
