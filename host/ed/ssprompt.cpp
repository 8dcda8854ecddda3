#include "host/ed/ssprompt.h"

#include <algorithm>
#include <cwctype>
#include <sstream>
#include <unordered_set>

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/highlight.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/keywords.h"
#include "host/ed/nested_pick.h"
#include "host/ed/prompt_state.h"
#include "host/ed/prompts.h"
#include "host/ed/ssgeometry.h"
#include "host/ed/ssget_filter.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

using Entities = std::vector<PxaSelectedEntity>;

// ERRNO after a selection that the user ended with Enter before selecting anything.
constexpr int kErrnoEmptyInput = 52;

std::wstring upper(std::wstring s) {
  for (wchar_t& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}

std::vector<std::wstring> words(const std::wstring& line) {
  std::wistringstream in(line);
  std::vector<std::wstring> out;
  for (std::wstring w; in >> w;) out.push_back(w);
  return out;
}

// "x,y" or "x,y,z".
bool parsePoint(const std::wstring& text, PxaPoint2& p) {
  double x, y, z;
  wchar_t tail;
  int n = std::swscanf(text.c_str(), L"%lf,%lf,%lf%lc", &x, &y, &z, &tail);
  if (n == 2 || n == 3) {
    p = {x, y};
    return true;
  }
  return false;
}

// The options of the prompt, typed in full, by their capitals or by any start of them between.
enum class Option {
  kWindow,
  kLast,
  kCrossing,
  kAll,
  kFence,
  kWPolygon,
  kCPolygon,
  kPrevious,
  kAdd,
  kRemove,
  kUndo
};
struct OptionRow {
  const wchar_t* keyword;
  Option option;
};
constexpr OptionRow kOptions[] = {
    {L"Window", Option::kWindow},     {L"Last", Option::kLast},
    {L"Crossing", Option::kCrossing}, {L"ALL", Option::kAll},
    {L"Fence", Option::kFence},       {L"WPolygon", Option::kWPolygon},
    {L"CPolygon", Option::kCPolygon}, {L"Previous", Option::kPrevious},
    {L"Add", Option::kAdd},           {L"Remove", Option::kRemove},
    {L"Undo", Option::kUndo},
};

const OptionRow* optionByCapitals(const std::wstring& typed) {
  for (const OptionRow& row : kOptions)
    if (upper(pxaKeywordCapitals(row.keyword)) == upper(typed)) return &row;
  return nullptr;
}

const OptionRow* optionByName(const std::wstring& typed) {
  static const PxaKeywords keywords = [] {
    std::wstring list;
    for (const OptionRow& row : kOptions) list += std::wstring(row.keyword) + L" ";
    return pxaParseKeywords(list.c_str());
  }();
  const std::wstring keyword = pxaMatchKeyword(keywords, typed);
  for (const OptionRow& row : kOptions)
    if (keyword == row.keyword) return &row;
  return nullptr;
}

// "Window/Last/...": what the prompt takes besides points and handles.
std::wstring optionList() {
  std::wstring list;
  for (const OptionRow& row : kOptions)
    list += (list.empty() ? L"" : L"/") + std::wstring(row.keyword);
  return list;
}

// Asks for a point; Enter answers RTNONE.
int askPoint(const wchar_t* prompt, PxaPoint2& p) {
  ads_point pt;
  int rc = acedGetPoint(nullptr, prompt, pt);
  if (rc == RTNORM) p = {pt[0], pt[1]};
  return rc;
}

// What the selection's filters highlight while it runs (pieces picked inside blocks) is taken
// away again when the selection ends, however it ends.
class SelectionHighlights {
 public:
  SelectionHighlights() : before_(pxaHighlightedPaths()) {}
  ~SelectionHighlights() {
    const std::vector<AcDbFullSubentPath> now = pxaHighlightedPaths();
    for (const AcDbFullSubentPath& path : now) {
      if (path.objectIds().isEmpty() ||
          std::find(before_.begin(), before_.end(), path) != before_.end())
        continue;
      Opened<AcDbEntity> outermost(path.objectIds().first(), AcDb::kForRead);
      if (outermost) outermost->unhighlight(path);
      // A class that refuses does not keep the host's highlight past the selection.
      if (outermost) pxaUnhighlightPath(*outermost.get(), path);
    }
  }
  SelectionHighlights(const SelectionHighlights&) = delete;
  SelectionHighlights& operator=(const SelectionHighlights&) = delete;

 private:
  const std::vector<AcDbFullSubentPath> before_;
};

class Session {
 public:
  Session(const PxaSelectPrompts& prompts, const resbuf* filter)
      : prompts_(prompts), filter_(filter), db_(acdbHostApplicationServices()->workingDatabase()) {}

  int run(Entities& found) {
    pxaSetShortVar(L"ERRNO", 0);
    for (;;) {
      std::wstring line;
      PxaPromptScope waiting(pxaPromptOfKind(PxaPromptKind::kSelection));
      if (pxaReadAnswer((removing_ ? prompts_.remove : prompts_.select).c_str(), line) != RTNORM)
        return RTCAN;
      if (line.empty() || line.find_first_not_of(L" \t") == std::wstring::npos) {
        if (set_.empty()) pxaSetShortVar(L"ERRNO", kErrnoEmptyInput);
        break;
      }
      PxaPoint2 p;
      const bool picked = parsePoint(words(line)[0], p);
      int rc = answer(line);
      if (rc == RTCAN) return RTCAN;
      if (prompts_.single && rc == RTNORM && !set_.empty()) break;
      if (prompts_.single && picked && set_.empty()) break;  // a pick that found nothing
    }
    found = std::move(set_);
    return found.empty() ? RTERROR : RTNORM;
  }

 private:
  // One answer at the prompt: RTNORM when it selected or changed something. An option's capitals
  // come before a handle ("C" is Crossing), a handle before the longer forms ("ADD" may be one).
  int answer(const std::wstring& line) {
    std::vector<std::wstring> w = words(line);
    PxaPoint2 p;
    if (parsePoint(w[0], p)) return pick(p);
    const OptionRow* row = optionByCapitals(w[0]);
    if (!row && !entityOfHandle(w[0]).isNull()) return handle(w[0]);
    if (!row) row = optionByName(w[0]);
    if (!row) return invalid();
    return take(row->option, w);
  }

  int take(Option option, const std::vector<std::wstring>& w) {
    switch (option) {
      case Option::kWindow: return window(false, w);
      case Option::kCrossing: return window(true, w);
      case Option::kWPolygon: return polygon(false);
      case Option::kCPolygon: return polygon(true);
      case Option::kFence: return fence();
      case Option::kAll: {
        Entities e;
        pxaSelectAllInCurrentSpace(db_, filter_, e);
        return apply(std::move(e));
      }
      case Option::kLast: {
        Entities e;
        AcDbObjectId id = pxaLastEntity(db_);
        if (!id.isNull()) e.push_back({id, 0, {0, 0, 0}});
        return apply(filtered(e));
      }
      case Option::kPrevious: return apply(filtered(previous()));
      case Option::kRemove: removing_ = true; return RTNONE;
      case Option::kAdd: removing_ = false; return RTNONE;
      case Option::kUndo: return undo();
    }
    return RTNONE;
  }

  int pick(PxaPoint2 p) {
    std::intptr_t marker = 0;
    AcDbObjectId id = pxaPickEntity(db_, p, filter_, &marker);
    if (id.isNull() && prompts_.emptyPick) return prompts_.emptyPick(p.x, p.y) ? RTNORM : RTNONE;
    if (id.isNull()) {  // an implied window: left to right inside, right to left crossing
      PxaPoint2 q;
      int rc = askPoint(L"\nSpecify opposite corner: ", q);
      if (rc != RTNORM) return rc == RTCAN ? RTCAN : RTNONE;
      Entities e;
      pxaSelectWindow(db_, p, q, q.x < p.x, filter_, e);
      if (q.x < p.x) tellCrossing(p, q);
      return apply(std::move(e));
    }
    PxaSelectedEntity e{id, 1, {p.x, p.y, 0}, marker};
    if (prompts_.nested) nestInside(e, p);
    if (prompts_.duplicates && !removing_) {
      pxaFilterSelectionAdditions(flags(), set_, {e});
      history_.push_back(set_);
      set_.push_back(e);
      acutPrintf(L"\n1 found");
      return RTNORM;
    }
    return apply(withGroups(e));
  }

  // With PICKSTYLE's bit 1 a pick takes the whole of each selectable group that holds the entity.
  Entities withGroups(const PxaSelectedEntity& e) {
    Entities all{e};
    if (prompts_.nested || !(pxaShortVar(L"PICKSTYLE", 1) & 1)) return all;
    Entities members;
    for (AcDbObjectId groupId : acdbGroupsOf(db_, e.id)) {
      Opened<AcDbGroup> group(groupId, AcDb::kForRead);
      AcDbObjectIdArray ids;
      if (!group || !group->isSelectable()) continue;
      group->allEntityIds(ids);
      for (AcDbObjectId id : ids) {
        const auto same = [id](const PxaSelectedEntity& s) { return s.id == id; };
        if (std::none_of(all.begin(), all.end(), same) &&
            std::none_of(members.begin(), members.end(), same))
          members.push_back({id, 0, {0, 0, 0}});
      }
    }
    for (const PxaSelectedEntity& member : filtered(members)) all.push_back(member);
    return all;
  }

  // The entity under the pick inside the one picked, and what holds it.
  void nestInside(PxaSelectedEntity& e, PxaPoint2 p) const {
    std::vector<AcDbObjectId> path = pxaNestedPickPath(db_, e.id, pxaPickBoxAt(p));
    e.id = path.back();
    e.containers.assign(path.rbegin() + 1, path.rend());
  }

  int flags() const { return prompts_.nested ? kPxaSSGetNested : 0; }

  int window(bool crossing, const std::vector<std::wstring>& w) {
    PxaPoint2 a, b;
    if (w.size() == 3) {
      if (!parsePoint(w[1], a) || !parsePoint(w[2], b)) return invalid();
    } else {
      int rc = askPoint(L"\nSpecify first corner: ", a);
      if (rc == RTNORM) rc = askPoint(L"\nSpecify opposite corner: ", b);
      if (rc != RTNORM) return rc == RTCAN ? RTCAN : RTNONE;
    }
    Entities e;
    pxaSelectWindow(db_, a, b, crossing, filter_, e);
    if (crossing) tellCrossing(a, b);
    return apply(std::move(e));
  }

  // Points until Enter; false on Escape.
  bool askPoints(const wchar_t* first, const wchar_t* next, std::vector<PxaPoint2>& points) {
    for (;;) {
      if (!points.empty()) acedInitGet(0, L"Undo");
      PxaPoint2 p;
      int rc = askPoint(points.empty() ? first : next, p);
      if (rc == RTCAN) return false;
      if (rc == RTKWORD) {
        points.pop_back();
        continue;
      }
      if (rc != RTNORM) return true;
      points.push_back(p);
    }
  }

  int polygon(bool crossing) {
    std::vector<PxaPoint2> points;
    if (!askPoints(L"\nFirst polygon point: ", L"\nSpecify endpoint of line or [Undo]: ", points))
      return RTCAN;
    Entities e;
    pxaSelectPolygon(db_, points, crossing, filter_, e);
    if (crossing && prompts_.crossingOutline) prompts_.crossingOutline(points);
    return apply(std::move(e));
  }

  void tellCrossing(PxaPoint2 a, PxaPoint2 b) {
    if (prompts_.crossingOutline) prompts_.crossingOutline({a, {b.x, a.y}, b, {a.x, b.y}});
  }

  int fence() {
    std::vector<PxaPoint2> points;
    if (!askPoints(L"\nSpecify first fence point: ", L"\nSpecify next fence point or [Undo]: ",
                   points))
      return RTCAN;
    Entities e;
    pxaSelectFence(db_, points, filter_, e);
    return apply(std::move(e));
  }

  // The object a hexadecimal handle names, or null.
  AcDbObjectId entityOfHandle(const std::wstring& text) const {
    wchar_t* end = nullptr;
    unsigned long long value = std::wcstoull(text.c_str(), &end, 16);
    AcDbObjectId id;
    if (!db_ || *end || value == 0 ||
        db_->getAcDbObjectId(id, false, AcDbHandle(value)) != Acad::eOk || id.isErased())
      return AcDbObjectId::kNull;
    return id;
  }

  int handle(const std::wstring& text) {
    const AcDbObjectId id = entityOfHandle(text);
    if (id.isNull()) return invalid();
    Entities one{{id, 0, {0, 0, 0}}};
    Entities kept = filtered(one);
    if (kept.empty()) return invalid();
    return apply(std::move(kept));
  }

  int invalid() {
    acutPrintf(L"\n*Invalid selection*\nExpects a point or %s", optionList().c_str());
    return RTNONE;
  }

  int undo() {
    if (history_.empty()) return RTNONE;
    set_ = history_.back();
    history_.pop_back();
    return RTNORM;
  }

  Entities filtered(const Entities& from) { return pxaKeepPassing(from, filter_); }

  static Entities previous() {
    Entities e;
    ads_name ss;
    if (acedSSGet(L"P", nullptr, nullptr, nullptr, ss) != RTNORM) return e;
    if (auto* set = pxaSelectionSetEntities(ss)) e = *set;
    acedSSFree(ss);
    return e;
  }

  // Adds (or removes) entities and reports how many it found. One pass over each list: a
  // selection may hold every entity of a large drawing.
  int apply(Entities entities) {
    if (!removing_) pxaFilterSelectionAdditions(flags(), set_, entities);
    history_.push_back(set_);
    const int found = static_cast<int>(entities.size());
    int changed = 0;
    if (!removing_ && set_.empty() && allDifferent(entities)) {
      changed = found;
      set_ = std::move(entities);
    } else {
      std::unordered_set<AcDbObjectId> held;
      held.reserve(set_.size() + entities.size());
      for (const PxaSelectedEntity& s : set_) held.insert(s.id);
      if (removing_) {
        std::unordered_set<AcDbObjectId> gone;
        for (const PxaSelectedEntity& e : entities)
          if (held.count(e.id) && gone.insert(e.id).second) ++changed;
        std::erase_if(set_, [&](const PxaSelectedEntity& s) { return gone.count(s.id) != 0; });
      } else {
        set_.reserve(set_.size() + entities.size());
        for (const PxaSelectedEntity& e : entities)
          if (held.insert(e.id).second) {
            set_.push_back(e);
            ++changed;
          }
      }
    }
    if (removing_)
      acutPrintf(L"\n%d found, %d removed, %d total", found, changed,
                 static_cast<int>(set_.size()));
    else if (changed == found)
      acutPrintf(L"\n%d found", found);
    else
      acutPrintf(L"\n%d found (%d duplicate), %d total", found, found - changed,
                 static_cast<int>(set_.size()));
    return RTNORM;
  }

  // No entity twice among them.
  static bool allDifferent(const Entities& entities) {
    std::vector<AcDbObjectId> ids;
    ids.reserve(entities.size());
    for (const PxaSelectedEntity& e : entities) ids.push_back(e.id);
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
  }

  PxaSelectPrompts prompts_;
  const resbuf* filter_;
  AcDbDatabase* db_;
  bool removing_ = false;
  Entities set_;
  std::vector<Entities> history_;
};

}  // namespace

int pxaAskSelection(const PxaSelectPrompts& prompts, const resbuf* filter, Entities& found) {
  const SelectionHighlights highlights;
  return Session(prompts, filter).run(found);
}
