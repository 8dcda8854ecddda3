// The Properties palette's interfaces for properties that modules add to entity classes: each
// property is an object answering IDynamicProperty (and ICategorizeProperties,
// IDynamicEnumProperty or IDynamicDialogProperty), added to the property manager of a class.
// The palette lists, for a selected entity, the properties of the managers of its class and of
// its parents that say they are enabled for it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/base/wintypes.h"
#include "host/db/objectid.h"
#include "host/rx/rxobject.h"

using HRESULT = std::int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline bool FAILED(HRESULT hr) { return hr < 0; }

// Strings handed across the interfaces; the receiver frees them with SysFreeString.
using BSTR = wchar_t*;
BSTR SysAllocString(const wchar_t* text);
void SysFreeString(BSTR text);

using VARTYPE = std::uint16_t;
enum : VARTYPE { VT_EMPTY = 0, VT_I4 = 3, VT_R8 = 5, VT_BSTR = 8, VT_BOOL = 11 };
using VARIANT_BOOL = std::int16_t;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// A value of one of the types above; a VT_BSTR value owns its string.
struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  union {
    std::int32_t lVal;
    double dblVal;
    BSTR bstrVal;
    VARIANT_BOOL boolVal;
  };
  VARIANT() : dblVal(0) {}
};
void VariantInit(VARIANT* value);
HRESULT VariantClear(VARIANT* value);
HRESULT VariantCopy(VARIANT* to, const VARIANT* from);

struct GUID {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0, data3 = 0;
  std::uint8_t data4[8] = {};
  bool operator==(const GUID&) const = default;
};
using IID = GUID;
using REFIID = const IID&;
using DISPID = std::int32_t;
using PROPCAT = std::int32_t;
using LCID = std::uint32_t;

// The interface numbers QueryInterface answers for.
extern const IID IID_IUnknown;
extern const IID IID_IDynamicProperty;
extern const IID IID_ICategorizeProperties;
extern const IID IID_IDynamicEnumProperty;
extern const IID IID_IDynamicDialogProperty;
extern const IID IID_IDynamicPropertyNotify;
extern const IID IID_IDynamicPropertyRange;

class IUnknown {
 public:
  virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

class IDynamicProperty;

// The palette's side: told when a property changed a value.
class IDynamicPropertyNotify : public IUnknown {
 public:
  virtual HRESULT OnChanged(IDynamicProperty* property) = 0;

 protected:
  ~IDynamicPropertyNotify() = default;
};

class IDynamicProperty : public IUnknown {
 public:
  virtual HRESULT GetGUID(GUID* guid) = 0;
  virtual HRESULT GetDisplayName(BSTR* name) = 0;
  virtual HRESULT IsPropertyEnabled(AcDbObjectId object, BOOL* enabled) = 0;
  virtual HRESULT IsPropertyReadOnly(BOOL* readOnly) = 0;
  virtual HRESULT GetDescription(BSTR* description) = 0;
  virtual HRESULT GetCurrentValueName(BSTR* name) = 0;
  virtual HRESULT GetCurrentValueType(VARTYPE* type) = 0;
  virtual HRESULT GetCurrentValueData(AcDbObjectId object, VARIANT* value) = 0;
  virtual HRESULT SetCurrentValueData(AcDbObjectId object, const VARIANT value) = 0;
  virtual HRESULT Connect(IDynamicPropertyNotify* sink) = 0;
  virtual HRESULT Disconnect() = 0;

 protected:
  ~IDynamicProperty() = default;
};

class ICategorizeProperties : public IUnknown {
 public:
  virtual HRESULT MapPropertyToCategory(DISPID dispid, PROPCAT* category) = 0;
  virtual HRESULT GetCategoryName(PROPCAT category, LCID locale, BSTR* name) = 0;

 protected:
  ~ICategorizeProperties() = default;
};

class IDynamicEnumProperty : public IUnknown {
 public:
  virtual HRESULT GetNumPropertyValues(std::int32_t* count) = 0;
  virtual HRESULT GetPropValueName(std::int32_t position, BSTR* name) = 0;
  virtual HRESULT GetPropValueData(std::int32_t position, VARIANT* value) = 0;

 protected:
  ~IDynamicEnumProperty() = default;
};

// The numbers a property takes from the palette; it refuses others before writing (the entity
// may take more from its other callers, and change them).
class IDynamicPropertyRange : public IUnknown {
 public:
  // S_OK with the least and the greatest number (an open side -HUGE_VAL or HUGE_VAL); S_FALSE
  // when the property takes any number.
  virtual HRESULT GetValueRange(double* least, double* greatest) = 0;

 protected:
  ~IDynamicPropertyRange() = default;
};

// A dialog that edits the value; TRUE when it changed something.
using OPMDIALOGPROC = BOOL (*)();

class IDynamicDialogProperty : public IUnknown {
 public:
  virtual HRESULT GetCustomDialogProc(OPMDIALOGPROC* procedure) = 0;
  virtual HRESULT GetMacroName(BSTR* name) = 0;

 protected:
  ~IDynamicDialogProperty() = default;
};

// The properties added to one class, in the order they were added; it holds a reference on each.
// Its extension owns it: AddRef and Release only count who uses it.
class OPMPropertyManager {
 public:
  ~OPMPropertyManager();
  ULONG AddRef() { return ++references_; }
  ULONG Release() { return references_ ? --references_ : 0; }
  HRESULT AddProperty(IDynamicProperty* property);     // E_POINTER for null; S_FALSE when there
  HRESULT RemoveProperty(IDynamicProperty* property);  // E_FAIL when it is not there
  const std::vector<IDynamicProperty*>& properties() const { return properties_; }

 private:
  std::vector<IDynamicProperty*> properties_;
  ULONG references_ = 0;
};

// A class's palette extension: its property manager.
class OPMPropertyExtension {
 public:
  explicit OPMPropertyExtension(AcRxClass* rxClass) : class_(rxClass) {}
  OPMPropertyManager* GetPropertyManager() { return &manager_; }
  AcRxClass* rxClass() const { return class_; }

 private:
  AcRxClass* class_;
  OPMPropertyManager manager_;
};

// Makes and keeps the extension of each class. The host's factory is the protocol extension of
// this class on the database class:
//   OPMPropertyExtensionFactory::cast(AcDbDatabase::desc()->queryX(
//       OPMPropertyExtensionFactory::desc()))
class OPMPropertyExtensionFactory : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(OPMPropertyExtensionFactory);

  // The extension of the class, made on first asking; null for a null class.
  OPMPropertyExtension* CreateOPMObjectProtocol(AcRxClass* rxClass);
  // The extension of the class when one was made, else null.
  OPMPropertyExtension* GetPropertyExtension(AcRxClass* rxClass) const;

 private:
  std::vector<std::unique_ptr<OPMPropertyExtension>> extensions_;
};

// The host's factory of palette extensions (the one registered on the database class).
OPMPropertyExtensionFactory* pxaPropertyExtensionFactory();

// The added properties that apply to the object: those of its class and its parents' managers
// that answer IsPropertyEnabled with TRUE, parents' first.
std::vector<IDynamicProperty*> pxaDynamicPropertiesOf(AcDbObjectId object);
