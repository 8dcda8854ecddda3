// The drawing's raster-image settings and their filing.
#include "host/db/rastervariables.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbRasterVariables, AcDbObject, 0, 0, 0, L"RASTERVARIABLES", nullptr)

namespace {
constexpr const wchar_t* kVariablesKey = L"ACAD_IMAGE_VARS";

// Takes a plain int so that numbers read from a file can be tested before they are cast to the
// enum. The Invalid value, -1, is refused as well.
bool isFrameSetting(int value) { return value >= 0 && value <= 2; }
bool isQuality(int value) { return value == 0 || value == 1; }

// The result can still be null when there is no working database, so callers have to test it.
AcDbDatabase* drawingOrWorking(AcDbDatabase* db) {
  return db ? db : acdbHostApplicationServices()->workingDatabase();
}
}  // namespace

Acad::ErrorStatus AcDbRasterVariables::setImageFrame(FrameSettings value) {
  if (!isFrameSetting(value)) return Acad::eInvalidInput;
  return writeField(frame_, value);
}

Acad::ErrorStatus AcDbRasterVariables::setImageQuality(ImageQuality value) {
  if (!isQuality(value)) return Acad::eInvalidInput;
  return writeField(quality_, value);
}

// Looks the object up under a read lock and takes the write lock only when it has to create one.
// Creation does not depend on the mode: even a request to read can add an object to the drawing.
Acad::ErrorStatus AcDbRasterVariables::openRasterVariables(AcDbRasterVariables*& vars,
                                                           AcDb::OpenMode mode, AcDbDatabase* db) {
  // Cleared before anything can fail, so an early return does not leave the caller with an old
  // pointer.
  vars = nullptr;
  db = drawingOrWorking(db);
  if (!db) return Acad::eNoDatabase;
  AcDbObjectId id;
  {
    // The inner block ends this read access before the dictionary is opened for write below; an
    // object still open for read would refuse that.
    Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
    if (!named) return named.status();
    // The status is not needed: a missing key leaves the id null, which is what the next test
    // looks for.
    named->getAt(kVariablesKey, id);
  }
  if (id.isNull()) {
    Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForWrite);
    if (!named) return named.status();
    auto* made = new AcDbRasterVariables;
    if (Acad::ErrorStatus es = named->setAt(kVariablesKey, made, id); es != Acad::eOk) {
      // The dictionary did not take the object, so it still belongs to this function.
      delete made;
      return es;
    }
    // After setAt the drawing owns the object, which is still open. It has to be closed, not
    // deleted, so that the open below can succeed in the requested mode.
    made->close();
  }
  return acdbOpenObject(vars, id, mode);
}

// Uses the same value as the default of frame_, so images look the same before and after variables
// are first filed. A null drawing is not replaced by the working one here.
AcDbRasterVariables::FrameSettings acdbRasterImageFrame(AcDbDatabase* db) {
  if (!db) return AcDbRasterVariables::kImageFrameAbove;
  AcDbObjectId id;
  {
    Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
    if (!named || named->getAt(kVariablesKey, id) != Acad::eOk)
      return AcDbRasterVariables::kImageFrameAbove;
  }
  Opened<AcDbRasterVariables> vars(id, AcDb::kForRead);
  return vars ? vars->imageFrame() : AcDbRasterVariables::kImageFrameAbove;
}

Acad::ErrorStatus AcDbRasterVariables::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kVersion);
  filer->writeInt16(static_cast<Adesk::Int16>(frame_));
  filer->writeInt16(static_cast<Adesk::Int16>(quality_));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRasterVariables::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kVersion) return Acad::eMakeMeProxy;
  // Both numbers go into locals first, so a failed read or a bad value leaves the current settings
  // untouched. A filed frame of 3, for example, gives eDwgObjectImproperlyRead.
  Adesk::Int16 frame = 0, quality = 0;
  filer->readInt16(&frame);
  filer->readInt16(&quality);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!isFrameSetting(frame) || !isQuality(quality)) return Acad::eDwgObjectImproperlyRead;
  frame_ = static_cast<FrameSettings>(frame);
  quality_ = static_cast<ImageQuality>(quality);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterVariables::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbRasterVariables");
  filer->writeInt32(90, 0);
  filer->writeInt16(70, static_cast<Adesk::Int16>(frame_));
  filer->writeInt16(71, static_cast<Adesk::Int16>(quality_));
  filer->writeInt16(72, 0);  // units: none
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRasterVariables::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    // An unusable value is ignored, not reported: a group 70 holding 5 leaves the frame setting as
    // it was. Other groups, including the 90 and 72 written by dxfOutFields, match neither test.
    if (group.restype == 70 && isFrameSetting(group.resval.rint))
      frame_ = static_cast<FrameSettings>(group.resval.rint);
    if (group.restype == 71 && isQuality(group.resval.rint))
      quality_ = static_cast<ImageQuality>(group.resval.rint);
    return Acad::eOk;
  });
}
