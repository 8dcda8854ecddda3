/*
 * Keeps the dynamic properties that modules add to classes and gathers those that apply to an
 * object. The factory holds one extension per class, and each extension's manager holds a
 * reference on its properties. Class initialisation registers the factory on the database class;
 * pxaPropertyExtensionFactory calls the system registry first so that this is done before the
 * factory is used. The string and variant functions carry the ownership rules for values passed
 * across the interfaces.
 */
#include "host/win/dynamic_property.h"

#include <algorithm>
#include <cwchar>

#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/opened.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdict.h"

// Interface numbers of our own.
const IID IID_IUnknown{0x50584100, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IDynamicProperty{0x50584101, 0x2701, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
const IID IID_ICategorizeProperties{0x50584102, 0x2701, 0, {0, 0, 0, 0, 0, 0, 0, 2}};
const IID IID_IDynamicEnumProperty{0x50584103, 0x2701, 0, {0, 0, 0, 0, 0, 0, 0, 3}};
const IID IID_IDynamicDialogProperty{0x50584104, 0x2701, 0, {0, 0, 0, 0, 0, 0, 0, 4}};
const IID IID_IDynamicPropertyNotify{0x50584105, 0x2701, 0, {0, 0, 0, 0, 0, 0, 0, 5}};
const IID IID_IDynamicPropertyRange{0x50584106, 0x2701, 0, {0, 0, 0, 0, 0, 0, 0, 6}};

// The copy comes from new[], so it must be released with SysFreeString. Null stays null, while an
// empty text gets a one-character allocation.
BSTR SysAllocString(const wchar_t* text) {
  if (!text) return nullptr;
  const std::size_t n = std::wcslen(text);
  auto* copy = new wchar_t[n + 1];
  std::wmemcpy(copy, text, n + 1);
  return copy;
}

void SysFreeString(BSTR text) { delete[] text; }

// Overwrites without freeing; a value that already owns a string needs VariantClear instead.
void VariantInit(VARIANT* value) {
  if (!value) return;
  value->vt = VT_EMPTY;
  value->dblVal = 0;
}

HRESULT VariantClear(VARIANT* value) {
  if (!value) return E_POINTER;
  if (value->vt == VT_BSTR) SysFreeString(value->bstrVal);
  VariantInit(value);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* to, const VARIANT* from) {
  if (!to || !from) return E_POINTER;
  // Without this test, copying a value onto itself would free its string before reading it.
  if (to == from) return S_OK;
  VariantClear(to);
  *to = *from;
  // The assignment above copied only the pointer; a string of its own keeps the two values from
  // freeing the same one.
  if (from->vt == VT_BSTR) to->bstrVal = SysAllocString(from->bstrVal);
  return S_OK;
}

OPMPropertyManager::~OPMPropertyManager() {
  for (IDynamicProperty* p : properties_) p->Release();
}

HRESULT OPMPropertyManager::AddProperty(IDynamicProperty* property) {
  if (!property) return E_POINTER;
  // Each property is held once, so one RemoveProperty balances one AddProperty.
  if (std::find(properties_.begin(), properties_.end(), property) != properties_.end())
    return S_FALSE;
  property->AddRef();
  properties_.push_back(property);
  return S_OK;
}

HRESULT OPMPropertyManager::RemoveProperty(IDynamicProperty* property) {
  auto it = std::find(properties_.begin(), properties_.end(), property);
  if (it == properties_.end()) return E_FAIL;
  properties_.erase(it);
  // Released after the erase, since this may be the last reference and the list must not keep a
  // dead pointer.
  property->Release();
  return S_OK;
}

OPMPropertyExtension* OPMPropertyExtensionFactory::CreateOPMObjectProtocol(AcRxClass* rxClass) {
  if (!rxClass) return nullptr;
  if (OPMPropertyExtension* made = GetPropertyExtension(rxClass)) return made;
  // Held by pointer, so extensions already handed out stay put when the vector grows.
  extensions_.push_back(std::make_unique<OPMPropertyExtension>(rxClass));
  return extensions_.back().get();
}

// Matches the exact class only; pxaDynamicPropertiesOf does the walk through the parents.
OPMPropertyExtension* OPMPropertyExtensionFactory::GetPropertyExtension(AcRxClass* rxClass) const {
  for (const auto& e : extensions_)
    if (e->rxClass() == rxClass) return e.get();
  return nullptr;
}

PXA_RX_DEFINE_MEMBERS(OPMPropertyExtensionFactory, AcRxObject, 0, 0, 0, nullptr, nullptr)

namespace {

// Lives for the whole process, as the class descriptors that point at it do.
OPMPropertyExtensionFactory* theFactory() {
  static auto* factory = new OPMPropertyExtensionFactory;
  return factory;
}

void registerPropertyExtensionFactory() {
  OPMPropertyExtensionFactory::rxInit();
  if (!AcDbDatabase::desc()) AcDbDatabase::rxInit();  // whichever static initialiser runs first
  AcDbDatabase::desc()->addX(OPMPropertyExtensionFactory::desc(), theFactory());
}

const bool gPropertyFactoryRegistered = acrxAddHostClassInit(&registerPropertyExtensionFactory);

}  // namespace

OPMPropertyExtensionFactory* pxaPropertyExtensionFactory() {
  acrxSystemRegistry();  // registers the factory
  return theFactory();
}

std::vector<IDynamicProperty*> pxaDynamicPropertiesOf(AcDbObjectId object) {
  std::vector<AcRxClass*> chain;
  {
    Opened<AcDbObject> opened(object, AcDb::kForRead);
    if (!opened) return {};
    // Inserting at the front turns the walk from child to parent around: class C under B under A
    // gives A, B, C.
    for (AcRxClass* c = opened->isA(); c; c = c->myParent()) chain.insert(chain.begin(), c);
  }
  std::vector<IDynamicProperty*> found;
  for (AcRxClass* c : chain) {
    OPMPropertyExtension* extension = pxaPropertyExtensionFactory()->GetPropertyExtension(c);
    if (!extension) continue;
    for (IDynamicProperty* p : extension->GetPropertyManager()->properties()) {
      BOOL enabled = FALSE;
      // A property that succeeds without setting enabled is left out. The pointers returned carry
      // no added reference.
      if (SUCCEEDED(p->IsPropertyEnabled(object, &enabled)) && enabled) found.push_back(p);
    }
  }
  return found;
}
