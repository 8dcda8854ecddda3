// AcArray: the host's growable array with int indexes (points, doubles, ints, pointers).
#pragma once

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <vector>

template <class T>
class AcArray {
 public:
  AcArray() = default;
  explicit AcArray(int physicalLength) { items_.reserve(physicalLength > 0 ? physicalLength : 0); }
  AcArray(std::initializer_list<T> items) : items_(items) {}

  int length() const { return static_cast<int>(items_.size()); }  // number of items
  int logicalLength() const { return length(); }
  int physicalLength() const { return static_cast<int>(items_.capacity()); }
  bool isEmpty() const { return items_.empty(); }
  // Grows with default items or shrinks to n items.
  AcArray& setLogicalLength(int n) {
    items_.resize(n > 0 ? n : 0);
    return *this;
  }
  AcArray& setPhysicalLength(int n) {
    if (n > length()) items_.reserve(n);
    return *this;
  }

  T& at(int i) {
    assert(isValid(i));
    return items_[i];
  }
  const T& at(int i) const {
    assert(isValid(i));
    return items_[i];
  }
  T& operator[](int i) { return at(i); }
  const T& operator[](int i) const { return at(i); }
  T& first() { return at(0); }
  const T& first() const { return at(0); }
  T& last() { return at(length() - 1); }
  const T& last() const { return at(length() - 1); }
  AcArray& setAt(int i, const T& value) {
    at(i) = value;
    return *this;
  }
  bool isValid(int i) const { return i >= 0 && i < length(); }

  int append(const T& value) {
    items_.push_back(value);
    return length() - 1;
  }  // index of the new item
  AcArray& append(const AcArray& other) {
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    return *this;
  }
  // Inserts before index i; i == length() appends.
  AcArray& insertAt(int i, const T& value) {
    assert(i >= 0 && i <= length());
    items_.insert(items_.begin() + i, value);
    return *this;
  }
  AcArray& removeAt(int i) {
    assert(isValid(i));
    items_.erase(items_.begin() + i);
    return *this;
  }
  AcArray& removeFirst() { return removeAt(0); }
  AcArray& removeLast() {
    assert(!isEmpty());
    items_.pop_back();
    return *this;
  }
  AcArray& removeSubArray(int from, int to) {
    assert(isValid(from) && isValid(to) && from <= to);
    items_.erase(items_.begin() + from, items_.begin() + to + 1);
    return *this;
  }
  // Removes the first item equal to value from start on; false when there is none.
  bool remove(const T& value, int start = 0) {
    int i = findFrom(value, start);
    if (i < 0) return false;
    removeAt(i);
    return true;
  }
  AcArray& removeAll() {
    items_.clear();
    return *this;
  }
  AcArray& setAll(const T& value) {
    std::fill(items_.begin(), items_.end(), value);
    return *this;
  }
  AcArray& reverse() {
    std::reverse(items_.begin(), items_.end());
    return *this;
  }
  AcArray& swap(int i, int j) {
    std::swap(at(i), at(j));
    return *this;
  }

  // Index of the first item equal to value, or -1.
  int find(const T& value) const { return findFrom(value, 0); }
  // The first index from start on where value is; false (foundAt untouched) when there is none.
  bool find(const T& value, int& foundAt, int start = 0) const {
    int i = findFrom(value, start);
    if (i < 0) return false;
    foundAt = i;
    return true;
  }
  bool contains(const T& value, int start = 0) const { return findFrom(value, start) >= 0; }

  T* asArrayPtr() { return items_.data(); }
  const T* asArrayPtr() const { return items_.data(); }
  bool operator==(const AcArray& other) const { return items_ == other.items_; }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  int findFrom(const T& value, int start) const {
    for (int i = start < 0 ? 0 : start; i < length(); ++i)
      if (items_[i] == value) return i;
    return -1;
  }

  std::vector<T> items_;
};
