#include "host/db/active_view.h"

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"

namespace {

constexpr const wchar_t* kActive = L"*Active";

Acad::ErrorStatus openActive(AcDbDatabase* database, AcDb::OpenMode mode,
                             AcDbViewportTableRecord*& record) {
  record = nullptr;
  if (!database) return Acad::eNullObjectPointer;
  Opened<AcDbViewportTable> table(database->viewportTableId(), AcDb::kForRead);
  if (!table) return table.status();
  return table->getAt(kActive, record, mode);
}

// A drawing read from a file that lacked the record gets one.
Acad::ErrorStatus openOrAddActive(AcDbDatabase* database, AcDbViewportTableRecord*& record) {
  const Acad::ErrorStatus es = openActive(database, AcDb::kForWrite, record);
  if (es != Acad::eKeyNotFound) return es;
  Opened<AcDbViewportTable> table(database->viewportTableId(), AcDb::kForWrite);
  if (!table) return table.status();
  auto* added = new AcDbViewportTableRecord;
  added->setName(kActive);
  if (Acad::ErrorStatus addEs = table->add(added); addEs != Acad::eOk) {
    delete added;
    return addEs;
  }
  record = added;
  return Acad::eOk;
}

}  // namespace

bool AcDbActiveView::isPlan() const {
  return direction.isZeroLength() || direction.isCodirectionalTo(AcGeVector3d::kZAxis);
}

AcDbActiveView acdbActiveView(AcDbDatabase* database) {
  AcDbActiveView view;
  AcDbViewportTableRecord* open = nullptr;
  if (openActive(database, AcDb::kForRead, open) != Acad::eOk) return view;
  Opened<AcDbViewportTableRecord> record(open);
  if (!record->viewDirection().isZeroLength()) view.direction = record->viewDirection();
  view.target = record->target();
  return view;
}

Acad::ErrorStatus acdbSetActiveView(AcDbDatabase* database, const AcDbActiveView& view) {
  if (view.direction.isZeroLength()) return Acad::eInvalidInput;
  AcDbViewportTableRecord* open = nullptr;
  if (Acad::ErrorStatus es = openOrAddActive(database, open); es != Acad::eOk) return es;
  Opened<AcDbViewportTableRecord> record(open);
  if (Acad::ErrorStatus es = record->setViewDirection(view.direction); es != Acad::eOk) return es;
  return record->setTarget(view.target);
}
