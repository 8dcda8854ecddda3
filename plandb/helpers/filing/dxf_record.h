// The whole record of a custom class in DXF. After the groups a class writes first (its marker
// and version), it writes its record marker (named in the class table) and then every item of
// its drawing-file record after its host class's part, whose own groups carry that part, each
// item as the group of its type (host/db/filer/dxf_items.h). Reading takes the record whole when
// the marker follows; a record that does not read is refused with why, and the object keeps what
// it had before it.
#pragma once

#include <functional>

#include "host/base/status.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbObject;
class AcRxClass;

namespace plandb::filing {

// The class's record marker, from the class table; null for a class without one.
const wchar_t* recordMarkerOf(const AcRxClass* cls);

// Writes the host class's part of the record (the items that the record marker's groups leave
// out).
using HostPart = std::function<Acad::ErrorStatus(AcDbDwgFiler*)>;

Acad::ErrorStatus writeRecordGroups(AcDbDxfFiler* filer, const AcDbObject& object,
                                    const HostPart& hostPart);
// Reads the record when its marker is next; eOk when it is not there or was refused (the refusal
// goes to the filer), else the failure of reading the host part.
Acad::ErrorStatus readRecordGroups(AcDbDxfFiler* filer, AcDbObject& object,
                                   const HostPart& hostPart);

// The same for an object whose host class is Host.
template <class Host, class Object>
Acad::ErrorStatus writeWholeRecord(AcDbDxfFiler* filer, const Object& object) {
  return writeRecordGroups(filer, object,
                           [&](AcDbDwgFiler* out) { return object.Host::dwgOutFields(out); });
}
template <class Host, class Object>
Acad::ErrorStatus readWholeRecord(AcDbDxfFiler* filer, Object& object) {
  return readRecordGroups(filer, object,
                          [&](AcDbDwgFiler* out) { return object.Host::dwgOutFields(out); });
}

}  // namespace plandb::filing
