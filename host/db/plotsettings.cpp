/*
 * Holds the plot values of a page setup or layout, hands them out field by field, and carries them
 * through DWG and DXF. Every access first checks that the object is open for reading or writing.
 * The name and the model type stand apart from the block of other values, so that copying and
 * filing can treat that block as a whole. The DWG writer and reader depend on the same field
 * order, while the DXF reader goes by group code and keeps the old value where a number is out of
 * range.
 */
#include "host/db/plotsettings.h"

#include <cwchar>

#include "host/db/dxf_fields.h"
#include "host/db/filer/dwgfiler.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbPlotSettings, AcDbObject, 0, 0, 0, L"PLOTSETTINGS", nullptr)

namespace {
// Written ahead of the fields. Raise it when the filed layout changes, and let dwgInFields still
// read the lower numbers.
constexpr Adesk::UInt16 kFilingVersion = 1;

struct StdScale {
  AcDbPlotSettings::StdScaleType type;
  double paper, drawing;
};
// Fit has no row, because its ratio depends on the paper and the plotted area.
constexpr StdScale kStdScales[] = {
    {AcDbPlotSettings::k1_1, 1, 1},       {AcDbPlotSettings::k1_2, 1, 2},
    {AcDbPlotSettings::k1_4, 1, 4},       {AcDbPlotSettings::k1_8, 1, 8},
    {AcDbPlotSettings::k1_10, 1, 10},     {AcDbPlotSettings::k1_16, 1, 16},
    {AcDbPlotSettings::k1_20, 1, 20},     {AcDbPlotSettings::k1_30, 1, 30},
    {AcDbPlotSettings::k1_40, 1, 40},     {AcDbPlotSettings::k1_50, 1, 50},
    {AcDbPlotSettings::k1_100, 1, 100},   {AcDbPlotSettings::k2_1, 2, 1},
    {AcDbPlotSettings::k4_1, 4, 1},       {AcDbPlotSettings::k8_1, 8, 1},
    {AcDbPlotSettings::k10_1, 10, 1},     {AcDbPlotSettings::k100_1, 100, 1},
    {AcDbPlotSettings::k1000_1, 1000, 1},
};

// Checks the number before the cast, so the field never holds a value outside low to high; on
// false it keeps what it had.
template <class E>
bool takeEnum(const resbuf& group, int low, int high, E& field) {
  if (group.resval.rint < low || group.resval.rint > high) return false;
  field = static_cast<E>(group.resval.rint);
  return true;
}
}  // namespace

// Paper units over drawing units: k1_50 gives 1 / 50 = 0.02 and k2_1 gives 2.
double AcDbPlotSettings::stdScaleValue(StdScaleType type) {
  for (const StdScale& s : kStdScales)
    if (s.type == type) return s.paper / s.drawing;
  return 0;
}

namespace {
// Hands out a pointer into the object's own string, not a copy, so it lasts only until that field
// changes or the object goes away. On failure the name is null.
Acad::ErrorStatus textOf(const AcDbObject* object, const std::wstring& field,
                         const wchar_t*& name) {
  name = nullptr;
  if (Acad::ErrorStatus es = object->assertReadEnabled(); es != Acad::eOk) return es;
  name = field.c_str();
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus AcDbPlotSettings::getPlotSettingsName(const wchar_t*& name) const {
  return textOf(this, name_, name);
}
Acad::ErrorStatus AcDbPlotSettings::getPlotCfgName(const wchar_t*& name) const {
  return textOf(this, values_.device, name);
}
Acad::ErrorStatus AcDbPlotSettings::getCanonicalMediaName(const wchar_t*& name) const {
  return textOf(this, values_.media, name);
}
Acad::ErrorStatus AcDbPlotSettings::getCurrentStyleSheet(const wchar_t*& name) const {
  return textOf(this, values_.styleSheet, name);
}
Acad::ErrorStatus AcDbPlotSettings::getPlotViewName(const wchar_t*& name) const {
  return textOf(this, values_.view, name);
}

// A null name is stored as an empty one.
Acad::ErrorStatus AcDbPlotSettings::setPlotSettingsName(const wchar_t* name) {
  return writeField(name_, std::wstring(name ? name : L""));
}

// On failure the arguments are left as the caller had them; the other number getters below do the
// same.
Acad::ErrorStatus AcDbPlotSettings::getPlotPaperSize(double& width, double& height) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  width = values_.paper[0];
  height = values_.paper[1];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getPlotPaperMargins(double& left, double& bottom, double& right,
                                                        double& top) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  left = values_.margins[0];
  bottom = values_.margins[1];
  right = values_.margins[2];
  top = values_.margins[3];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getPlotOrigin(double& x, double& y) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  x = values_.origin.x;
  y = values_.origin.y;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getPlotWindowArea(double& xmin, double& ymin, double& xmax,
                                                      double& ymax) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  xmin = values_.windowMin.x;
  ymin = values_.windowMin.y;
  xmax = values_.windowMax.x;
  ymax = values_.windowMax.y;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getCustomPrintScale(double& numerator,
                                                        double& denominator) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  numerator = values_.numerator;
  denominator = values_.denominator;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getStdScale(double& scale) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  scale = values_.stdScale;
  return Acad::eOk;
}

// Touches only the bits in which. The write check comes first because the flags are then changed
// directly and not through writeField.
Acad::ErrorStatus AcDbPlotSettings::setFlag(Adesk::UInt16 which, bool on) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  values_.flags = on ? (values_.flags | which) : (values_.flags & ~which);
  return Acad::eOk;
}

// Both objects are checked before anything changes, so a refused copy leaves this one as it was.
Acad::ErrorStatus AcDbPlotSettings::copyFrom(const AcRxObject* other) {
  auto* source = AcDbPlotSettings::cast(other);
  if (!source) return Acad::eWrongObjectType;
  if (Acad::ErrorStatus es = source->assertReadEnabled(); es != Acad::eOk) return es;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  values_ = source->values_;
  // The exact class is compared, not the base: an object of a derived class gives away no name,
  // and one that receives keeps its own model type.
  if (source->isA() == AcDbPlotSettings::desc()) name_ = source->name_;
  if (isA() == AcDbPlotSettings::desc()) modelType_ = source->modelType_;
  return Acad::eOk;
}

// The order here is the file format: unfileValues must read the same fields with the same types in
// the same order. The filer's status is asked for once, after the last write.
Acad::ErrorStatus AcDbPlotSettings::fileValues(AcDbDwgFiler* filer) const {
  const Values& v = values_;
  for (const std::wstring* text : {&v.device, &v.media, &v.view, &v.styleSheet})
    filer->writeString(*text);
  for (double d : v.margins) filer->writeDouble(d);
  for (double d : v.paper) filer->writeDouble(d);
  for (const AcGePoint2d* p : {&v.origin, &v.windowMin, &v.windowMax}) filer->writePoint2d(*p);
  for (double d : {v.numerator, v.denominator, v.stdScale}) filer->writeDouble(d);
  filer->writeUInt16(v.flags);
  for (int e : {int(v.units), int(v.rotation), int(v.plotType), int(v.stdScaleType)})
    filer->writeInt16(static_cast<Adesk::Int16>(e));
  return filer->filerStatus();
}

// Reads into a local copy and assigns it only at the end, so a failed read or a bad number leaves
// the current values whole.
Acad::ErrorStatus AcDbPlotSettings::unfileValues(AcDbDwgFiler* filer) {
  Values v;
  for (std::wstring* text : {&v.device, &v.media, &v.view, &v.styleSheet}) filer->readString(text);
  for (double& d : v.margins) filer->readDouble(&d);
  for (double& d : v.paper) filer->readDouble(&d);
  for (AcGePoint2d* p : {&v.origin, &v.windowMin, &v.windowMax}) filer->readPoint2d(p);
  for (double* d : {&v.numerator, &v.denominator, &v.stdScale}) filer->readDouble(d);
  filer->readUInt16(&v.flags);
  // The enums travel as 16-bit integers and are held as such until their ranges are checked.
  Adesk::Int16 e[4] = {};
  for (Adesk::Int16& value : e) filer->readInt16(&value);
  if (Acad::ErrorStatus es = filer->filerStatus(); es != Acad::eOk) return es;
  // In the order filed: units, rotation, plot type, standard scale.
  if (e[0] < kInches || e[0] > kPixels || e[1] < k0degrees || e[1] > k270degrees ||
      e[2] < kDisplay || e[2] > kLayout || e[3] < 0 || e[3] > k1000_1)
    return Acad::eInvalidInput;
  v.units = static_cast<PlotPaperUnits>(e[0]);
  v.rotation = static_cast<PlotRotation>(e[1]);
  v.plotType = static_cast<PlotType>(e[2]);
  v.stdScaleType = static_cast<StdScaleType>(e[3]);
  values_ = v;
  return Acad::eOk;
}

// The base class fields go first, then the version, then the name and model type that fileValues
// leaves out; dwgInFields mirrors this.
Acad::ErrorStatus AcDbPlotSettings::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kFilingVersion);
  filer->writeString(name_);
  filer->writeBool(modelType_);
  return fileValues(filer);
}

Acad::ErrorStatus AcDbPlotSettings::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // A layout newer than this code knows cannot be read field by field, so reading stops before any
  // of it is taken.
  if (version > kFilingVersion) return Acad::eMakeMeProxy;
  filer->readString(&name_);
  filer->readBool(&modelType_);
  return unfileValues(filer);
}

// The result tells whether the group belongs to the plot settings, not whether its value was
// taken: a number out of range is dropped but still returns true. A derived class can therefore
// pass on only the groups that get false.
bool AcDbPlotSettings::dxfInPlotGroup(const resbuf& group) {
  Values& v = values_;
  auto text = [&group] { return std::wstring(dxfTextOf(group)); };
  switch (group.restype) {
    case 1: name_ = text(); return true;
    case 2: v.device = text(); return true;
    case 4: v.media = text(); return true;
    case 6: v.view = text(); return true;
    case 7: v.styleSheet = text(); return true;
    case 40:
    case 41:
    case 42:
    // The code gives the index: 40 is left, 41 bottom, 42 right, 43 top.
    case 43: v.margins[group.restype - 40] = group.resval.rreal; return true;
    case 44:
    case 45: v.paper[group.restype - 44] = group.resval.rreal; return true;
    case 46: v.origin.x = group.resval.rreal; return true;
    case 47: v.origin.y = group.resval.rreal; return true;
    case 48: v.windowMin.x = group.resval.rreal; return true;
    case 49: v.windowMin.y = group.resval.rreal; return true;
    case 140: v.windowMax.x = group.resval.rreal; return true;
    case 141: v.windowMax.y = group.resval.rreal; return true;
    case 142:
      // Zero or negative scale parts are ignored and the former value stays, which keeps the
      // denominator fit to divide by.
      if (group.resval.rreal > 0) v.numerator = group.resval.rreal;
      return true;
    case 143:
      if (group.resval.rreal > 0) v.denominator = group.resval.rreal;
      return true;
    case 147:
      if (group.resval.rreal > 0) v.stdScale = group.resval.rreal;
      return true;
    case 70:
      // The model type is kept twice, as a flag bit and as its own field; reading sets both from
      // the same number.
      v.flags = static_cast<Adesk::UInt16>(group.resval.rint);
      modelType_ = (v.flags & kModelType) != 0;
      return true;
    case 72: takeEnum(group, kInches, kPixels, v.units); return true;
    case 73: takeEnum(group, k0degrees, k270degrees, v.rotation); return true;
    case 74: takeEnum(group, kDisplay, kLayout, v.plotType); return true;
    case 75: takeEnum(group, 0, k1000_1, v.stdScaleType); return true;
    default: return false;
  }
}

// The answer of dxfInPlotGroup is ignored on purpose here: groups it does not know are passed over
// and reading goes on.
Acad::ErrorStatus AcDbPlotSettings::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    dxfInPlotGroup(group);
    return Acad::eOk;
  });
}

// Groups are not in numeric order: the style sheet (7) follows the plot type (74). The reader goes
// by code, so it does not depend on this order.
Acad::ErrorStatus AcDbPlotSettings::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  const Values& v = values_;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbPlotSettings");
  filer->writeItem(1, name_.c_str());
  filer->writeItem(2, v.device.c_str());
  filer->writeItem(4, v.media.c_str());
  filer->writeItem(6, v.view.c_str());
  for (int i = 0; i < 4; ++i) filer->writeDouble(40 + i, v.margins[i]);
  filer->writeDouble(44, v.paper[0]);
  filer->writeDouble(45, v.paper[1]);
  filer->writeDouble(46, v.origin.x);
  filer->writeDouble(47, v.origin.y);
  filer->writeDouble(48, v.windowMin.x);
  filer->writeDouble(49, v.windowMin.y);
  filer->writeDouble(140, v.windowMax.x);
  filer->writeDouble(141, v.windowMax.y);
  filer->writeDouble(142, v.numerator);
  filer->writeDouble(143, v.denominator);
  // setModelType changes only the field, so the bit is rebuilt from it on writing. With the
  // default flags, 128 + 32 = 160, a model setup writes 160 + 1024 = 1184.
  const Adesk::UInt16 flags = modelType_ ? (v.flags | kModelType) : (v.flags & ~kModelType);
  filer->writeInt16(70, static_cast<Adesk::Int16>(flags));
  filer->writeInt16(72, static_cast<Adesk::Int16>(v.units));
  filer->writeInt16(73, static_cast<Adesk::Int16>(v.rotation));
  filer->writeInt16(74, static_cast<Adesk::Int16>(v.plotType));
  filer->writeItem(7, v.styleSheet.c_str());
  filer->writeInt16(75, static_cast<Adesk::Int16>(v.stdScaleType));
  filer->writeDouble(147, v.stdScale);
  return filer->filerStatus();
}
