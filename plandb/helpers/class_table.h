// The enabler's custom classes in their registration order, and their registration.
#pragma once

#include <span>

#include "host/rx/rxclass.h"

namespace plandb {

// Every class is registered with drawing-format version 29 and maintenance version 63.
constexpr int kClassDwgVersion = 29;
constexpr int kClassMaintenanceVersion = 63;

// Proxy flags: everything but the proxy-warning switch allowed, or nothing.
constexpr int kProxyAllowed = AcDbProxyEntity::kAllAllowedBits;  // 3071
constexpr int kProxyNone = AcDbProxyEntity::kNoOperation;

struct ClassRow {
  const wchar_t* name;
  const wchar_t* parent;
  const wchar_t* dxfName;
  const wchar_t* appName;
  int proxyFlags;
  // The class's gpDesc and pseudo-constructor; null while the class is not built into the
  // enabler, and then the row is not registered.
  AcRxClass** desc;
  AcRxPseudoConstructor create;
  // The subclass marker under which the class writes its whole record into DXF, after the groups
  // it writes first; null: none.
  const wchar_t* recordMarker = nullptr;

  bool present() const { return desc != nullptr; }
};

// The fifty rows in registration order.
std::span<const ClassRow> classTable();

// Registers the present rows in order (a clash with another class of the same name is the
// host's "Class mismatch").
void registerClasses(std::span<const ClassRow> rows);
// Deletes the descriptors of the present rows in the same order.
void deleteClasses(std::span<const ClassRow> rows);

}  // namespace plandb
