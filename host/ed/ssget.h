// Selection sets: named lists of entities, asked for at the command line or found by mode.
#pragma once

#include <cstdint>
#include <vector>

#include "host/db/adesk.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

class AcApDocument;

// Selects entities into a new set named in ss. Modes (str): null or "" asks "Select objects:"
// until Enter; ":S" one selection; ":$" with pt1 a `const wchar_t* [2]` of prompt and removal
// prompt; ":D" keeps an entity picked again as a further member, in pick order (as does every
// selection of a document that allows duplicate selection); ":N" nested: a pick selects the
// innermost entity drawn under it, inside block references and entities that draw others; "X"
// the whole drawing; "I" the pickfirst set; "W"/"C" with the two corners pt1, pt2; "WP"/"CP"/"F"
// with pt1 a resbuf list of RTPOINTs; "L" the last entity; "P" the previous set; "A" appends to the
// previous set. RTNORM; RTERROR for an empty selection; RTCAN for Escape.
int acedSSGet(const wchar_t* str, const void* pt1, const void* pt2, const resbuf* filter,
              ads_name ss);
int acedSSFree(const ads_name ss);
int acedSSLength(const ads_name ss, Adesk::Int32* len);
// The entity name at index i of the set; RTERROR past its end.
int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres);
// Both null: a new empty set in result; ss null: a new set of the entity; else adds the entity
// to ss (result names ss).
int acedSSAdd(const ads_name ename, const ads_name ss, ads_name result);
int acedSSDel(const ads_name ename, const ads_name ss);
// RTNORM when the entity is in the set.
int acedSSMemb(const ads_name ename, const ads_name ss);
// How entity i was selected: (method ename marker [(0 pickpoint)] [container...]) with method 0
// not interactive, 1 pick (its 3D pick point), 2 window, 3 crossing, 4 fence; a nested pick names
// the entities that hold the picked one after its pick point, innermost first; window and
// crossing members add the polygon id -1 and then its record (-1 (0 corner) (0 corner) ...), so
// that the first corner is the 11th item. The caller frees *rbpp.
int acedSSNameX(resbuf** rbpp, const ads_name ss, Adesk::Int32 i);
// Sets the pickfirst selection, its entities shown with grips (null clears it); with pset null
// the set named by pickOnly becomes the pickfirst selection without grips.
int acedSSSetFirst(const ads_name pset, const ads_name pickOnly);
// The pickfirst selection as a list holding its set name (*pset), null when there is none; *gset
// the same for the set shown with grips, null when the pickfirst selection has none.
int acedSSGetFirst(resbuf** gset, resbuf** pset);
// The document closes: its previous selection and pickfirst set go with it.
void pxaForgetSelections(const AcApDocument* document);

// Frees a selection set at the end of a scope.
class SelectionSetGuard {
 public:
  SelectionSetGuard() { name_[0] = name_[1] = 0; }
  ~SelectionSetGuard() { release(); }
  SelectionSetGuard(const SelectionSetGuard&) = delete;
  SelectionSetGuard& operator=(const SelectionSetGuard&) = delete;
  long* name() { return name_; }
  void release() {
    if (name_[1]) acedSSFree(name_);
    name_[0] = name_[1] = 0;
  }

 private:
  ads_name name_;
};

// How an entity came into a set.
struct PxaSelectedEntity {
  AcDbObjectId id;
  int method = 0;                      // 0 not interactive, 1 pick, 2 window, 3 crossing, 4 fence
  ads_point pick{0, 0, 0};             // the pick point of method 1
  std::intptr_t marker = 0;            // the selection marker of what a pick hit
  std::vector<AcGePoint3d> polygon{};  // of a window or crossing: its corners, the first first
  std::vector<AcDbObjectId> containers{};  // of a nested pick: what holds id, innermost first
};

// The list acedSSNameX gives for a member (null when its entity has no name); the caller frees
// it.
resbuf* pxaSelectionDescription(const PxaSelectedEntity& entity);

// The entities of a set; null when the name names no set.
const std::vector<PxaSelectedEntity>* pxaSelectionSetEntities(const ads_name ss);
// The ids of a set's entities (empty when none).
AcDbObjectIdArray pxaSelectionSetIds(const ads_name ss);
// A new set of the entities (with their selection methods); RTERROR when there are none.
int pxaMakeSelectionSet(const std::vector<PxaSelectedEntity>& entities, ads_name ss);
// The "Select objects:" prompt loop for commands: RTNORM with a non-empty set in ss.
int pxaSelectObjects(ads_name ss);
