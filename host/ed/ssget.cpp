/*
 * Keeps the selection sets behind the numeric names that callers hold, and makes them from
 * prompts, search modes or explicit entities. A request gathers its entities, stores them under a
 * fresh number and keeps a second copy as the current document's previous selection. The previous
 * and pickfirst lists are separate copies, so freeing or editing a numbered set does not alter
 * them. Set operations go through one lookup that rejects names that are not live sets.
 */
#include "host/ed/ssget.h"

#include <algorithm>
#include <map>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/document.h"
#include "host/ed/ssgeometry.h"
#include "host/ed/ssprompt.h"

namespace {

constexpr long kSetTag = -2;  // entity names carry a database serial, never negative

using Entities = std::vector<PxaSelectedEntity>;

// The previous selection and the pickfirst set belong to the document they were made in, and to
// its drawing: a drawing opened into the document takes the place of the one they name.
struct DocumentSets {
  std::uint64_t database = 0;  // the serial of the drawing the sets name
  Entities previous;
  Entities pickfirst;
  bool gripped = false;  // the pickfirst set is shown with grips
};

// Numbers only count up and are not reused, so the name of a freed set does not come to mean
// another set. A map also keeps pointers to its entries valid while other sets are added or
// erased.
struct Sets {
  std::map<long, Entities> byNumber;
  long next = 1;
  std::map<const AcApDocument*, DocumentSets> byDocument;
};
Sets& sets() {
  static Sets s;
  return s;
}

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// The sets of the current document, emptied when its drawing is no longer the one they name
// (their ids would point into the freed drawing).
DocumentSets& current() {
  // Without a document the entry is kept under a null key and follows the working database, as it
  // does when the document has no drawing.
  AcApDocument* document = acDocManager->curDocument();
  DocumentSets& documentSets = sets().byDocument[document];
  const std::uint64_t database =
      acdbSerialOfDatabase(document && document->database() ? document->database() : working());
  // Comparing serials on every access means nobody has to announce that a drawing was replaced:
  // the first use afterwards resets both lists and the grip flag.
  if (documentSets.database != database) documentSets = DocumentSets{database, {}, {}, false};
  return documentSets;
}

// Returns a pointer into the stored set, good until that set is freed. Null stands for a null
// name, a name with another tag, such as an entity's, or a number no longer held.
Entities* find(const ads_name ss) {
  if (!ss || ss[0] != kSetTag) return nullptr;
  auto it = sets().byNumber.find(ss[1]);
  return it == sets().byNumber.end() ? nullptr : &it->second;
}

// Stored ids may have been erased since they were selected, so they pass through the same liveness
// and filter check as a fresh search.
void keepFiltered(const Entities& from, const resbuf* filter, Entities& out) {
  Entities kept = pxaKeepPassing(from, filter);
  out.insert(out.end(), kept.begin(), kept.end());
}

// Takes the x and y of each point item and skips items of other types, so the list may carry more
// than points.
std::vector<PxaPoint2> pointsOf(const void* list) {
  std::vector<PxaPoint2> points;
  for (auto rb = static_cast<const resbuf*>(list); rb; rb = rb->rbnext)
    if (rb->restype == RTPOINT || rb->restype == 5009 /* RT3DPOINT */)
      points.push_back({rb->resval.rpoint[0], rb->resval.rpoint[1]});
  return points;
}

PxaPoint2 pointOf(const void* p) {
  auto pt = static_cast<const ads_real*>(p);
  return {pt[0], pt[1]};
}

// The entities a mode finds without asking; false for an unknown mode or missing points.
bool selectByMode(const std::wstring& mode, const void* pt1, const void* pt2, const resbuf* filter,
                  Entities& out) {
  AcDbDatabase* db = working();
  if (mode == L"X") {
    pxaSelectAll(db, filter, out);
    return true;
  }
  if (mode == L"I") {
    keepFiltered(current().pickfirst, filter, out);
    return true;
  }
  if (mode == L"P") {
    keepFiltered(current().previous, filter, out);
    return true;
  }
  if (mode == L"L") {
    Entities last;
    if (AcDbObjectId id = pxaLastEntity(db); !id.isNull()) last.push_back({id, 0, {0, 0, 0}});
    keepFiltered(last, filter, out);
    return true;
  }
  if ((mode == L"W" || mode == L"C") && pt1 && pt2) {
    pxaSelectWindow(db, pointOf(pt1), pointOf(pt2), mode == L"C", filter, out);
    return true;
  }
  if ((mode == L"WP" || mode == L"CP") && pt1) {
    pxaSelectPolygon(db, pointsOf(pt1), mode == L"CP", filter, out);
    return true;
  }
  if (mode == L"F" && pt1) {
    pxaSelectFence(db, pointsOf(pt1), filter, out);
    return true;
  }
  return false;
}

resbuf* lastOf(resbuf* chain) {
  while (chain && chain->rbnext) chain = chain->rbnext;
  return chain;
}

}  // namespace

// An empty list uses up no number and leaves ss unwritten.
int pxaMakeSelectionSet(const std::vector<PxaSelectedEntity>& entities, ads_name ss) {
  if (entities.empty()) return RTERROR;
  long number = sets().next++;
  sets().byNumber[number] = entities;
  ss[0] = kSetTag;
  ss[1] = number;
  return RTNORM;
}

int acedSSGet(const wchar_t* str, const void* pt1, const void* pt2, const resbuf* filter,
              ads_name ss) {
  std::wstring mode = str ? str : L"";
  for (wchar_t& c : mode) c = static_cast<wchar_t>(std::towupper(c));
  // A leading underscore is dropped, so _X and X are the same mode, as are _:S and :S.
  if (!mode.empty() && mode[0] == L'_') mode.erase(0, 1);
  Entities found;
  // Options after a colon are searched for anywhere in the string, so they combine: :S:D asks for
  // one selection and keeps duplicates.
  if (mode.empty() || mode[0] == L':') {
    PxaSelectPrompts prompts;
    prompts.single = mode.find(L":S") != std::wstring::npos;
    AcApDocument* document = acDocManager->curDocument();
    prompts.duplicates = mode.find(L":D") != std::wstring::npos ||
                         (document && document->isAllowDuplicateSelection());
    prompts.nested = mode.find(L":N") != std::wstring::npos;
    if (mode.find(L":$") != std::wstring::npos && pt1) {
      auto texts = static_cast<const wchar_t* const*>(pt1);
      // A null entry leaves the default text of that prompt in place.
      if (texts[0]) prompts.select = texts[0];
      if (texts[1]) prompts.remove = texts[1];
    }
    int rc = pxaAskSelection(prompts, filter, found);
    // A cancelled or failed prompt returns its own code, with ss and the previous selection
    // unchanged.
    if (rc != RTNORM) return rc;
  } else if (!selectByMode(mode, pt1, pt2, filter, found)) {
    return RTERROR;
  }
  // Tested before the previous selection is cleared, so an empty result does not lose it.
  if (found.empty()) return RTERROR;
  // The selection before goes first: a selection may hold every entity of a large drawing.
  Entities().swap(current().previous);
  // The set must be copied from found before the next line moves found away.
  pxaMakeSelectionSet(found, ss);
  current().previous = std::move(found);
  return RTNORM;
}

int acedSSFree(const ads_name ss) {
  if (!find(ss)) return RTERROR;
  sets().byNumber.erase(ss[1]);
  return RTNORM;
}

int acedSSLength(const ads_name ss, Adesk::Int32* len) {
  const Entities* set = find(ss);
  if (!set || !len) return RTERROR;
  *len = static_cast<Adesk::Int32>(set->size());
  return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres) {
  const Entities* set = find(ss);
  if (!set || i < 0 || static_cast<size_t>(i) >= set->size()) return RTERROR;
  // A local name is filled first, so entres is written only on success.
  ads_name name;
  if (acdbGetAdsName(name, (*set)[i].id) != Acad::eOk) return RTERROR;
  entres[0] = name[0];
  entres[1] = name[1];
  return RTNORM;
}

int acedSSAdd(const ads_name ename, const ads_name ss, ads_name result) {
  AcDbObjectId id;
  // The entity name is resolved before any set is created, so a bad name leaves no stray empty set
  // behind.
  if (ename && acdbGetObjectId(id, ename) != Acad::eOk) return RTERROR;
  if (!ss) {
    long number = sets().next++;
    Entities& set = sets().byNumber[number];
    if (ename) set.push_back({id, 0, {0, 0, 0}});
    result[0] = kSetTag;
    result[1] = number;
    return RTNORM;
  }
  Entities* set = find(ss);
  if (!set) return RTERROR;
  // Adding a member that is already present changes nothing and still succeeds.
  if (ename && std::none_of(set->begin(), set->end(), [&](auto& e) { return e.id == id; }))
    set->push_back({id, 0, {0, 0, 0}});
  result[0] = ss[0];
  result[1] = ss[1];
  return RTNORM;
}

int acedSSDel(const ads_name ename, const ads_name ss) {
  Entities* set = find(ss);
  AcDbObjectId id;
  if (!set || !ename || acdbGetObjectId(id, ename) != Acad::eOk) return RTERROR;
  // Removes the first match only, and later members move down one index, which matters to a caller
  // deleting while it counts through the set.
  auto it = std::find_if(set->begin(), set->end(), [&](auto& e) { return e.id == id; });
  if (it == set->end()) return RTERROR;
  set->erase(it);
  return RTNORM;
}

int acedSSMemb(const ads_name ename, const ads_name ss) {
  const Entities* set = find(ss);
  AcDbObjectId id;
  if (!set || !ename || acdbGetObjectId(id, ename) != Acad::eOk) return RTERROR;
  return std::any_of(set->begin(), set->end(), [&](auto& e) { return e.id == id; }) ? RTNORM
                                                                                    : RTERROR;
}

resbuf* pxaSelectionDescription(const PxaSelectedEntity& e) {
  ads_name name;
  if (acdbGetAdsName(name, e.id) != Acad::eOk) return nullptr;
  const bool withPolygon = (e.method == 2 || e.method == 3) && !e.polygon.empty();
  // Builds the list in pieces, the chain owning them until the release at the end. The opening
  // bracket is left open here because each branch below closes it in its own way.
  ResbufChain head(
      acutBuildList(RTLB, RTSHORT, e.method, RTENAME, name, RTLONG, static_cast<int>(e.marker), 0));
  resbuf* tail = lastOf(head.get());
  if (!tail) return nullptr;
  // A pick adds its point and then its holders before closing, giving (1 ename marker (0 point)
  // holder ...). A holder whose name cannot be had is left out.
  if (e.method == 1) {
    tail->rbnext = acutBuildList(RTLB, RTSHORT, 0, RT3DPOINT, e.pick, RTLE, 0);
    for (const AcDbObjectId& container : e.containers) {
      ads_name holder;
      if (acdbGetAdsName(holder, container) != Acad::eOk) continue;
      tail = lastOf(tail);
      if (tail) tail->rbnext = acutBuildList(RTENAME, holder, 0);
    }
    tail = lastOf(tail);
    if (tail) tail->rbnext = acutBuildList(RTLE, 0);
  } else if (withPolygon) {
    // Closes the member with polygon id -1 and opens the polygon record, which repeats that id.
    // Counting brackets, this makes 8 items; the first corner adds a bracket and a 0, so its point
    // is the 11th.
    tail->rbnext = acutBuildList(RTLONG, -1, RTLE, RTLB, RTLONG, -1, 0);
  } else {
    tail->rbnext = acutBuildList(RTLE, 0);
  }
  // Closes the record opened above, so this condition must stay the same as that of the branch.
  if (withPolygon) {
    for (const AcGePoint3d& corner : e.polygon) {
      ads_point p = {corner.x, corner.y, corner.z};
      tail = lastOf(tail);
      if (tail) tail->rbnext = acutBuildList(RTLB, RTSHORT, 0, RT3DPOINT, p, RTLE, 0);
    }
    tail = lastOf(tail);
    if (tail) tail->rbnext = acutBuildList(RTLE, 0);
  }
  return head.release();
}

int acedSSNameX(resbuf** rbpp, const ads_name ss, Adesk::Int32 i) {
  const Entities* set = find(ss);
  if (!rbpp || !set || i < 0 || static_cast<size_t>(i) >= set->size()) return RTERROR;
  resbuf* description = pxaSelectionDescription((*set)[i]);
  if (!description) return RTERROR;
  *rbpp = description;
  return RTNORM;
}

int acedSSSetFirst(const ads_name pset, const ads_name pickOnly) {
  // The old selection goes before the new name is looked up, so a name that holds no set returns
  // an error and leaves the pickfirst selection empty.
  current().pickfirst.clear();
  current().gripped = false;
  // When both names are given, pset wins and pickOnly is ignored.
  const long* named = pset ? pset : pickOnly;
  if (!named) return RTNORM;
  const Entities* set = find(named);
  if (!set) return RTERROR;
  current().pickfirst = *set;
  current().gripped = pset != nullptr;
  return RTNORM;
}

namespace {

// A new set of the pickfirst entities as a list holding its name; null when there are none.
resbuf* pickfirstList() {
  ads_name ss;
  if (pxaMakeSelectionSet(current().pickfirst, ss) != RTNORM) return nullptr;
  return acutBuildList(RTPICKS, ss, 0);
}

}  // namespace

int acedSSGetFirst(resbuf** gset, resbuf** pset) {
  // When both are asked for, a gripped selection yields two separate sets with the same members.
  if (gset) *gset = current().gripped ? pickfirstList() : nullptr;
  if (pset) *pset = pickfirstList();
  return RTNORM;
}

// Numbered sets are not tied to a document and stay until they are freed.
void pxaForgetSelections(const AcApDocument* document) { sets().byDocument.erase(document); }

// The pointer leads into the stored set, so it must not be used after that set is freed, and
// adding or deleting members upsets iterators into it.
const std::vector<PxaSelectedEntity>* pxaSelectionSetEntities(const ads_name ss) {
  return find(ss);
}

AcDbObjectIdArray pxaSelectionSetIds(const ads_name ss) {
  AcDbObjectIdArray ids;
  if (const Entities* set = find(ss))
    for (const PxaSelectedEntity& e : *set) ids.append(e.id);
  return ids;
}

int pxaSelectObjects(ads_name ss) { return acedSSGet(nullptr, nullptr, nullptr, nullptr, ss); }
