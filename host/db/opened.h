// Opened<T>: an open object for the scope of a block, closed on every exit.
#pragma once

#include <utility>

#include "host/db/object.h"

template <class T>
class Opened {
 public:
  // Opens the object of the id.
  Opened(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false)
      : es_(acdbOpenObject(obj_, id, mode, openErased)) {}
  // Takes over an object that is already open (or new and just added to a database); null holds
  // nothing.
  explicit Opened(T* open) : obj_(open), es_(open ? Acad::eOk : Acad::eNullObjectPointer) {}
  Opened(std::nullptr_t) : Opened(static_cast<T*>(nullptr)) {}
  ~Opened() { close(); }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  Opened(Opened&& other) noexcept : obj_(std::exchange(other.obj_, nullptr)), es_(other.es_) {}
  Opened& operator=(Opened&& other) noexcept {
    if (this != &other) {
      close();
      obj_ = std::exchange(other.obj_, nullptr);
      es_ = other.es_;
    }
    return *this;
  }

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
