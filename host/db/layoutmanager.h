// AcDbLayoutManager: makes, copies, renames, deletes and activates the layouts of a drawing.
// The current paper layout's block is always "*Paper_Space"; the others are "*Paper_Space<n>".
// Calls without a database act on the working database.
#pragma once

#include <string>
#include <vector>

#include "host/base/status.h"
#include "host/db/objectid.h"

class AcDbDatabase;

class AcDbLayoutManager {
 public:
  virtual ~AcDbLayoutManager() = default;

  // "Model" makes model space current (TILEMODE 1), and so does the model tab's caption "模型"
  // while no layout has that name; a paper layout becomes "*Paper_Space" and current with
  // TILEMODE 0 and paper space active (CVPORT 1). eKeyNotFound for no such layout.
  virtual Acad::ErrorStatus setCurrentLayout(const wchar_t* name, AcDbDatabase* db = nullptr);
  Acad::ErrorStatus setCurrentLayoutId(AcDbObjectId layoutId);
  // The current layout's name: "Model" with TILEMODE 1 when allowModel, else the paper layout.
  std::wstring getActiveLayoutName(bool allowModel, AcDbDatabase* db = nullptr) const;
  AcDbObjectId getActiveLayoutBTRId(AcDbDatabase* db = nullptr) const;
  AcDbObjectId findLayoutNamed(const wchar_t* name, AcDbDatabase* db = nullptr) const;
  bool layoutExists(const wchar_t* name, AcDbDatabase* db = nullptr) const;
  int countLayouts(AcDbDatabase* db = nullptr) const;
  // The names in tab order, "Model" first whatever its tab order.
  std::vector<std::wstring> layoutNames(AcDbDatabase* db = nullptr) const;

  // A new empty paper layout after the others; an empty name takes "Layout<n>".
  virtual Acad::ErrorStatus createLayout(const wchar_t* newName, AcDbObjectId& layoutId,
                                         AcDbObjectId& blockId, AcDbDatabase* db = nullptr);
  // A new layout with the settings and a copy of the entities of another.
  Acad::ErrorStatus copyLayout(const wchar_t* copyName, const wchar_t* newName,
                               AcDbDatabase* db = nullptr);
  Acad::ErrorStatus renameLayout(const wchar_t* oldName, const wchar_t* newName,
                                 AcDbDatabase* db = nullptr);
  // Erases the layout, its block and entities; the model layout is refused (eInvalidInput). The
  // last paper layout is replaced by a new empty one, as a drawing always has one.
  Acad::ErrorStatus deleteLayout(const wchar_t* name, AcDbDatabase* db = nullptr);

 protected:
  static AcDbDatabase* databaseOr(AcDbDatabase* db);
};

// The host's layout manager: the editor's when it is loaded, else the database's own.
AcDbLayoutManager* acdbLayoutManager();
// The database's current viewport: the active floating viewport (CVPORT 2 and up in a paper
// layout) or null in paper space and model space.
AcDbObjectId acdbGetCurVportId(AcDbDatabase* db);
// The viewport of a paper space with that number, null when none has it.
AcDbObjectId acdbViewportNumbered(AcDbObjectId paperSpace, int number);
// The next free viewport number of a paper space (2 and up).
int acdbNextViewportNumber(AcDbObjectId paperSpace);
