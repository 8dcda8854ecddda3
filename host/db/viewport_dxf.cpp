// DXF filing of viewports.
#include "host/db/dxf_fields.h"
#include "host/db/viewport.h"

namespace {
// Bits of group 90.
constexpr Adesk::Int32 kDisplayLocked = 0x4000;
constexpr Adesk::Int32 kNonRectClip = 0x10000;
// The sense is inverted against the member: the bit says off while on_ says on.
constexpr Adesk::Int32 kViewportOff = 0x20000;

}  // namespace

// Fills the members directly once the write check passes, so no setter runs for each group.
// On/off, lock and clipping are only collected in the loop and settled after it, because on/off
// depends on two groups (68 and 90) that may come in either order.
Acad::ErrorStatus AcDbViewport::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // A file without group 68 or 90 leaves the viewport on, unlocked and unclipped.
  int status = 1;
  Adesk::Int32 flags = 0;
  AcDbObjectId overrideLayer;  // the layer of the colour word (421) that follows
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: center_ = acdbDxfPoint(group); break;
      case 40:
        // A negative size is ignored and the former one stays; zero is accepted.
        if (group.resval.rreal >= 0) width_ = group.resval.rreal;
        break;
      case 41:
        if (group.resval.rreal >= 0) height_ = group.resval.rreal;
        break;
      case 68: status = group.resval.rint; break;
      case 69: number_ = group.resval.rint; break;
      case 12: viewCenter_.set(group.resval.rpoint[0], group.resval.rpoint[1]); break;
      case 16:
        // A zero-length direction defines no view plane, so the former direction stays.
        if (!acdbDxfVector(group).isZeroLength()) viewDirection_ = acdbDxfVector(group);
        break;
      case 17: viewTarget_ = acdbDxfPoint(group); break;
      case 45:
        // Strictly positive, unlike the paper sizes, because the viewport's scale is height
        // divided by view height.
        if (group.resval.rreal > 0) viewHeight_ = group.resval.rreal;
        break;
      case 51: twist_ = acdbDxfRadians(group.resval.rreal); break;
      case 90: flags = group.resval.rlong; break;
      case 331:
        if (AcDbObjectId layer = dxfObjectIdOf(filer, group); !layer.isNull())
          frozenLayers_.push_back(layer);
        break;
      case 340: clipEntity_ = dxfObjectIdOf(filer, group); break;
      case 335: overrideLayer = dxfObjectIdOf(filer, group); break;
      case 421:
        // A colour word counts only after a 335 that gave a layer; otherwise it is dropped.
        if (!overrideLayer.isNull())
          colorOverrides_.emplace_back(overrideLayer,
                                       static_cast<Adesk::UInt32>(group.resval.rlong));
        // Each 335 serves one 421, so a second colour word cannot land on the same layer.
        overrideLayer = AcDbObjectId::kNull;
        break;
      default: dxfInEntityGroup(filer, group); break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  // Either group can turn the viewport off: status 1 with flags 0x28020 reads as off, since
  // 0x20000 is set. Any nonzero status counts as on.
  on_ = status != 0 && !(flags & kViewportOff);
  locked_ = (flags & kDisplayLocked) != 0;
  clipOn_ = (flags & kNonRectClip) != 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbViewport");
  filer->writePoint3d(10, center_);
  filer->writeDouble(40, width_);
  filer->writeDouble(41, height_);
  filer->writeInt16(68, on_ ? 1 : 0);
  filer->writeInt16(69, static_cast<Adesk::Int16>(number_));
  filer->writePoint2d(12, viewCenter_);
  filer->writePoint2d(13, AcGePoint2d());
  filer->writePoint2d(14, AcGePoint2d(10, 10));
  filer->writePoint2d(15, AcGePoint2d(10, 10));
  filer->writeVector3d(16, viewDirection_);
  filer->writePoint3d(17, viewTarget_);
  // These constants have no member behind them, so a value read from another drawing is not
  // carried through.
  filer->writeDouble(42, 50.0);
  filer->writeDouble(43, 0.0);
  filer->writeDouble(44, 0.0);
  filer->writeDouble(45, viewHeight_);
  filer->writeDouble(50, 0.0);
  filer->writeDouble(51, acdbDxfDegrees(twist_));
  filer->writeInt16(72, 1000);
  // Null and erased layers are left out, so no 331 refers to a layer that is gone.
  for (AcDbObjectId layer : frozenLayers_)
    if (!layer.isNull() && !layer.isErased()) filer->writeObjectId(331, layer);
  // A locked, clipped viewport that is on gives 0x8020 + 0x4000 + 0x10000 = 0x1C020.
  Adesk::Int32 flags = 0x8000 | 0x20;  // always set; UCS icon shown
  if (locked_) flags |= kDisplayLocked;
  if (clipOn_) flags |= kNonRectClip;
  if (!on_) flags |= kViewportOff;
  filer->writeInt32(90, flags);
  if (!clipEntity_.isNull() && !clipEntity_.isErased()) filer->writeObjectId(340, clipEntity_);
  // The layers' own colours in this viewport: each layer, then its colour word.
  for (const auto& [layer, color] : colorOverrides_)
    if (!layer.isNull() && !layer.isErased()) {
      // The layer must come before its colour, because dxfInFields pairs a 421 with the 335 read
      // before it.
      filer->writeObjectId(335, layer);
      filer->writeInt32(421, static_cast<Adesk::Int32>(color));
    }
  filer->writeItem(1, L"");
  filer->writeInt8(281, 0);
  filer->writeInt16(71, 1);
  filer->writeInt16(74, 0);
  filer->writePoint3d(110, AcGePoint3d());
  filer->writeVector3d(111, AcGeVector3d::kXAxis);
  filer->writeVector3d(112, AcGeVector3d::kYAxis);
  filer->writeInt16(79, 0);
  filer->writeDouble(146, 0.0);
  return filer->filerStatus();
}
