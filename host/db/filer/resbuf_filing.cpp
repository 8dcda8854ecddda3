/*
 * Copies result buffers and files chains of them through a drawing filer. The filed form is a
 * 32-bit count, then for each item its 16-bit type and a value laid out by the kind that
 * acutResbufValueKind gives the type. The kind itself is not stored, so acdbWriteResbufChain and
 * readValue must agree case by case, or all that is read after the first difference is out of
 * step. Chains returned here are the caller's to release.
 */
#include "host/db/filer/resbuf_filing.h"

#include <cstring>
#include <string>
#include <vector>

#include "host/db/filer/dwgfiler.h"

// Strings and binary data get memory of their own, so copy and original can be released apart.
// Only this item is copied, not those linked behind it, and a null string becomes an empty one.
resbuf* acdbCopyResbuf(const resbuf* item) {
  resbuf* copy = acutNewRb(item->restype);
  if (!copy) return nullptr;
  switch (acutResbufValueKind(item->restype)) {
    case ResbufValueKind::String:
      copy->resval.rstring = acutNewString(item->resval.rstring ? item->resval.rstring : L"");
      break;
    case ResbufValueKind::Binary: {
      short n = item->resval.rbinary.clen;
      copy->resval.rbinary.clen = n;
      copy->resval.rbinary.buf = n > 0 ? new char[n] : nullptr;
      if (n > 0) std::memcpy(copy->resval.rbinary.buf, item->resval.rbinary.buf, n);
      break;
    }
    default: copy->resval = item->resval;
  }
  return copy;
}

// `end` itself is not copied, and a null `end` copies the whole rest of the chain. An empty range
// gives null, as a failed copy does.
resbuf* acdbCopyResbufChain(const resbuf* first, const resbuf* end) {
  resbuf* head = nullptr;
  // Points at the link to fill next, head at first and then the last copy's rbnext, so the first
  // item needs no case of its own.
  resbuf** tail = &head;
  for (const resbuf* rb = first; rb && rb != end; rb = rb->rbnext) {
    resbuf* copy = acdbCopyResbuf(rb);
    if (!copy) {
      acutRelRb(head);
      return nullptr;
    }
    *tail = copy;
    tail = &copy->rbnext;
  }
  return head;
}

Acad::ErrorStatus acdbWriteResbufChain(AcDbDwgFiler* filer, const resbuf* chain) {
  Adesk::UInt32 count = 0;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) ++count;
  filer->writeUInt32(count);
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    filer->writeInt16(rb->restype);
    const ads_u_val& v = rb->resval;
    switch (acutResbufValueKind(rb->restype)) {
      case ResbufValueKind::Real: filer->writeDouble(v.rreal); break;
      case ResbufValueKind::Point:
        filer->writePoint3d(AcGePoint3d(v.rpoint[0], v.rpoint[1], v.rpoint[2]));
        break;
      case ResbufValueKind::Short: filer->writeInt16(v.rint); break;
      case ResbufValueKind::Long: filer->writeInt32(v.rlong); break;
      case ResbufValueKind::Int64: filer->writeInt64(v.mnInt64); break;
      case ResbufValueKind::String: filer->writeString(v.rstring); break;
      case ResbufValueKind::Name:
        // Each half is filed as 64 bits, so the form does not depend on the width of long.
        filer->writeInt64(v.rlname[0]);
        filer->writeInt64(v.rlname[1]);
        break;
      case ResbufValueKind::Binary:
        filer->writeBinaryChunk(v.rbinary.buf, v.rbinary.clen > 0 ? v.rbinary.clen : 0);
        break;
      case ResbufValueKind::None: break;
    }
  }
  return filer->filerStatus();
}

namespace {
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, resbuf* rb) {
  ads_u_val& v = rb->resval;
  switch (acutResbufValueKind(rb->restype)) {
    case ResbufValueKind::Real: return filer->readDouble(&v.rreal);
    case ResbufValueKind::Point: {
      AcGePoint3d p;
      Acad::ErrorStatus es = filer->readPoint3d(&p);
      v.rpoint[0] = p.x;
      v.rpoint[1] = p.y;
      v.rpoint[2] = p.z;
      return es;
    }
    case ResbufValueKind::Short: return filer->readInt16(&v.rint);
    case ResbufValueKind::Long: return filer->readInt32(&v.rlong);
    case ResbufValueKind::Int64: return filer->readInt64(&v.mnInt64);
    case ResbufValueKind::String: {
      std::wstring text;
      Acad::ErrorStatus es = filer->readString(&text);
      if (es == Acad::eOk) v.rstring = acutNewString(text.c_str());
      return es;
    }
    case ResbufValueKind::Name: {
      Adesk::Int64 a = 0, b = 0;
      filer->readInt64(&a);
      filer->readInt64(&b);
      v.rlname[0] = static_cast<long>(a);
      v.rlname[1] = static_cast<long>(b);
      return filer->filerStatus();
    }
    case ResbufValueKind::Binary: {
      std::vector<unsigned char> bytes;
      Acad::ErrorStatus es = filer->readBinaryChunk(&bytes);
      if (es != Acad::eOk) return es;
      // clen is a short: 32768 bytes would turn into -32768. The status is set on the filer
      // because acdbReadResbufChain looks there, not at why its loop stopped.
      if (bytes.size() > 32767) {
        filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
        return filer->filerStatus();
      }
      v.rbinary.clen = static_cast<short>(bytes.size());
      v.rbinary.buf = bytes.empty() ? nullptr : new char[bytes.size()];
      if (!bytes.empty()) std::memcpy(v.rbinary.buf, bytes.data(), bytes.size());
      return Acad::eOk;
    }
    case ResbufValueKind::None: return Acad::eOk;
  }
  return Acad::eOk;
}
}  // namespace

// `chain` is null unless the whole read succeeds, and what it held before is not released.
Acad::ErrorStatus acdbReadResbufChain(AcDbDwgFiler* filer, resbuf*& chain) {
  chain = nullptr;
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    Adesk::Int16 type = 0;
    if (filer->readInt16(&type) != Acad::eOk) break;
    resbuf* rb = acutNewRb(type);
    if (!rb) {
      filer->setFilerStatus(Acad::eOutOfMemory);
      break;
    }
    *tail = rb;
    tail = &rb->rbnext;
    // The item is already linked when its value is read, so acutRelRb(head) also frees one that
    // failed half-way.
    if (readValue(filer, rb) != Acad::eOk) break;
  }
  if (filer->filerStatus() != Acad::eOk) {
    acutRelRb(head);
    return filer->filerStatus();
  }
  chain = head;
  return Acad::eOk;
}
