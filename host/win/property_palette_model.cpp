/*
 * Holds the rows a property palette shows for a selection and writes edits back to the selected
 * entities. show() rebuilds the rows from two places: the host's own property tables and the
 * dynamic properties that modules offer. rows_ and sources_ run in parallel, one source for each
 * row, and release() drops the module rows from both. Edits come in through setText(), choose() or
 * runDialog(); one that reaches the entities ends in written(), which reads the rows anew and
 * calls the change callback. Indexes, pointers and references into the rows therefore last until
 * the next read.
 */
#include "host/win/property_palette_model.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/pickfirst.h"
#include "host/ed/undo.h"
#include "host/rx/rxapp.h"
#include "host/win/property_rows.h"

namespace {

constexpr const wchar_t* kYes = L"是";
constexpr const wchar_t* kNo = L"否";
constexpr const wchar_t* kUncategorized = L"其他";
constexpr const wchar_t* kUndoName = L"PROPERTIES";

// A string handed out by a property, freed on every path.
class PaletteString {
 public:
  PaletteString() = default;
  PaletteString(const PaletteString&) = delete;
  PaletteString& operator=(const PaletteString&) = delete;
  ~PaletteString() { SysFreeString(text_); }
  // For one call per object: a second string written here would replace the first without freeing
  // it.
  BSTR* out() { return &text_; }
  std::wstring text() const { return text_ ? text_ : L""; }

 private:
  BSTR text_ = nullptr;
};

// A value read from or written to a property, cleared on every path.
class PaletteValue {
 public:
  PaletteValue() = default;
  PaletteValue(const PaletteValue&) = delete;
  PaletteValue& operator=(const PaletteValue&) = delete;
  ~PaletteValue() { VariantClear(&value_); }
  VARIANT* out() { return &value_; }
  const VARIANT& get() const { return value_; }

 private:
  VARIANT value_;
};

// An interface of a property, released on every path; null when the property has none.
template <class Interface>
class PaletteInterface {
 public:
  PaletteInterface(IDynamicProperty* property, REFIID iid) {
    // A successful QueryInterface() brings a reference, which the destructor gives back. The
    // pointer is set to null on failure so that it can be tested whatever the call left in it.
    if (FAILED(property->QueryInterface(iid, reinterpret_cast<void**>(&interface_))))
      interface_ = nullptr;
  }
  PaletteInterface(const PaletteInterface&) = delete;
  PaletteInterface& operator=(const PaletteInterface&) = delete;
  ~PaletteInterface() {
    if (interface_) interface_->Release();
  }
  Interface* operator->() const { return interface_; }
  explicit operator bool() const { return interface_ != nullptr; }

 private:
  Interface* interface_ = nullptr;
};

std::wstring numberText(double v) { return formatWide(L"%.4f", v); }

bool isNumberValue(const VARIANT& v) { return v.vt == VT_I4 || v.vt == VT_R8 || v.vt == VT_BOOL; }

double numberOf(const VARIANT& v) {
  switch (v.vt) {
    case VT_I4: return v.lVal;
    case VT_R8: return v.dblVal;
    case VT_BOOL: return v.boolVal;
    default: return 0;
  }
}

std::wstring valueText(const VARIANT& v) {
  switch (v.vt) {
    case VT_I4: return formatWide(L"%d", v.lVal);
    case VT_R8: return numberText(v.dblVal);
    case VT_BSTR: return v.bstrVal ? v.bstrVal : L"";
    case VT_BOOL: return v.boolVal ? kYes : kNo;
    default: return L"";
  }
}

std::wstring trimmed(const std::wstring& text) {
  size_t first = 0, last = text.size();
  while (first < last && std::iswspace(text[first])) ++first;
  while (last > first && std::iswspace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool parsePaletteNumber(const std::wstring& text, double& v) {
  const std::wstring t = trimmed(text);
  wchar_t* end = nullptr;
  v = std::wcstod(t.c_str(), &end);
  // Spaces around the number are fine, but text after it is not: "12 mm" stops at the first m. The
  // finite test refuses "inf", "nan" and overflow such as 1e999, which wcstod() accepts.
  return !t.empty() && *end == 0 && std::isfinite(v);
}

// Why the number is refused when it lies outside the numbers the property takes; "" when it
// lies inside them or the property takes any.
std::wstring outsideRange(IDynamicProperty* property, const std::wstring& name, double number) {
  PaletteInterface<IDynamicPropertyRange> range(property, IID_IDynamicPropertyRange);
  double least = -HUGE_VAL, greatest = HUGE_VAL;
  // Only S_OK counts as a range; S_FALSE is a success code too, yet here it means that the
  // property takes any number. Both bounds are inclusive, and a side left at infinity is open:
  // with 0 and HUGE_VAL, -1 is refused with "at least 0".
  if (!range || range->GetValueRange(&least, &greatest) != S_OK) return L"";
  if (number >= least && number <= greatest) return L"";
  if (std::isinf(greatest))
    return formatWide(L"%s takes a number of at least %g.", name.c_str(), least);
  if (std::isinf(least))
    return formatWide(L"%s takes a number of at most %g.", name.c_str(), greatest);
  return formatWide(L"%s takes a number from %g to %g.", name.c_str(), least, greatest);
}

std::wstring categoryOf(IDynamicProperty* property) {
  PaletteInterface<ICategorizeProperties> categorize(property, IID_ICategorizeProperties);
  PROPCAT category = 0;
  PaletteString name;
  // The steps depend on one another: the interface, then the category number, then its name. A gap
  // at one of them, or an empty name, puts the row under the catch-all heading.
  if (categorize && SUCCEEDED(categorize->MapPropertyToCategory(0, &category)) &&
      SUCCEEDED(categorize->GetCategoryName(category, 0, name.out())) && !name.text().empty())
    return name.text();
  return kUncategorized;
}

// A value of each selected entity: its key tells values apart, its text is what is shown.
struct ReadValue {
  std::wstring key, text;
};

// The text all the entities agree on, else "*多种*".
template <class Read>
std::wstring commonText(const std::vector<AcDbObjectId>& ids, Read read, std::wstring* key) {
  // Compares keys, not texts, so two entities can differ even when they would show the same words.
  // On the first difference the key is emptied, which tells the caller that there is no shared
  // value to mark.
  ReadValue first;
  for (size_t i = 0; i < ids.size(); ++i) {
    const ReadValue v = read(ids[i]);
    if (i == 0)
      first = v;
    else if (v.key != first.key) {
      if (key) key->clear();
      return kVariesText;
    }
  }
  if (key) *key = first.key;
  return first.text;
}

PxaWriteOutcome refusedBecause(const std::wstring& message) {
  return {PxaWriteOutcome::refused, message};
}

PxaPaletteShower gPaletteShower = nullptr;

}  // namespace

PxaPaletteModel::PxaPaletteModel()
    : modules_(std::make_unique<PxaModulesWatch>([this] { written(); }, [this] { release(); })) {}

PxaPaletteModel::~PxaPaletteModel() {
  // The watch's callbacks hold a pointer to this model, so the watch goes first; release() then
  // returns the connections and references still held.
  modules_.reset();
  release();
}

void PxaPaletteModel::show(const std::vector<AcDbObjectId>& ids) {
  // Collected apart from ids_, because refresh() passes ids_ itself and it must stay whole until
  // the loop is done. Null, erased and unopenable ids drop out here.
  std::vector<AcDbObjectId> live;
  for (AcDbObjectId id : ids)
    if (!id.isNull() && !id.isErased() && Opened<AcDbEntity>(id, AcDb::kForRead))
      live.push_back(id);
  // Must come before the two clear() calls: it finds the held properties through sources_ and
  // erases from both lists by index.
  release();
  rows_.clear();
  sources_.clear();
  ids_ = std::move(live);
  drawing_ = ids_.empty() ? 0 : acdbSerialOfDatabase(ids_.front().database());
  if (ids_.empty()) return;
  addHostRows();
  addModuleRows();
}

void PxaPaletteModel::refresh() {
  // With the drawing gone the ids are thrown away unread, before show() would ask them whether
  // they are erased.
  if (!ids_.empty() && !acdbDatabaseOfSerial(drawing_)) ids_.clear();
  show(ids_);
}

// Undoes what addModuleRow() did for each property: disconnects first, while the reference still
// keeps it alive, then releases. The rows are erased from the end, so the indexes still to come do
// not shift.
void PxaPaletteModel::release() {
  for (Source& source : sources_)
    if (source.module) {
      source.module->Disconnect();
      source.module->Release();
      source.module = nullptr;
    }
  // The rows of module properties go with them; the host's stay.
  for (size_t i = sources_.size(); i-- > 0;)
    if (!sources_[i].host) {
      sources_.erase(sources_.begin() + static_cast<std::ptrdiff_t>(i));
      rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PxaPaletteModel::addHostRows() {
  // The rows every selected entity has, in the first one's order.
  std::vector<const PxaPropertyRow*> common;
  {
    Opened<AcDbEntity> first(ids_.front(), AcDb::kForRead);
    common = pxaPropertyRowsOf(first.get());
  }
  for (AcDbObjectId id : ids_) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    const std::vector<const PxaPropertyRow*> own = pxaPropertyRowsOf(entity.get());
    // Rows are matched by address: two entities share a row when their lists point at the same
    // PxaPropertyRow.
    std::erase_if(common, [&](const PxaPropertyRow* r) {
      return std::find(own.begin(), own.end(), r) == own.end();
    });
  }
  for (const PxaPropertyRow* host : common) {
    PxaPaletteRow row;
    row.category = host->category;
    row.name = host->name;
    row.value = commonText(
        ids_,
        [host](AcDbObjectId id) {
          Opened<AcDbEntity> entity(id, AcDb::kForRead);
          const std::wstring text = entity ? host->read(entity.get()) : L"";
          return ReadValue{text, text};
        },
        nullptr);
    if (host->choices) {
      row.editor = PxaEditorKind::choice;
      row.choices = host->choices();
      auto found = std::find(row.choices.begin(), row.choices.end(), row.value);
      if (found != row.choices.end()) row.position = static_cast<int>(found - row.choices.begin());
    } else {
      row.editor = PxaEditorKind::text;
    }
    rows_.push_back(std::move(row));
    sources_.push_back({host, nullptr});
  }
}

void PxaPaletteModel::addModuleRows() {
  // The first entity's properties are enough to start from, since a row has to hold for the whole
  // selection. One entity that reports a property disabled, or fails to answer, removes it.
  std::vector<IDynamicProperty*> properties = pxaDynamicPropertiesOf(ids_.front());
  std::erase_if(properties, [this](IDynamicProperty* p) {
    for (AcDbObjectId id : ids_) {
      BOOL enabled = FALSE;
      if (FAILED(p->IsPropertyEnabled(id, &enabled)) || !enabled) return true;
    }
    return false;
  });
  for (IDynamicProperty* p : properties) addModuleRow(p);
}

void PxaPaletteModel::addModuleRow(IDynamicProperty* property) {
  PaletteString name;
  property->GetDisplayName(name.out());
  PxaPaletteRow row;
  row.category = categoryOf(property);
  row.name = name.text();
  VARTYPE type = VT_EMPTY;
  property->GetCurrentValueType(&type);
  BOOL readOnly = FALSE;
  property->IsPropertyReadOnly(&readOnly);

  PaletteInterface<IDynamicEnumProperty> enumerated(property, IID_IDynamicEnumProperty);
  const bool dialog =
      PaletteInterface<IDynamicDialogProperty>(property, IID_IDynamicDialogProperty) ? true : false;
  if (enumerated) {
    // The values first: a property builds its list when asked for its count.
    std::int32_t count = 0;
    enumerated->GetNumPropertyValues(&count);
    for (std::int32_t i = 0; i < count; ++i) {
      PaletteString entry;
      enumerated->GetPropValueName(i, entry.out());
      row.choices.push_back(entry.text());
    }
  }
  std::wstring key;
  // There are three ways to read a value. For a list the key is the position and the text is the
  // name there: position 7 among 3 choices gives key 7 and empty text. A yes/no property may
  // answer with a number, so 1 and -1 both read as yes. For other values the key is the shown
  // text, so doubles that agree to four decimals count as equal: 1.00001 and 1.00002 both show
  // 1.0000.
  row.value = commonText(
      ids_,
      [&](AcDbObjectId id) -> ReadValue {
        PaletteValue v;
        property->GetCurrentValueData(id, v.out());
        const VARIANT& value = v.get();
        if (enumerated) {
          if (value.vt != VT_I4) return {L"", L""};
          const std::int32_t position = value.lVal;
          const bool listed = position >= 0 && position < std::int32_t(row.choices.size());
          return {formatWide(L"%d", position), listed ? row.choices[position] : L""};
        }
        if (type == VT_BOOL && isNumberValue(value)) {
          const std::wstring text = numberOf(value) != 0 ? kYes : kNo;
          return {text, text};
        }
        const std::wstring text = valueText(value);
        return {text, text};
      },
      &key);
  // The key is empty when the entities differ or the value was no VT_I4, so stoi() sees just what
  // %d wrote above.
  if (enumerated && !key.empty()) {
    const int position = std::stoi(key);
    if (position >= 0 && position < int(row.choices.size())) row.position = position;
  }

  // The order decides: read-only wins over the rest, and a list wins over a dialog when a property
  // has both.
  if (readOnly)
    row.editor = PxaEditorKind::none;
  else if (enumerated)
    row.editor = PxaEditorKind::choice;
  else if (dialog)
    row.editor = PxaEditorKind::dialog;
  else if (type == VT_BOOL)
    row.editor = PxaEditorKind::yesNo;
  else if (type == VT_I4 || type == VT_R8)
    row.editor = PxaEditorKind::number;
  else
    row.editor = PxaEditorKind::text;

  // Paired with Disconnect() and Release() in release(). The reference keeps the property alive
  // for as long as sources_ points at it, and the connection brings its changes to OnChanged().
  property->AddRef();
  property->Connect(this);
  rows_.push_back(std::move(row));
  sources_.push_back({nullptr, property});
}

const PxaPaletteRow* PxaPaletteModel::row(const std::wstring& category,
                                          const std::wstring& name) const {
  const int i = indexOf(category, name);
  return i < 0 ? nullptr : &rows_[i];
}

int PxaPaletteModel::indexOf(const std::wstring& category, const std::wstring& name) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].category == category && rows_[i].name == name) return static_cast<int>(i);
  return -1;
}

PxaWriteOutcome PxaPaletteModel::setText(const std::wstring& category, const std::wstring& name,
                                         const std::wstring& text) {
  const int i = indexOf(category, name);
  if (i < 0)
    return refusedBecause(formatWide(L"No property %s / %s.", category.c_str(), name.c_str()));
  const PxaPaletteRow& row = rows_[i];
  const Source source = sources_[i];
  // Host rows skip the editor checks below, choices included; the row's own write function decides
  // what it takes.
  if (source.host) return writeHost(*source.host, text);
  PaletteValue value;
  VARIANT& v = *value.out();
  switch (row.editor) {
    case PxaEditorKind::none: return refusedBecause(formatWide(L"%s is read-only.", name.c_str()));
    case PxaEditorKind::text:
      v.vt = VT_BSTR;
      v.bstrVal = SysAllocString(text.c_str());
      break;
    case PxaEditorKind::number: {
      VARTYPE type = VT_R8;
      source.module->GetCurrentValueType(&type);
      double number = 0;
      if (!parsePaletteNumber(text, number))
        return refusedBecause(formatWide(L"\"%s\" is not a number.", text.c_str()));
      if (const std::wstring why = outsideRange(source.module, name, number); !why.empty())
        return refusedBecause(why);
      if (type == VT_I4) {
        // 2.0 is stored as 2, while 2.5 is refused. The limits are checked before the cast,
        // because turning a double outside the int range into an int is undefined.
        if (number != std::floor(number) || number < INT_MIN || number > INT_MAX)
          return refusedBecause(formatWide(L"\"%s\" is not a whole number.", text.c_str()));
        v.vt = VT_I4;
        v.lVal = static_cast<std::int32_t>(number);
      } else {
        v.vt = VT_R8;
        v.dblVal = number;
      }
      break;
    }
    case PxaEditorKind::yesNo: {
      const std::wstring t = trimmed(text);
      if (t != kYes && t != kNo)
        return refusedBecause(formatWide(L"%s takes %s or %s.", name.c_str(), kYes, kNo));
      v.vt = VT_BOOL;
      v.boolVal = t == kYes ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    }
    case PxaEditorKind::choice: {
      auto found = std::find(row.choices.begin(), row.choices.end(), text);
      if (found == row.choices.end())
        return refusedBecause(formatWide(L"%s has no choice \"%s\".", name.c_str(), text.c_str()));
      return choose(category, name, static_cast<int>(found - row.choices.begin()));
    }
    case PxaEditorKind::dialog:
      return refusedBecause(formatWide(L"%s is edited through its dialog.", name.c_str()));
  }
  return writeModule(source.module, name, v);
}

PxaWriteOutcome PxaPaletteModel::choose(const std::wstring& category, const std::wstring& name,
                                        int position) {
  const int i = indexOf(category, name);
  if (i < 0)
    return refusedBecause(formatWide(L"No property %s / %s.", category.c_str(), name.c_str()));
  const PxaPaletteRow& row = rows_[i];
  if (row.editor != PxaEditorKind::choice)
    return refusedBecause(formatWide(L"%s offers no choices.", name.c_str()));
  if (position < 0 || position >= int(row.choices.size()))
    return refusedBecause(formatWide(L"%s has no choice #%d.", name.c_str(), position));
  const Source source = sources_[i];
  if (source.host) return writeHost(*source.host, row.choices[position]);
  PaletteValue value;
  PaletteInterface<IDynamicEnumProperty> enumerated(source.module, IID_IDynamicEnumProperty);
  // The property may name the value that stands for a position. When it gives none, the position
  // itself is written as a VT_I4, after VariantClear() has freed whatever the call left.
  if (!enumerated || FAILED(enumerated->GetPropValueData(position, value.out())) ||
      value.get().vt == VT_EMPTY) {
    VariantClear(value.out());
    value.out()->vt = VT_I4;
    value.out()->lVal = position;
  }
  return writeModule(source.module, name, value.get());
}

PxaWriteOutcome PxaPaletteModel::runDialog(const std::wstring& category, const std::wstring& name) {
  const int i = indexOf(category, name);
  if (i < 0 || rows_[i].editor != PxaEditorKind::dialog)
    return refusedBecause(formatWide(L"%s has no dialog.", name.c_str()));
  // The interface is needed just to fetch the procedure and is released before it runs.
  // sources_[i].module is set here, because the dialog editor is given to module rows alone.
  OPMDIALOGPROC procedure = nullptr;
  {
    PaletteInterface<IDynamicDialogProperty> dialog(sources_[i].module, IID_IDynamicDialogProperty);
    if (!dialog || FAILED(dialog->GetCustomDialogProc(&procedure)) || !procedure)
      return {PxaWriteOutcome::failed, formatWide(L"%s has no dialog.", name.c_str())};
  }
  // The procedure works on the pickfirst selection.
  pxaSetPickfirst(ids_);
  BOOL changed = FALSE;
  {
    PxaUndoStep step(kUndoName);
    changed = procedure();
  }
  written();
  return {changed ? PxaWriteOutcome::written : PxaWriteOutcome::unchanged, L""};
}

// The text is a copy because choose() passes a string inside rows_, which written() replaces
// before the message is built. Entities that take the text keep it even if others refuse; one
// refusal makes the whole outcome refused.
PxaWriteOutcome PxaPaletteModel::writeHost(const PxaPropertyRow& row, std::wstring text) {
  int refused = 0;
  {
    PxaUndoStep step(kUndoName);
    for (AcDbObjectId id : ids_) {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      if (!entity || !row.write(entity.get(), text)) ++refused;
    }
  }
  written();
  if (refused)
    return refusedBecause(formatWide(L"%s does not take \"%s\".", row.name, text.c_str()));
  return {};
}

PxaWriteOutcome PxaPaletteModel::writeModule(IDynamicProperty* property, std::wstring name,
                                             const VARIANT& value) {
  // Counted now, since written() may drop ids from the selection before the message is built.
  const int selected = static_cast<int>(ids_.size());
  int failed = 0;
  property->AddRef();  // reading the rows again lets go of their references
  {
    PxaUndoStep step(kUndoName);
    // While this is set, OnChanged() does nothing. Otherwise a property that reports its change
    // from inside SetCurrentValueData() would have the rows read again and ids_ replaced in the
    // middle of this loop.
    writing_ = true;
    for (AcDbObjectId id : ids_)
      if (FAILED(property->SetCurrentValueData(id, value))) ++failed;
    writing_ = false;
  }
  property->Release();
  written();
  if (failed)
    return {PxaWriteOutcome::failed, formatWide(L"%s could not be changed on %d of %d object(s).",
                                                name.c_str(), failed, selected)};
  return {};
}

void PxaPaletteModel::written() {
  // Rows first, callback second, so the listener finds the new values.
  refresh();
  if (changed_) changed_();
}

HRESULT PxaPaletteModel::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (iid != IID_IUnknown && iid != IID_IDynamicPropertyNotify) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = static_cast<IDynamicPropertyNotify*>(this);
  AddRef();
  return S_OK;
}

HRESULT PxaPaletteModel::OnChanged(IDynamicProperty*) {
  // A write reads the rows again once it is done; a change from elsewhere does it now.
  if (!writing_) written();
  return S_OK;
}

// Hands back the one set before, so that a caller can restore it later.
PxaPaletteShower pxaSetPaletteShower(PxaPaletteShower shower) {
  PxaPaletteShower previous = gPaletteShower;
  gPaletteShower = shower;
  return previous;
}

PxaPaletteShower pxaPaletteShower() { return gPaletteShower; }
