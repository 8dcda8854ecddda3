/*
 * Finds an object's class through the virtual isA() and leaves ancestry, protocol and creation
 * questions to that descriptor.
 */
#include "host/rx/rxobject.h"

#include "host/rx/rxclass.h"
#include "host/rx/rxdict.h"

AcRxClass* AcRxObject::gpDesc = nullptr;

AcRxObject::~AcRxObject() = default;

AcRxClass* AcRxObject::desc() {
  if (!gpDesc) acrxSystemRegistry();  // registers the host's own classes
  return gpDesc;
}

AcRxClass* AcRxObject::isA() const { return desc(); }

bool AcRxObject::isKindOf(const AcRxClass* cls) const {
  const AcRxClass* mine = isA();
  // A class not yet registered has a null descriptor, so the answer is false and a cast to it
  // gives null.
  return mine && cls && mine->isDerivedFrom(cls);
}

AcRxObject* AcRxObject::x(const AcRxClass* protocolClass) const {
  const AcRxClass* mine = isA();
  return mine ? mine->queryX(protocolClass) : nullptr;
}

AcRxObject* AcRxObject::clone() const {
  const AcRxClass* cls = isA();
  AcRxObject* copy = cls ? cls->create() : nullptr;
  // The base copyFrom refuses, so a class that does not override it gets null here even with a
  // pseudo-constructor.
  if (copy && copy->copyFrom(this) != Acad::eOk) {
    delete copy;
    copy = nullptr;
  }
  return copy;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject*) { return Acad::eNotApplicable; }
