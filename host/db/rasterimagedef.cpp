// Image definitions (the picture files) and the reactors that link images to them.
#include <algorithm>
#include <memory>

#include <sys/stat.h>

#include "host/base/codepage.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/nameddictionary.h"
#include "host/db/rasterimage.h"
#include "host/gi/picture_file.h"
#include "host/rx/rxclass.h"

// Registered at load under the class name IMAGEDEF with AcDbObject as parent.
PXA_RX_DEFINE_MEMBERS(AcDbRasterImageDef, AcDbObject, 0, 0, 0, L"IMAGEDEF", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbRasterImageDefReactor, AcDbObject, 0, 0, 0, L"IMAGEDEF_REACTOR", nullptr)

struct AcDbRasterImageDef::Picture {
  // Stays false when the read fails, so a failure is remembered too: pixels() keeps answering null
  // without touching the file again until the picture is dropped.
  bool readable = false;
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};


AcDbRasterImageDef::AcDbRasterImageDef() = default;
AcDbRasterImageDef::~AcDbRasterImageDef() = default;

// A null path is stored as an empty one. When the write is refused, the method returns before the
// picture and the loaded flag are touched.
Acad::ErrorStatus AcDbRasterImageDef::setSourceFileName(const wchar_t* path) {
  if (Acad::ErrorStatus es = writeField(source_, std::wstring(path ? path : L"")); es != Acad::eOk)
    return es;
  // The cached pixels belong to the old path. Without this reset, pixels() would go on serving
  // them under the new name.
  picture_.reset();
  loaded_ = false;
  return Acad::eOk;
}

const wchar_t* AcDbRasterImageDef::sourceFileName() const {
  return assertReadEnabled() == Acad::eOk ? source_.c_str() : L"";
}

// Gives the path in the form used for file access: images\a.png becomes images/a.png. The change
// is made on a copy, so the stored name keeps its backslashes and is filed as it was set.
std::wstring AcDbRasterImageDef::activeFileName() const {
  std::wstring path = readField(source_);
  std::replace(path.begin(), path.end(), L'\\', L'/');
  return path;
}

// Reads the file on the first request and answers from picture_ afterwards. It does not look at
// loaded_, so an unloaded definition can still hand out pixels. The pointer leads into the cached
// picture and dangles once that is dropped, as load(), unload() and setSourceFileName() do.
const std::vector<std::uint32_t>* AcDbRasterImageDef::pixels() const {
  if (assertReadEnabled() != Acad::eOk) return nullptr;
  if (!picture_) {
    picture_ = std::make_unique<Picture>();
    AcGiPicture read;
    picture_->readable = acgiReadPicture(activeFileName().c_str(), read);
    picture_->width = read.width;
    picture_->height = read.height;
    picture_->pixels = std::move(read.pixels);
  }
  return picture_->readable ? &picture_->pixels : nullptr;
}

Acad::ErrorStatus AcDbRasterImageDef::load() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Dropping the picture first forces pixels() to read the file anew, so a file changed on disk,
  // or one that failed earlier, gets another chance.
  picture_.reset();
  struct stat info {};
  // Tells a missing file from one that exists but does not read as a picture; the null from
  // pixels() could not separate the two.
  if (::stat(wideToUtf8(activeFileName().c_str()).c_str(), &info) != 0) return Acad::eFileNotFound;
  if (!pixels()) return Acad::eInvalidInput;
  // A successful pixels() has just filled picture_, so it can be used without a check. A picture
  // 640 wide and 480 high gives a size of (640, 480).
  size_ = AcGeVector2d(picture_->width, picture_->height);
  loaded_ = true;
  return Acad::eOk;
}

// Frees the pixels but leaves size_ alone, so the last known dimensions can still be filed. The
// flag parameter has no effect.
Acad::ErrorStatus AcDbRasterImageDef::unload(bool) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  picture_.reset();
  loaded_ = false;
  return Acad::eOk;
}

bool AcDbRasterImageDef::isLoaded() const { return readField(loaded_); }

Acad::ErrorStatus AcDbRasterImageDef::setResolutionMMPerPixel(const AcGeVector2d& size) {
  // Written as a negated test so that NaN is refused too, since NaN > 0 is false. A pair such as
  // (0.5, 0) fails as well.
  if (!(size.x > 0 && size.y > 0)) return Acad::eInvalidInput;
  return writeField(resolution_, size);
}

// The lookup's status is dropped, so the id is the only answer: it starts out null and stays so
// unless the call sets it.
AcDbObjectId AcDbRasterImageDef::imageDictionary(AcDbDatabase* db) {
  AcDbObjectId id;
  acdbNamedDictionary(db, ACAD_IMAGE_DICTIONARY, false, id);
  return id;
}

Acad::ErrorStatus AcDbRasterImageDef::createImageDictionary(AcDbDatabase* db,
                                                            AcDbObjectId& dictionaryId) {
  return acdbNamedDictionary(db, ACAD_IMAGE_DICTIONARY, true, dictionaryId);
}

// The order of these writes is the format: dwgInFields reads the same fields in the same order.
// Only the loaded flag is filed, not the pixels.
Acad::ErrorStatus AcDbRasterImageDef::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kVersion);
  filer->writeString(source_);
  filer->writeVector2d(size_);
  filer->writeVector2d(resolution_);
  filer->writeUInt8(static_cast<Adesk::UInt8>(units_));
  filer->writeBoolean(loaded_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRasterImageDef::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // A higher version may have a layout this code cannot follow, so nothing after it is read and
  // the object is left to become a proxy.
  if (version > kVersion) return Acad::eMakeMeProxy;
  Adesk::UInt8 units = 0;
  filer->readString(&source_);
  filer->readVector2d(&size_);
  filer->readVector2d(&resolution_);
  filer->readUInt8(&units);
  filer->readBoolean(&loaded_);
  // One check covers the five reads above, before the units read into the local are used.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The value is unsigned, so only the upper bound needs a test before the cast to the enum.
  if (units > kMils) return Acad::eDwgObjectImproperlyRead;
  units_ = static_cast<Units>(units);
  // The picture in memory may come from another source path. Even when loaded_ was read as true,
  // the pixels are fetched only at the next pixels() call.
  picture_.reset();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImageDef::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbRasterImageDef");
  filer->writeInt32(90, 0);
  filer->writeItem(1, source_.c_str());
  filer->writePoint2d(10, AcGePoint2d(size_.x, size_.y));
  filer->writePoint2d(11, AcGePoint2d(resolution_.x, resolution_.y));
  filer->writeInt8(280, loaded_ ? 1 : 0);
  filer->writeInt8(281, static_cast<Adesk::Int8>(units_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRasterImageDef::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Groups are matched by code, so their order does not matter, and a field whose group is absent
  // keeps its value. Group 90 falls to the default case.
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 1: source_ = group.resval.rstring ? group.resval.rstring : L""; break;
      case 10: size_ = AcGeVector2d(group.resval.rpoint[0], group.resval.rpoint[1]); break;
      case 11: resolution_ = AcGeVector2d(group.resval.rpoint[0], group.resval.rpoint[1]); break;
      case 280: loaded_ = group.resval.rint != 0; break;
      case 281:
        // Out-of-range units are skipped and the old value stays, where dwgInFields would reject
        // the whole object.
        if (group.resval.rint >= kNone && group.resval.rint <= kMils)
          units_ = static_cast<Units>(group.resval.rint);
        break;
      default: break;
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus AcDbRasterImageDefReactor::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kVersion);
  return filer->filerStatus();
}

// The reactor has no fields of its own beyond the version, which is still checked so that a later
// layout is not misread.
Acad::ErrorStatus AcDbRasterImageDefReactor::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  return version > kVersion ? Acad::eMakeMeProxy : Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImageDefReactor::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbRasterImageDefReactor");
  filer->writeInt32(90, 2);
  return filer->filerStatus();
}
