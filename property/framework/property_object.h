// The four property classes of a set, from one template. Set is the set's description:
//   Entity                            the entity class
//   Lists                             the choice lists each property object holds
//   categories(), descriptors()       the category names and the ProDesc table
//   row(index)                        how the index reads and writes (a ValueRow)
//   readOnly(index)                   the indexes the palette may not write
//   dialogProc(index)                 the dialog procedure of a dialog index, or null
//   choiceList(index, lists)          the list an enumerated index chooses from, or null
//   buildChoices(index, lists)        fills that list for a count query; when it answers an int,
//                                     that is the count, else the list's length
//   kLocksCurrentDocument (optional)  true: a write takes a plain lock of the current document and
//                                     does not test it, in place of a tested lock of the
//                                     entity's own document
// The objects live on the host's main thread only: plain reference counts.
#pragma once

#include <cstdint>
#include <type_traits>

#include "host/base/cstring.h"
#include "host/db/opened.h"
#include "host/ed/document_lock.h"
#include "host/win/dynamic_property.h"
#include "property/framework/pro_desc.h"

namespace property {

template <class Set>
concept LocksCurrentDocument = requires {
  requires Set::kLocksCurrentDocument;
};

template <class Set>
class ProSim : public IDynamicProperty, public IDynamicPropertyRange {
 public:
  using Entity = typename Set::Entity;
  using Lists = typename Set::Lists;

  ProSim() = default;
  virtual ~ProSim() {
    if (sink_) sink_->Release();
  }
  ProSim(const ProSim&) = delete;
  ProSim& operator=(const ProSim&) = delete;

  // Takes the descriptor's name, description and type; the category name comes with ProCat.
  virtual void describe(int index, const ProDesc& desc) {
    index_ = index;
    name_ = desc.name;
    description_ = desc.description;
    type_ = desc.type;
  }
  int index() const { return index_; }
  Lists& lists() { return lists_; }

  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = interfaceOf(iid);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT GetGUID(GUID*) override { return E_NOTIMPL; }
  HRESULT GetDisplayName(BSTR* name) override { return copyOut(name_, name); }
  HRESULT IsPropertyEnabled(AcDbObjectId object, BOOL* enabled) override {
    if (!enabled) return E_POINTER;
    Opened<Entity> entity(object, AcDb::kForRead);
    *enabled = entity ? TRUE : FALSE;
    return S_OK;
  }
  HRESULT IsPropertyReadOnly(BOOL* readOnly) override {
    if (!readOnly) return E_POINTER;
    *readOnly = Set::readOnly(index_) ? TRUE : FALSE;
    return S_OK;
  }
  HRESULT GetDescription(BSTR* description) override { return copyOut(description_, description); }
  HRESULT GetCurrentValueName(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetCurrentValueType(VARTYPE* type) override {
    if (!type) return E_POINTER;
    *type = type_;
    return S_OK;
  }

  HRESULT GetCurrentValueData(AcDbObjectId object, VARIANT* value) override {
    if (!value) return E_POINTER;
    Opened<Entity> entity(object, AcDb::kForRead);
    if (!entity) return S_OK;
    const auto& row = Set::row(index_);
    if (row.read) row.read(*entity.get(), lists_, *value);
    return S_OK;
  }

  HRESULT SetCurrentValueData(AcDbObjectId object, const VARIANT value) override {
    if (!Set::row(index_).takes(value)) return E_FAIL;
    if constexpr (LocksCurrentDocument<Set>) {
      AcAxDocLock lock;
      return writeLocked(object, value);
    } else {
      AcAxDocLock lock(object);
      if (lock.lockStatus() != Acad::eOk) return E_FAIL;
      return writeLocked(object, value);
    }
  }

  // The numbers the index's row takes; S_FALSE when it takes any.
  HRESULT GetValueRange(double* least, double* greatest) override {
    if (!least || !greatest) return E_POINTER;
    const auto& range = Set::row(index_).range;
    if (!range) return S_FALSE;
    *least = range->least;
    *greatest = range->greatest;
    return S_OK;
  }

  HRESULT Connect(IDynamicPropertyNotify* sink) override {
    if (!sink) return E_POINTER;
    if (sink == sink_) return S_OK;
    sink->AddRef();
    if (sink_) sink_->Release();
    sink_ = sink;
    return S_OK;
  }
  HRESULT Disconnect() override {
    if (IDynamicPropertyNotify* held = sink_) {
      sink_ = nullptr;
      held->Release();
    }
    return S_OK;
  }

 protected:
  // The write of the index under the document lock the caller holds.
  HRESULT writeLocked(AcDbObjectId object, const VARIANT& value) {
    {
      Opened<Entity> entity(object, AcDb::kForWrite);
      if (!entity) return E_FAIL;
      const auto& row = Set::row(index_);
      if (row.write) row.write(*entity.get(), lists_, value);
      entity->recordGraphicsModified(true);
    }
    if (sink_) sink_->OnChanged(this);
    return S_OK;
  }

  virtual void* interfaceOf(REFIID iid) {
    if (iid == IID_IUnknown || iid == IID_IDynamicProperty)
      return static_cast<IDynamicProperty*>(this);
    if (iid == IID_IDynamicPropertyRange) return static_cast<IDynamicPropertyRange*>(this);
    return nullptr;
  }
  static HRESULT copyOut(const CString& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = SysAllocString(text);
    return S_OK;
  }

 private:
  ULONG refs_ = 0;
  Lists lists_;
  int index_ = 0;
  CString name_;
  CString description_;
  VARTYPE type_ = VT_R8;
  IDynamicPropertyNotify* sink_ = nullptr;
};

// A class of the set joined with one more interface: its IUnknown answers come from Base.
template <class Base, class Interface>
class Joined : public Base, public Interface {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    return Base::QueryInterface(iid, object);
  }
  ULONG AddRef() override { return Base::AddRef(); }
  ULONG Release() override { return Base::Release(); }
};

template <class Set>
class ProCat : public Joined<ProSim<Set>, ICategorizeProperties> {
 public:
  static constexpr PROPCAT kCategoryId = 1;

  void describe(int index, const ProDesc& desc) override {
    ProSim<Set>::describe(index, desc);
    category_ = Set::categories()[desc.category];
  }

  HRESULT MapPropertyToCategory(DISPID, PROPCAT* category) override {
    if (!category) return E_POINTER;
    *category = kCategoryId;
    return S_OK;
  }
  HRESULT GetCategoryName(PROPCAT category, LCID, BSTR* name) override {
    if (!name) return E_POINTER;
    if (category != kCategoryId) return E_FAIL;
    return this->copyOut(category_, name);
  }

 protected:
  void* interfaceOf(REFIID iid) override {
    if (iid == IID_ICategorizeProperties) return static_cast<ICategorizeProperties*>(this);
    return ProSim<Set>::interfaceOf(iid);
  }

 private:
  CString category_;
};

template <class Set>
class ProEnm : public Joined<ProCat<Set>, IDynamicEnumProperty> {
 public:
  HRESULT GetNumPropertyValues(std::int32_t* count) override {
    if (!count) return E_POINTER;
    if (const auto* list = Set::choiceList(this->index(), this->lists())) {
      if constexpr (std::is_same_v<decltype(Set::buildChoices(0, this->lists())), int>) {
        *count = Set::buildChoices(this->index(), this->lists());
      } else {
        Set::buildChoices(this->index(), this->lists());
        *count = static_cast<std::int32_t>(list->size());
      }
    }
    return S_OK;
  }
  HRESULT GetPropValueName(std::int32_t position, BSTR* name) override {
    if (!name) return E_POINTER;
    std::int32_t count = 0;
    GetNumPropertyValues(&count);
    const auto* list = Set::choiceList(this->index(), this->lists());
    if (list && position >= 0 && position < count) *name = SysAllocString((*list)[position]);
    return S_OK;
  }
  HRESULT GetPropValueData(std::int32_t position, VARIANT* value) override {
    if (!value) return E_POINTER;
    VariantClear(value);
    value->vt = VT_I4;
    value->lVal = position;
    return S_OK;
  }

 protected:
  void* interfaceOf(REFIID iid) override {
    if (iid == IID_IDynamicEnumProperty) return static_cast<IDynamicEnumProperty*>(this);
    return ProCat<Set>::interfaceOf(iid);
  }
};

// A set whose kWithoutDialogs is true offers no dialog at all: its dialog class answers E_NOTIMPL.
template <class Set>
concept WithoutDialogs = requires {
  requires Set::kWithoutDialogs;
};

template <class Set>
class ProDlg : public Joined<ProCat<Set>, IDynamicDialogProperty> {
 public:
  HRESULT GetCustomDialogProc(OPMDIALOGPROC* procedure) override {
    if constexpr (WithoutDialogs<Set>) return E_NOTIMPL;
    if (!procedure) return E_POINTER;
    *procedure = Set::dialogProc(this->index());
    return S_OK;
  }
  HRESULT GetMacroName(BSTR*) override { return E_NOTIMPL; }

 protected:
  void* interfaceOf(REFIID iid) override {
    if (iid == IID_IDynamicDialogProperty) return static_cast<IDynamicDialogProperty*>(this);
    return ProCat<Set>::interfaceOf(iid);
  }
};

}  // namespace property
