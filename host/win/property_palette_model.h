// The Properties palette without a window: the rows of a selection (the host's own rows, then
// the properties modules added that are enabled for every selected entity), each with its value
// as shown and how it is edited, and the writes that change the selection. The Qt palette and the
// PROPERTIES commands are views of it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/db/objectid.h"
#include "host/win/dynamic_property.h"

struct PxaPropertyRow;
class PxaModulesWatch;

// How a row's value is edited.
enum class PxaEditorKind {
  none,    // read-only
  text,    // any text
  number,  // a number typed as text
  yesNo,   // a switch: "是" or "否"
  choice,  // one of the row's choices, by position
  dialog,  // a procedure of the module edits the value
};

struct PxaPaletteRow {
  std::wstring category;
  std::wstring name;
  std::wstring value;  // as shown; "*多种*" where the selection differs
  PxaEditorKind editor = PxaEditorKind::none;
  std::vector<std::wstring> choices;  // of a choice row, in the property's order
  int position = -1;                  // of a choice row: the selection's choice, else -1
};

// What a write came to; a message tells the refused and failed ones.
struct PxaWriteOutcome {
  enum Result { written, unchanged, refused, failed } result = written;
  std::wstring message;
};

class PxaPaletteModel : public IDynamicPropertyNotify {
 public:
  PxaPaletteModel();
  ~PxaPaletteModel();
  PxaPaletteModel(const PxaPaletteModel&) = delete;
  PxaPaletteModel& operator=(const PxaPaletteModel&) = delete;

  // Shows the properties of the entities (erased ones left out); none clears the rows.
  void show(const std::vector<AcDbObjectId>& ids);
  // Reads the rows of the same selection again.
  void refresh() { show(ids_); }
  // Called once after the rows were read again because a value changed.
  void setChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

  const std::vector<AcDbObjectId>& selection() const { return ids_; }
  const std::vector<PxaPaletteRow>& rows() const { return rows_; }
  // The row of that category and name, or null (a name may stand in two categories).
  const PxaPaletteRow* row(const std::wstring& category, const std::wstring& name) const;

  // Writes a typed value: a text, a number, or "是"/"否" of a switch.
  PxaWriteOutcome setText(const std::wstring& category, const std::wstring& name,
                          const std::wstring& text);
  // Writes the choice at a 0-based position of the row's choices.
  PxaWriteOutcome choose(const std::wstring& category, const std::wstring& name, int position);
  // Runs a dialog property's procedure on the selection, made the pickfirst selection for it.
  PxaWriteOutcome runDialog(const std::wstring& category, const std::wstring& name);

  // The sink the module properties are connected to.
  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override { return references_ ? --references_ : 0; }
  HRESULT OnChanged(IDynamicProperty* property) override;

 private:
  struct Source {
    const PxaPropertyRow* host = nullptr;
    IDynamicProperty* module = nullptr;  // a reference held while the row is shown
  };

  void addHostRows();
  void addModuleRows();
  void addModuleRow(IDynamicProperty* property);
  // Lets go of the module properties: disconnected, released.
  void release();
  int indexOf(const std::wstring& category, const std::wstring& name) const;
  PxaWriteOutcome writeHost(const PxaPropertyRow& row, std::wstring text);
  PxaWriteOutcome writeModule(IDynamicProperty* property, std::wstring name, const VARIANT& value);
  // Reads the rows again after a write and tells the listener once.
  void written();

  std::vector<AcDbObjectId> ids_;
  std::vector<PxaPaletteRow> rows_;
  std::vector<Source> sources_;
  std::function<void()> changed_;
  bool writing_ = false;
  ULONG references_ = 0;
  std::unique_ptr<PxaModulesWatch> modules_;
};

// How PROPERTIES shows the palette: the window installs a function that shows it and answers
// true; without one (no window) the command lists and sets properties on the command line.
using PxaPaletteShower = bool (*)();
PxaPaletteShower pxaSetPaletteShower(PxaPaletteShower shower);
PxaPaletteShower pxaPaletteShower();
