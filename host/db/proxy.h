// Objects of classes that no loaded module knows: kept with their record untouched, so that
// saving writes them back byte for byte.
#pragma once

#include <string>
#include <vector>

#include "host/db/entity.h"
#include "host/db/object.h"

// What the drawing file's class table says of a class.
struct AcDbFiledClass {
  std::wstring name, dxfName, appName;
  Adesk::UInt32 dwgVersion = 0, maintenanceVersion = 0, proxyFlags = 0;
  bool isEntity = false;
  bool taggedRecords = false;  // not filed: a proxy's record has type tags (files before format 3)
};

class AcDbProxyObject : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbProxyObject);
  bool isAProxy() const override { return true; }
  // The class the object belongs to and its record as filed.
  const AcDbFiledClass& originalClass() const { return class_; }
  const std::vector<unsigned char>& record() const { return record_; }
  void setOriginal(AcDbFiledClass cls, std::vector<unsigned char> record);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

 private:
  AcDbFiledClass class_;
  std::vector<unsigned char> record_;
};

class AcDbProxyEnt : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbProxyEnt);
  bool isAProxy() const override { return true; }
  const AcDbFiledClass& originalClass() const { return class_; }
  const std::vector<unsigned char>& record() const { return record_; }
  void setOriginal(AcDbFiledClass cls, std::vector<unsigned char> record);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

 private:
  AcDbFiledClass class_;
  std::vector<unsigned char> record_;
};

// The class and record of a proxy of either kind; false for any other object.
bool acdbProxyOriginal(const AcDbObject* object, const AcDbFiledClass*& cls,
                       const std::vector<unsigned char>*& record);
