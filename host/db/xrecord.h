// AcDbXrecord: an object holding any chain of result buffers, filed in dictionaries.
#pragma once

#include "host/db/object.h"

class AcDbXrecord : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbXrecord);
  ~AcDbXrecord() override;

  // A copy of the chain (the caller releases it with acutRelRb); null when empty.
  Acad::ErrorStatus rbChain(resbuf*& chain, AcDbDatabase* db = nullptr) const;
  // Replaces the contents with a copy of the chain (null empties the record).
  Acad::ErrorStatus setFromRbChain(const resbuf* chain, AcDbDatabase* db = nullptr);
  Acad::ErrorStatus setFromRbChain(const resbuf& chain, AcDbDatabase* db = nullptr) {
    return setFromRbChain(&chain, db);
  }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  resbuf* data_ = nullptr;
};
