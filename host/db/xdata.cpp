// Xdata of an object: a chain of application parts, each starting with its 1001 group.
#include <cwctype>
#include <string>

#include "host/db/database.h"
#include "host/db/filer/resbuf_filing.h"
#include "host/db/object.h"
#include "host/db/symboltable.h"

namespace {
constexpr int kAppGroup = 1001;
// Bounds the whole chain of an object, all applications together.
constexpr std::size_t kMaxXdataBytes = 16383;

// Ignores case. The final comparison is true only when both names end together, so "ACAD" does not
// match "ACAD_X"; a null name matches nothing.
bool sameName(const wchar_t* a, const wchar_t* b) {
  if (!a || !b) return false;
  for (; *a && *b; ++a, ++b)
    if (std::towupper(*a) != std::towupper(*b)) return false;
  return *a == *b;
}

bool isXdataGroup(int code) { return code >= 1000 && code <= 1071; }

// The end of the application part that starts at `app` (the next 1001 group or null).
const resbuf* partEnd(const resbuf* app) {
  // Starts past the part's own 1001 group, which would otherwise end the part at once; `app` must
  // not be null.
  const resbuf* rb = app->rbnext;
  while (rb && rb->restype != kAppGroup) rb = rb->rbnext;
  return rb;
}

// Size by which setXData measures the chain: a string counts its characters plus 2, so "abc" is 5,
// and a point is three reals, 24.
std::size_t itemBytes(const resbuf* rb) {
  switch (acutResbufValueKind(rb->restype)) {
    case ResbufValueKind::String:
      return 2 + (rb->resval.rstring ? std::wcslen(rb->resval.rstring) : 0);
    case ResbufValueKind::Binary: return 1 + static_cast<std::size_t>(rb->resval.rbinary.clen);
    case ResbufValueKind::Point: return 24;
    case ResbufValueKind::Real:
    case ResbufValueKind::Int64: return 8;
    case ResbufValueKind::Long: return 4;
    default: return 2;
  }
}
}  // namespace

// The result is a copy that the caller must release: the whole chain without a name, else just the
// part of that application, its 1001 group included.
resbuf* AcDbObject::xData(const wchar_t* regappName) const {
  const resbuf* xdata = xdataChain();
  if (assertReadEnabled() != Acad::eOk || !xdata) return nullptr;
  if (!regappName) return acdbCopyResbufChain(xdata);
  for (const resbuf* rb = xdata; rb; rb = partEnd(rb))
    if (rb->restype == kAppGroup && sameName(rb->resval.rstring, regappName))
      return acdbCopyResbufChain(rb, partEnd(rb));
  return nullptr;
}

// Replaces the parts of the applications named in the input and keeps the others. The input is
// checked in full and the new chain built aside, so a failure leaves the old xdata as it was.
Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (!xdata || xdata->restype != kAppGroup) return Acad::eInvalidResBuf;
  for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
    if (!isXdataGroup(rb->restype)) return Acad::eInvalidResBuf;
    if (rb->restype == kAppGroup) {
      if (!rb->resval.rstring || !*rb->resval.rstring) return Acad::eInvalidResBuf;
      // Registration can be checked only for an object with a stub, as the names are looked up in
      // its database.
      if (stub_ && !database()->isRegisteredApp(rb->resval.rstring)) return Acad::eRegappIdNotFound;
    }
  }
  // Build the new chain: the parts of applications not named in xdata, then the new parts.
  resbuf* head = nullptr;
  // Points at the link to fill next, so each part is added without walking the chain from its
  // head.
  resbuf** tail = &head;
  auto append = [&](const resbuf* from, const resbuf* to) {
    resbuf* copy = acdbCopyResbufChain(from, to);
    if (!copy) return false;
    *tail = copy;
    while (*tail) tail = &(*tail)->rbnext;
    return true;
  };
  auto namedInInput = [&](const wchar_t* app) {
    for (const resbuf* rb = xdata; rb; rb = partEnd(rb))
      if (sameName(rb->resval.rstring, app)) return true;
    return false;
  };
  bool ok = true;
  // Kept parts come first, in their old order.
  for (const resbuf* rb = xdataChain(); rb && ok; rb = partEnd(rb))
    if (!namedInInput(rb->resval.rstring)) ok = append(rb, partEnd(rb));
  // A 1001 group with nothing after it removes that application: the loop above dropped its old
  // part, and this one adds none.
  for (const resbuf* rb = xdata; rb && ok; rb = partEnd(rb))
    if (rb->rbnext && rb->rbnext->restype != kAppGroup) ok = append(rb, partEnd(rb));
  if (!ok) {
    acutRelRb(head);
    return Acad::eOutOfMemory;
  }
  // An application is named as its record is, whatever the case it was given in.
  if (stub_) {
    for (resbuf* rb = head; rb; rb = rb->rbnext) {
      if (rb->restype != kAppGroup) continue;
      // Looked up before the old string is deleted, since that string is the key.
      std::wstring name =
          acdbSymbolName(acdbSymbolLookup(database()->regAppTableId(), rb->resval.rstring));
      delete[] rb->resval.rstring;
      rb->resval.rstring = acutNewString(name.c_str());
    }
  }
  // Measured after merging, so a small new part can fail because of what other applications
  // already hold.
  std::size_t bytes = 0;
  for (const resbuf* rb = head; rb; rb = rb->rbnext) bytes += itemBytes(rb);
  if (bytes > kMaxXdataBytes) {
    acutRelRb(head);
    return Acad::eXdataSizeExceeded;
  }
  Extras& extras = this->extras();
  // The old chain is released only now, as the kept parts were copied from it. If every part was
  // removed, head is null.
  acutRelRb(extras.xdata);
  extras.xdata = head;
  releaseEmptyExtras();
  return Acad::eOk;
}
