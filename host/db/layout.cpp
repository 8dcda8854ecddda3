/*
 * Holds a layout's own data, files it in drawing and DXF form, and looks after the dictionary
 * through which layouts are found. Searches by name or by block walk that dictionary in
 * findLayout, opening one layout after another. A layout gets its name first and enters the
 * dictionary through addToLayoutDict; from then on a rename has to change both the name in the
 * layout and the key. acdbAddMissingLayouts uses the same search and entry steps for blocks that
 * have no layout.
 */
#include "host/db/layout.h"

#include <algorithm>
#include <cwchar>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_fields.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbLayout, AcDbPlotSettings, 0, 0, 0, L"LAYOUT", nullptr)

namespace {
// dwgOutFields writes this number ahead of the layout's fields, and dwgInFields answers a higher
// one with eMakeMeProxy before it reads them.
constexpr Adesk::UInt16 kFilingVersion = 1;
constexpr const wchar_t* kLayoutDictionary = L"ACAD_LAYOUT";

// The 12 characters are the length of "*Paper_Space", so "*Paper_Space0" passes as well as the
// plain name, and a shorter name fails before the compare.
bool isPaperSpaceName(const std::wstring& name) {
  return name.size() >= 12 && acdbNamesEqual(name.substr(0, 12).c_str(), ACDB_PAPER_SPACE);
}
}  // namespace

// The pointer leads into name_ itself, so it holds only until the name changes or the layout goes;
// layoutName gives a copy.
Acad::ErrorStatus AcDbLayout::getLayoutName(const wchar_t*& name) const {
  name = nullptr;
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  name = name_.c_str();
  return Acad::eOk;
}

// Checks before it writes: an empty name, one of more than 255 characters or one with a forbidden
// character leaves the old name in place. A layout in no database skips the search for duplicates,
// which addToLayoutDict makes later.
Acad::ErrorStatus AcDbLayout::setLayoutName(const wchar_t* name) {
  if (!name || !*name || std::wcslen(name) > 255) return Acad::eInvalidInput;
  if (std::wcspbrk(name, L"<>/\\\":;?*|,=`")) return Acad::eInvalidInput;
  AcDbDatabase* db = database();
  if (db) {
    AcDbObjectId other = acdbLayoutNamed(db, name);
    // Finding the layout itself is no clash, so "plan" can become "Plan" although the search
    // ignores case.
    if (!other.isNull() && other != objectId()) return Acad::eDuplicateKey;
  }
  return writeField(name_, std::wstring(name));
}

// On failure the layout stays the caller's to delete, on success the caller only closes it, as
// addLayout does. The search for the name opens and closes the dictionary itself, so it comes
// before the open for write.
Acad::ErrorStatus AcDbLayout::addToLayoutDict(AcDbDatabase* db, AcDbObjectId block) {
  if (!db || name_.empty()) return Acad::eInvalidInput;
  if (!acdbLayoutNamed(db, name_.c_str()).isNull()) return Acad::eDuplicateKey;
  AcDbDictionary* dictionary = nullptr;
  if (Acad::ErrorStatus es = acdbGetLayoutDictionary(db, dictionary, AcDb::kForWrite);
      es != Acad::eOk)
    return es;
  block_ = block;
  AcDbObjectId id;
  Acad::ErrorStatus es = dictionary->setAt(name_.c_str(), this, id);
  dictionary->close();
  return es;
}

AcDbObjectIdArray AcDbLayout::getViewportArray() const {
  AcDbObjectIdArray ids;
  Opened<AcDbBlockTableRecord> block(getBlockTableRecordId(), AcDb::kForRead);
  if (!block) return ids;
  for (AcDbObjectId id : block->entityIds())
    if (!id.isErased() && AcDbViewport::cast(acdbObjectOf(id))) ids.append(id);
  return ids;
}

Acad::ErrorStatus AcDbLayout::getLimits(AcGePoint2d& min, AcGePoint2d& max) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  min = limitsMin_;
  max = limitsMax_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::setLimits(const AcGePoint2d& min, const AcGePoint2d& max) {
  if (min.x > max.x || min.y > max.y) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  limitsMin_ = min;
  limitsMax_ = max;
  return Acad::eOk;
}

// A source that is no layout fills just the inherited plot settings. The active viewport is left
// alone, like the name, tab order and block, since its id belongs to the source's own sheet.
Acad::ErrorStatus AcDbLayout::copyFrom(const AcRxObject* other) {
  if (Acad::ErrorStatus es = AcDbPlotSettings::copyFrom(other); es != Acad::eOk) return es;
  if (auto* layout = AcDbLayout::cast(other)) {
    limitsMin_ = layout->limitsMin_;
    limitsMax_ = layout->limitsMax_;
    base_ = layout->base_;
  }
  return Acad::eOk;
}

// The order here is the file format: dwgInFields reads the same fields in the same sequence, so a
// change to one needs the same change in the other.
Acad::ErrorStatus AcDbLayout::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbPlotSettings::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kFilingVersion);
  filer->writeString(name_);
  filer->writeInt32(tabOrder_);
  filer->writeSoftPointerId(block_);
  filer->writeSoftPointerId(activeViewport_);
  filer->writePoint2d(limitsMin_);
  filer->writePoint2d(limitsMax_);
  filer->writePoint3d(base_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbPlotSettings::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kFilingVersion) return Acad::eMakeMeProxy;
  Adesk::Int32 order = 0;
  AcDbSoftPointerId block, viewport;
  filer->readString(&name_);
  filer->readInt32(&order);
  filer->readSoftPointerId(&block);
  filer->readSoftPointerId(&viewport);
  filer->readPoint2d(&limitsMin_);
  filer->readPoint2d(&limitsMax_);
  filer->readPoint3d(&base_);
  tabOrder_ = order;
  block_ = block;
  activeViewport_ = viewport;
  return filer->filerStatus();
}

// The plot settings' groups come first; after the AcDbLayout marker groups 1, 70 and 10 on
// are the layout's.
Acad::ErrorStatus AcDbLayout::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  bool layoutGroups = false;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype == AcDb::kDxfSubclass) {
      // Each marker sets the flag afresh, so any marker other than AcDbLayout sends the groups
      // after it to the plot settings. The same code can mean different things in the two parts,
      // which is why the code alone cannot decide.
      layoutGroups = group.resval.rstring && std::wcscmp(group.resval.rstring, L"AcDbLayout") == 0;
      return Acad::eOk;
    }
    if (!layoutGroups) {
      dxfInPlotGroup(group);
      return Acad::eOk;
    }
    switch (group.restype) {
      case 1: name_ = dxfTextOf(group); break;
      case 71: tabOrder_ = group.resval.rint; break;
      case 10: limitsMin_.set(group.resval.rpoint[0], group.resval.rpoint[1]); break;
      case 11: limitsMax_.set(group.resval.rpoint[0], group.resval.rpoint[1]); break;
      case 12: base_ = acdbDxfPoint(group); break;
      case 330: block_ = dxfObjectIdOf(filer, group); break;
      case 331: activeViewport_ = dxfObjectIdOf(filer, group); break;
      default: break;
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus AcDbLayout::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbPlotSettings::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbLayout");
  filer->writeItem(1, name_.c_str());
  filer->writeInt16(70, 1);
  filer->writeInt16(71, static_cast<Adesk::Int16>(tabOrder_));
  filer->writePoint2d(10, limitsMin_);
  filer->writePoint2d(11, limitsMax_);
  filer->writePoint3d(12, base_);
  // From here to group 76 only the constants below are written, as no member holds these values,
  // and dxfInFields drops them in its default branch. The extents have their minimum at 1e20 and
  // their maximum at -1e20, an inside-out box that stands for empty.
  filer->writePoint3d(14, AcGePoint3d(1e20, 1e20, 1e20));
  filer->writePoint3d(15, AcGePoint3d(-1e20, -1e20, -1e20));
  filer->writeDouble(146, 0.0);
  filer->writePoint3d(13, AcGePoint3d());
  filer->writeVector3d(16, AcGeVector3d::kXAxis);
  filer->writeVector3d(17, AcGeVector3d::kYAxis);
  filer->writeInt16(76, 0);
  filer->writeObjectId(AcDb::kDxfSoftPointerId, block_);
  if (!activeViewport_.isNull() && !activeViewport_.isErased())
    filer->writeObjectId(331, activeViewport_);
  return filer->filerStatus();
}

// Asking can change the drawing: a missing dictionary is made and entered even for a caller who
// wants only to read. On success the caller has to close what it gets.
Acad::ErrorStatus acdbGetLayoutDictionary(AcDbDatabase* db, AcDbDictionary*& dictionary,
                                          AcDb::OpenMode mode) {
  dictionary = nullptr;
  if (!db) return Acad::eNoDatabase;
  AcDbDictionary* nod = nullptr;
  if (Acad::ErrorStatus es = db->getNamedObjectsDictionary(nod, AcDb::kForRead); es != Acad::eOk)
    return es;
  AcDbObjectId id;
  if (nod->getAt(kLayoutDictionary, id) == Acad::eOk) {
    nod->close();
    return acdbOpenObject(dictionary, id, mode);
  }
  if (Acad::ErrorStatus es = nod->upgradeOpen(); es != Acad::eOk) {
    nod->close();
    return es;
  }
  auto* made = new AcDbDictionary;
  Acad::ErrorStatus es = nod->setAt(kLayoutDictionary, made, id);
  nod->close();
  if (es != Acad::eOk) {
    delete made;
    return es;
  }
  dictionary = made;
  return Acad::eOk;
}

namespace {
// Calls `visit` with each layout of the dictionary, open for read, until it answers true.
template <class Visit>
AcDbObjectId findLayout(AcDbDatabase* db, Visit visit) {
  AcDbObjectId found;
  AcDbDictionary* dictionary = nullptr;
  if (!db || acdbGetLayoutDictionary(db, dictionary, AcDb::kForRead) != Acad::eOk) return found;
  std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
  // Stops once an id is found, so the first match in dictionary order wins; a layout that cannot
  // be opened is passed over.
  for (; found.isNull() && !it->done(); it->next()) {
    Opened<AcDbLayout> layout(it->objectId(), AcDb::kForRead);
    if (layout && visit(layout.get())) found = it->objectId();
  }
  dictionary->close();
  return found;
}
}  // namespace

AcDbObjectId acdbLayoutOfBlock(AcDbDatabase* db, AcDbObjectId block) {
  // A layout without a block holds a null id and would match a null argument, hence the early
  // answer.
  if (block.isNull()) return AcDbObjectId::kNull;
  return findLayout(
      db, [block](const AcDbLayout* layout) { return layout->getBlockTableRecordId() == block; });
}

AcDbObjectId AcDbBlockTableRecord::getLayoutId() const {
  return isLayout() ? acdbLayoutOfBlock(database(), objectId()) : AcDbObjectId::kNull;
}

AcDbObjectId acdbLayoutNamed(AcDbDatabase* db, const wchar_t* name) {
  if (!name) return AcDbObjectId::kNull;
  return findLayout(db, [name](const AcDbLayout* layout) {
    return acdbNamesEqual(layout->layoutName().c_str(), name);
  });
}

Acad::ErrorStatus acdbRenameLayout(AcDbDatabase* db, AcDbObjectId layoutId, const wchar_t* name) {
  Opened<AcDbLayout> layout(layoutId, AcDb::kForWrite);
  if (!layout) return layout.status();
  if (layout->getBlockTableRecordId() == db->modelSpaceId() || !name ||
      acdbNamesEqual(name, kAcDbModelLayoutName))
    return Acad::eInvalidInput;
  const std::wstring old = layout->layoutName();
  // The name is set first because setLayoutName checks its form and searches for duplicates, which
  // opens the dictionary by itself; only after that is the dictionary opened for write here.
  if (Acad::ErrorStatus es = layout->setLayoutName(name); es != Acad::eOk) return es;
  AcDbDictionary* dictionary = nullptr;
  if (Acad::ErrorStatus es = acdbGetLayoutDictionary(db, dictionary, AcDb::kForWrite);
      es != Acad::eOk)
    return es;
  std::wstring key;
  std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
  // The key is found by the layout's id, as it may differ from the name the layout holds. It stays
  // empty when the dictionary lacks the layout, and then no entry is renamed.
  for (; !it->done(); it->next())
    if (it->objectId() == layoutId) key = it->name();
  Acad::ErrorStatus es =
      key.empty() || key == name ? Acad::eOk : dictionary->setName(key.c_str(), name);
  dictionary->close();
  // Puts the old name back, so that the layout agrees with its unchanged key.
  if (es != Acad::eOk) layout->setLayoutName(old.c_str());
  return es;
}

namespace {
// A layout name not taken yet: "Layout" and the first free number from `first`.
std::wstring freeLayoutName(AcDbDatabase* db, int first) {
  for (int n = first;; ++n) {
    std::wstring name = L"Layout" + std::to_wstring(n);
    if (acdbLayoutNamed(db, name.c_str()).isNull()) return name;
  }
}

// A name that setLayoutName refuses leaves the new layout's name empty, and addToLayoutDict turns
// an empty name down, so its one status covers both steps.
bool addLayout(AcDbDatabase* db, AcDbObjectId block, const std::wstring& name, int tabOrder,
               bool model) {
  auto* layout = new AcDbLayout;
  layout->setLayoutName(name.c_str());
  layout->setTabOrder(tabOrder);
  layout->setModelType(model);
  if (layout->addToLayoutDict(db, block) != Acad::eOk) {
    delete layout;
    return false;
  }
  layout->close();
  return true;
}
}  // namespace

int acdbAddMissingLayouts(AcDbDatabase* db) {
  if (!db) return 0;
  int made = 0;
  if (acdbLayoutOfBlock(db, db->modelSpaceId()).isNull() && !db->modelSpaceId().isNull())
    made += addLayout(db, db->modelSpaceId(), kAcDbModelLayoutName, 0, true);
  std::vector<AcDbObjectId> paperBlocks;
  if (Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead); blocks) {
    for (AcDbObjectId id : blocks->recordIds()) {
      auto* block = AcDbBlockTableRecord::cast(acdbObjectOf(id));
      if (!id.isErased() && block && isPaperSpaceName(block->nameRef())) paperBlocks.push_back(id);
    }
  }
  // After the other tabs, named by their place.
  int tab = 0;
  // The visitor answers false to each layout, so the search runs through them all and leaves the
  // highest tab order in `tab`.
  findLayout(db, [&tab](const AcDbLayout* layout) {
    tab = std::max(tab, layout->getTabOrder());
    return false;
  });
  // With only "Model" at tab 0, "*Paper_Space" gets tab 1 and the name "Layout1". Where a name is
  // taken only the number in the name moves on: at tab 3 with "Layout3" in use, the layout becomes
  // "Layout4" and stays at tab 3.
  for (AcDbObjectId block : paperBlocks) {
    if (!acdbLayoutOfBlock(db, block).isNull()) continue;
    ++tab;
    made += addLayout(db, block, freeLayoutName(db, tab), tab, false);
  }
  return made;
}
