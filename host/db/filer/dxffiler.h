// AcDbDxfFiler: what an object files its DXF groups through; the DXF reader and writer derive
// from it. Groups travel as result buffers (group code and value).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/base/status.h"
#include "host/db/adesk.h"
#include "host/db/dbdefs.h"
#include "host/db/objectid.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "host/rx/resbuf.h"

class AcDbDatabase;

// The precision that writes a real in the fewest digits that read back to the same value.
constexpr int kDxfExactPrecision = 17;

namespace AcDb {
// Group codes the objects use by name.
enum DxfCode {
  kDxfStart = 0,
  kDxfText = 1,
  kDxfXTextString = 3,
  kDxfAttributeTag = 2,
  kDxfShapeName = 2,
  kDxfSymbolTableName = 2,
  kDxfLinetypeName = 6,
  kDxfTextStyleName = 7,
  kDxfLayerName = 8,
  kDxfXCoord = 10,
  kDxfYCoord = 20,
  kDxfZCoord = 30,
  kDxfReal = 40,
  kDxfTxtSize = 40,
  kDxfInt16 = 70,
  kDxfInt32 = 90,
  kDxfSubclass = 100,
  kDxfNormalX = 210,
  kDxfHardPointerId = 340,
  kDxfSoftPointerId = 330,
  kDxfHardOwnershipId = 360,
  kDxfColor = 62,
  kDxfBool = 290,
  kDxfInt8 = 280,
  kDxfXdAsciiString = 1000,
  kDxfRegAppName = 1001,
};
}  // namespace AcDb

class AcDbDxfFiler {
 public:
  virtual ~AcDbDxfFiler();

  Acad::ErrorStatus filerStatus() const { return status_; }
  void setFilerStatus(Acad::ErrorStatus es) { status_ = es; }
  void resetFilerStatus() { status_ = Acad::eOk; }
  virtual AcDb::FilerType filerType() const { return AcDb::kFileFiler; }
  virtual AcDbDatabase* database() const { return nullptr; }
  // Digits after the decimal point of reals written without a precision of their own.
  virtual int precision() const { return 16; }

  // Reads the next group into `item` (its value belongs to the caller); eEndOfObject at the end
  // of the object's groups.
  virtual Acad::ErrorStatus readResBuf(resbuf* item) = 0;
  // Releases the value that readResBuf allocated for the item (a string, a name or binary data).
  static void releaseValue(resbuf& item);
  Acad::ErrorStatus readItem(resbuf* item) { return readResBuf(item); }
  // Gives the last group read back, so that the next read returns it again.
  virtual Acad::ErrorStatus pushBackItem() = 0;
  virtual Acad::ErrorStatus writeResBuf(const resbuf& item) = 0;
  // A group of reals (a real, a point) written with that many digits after the point.
  virtual Acad::ErrorStatus writeRealGroup(const resbuf& item, int precision) {
    (void)precision;
    return writeResBuf(item);
  }
  // A point group of `dimension` coordinates (1 to 3) at code, code + 10, code + 20. The
  // default writes a point result buffer (missing coordinates 0); a text filer writes only
  // the coordinates given.
  virtual Acad::ErrorStatus writePointGroup(int code, const double* coordinates, int dimension,
                                            int precision);
  // True (and the marker read) when the next group is the subclass marker of that name;
  // otherwise the group is pushed back.
  bool atSubclassData(const wchar_t* className);
  virtual bool atEOF() const = 0;
  virtual bool atEndOfObject() const = 0;

  // True when the last group read names by handle an object that the reader has not made (the
  // group then holds handle 0).
  virtual bool lastHandleNamedNothing() const { return false; }
  // True when the reader reads the object again once the whole file is read, so that groups
  // naming objects further on may be read then (deferRead asks for it).
  virtual bool readsAgainLater() const { return false; }
  // The coordinates the last point group read held: a file may leave out a point's z.
  virtual int lastPointDimension() const { return 3; }
  void deferRead() { deferred_ = true; }
  bool readDeferred() const { return deferred_; }
  // What an object could not take of its groups, with why: the object is kept without it, and
  // the reader tells it.
  void noteRefusal(std::wstring why) { refusals_.push_back(std::move(why)); }
  const std::vector<std::wstring>& refusals() const { return refusals_; }
  // Whether a writer draws the proxy graphics of the entities of the modules' classes into their
  // groups (a file's writer does; lists for programs do not).
  virtual bool writesProxyGraphics() const { return false; }
  // Set by an object that wrote its whole drawing-file record into its groups.
  void noteWholeRecord() { wholeRecord_ = true; }
  // Whether the object written since the last call wrote its whole record; clears it.
  bool takeWholeRecord() { return std::exchange(wholeRecord_, false); }
  // An object that the object being written owns, which the file must hold as well.
  void noteOwned(AcDbObjectId id) { owned_.push_back(id); }
  // The objects noted since the last call; clears them.
  std::vector<AcDbObjectId> takeOwned() { return std::exchange(owned_, {}); }

  // Typed writes built on writeResBuf.
  Acad::ErrorStatus writeItem(int code, const wchar_t* text);
  Acad::ErrorStatus writeString(int code, const wchar_t* text) { return writeItem(code, text); }
  Acad::ErrorStatus writeInt8(int code, Adesk::Int8 value);
  Acad::ErrorStatus writeInt16(int code, Adesk::Int16 value);
  Acad::ErrorStatus writeUInt16(int code, Adesk::UInt16 value) {
    return writeInt16(code, static_cast<Adesk::Int16>(value));
  }
  Acad::ErrorStatus writeInt32(int code, Adesk::Int32 value);
  Acad::ErrorStatus writeUInt32(int code, Adesk::UInt32 value) {
    return writeInt32(code, static_cast<Adesk::Int32>(value));
  }
  Acad::ErrorStatus writeBool(int code, bool value) { return writeInt8(code, value ? 1 : 0); }
  // A negative precision writes at the filer's precision.
  Acad::ErrorStatus writeDouble(int code, double value, int precision = -1);
  Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& p, int precision = -1);
  Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& p, int precision = -1);
  Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& v, int precision = -1);
  Acad::ErrorStatus writeObjectId(int code, AcDbObjectId id);
  Acad::ErrorStatus writeItem(int code, Adesk::Int16 value) { return writeInt16(code, value); }
  Acad::ErrorStatus writeItem(int code, Adesk::Int32 value) { return writeInt32(code, value); }
  Acad::ErrorStatus writeItem(int code, double value) { return writeDouble(code, value); }
  Acad::ErrorStatus writeItem(int code, const AcGePoint3d& p) { return writePoint3d(code, p); }

 protected:
  // Records the first failure and answers the current status.
  Acad::ErrorStatus fail(Acad::ErrorStatus es) {
    if (status_ == Acad::eOk) status_ = es;
    return status_;
  }
  // The real precision used by a write (the filer's when none is given).
  int precisionOf(int requested) const { return requested < 0 ? precision() : requested; }

 private:
  Acad::ErrorStatus status_ = Acad::eOk;
  bool deferred_ = false;
  bool wholeRecord_ = false;
  std::vector<std::wstring> refusals_;
  std::vector<AcDbObjectId> owned_;
};
