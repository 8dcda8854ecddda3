// Opened<T>: opens an object for the scope of a block and closes it on every exit.
#pragma once

#include "host/db/object.h"

template <class T>
class Opened {
public:
  Opened(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false)
      : es_(acdbOpenObject(obj_, id, mode, openErased)) {}
  ~Opened() { close(); }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;

  T* operator->() const { return obj_; }
  T* get() const { return obj_; }
  explicit operator bool() const { return obj_ != nullptr; }
  Acad::ErrorStatus status() const { return es_; }
  // Closes now (nothing happens at the end of the scope then).
  Acad::ErrorStatus close() {
    Acad::ErrorStatus es = obj_ ? obj_->close() : Acad::eOk;
    obj_ = nullptr;
    return es;
  }

private:
  T* obj_ = nullptr;
  Acad::ErrorStatus es_;
};
