// The objects of a drawing file as the reader takes them, one frame at a time. Records of the
// classes whose reading touches nothing but the object and the ids made already are gathered and
// read together on several threads; a record of any other class is read at once, after those
// gathered before it, so that every object is read after the ones ahead of it in the file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/base/status.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/objectid.h"
#include "host/db/proxy.h"

class AcRxClass;
struct AcDbStub;

// A class of the file's class table and the class here that reads its records (null: its
// objects become proxies).
struct AcDbReadClass {
  AcDbFiledClass filed;
  AcRxClass* cls = nullptr;
  bool anyThread = false;  // its records may be read on any thread
};

// Why an object did not read.
struct AcDbReadFailure {
  Acad::ErrorStatus es = Acad::eOk;
  std::wstring why;
};

class AcDbDrawingFileReader::Objects {
 public:
  // Whether the records of a class may be read on any thread: its reading touches nothing but
  // its own object and the ids of the handles it names.
  static bool readsOnAnyThread(const AcRxClass* cls);

  // `gather`: whether records may be gathered (only where each handle comes once).
  Objects(AcDbDatabase* db, bool gather) : db_(db), gather_(gather) {}
  Objects(const Objects&) = delete;
  Objects& operator=(const Objects&) = delete;

  // Takes the object of a frame: its stub, owner, class and record (the record's bytes need
  // not outlive the call). False with the failure when it, or one gathered before it, does not
  // read.
  bool take(AcDbStub* stub, AcDbObjectId owner, const AcDbReadClass& cls,
            const unsigned char* record, std::size_t size, bool tagged, AcDbReadFailure& failure);
  // Reads the records still gathered; false with the failure of the first that does not read.
  bool finish(AcDbReadFailure& failure);

 private:
  // A record gathered, and what reading it came to.
  struct Gathered {
    AcDbStub* stub;
    AcDbObjectId owner;
    const AcDbReadClass* cls;
    std::size_t offset, size;  // in bytes_
    bool tagged;
    AcDbObject* object = nullptr;
    Acad::ErrorStatus es = Acad::eOk;
    bool complete = false;
    bool missedId = false;  // it names a handle without an id yet: read again in order
    bool settled = false;   // read whole and left closed
  };
  // What reading a record's fields came to.
  struct Fields {
    Acad::ErrorStatus es = Acad::eOk;
    bool complete = false;
    bool missedId = false;
  };

  // Makes the object of a record on its stub: of its class, or a proxy keeping the record.
  static AcDbObject* newObject(AcDbStub* stub, AcDbObjectId owner, const AcDbReadClass& cls,
                               const unsigned char* record, std::size_t size, bool tagged);
  // Reads an object's fields; with `findOnly`, ids of handles not met yet are not made.
  Fields readFields(AcDbObject* object, const unsigned char* record, std::size_t size,
                    bool tagged, bool findOnly) const;
  // Reads one record in order, making the ids it names.
  bool readNow(AcDbStub* stub, AcDbObjectId owner, const AcDbReadClass& cls,
               const unsigned char* record, std::size_t size, bool tagged,
               AcDbReadFailure& failure);
  // Leaves a read object closed; one whose filing version is newer than its class knows
  // becomes a proxy. False with the failure when it did not read.
  static bool settle(AcDbObject*& object, const AcDbReadClass& cls, const unsigned char* record,
                     std::size_t size, bool tagged, const Fields& fields,
                     AcDbReadFailure& failure);
  void readGathered(Gathered& item) const;

  AcDbDatabase* db_;
  bool gather_;
  std::vector<Gathered> gathered_;
  std::vector<unsigned char> bytes_;  // the gathered records, end to end
};
