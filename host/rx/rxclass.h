// Class descriptors, their registration, and the class dictionary.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/rx/rxobject.h"

typedef AcRxObject* (*AcRxPseudoConstructor)();

// Proxy flags of a class: what may be done to its objects when the class is missing.
namespace AcDbProxyEntity {
enum ProxyFlags {
  kNoOperation = 0,
  kEraseAllowed = 0x1,
  kTransformAllowed = 0x2,
  kColorChangeAllowed = 0x4,
  kLayerChangeAllowed = 0x8,
  kLinetypeChangeAllowed = 0x10,
  kLinetypeScaleChangeAllowed = 0x20,
  kVisibilityChangeAllowed = 0x40,
  kCloningAllowed = 0x80,
  kLineWeightChangeAllowed = 0x100,
  kPlotStyleNameChangeAllowed = 0x200,
  kDisableProxyWarning = 0x400,
  kMaterialChangeAllowed = 0x800,
  kAllButCloningAllowed = 0xB7F,
  kAllAllowedBits = 0xBFF,
};
}  // namespace AcDbProxyEntity

// The descriptor of one runtime class.
class AcRxClass : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcRxClass);

  AcRxClass(const wchar_t* name, const wchar_t* parentName, int dwgVersion, int maintenanceVersion,
            int proxyFlags, AcRxPseudoConstructor pseudoConstructor, const wchar_t* dxfName,
            const wchar_t* appName);
  ~AcRxClass() override;

  const wchar_t* name() const { return name_.c_str(); }
  const wchar_t* dxfName() const { return dxfName_.c_str(); }
  const wchar_t* appName() const { return appName_.c_str(); }
  const wchar_t* parentName() const { return parentName_.c_str(); }
  // The parent class; looked up by name when the hierarchy is not yet built.
  AcRxClass* myParent() const;
  int proxyFlags() const { return proxyFlags_; }
  // Drawing-format version and maintenance version of the class's filing.
  void getClassVersion(int& dwgVersion, int& maintenanceVersion) const {
    dwgVersion = dwgVersion_;
    maintenanceVersion = maintenanceVersion_;
  }
  int dwgVersion() const { return dwgVersion_; }
  int maintenanceVersion() const { return maintenanceVersion_; }
  AcRxPseudoConstructor pseudoConstructor() const { return pseudoConstructor_; }
  // A new default object of the class; null for classes without a pseudo-constructor.
  AcRxObject* create() const { return pseudoConstructor_ ? pseudoConstructor_() : nullptr; }
  // True when this class is the other one or derives from it.
  bool isDerivedFrom(const AcRxClass* other) const;

  // Protocol extensions: an object that serves a protocol class for this class and those that
  // derive from it. The class does not own the objects.
  // Attaches the object for the protocol; the object it replaces, or null.
  AcRxObject* addX(AcRxClass* protocolClass, AcRxObject* object);
  // Takes the protocol's object off this class (not its parents'); the object, or null.
  AcRxObject* delX(AcRxClass* protocolClass);
  // The protocol's object of this class, else of the nearest parent that has one; else null.
  AcRxObject* queryX(const AcRxClass* protocolClass) const;

 private:
  friend void acrxBuildClassHierarchy();
  friend void pxaRxInitClass(AcRxClass**, const wchar_t*, const wchar_t*, int, int, int,
                             AcRxObject* (*)(), const wchar_t*, const wchar_t*);
  friend void deleteAcRxClass(AcRxClass*);
  friend bool pxaRxAdoptClass(AcRxClass**, const wchar_t*, const wchar_t*);

  std::wstring name_, parentName_, dxfName_, appName_;
  int dwgVersion_, maintenanceVersion_, proxyFlags_;
  AcRxPseudoConstructor pseudoConstructor_;
  mutable AcRxClass* parent_ = nullptr;
  AcRxClass** descSlot_ = nullptr;   // the class's gpDesc, cleared when the descriptor goes
  unsigned long long registration_;  // rises with each descriptor made
  std::vector<std::pair<const AcRxClass*, AcRxObject*>> extensions_;
  friend std::vector<AcRxClass*> acrxClassesInRegistrationOrder();
};

// Creates a descriptor and enters it in the class dictionary; on a name already there, the
// host's abort with "Class mismatch" and null.
AcRxClass* newAcRxClass(const wchar_t* className, const wchar_t* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags = 0,
                        AcRxPseudoConstructor pseudoConstructor = nullptr,
                        const wchar_t* dxfName = nullptr, const wchar_t* appName = nullptr);
// Takes the dictionary's descriptor of that name into *slot when its parent has the given name,
// as a module loaded again does with a class it left registered: true when taken.
bool pxaRxAdoptClass(AcRxClass** slot, const wchar_t* name, const wchar_t* parentName);
// Removes a descriptor from the class dictionary and deletes it.
void deleteAcRxClass(AcRxClass* cls);
// The classes of the class dictionary in the order they were registered.
std::vector<AcRxClass*> acrxClassesInRegistrationOrder();
// Links every registered class to its parent by name.
void acrxBuildClassHierarchy();
// The class of that name, or null.
AcRxClass* acrxFindClass(const wchar_t* className);
// The class of that DXF name (first registered wins), or null.
AcRxClass* acrxFindClassByDxfName(const wchar_t* dxfName);

// The host's abort: reports a fatal message and stops the host. Tests may install a hook in its
// place (the call then returns to the caller); installing null puts the default back.
typedef void (*AcRxAbortHook)(const wchar_t* message);
AcRxAbortHook acrxSetAbortHook(AcRxAbortHook hook);
void acrx_abort(const wchar_t* format, ...);
