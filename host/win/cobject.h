// CObject: the framework's base of objects that file themselves through an archive.
#pragma once

class CArchive;

class CObject {
 public:
  virtual ~CObject() = default;
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
  // Stores or loads the object's fields, by ar.IsStoring(); nothing to file by default.
  virtual void Serialize(CArchive& ar) { (void)ar; }
  // Checks the object's invariants; nothing by default.
  virtual void AssertValid() const {}

 protected:
  CObject() = default;
};
