// The framework's growable arrays of values: CStringArray, CDWordArray, CUIntArray.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/base/wintypes.h"

// Indexes out of range never reach outside the array: reads give a default value, writes to a
// missing element are ignored (SetAtGrow and InsertAt grow the array instead).
template <class T>
class ValueArray {
 public:
  int GetSize() const { return static_cast<int>(items_.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return items_.empty(); }
  void SetSize(int size) { items_.resize(size > 0 ? size : 0); }

  const T& GetAt(int i) const { return inRange(i) ? items_[i] : spare(); }
  T& ElementAt(int i) { return inRange(i) ? items_[i] : spare(); }
  const T& operator[](int i) const { return GetAt(i); }
  T& operator[](int i) { return ElementAt(i); }
  void SetAt(int i, const T& v) {
    if (inRange(i)) items_[i] = v;
  }
  void SetAtGrow(int i, const T& v) {
    if (i < 0) return;
    if (i >= GetSize()) SetSize(i + 1);
    items_[i] = v;
  }
  T* GetData() { return items_.data(); }
  const T* GetData() const { return items_.data(); }

  int Add(const T& v) {
    items_.push_back(v);
    return GetUpperBound();
  }
  int Append(const ValueArray& other) {
    int first = GetSize();
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    return first;
  }
  void Copy(const ValueArray& other) { items_ = other.items_; }
  // Inserts `count` copies at i; an index past the end grows the array up to it first.
  void InsertAt(int i, const T& v, int count = 1) {
    if (i < 0 || count <= 0) return;
    if (i > GetSize()) SetSize(i);
    items_.insert(items_.begin() + i, count, v);
  }
  void RemoveAt(int i, int count = 1) {
    if (!inRange(i) || count <= 0) return;
    int n = count < GetSize() - i ? count : GetSize() - i;
    items_.erase(items_.begin() + i, items_.begin() + i + n);
  }
  void RemoveAll() { items_.clear(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  bool inRange(int i) const { return i >= 0 && i < GetSize(); }
  T& spare() const {
    spare_ = T();
    return spare_;
  }
  std::vector<T> items_;
  mutable T spare_{};
};

class CStringArray : public ValueArray<CString> {};
class CDWordArray : public ValueArray<DWORD> {};
class CUIntArray : public ValueArray<UINT> {};
