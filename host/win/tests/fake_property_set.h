// A small module property set for the palette's tests: properties of the entities of one class,
// their values kept by the properties themselves, each answering the interfaces of its kind and
// recording what it was asked.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/win/dynamic_property.h"

// Chooses which optional interface QueryInterface grants: enumerated gives the list of choices,
// dialog the dialog procedure, and plain neither.
enum class FakeKind { plain, enumerated, dialog };

struct FakeDescription {
  const wchar_t* category;
  const wchar_t* name;
  VARTYPE type;
  FakeKind kind = FakeKind::plain;
  bool readOnly = false;
  std::vector<std::wstring> choices{};
  std::optional<std::pair<double, double>> range{};  // the least and greatest number it takes
};

// The class derives from every interface, but a caller gets one only through QueryInterface, which
// follows the description. Counting references does not control its lifetime.
class FakeProperty : public IDynamicProperty,
                     public ICategorizeProperties,
                     public IDynamicEnumProperty,
                     public IDynamicDialogProperty,
                     public IDynamicPropertyRange {
 public:
  FakeProperty(FakeDescription description, AcRxClass* of)
      : description_(std::move(description)), of_(of) {}
  ~FakeProperty() {
    // The stored variants may hold strings of their own, which the map would not free.
    for (auto& [id, v] : values) VariantClear(&v);
  }

  // The result is set to null first, so an unknown interface leaves no stray pointer, and only a
  // granted one raises the count. IUnknown is answered through IDynamicProperty, one fixed base,
  // so that asking twice gives the same pointer.
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDynamicProperty)
      *object = static_cast<IDynamicProperty*>(this);
    else if (iid == IID_ICategorizeProperties)
      *object = static_cast<ICategorizeProperties*>(this);
    else if (iid == IID_IDynamicEnumProperty && description_.kind == FakeKind::enumerated)
      *object = static_cast<IDynamicEnumProperty*>(this);
    else if (iid == IID_IDynamicDialogProperty && description_.kind == FakeKind::dialog)
      *object = static_cast<IDynamicDialogProperty*>(this);
    else if (iid == IID_IDynamicPropertyRange && description_.range)
      *object = static_cast<IDynamicPropertyRange*>(this);
    else
      return E_NOINTERFACE;
    ++references;
    return S_OK;
  }
  ULONG AddRef() override { return ++references; }
  // Reaching zero deletes nothing, because FakePropertySet owns the object. A test can compare
  // references before and after to find a reference not given back.
  ULONG Release() override { return --references; }

  HRESULT GetGUID(GUID*) override { return E_NOTIMPL; }
  HRESULT GetDisplayName(BSTR* name) override {
    *name = SysAllocString(description_.name);
    return S_OK;
  }
  // An id that cannot be opened and an entity of another class both answer FALSE with S_OK, so
  // neither counts as a failure.
  HRESULT IsPropertyEnabled(AcDbObjectId id, BOOL* enabled) override {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    *enabled = entity && entity->isKindOf(of_) ? TRUE : FALSE;
    return S_OK;
  }
  HRESULT IsPropertyReadOnly(BOOL* readOnly) override {
    *readOnly = description_.readOnly;
    return S_OK;
  }
  HRESULT GetDescription(BSTR* text) override {
    *text = SysAllocString(L"");
    return S_OK;
  }
  HRESULT GetCurrentValueName(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetCurrentValueType(VARTYPE* type) override {
    *type = description_.type;
    return S_OK;
  }
  // The request is logged even when no value is stored. In that case the caller's variant stays as
  // it was and the answer is still S_OK.
  HRESULT GetCurrentValueData(AcDbObjectId id, VARIANT* value) override {
    asked.push_back(L"value");
    auto found = values.find(id);
    if (found != values.end()) VariantCopy(value, &found->second);
    return S_OK;
  }
  // The type is logged before failWrites is looked at, so refused writes are in written too. A
  // refused write changes no value and tells the sink nothing.
  HRESULT SetCurrentValueData(AcDbObjectId id, const VARIANT value) override {
    written.push_back(value.vt);
    if (failWrites) return E_FAIL;
    VariantCopy(&values[id], &value);
    // The value is stored before the sink is told, so a sink that reads it back at once gets the
    // new one.
    if (sink) sink->OnChanged(this);
    return S_OK;
  }
  // The new sink gains its reference before the old one loses its own, so connecting the same sink
  // again cannot drop its count to zero in between. A null sink simply disconnects.
  HRESULT Connect(IDynamicPropertyNotify* to) override {
    if (to) to->AddRef();
    if (sink) sink->Release();
    sink = to;
    return S_OK;
  }
  HRESULT Disconnect() override {
    if (sink) sink->Release();
    sink = nullptr;
    return S_OK;
  }

  // Each property reports category 1, and the text from its description tells the categories
  // apart. GetCategoryName refuses other numbers.
  HRESULT MapPropertyToCategory(DISPID, PROPCAT* category) override {
    *category = 1;
    return S_OK;
  }
  HRESULT GetCategoryName(PROPCAT category, LCID, BSTR* name) override {
    if (category != 1) return E_FAIL;
    *name = SysAllocString(description_.category);
    return S_OK;
  }

  HRESULT GetNumPropertyValues(std::int32_t* count) override {
    asked.push_back(L"count");
    *count = static_cast<std::int32_t>(description_.choices.size());
    return S_OK;
  }
  // A position outside the choices leaves the name untouched and still answers S_OK.
  HRESULT GetPropValueName(std::int32_t position, BSTR* name) override {
    if (position >= 0 && position < std::int32_t(description_.choices.size()))
      *name = SysAllocString(description_.choices[position].c_str());
    return S_OK;
  }
  // The value of a choice is its position, so the third of three choices is the VT_I4 value 2. The
  // position is not checked here.
  HRESULT GetPropValueData(std::int32_t position, VARIANT* value) override {
    VariantClear(value);
    value->vt = VT_I4;
    value->lVal = position;
    return S_OK;
  }

  HRESULT GetCustomDialogProc(OPMDIALOGPROC* procedure) override {
    *procedure = dialogProcedure;
    return S_OK;
  }
  HRESULT GetMacroName(BSTR*) override { return E_NOTIMPL; }

  // S_FALSE means there is no range, and the two outputs are then not written.
  HRESULT GetValueRange(double* least, double* greatest) override {
    if (!description_.range) return S_FALSE;
    *least = description_.range->first;
    *greatest = description_.range->second;
    return S_OK;
  }

  // Stores a value as the property's value for the entity.
  void hold(AcDbObjectId id, std::int32_t v) {
    // Clearing first frees a string held before, which setting a new type over it would lose.
    // Unlike SetCurrentValueData, this neither logs a write nor calls the sink.
    VariantClear(&values[id]);
    values[id].vt = VT_I4;
    values[id].lVal = v;
  }
  void hold(AcDbObjectId id, const wchar_t* text) {
    VARIANT v;
    v.vt = VT_BSTR;
    v.bstrVal = const_cast<BSTR>(text);
    VariantCopy(&values[id], &v);
  }

  int references = 0;
  std::map<AcDbObjectId, VARIANT> values;
  std::vector<std::wstring> asked;  // "count" and "value" in the order asked
  std::vector<VARTYPE> written;     // the type of each value written
  bool failWrites = false;
  IDynamicPropertyNotify* sink = nullptr;
  OPMDIALOGPROC dialogProcedure = nullptr;

 private:
  FakeDescription description_;
  AcRxClass* of_;
};

// The set added to the entity class's manager, as a module adds its properties; removed at the
// end.
class FakePropertySet {
 public:
  FakePropertySet(const std::vector<FakeDescription>& descriptions, AcRxClass* of) {
    for (const FakeDescription& description : descriptions) {
      // The manager is given a bare pointer, so each property has its own allocation and keeps its
      // address while the vector grows.
      properties_.push_back(std::make_unique<FakeProperty>(description, of));
      manager()->AddProperty(properties_.back().get());
    }
  }
  // The properties leave the manager before the vector destroys them, so it is not left with
  // pointers to freed objects.
  ~FakePropertySet() {
    for (auto& p : properties_) manager()->RemoveProperty(p.get());
  }
  FakeProperty& operator[](size_t i) { return *properties_[i]; }
  size_t size() const { return properties_.size(); }
  // Takes the property off the manager but keeps the object, so the index still reaches it and its
  // records.
  void remove(size_t i) { manager()->RemoveProperty(properties_[i].get()); }

  // The manager is that of AcDbEntity whatever class the set was made for. IsPropertyEnabled is
  // what narrows the properties to that class.
  static OPMPropertyManager* manager() {
    return pxaPropertyExtensionFactory()
        ->CreateOPMObjectProtocol(AcDbEntity::desc())
        ->GetPropertyManager();
  }

 private:
  std::vector<std::unique_ptr<FakeProperty>> properties_;
};
