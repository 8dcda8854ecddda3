// Runtime classes: the root object, its class descriptor and the macros a class uses to join.
#pragma once

#include <type_traits>

#include "host/base/status.h"

class AcRxClass;

// The root of every runtime class.
class AcRxObject {
 public:
  virtual ~AcRxObject();

  static AcRxClass* gpDesc;
  // The descriptor of AcRxObject itself.
  static AcRxClass* desc();
  // Every object is an AcRxObject; null stays null.
  static AcRxObject* cast(const AcRxObject* obj) { return const_cast<AcRxObject*>(obj); }
  // The descriptor of the object's own class.
  virtual AcRxClass* isA() const;
  // True when the object's class is the class or derives from it.
  bool isKindOf(const AcRxClass* cls) const;
  // The object serving the protocol for this object's class (its class's queryX).
  AcRxObject* x(const AcRxClass* protocolClass) const;

  // A new object of the same class with this one's contents (create, then copyFrom); null when
  // the class has no pseudo-constructor or the copy failed.
  virtual AcRxObject* clone() const;
  // Takes over the contents of another object of the same class.
  virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);
};

// The pseudo-constructor the registration gives a class: null for abstract classes and for
// classes without a public default constructor.
template <class T>
constexpr AcRxObject* (*pxaRxPseudoConstructor())() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
    return nullptr;
  else
    return []() -> AcRxObject* { return new T; };
}

// Registers a class: nothing when *slot is already the dictionary's descriptor of that name,
// the host's abort with "Class mismatch" when the dictionary holds another one, otherwise a new
// descriptor stored in *slot.
void pxaRxInitClass(AcRxClass** slot, const wchar_t* name, const wchar_t* parentName,
                    int dwgVersion, int maintenanceVersion, int proxyFlags,
                    AcRxObject* (*pseudoConstructor)(), const wchar_t* dxfName,
                    const wchar_t* appName);

#define PXA_RX_WIDE_(text) L##text
#define PXA_RX_WIDE(text) PXA_RX_WIDE_(text)

// In a class body: the runtime-class members (gpDesc, desc, cast, isA, rxInit).
#define PXA_RX_DECLARE_MEMBERS(CLASS)                              \
 public:                                                           \
  static AcRxClass* gpDesc;                                        \
  static AcRxClass* desc();                                        \
  static CLASS* cast(const AcRxObject* obj) {                      \
    return (obj && obj->isKindOf(CLASS::desc()))                   \
               ? static_cast<CLASS*>(const_cast<AcRxObject*>(obj)) \
               : nullptr;                                          \
  }                                                                \
  AcRxClass* isA() const override;                                 \
  static void rxInit()

// In one source file of a class whose registration data stands in a class table: the
// descriptor slot, desc() and isA(). The table registers the class; rxInit is not defined.
#define PXA_RX_DEFINE_DESC(CLASS)             \
  AcRxClass* CLASS::gpDesc = nullptr;         \
  AcRxClass* CLASS::desc() { return gpDesc; } \
  AcRxClass* CLASS::isA() const { return gpDesc; }

// In one source file: the members, with the class's registration data. DXFNAME and APPNAME are
// wide strings (or nullptr).
#define PXA_RX_DEFINE_MEMBERS(CLASS, PARENT, DWGVERSION, MAINTVERSION, PROXYFLAGS, DXFNAME,      \
                              APPNAME)                                                           \
  PXA_RX_DEFINE_DESC(CLASS)                                                                      \
  void CLASS::rxInit() {                                                                         \
    pxaRxInitClass(&CLASS::gpDesc, PXA_RX_WIDE(#CLASS), PXA_RX_WIDE(#PARENT), DWGVERSION,        \
                   MAINTVERSION, PROXYFLAGS, pxaRxPseudoConstructor<CLASS>(), DXFNAME, APPNAME); \
  }
