/*
 * Owns one chain of result buffers and copies it on the way in and out, so that callers and the
 * record share no buffers. A null data_ is an empty record.
 */
#include "host/db/xrecord.h"

#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/resbuf_filing.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, 0, 0, 0, L"XRECORD", nullptr)

AcDbXrecord::~AcDbXrecord() { acutRelRb(data_); }

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf*& chain, AcDbDatabase*) const {
  chain = nullptr;
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!data_) return Acad::eOk;
  chain = acdbCopyResbufChain(data_);
  // A null chain with eOk, answered above, means an empty record; here it means the copy failed.
  return chain ? Acad::eOk : Acad::eOutOfMemory;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf* chain, AcDbDatabase*) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Copied before the old chain is released, so that running out of memory leaves the contents as
  // they were.
  resbuf* copy = chain ? acdbCopyResbufChain(chain) : nullptr;
  if (chain && !copy) return Acad::eOutOfMemory;
  acutRelRb(data_);
  data_ = copy;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  return acdbWriteResbufChain(filer, data_);
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  // Read into a local chain, so a failed read keeps the old one.
  resbuf* chain = nullptr;
  if (Acad::ErrorStatus es = acdbReadResbufChain(filer, chain); es != Acad::eOk) return es;
  acutRelRb(data_);
  data_ = chain;
  return Acad::eOk;
}
