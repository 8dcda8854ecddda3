#include "host/ed/ssget_filter.h"

#include <algorithm>
#include <map>

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/document.h"

namespace {

std::map<AcApDocument*, std::vector<AcEdSSGetFilter*>>& filters() {
  static std::map<AcApDocument*, std::vector<AcEdSSGetFilter*>> byDocument;
  return byDocument;
}

AcDbObjectIdArray idsOf(const std::vector<PxaSelectedEntity>& entities) {
  AcDbObjectIdArray ids;
  for (const PxaSelectedEntity& e : entities) ids.append(e.id);
  return ids;
}

}  // namespace

Acad::ErrorStatus AcEdSelectionSetService::ssNameX(bool isSubSelectionIndex, int index,
                                                   resbuf*& result) const {
  result = nullptr;
  const std::vector<PxaSelectedEntity>& from = isSubSelectionIndex ? adding_ : selected_;
  if (index < 0 || static_cast<size_t>(index) >= from.size()) return Acad::eInvalidIndex;
  result = pxaSelectionDescription(from[index]);
  return result ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcEdSelectionSetService::highlight(int subSelectionIndex,
                                                     const AcDbFullSubentPath& path) const {
  if (subSelectionIndex < 0 || static_cast<size_t>(subSelectionIndex) >= adding_.size())
    return Acad::eInvalidIndex;
  if (path.objectIds().isEmpty()) return Acad::eInvalidInput;
  Opened<AcDbEntity> outermost(path.objectIds().first(), AcDb::kForRead);
  if (!outermost) return outermost.status();
  return outermost->highlight(path);
}

void AcEdSSGetFilter::ssgetAddFilter(int, AcEdSelectionSetService&, const AcDbObjectIdArray&,
                                     const AcDbObjectIdArray&) {}

Acad::ErrorStatus addSSgetFilterInputContextReactor(AcApDocument* document,
                                                    AcEdSSGetFilter* filter) {
  if (!document || !filter) return Acad::eInvalidInput;
  std::vector<AcEdSSGetFilter*>& list = filters()[document];
  if (std::find(list.begin(), list.end(), filter) != list.end()) return Acad::eDuplicateKey;
  list.push_back(filter);
  return Acad::eOk;
}

Acad::ErrorStatus removeSSgetFilterInputContextReactor(AcApDocument* document,
                                                       AcEdSSGetFilter* filter) {
  auto it = filters().find(document);
  if (it == filters().end() || std::erase(it->second, filter) == 0) return Acad::eKeyNotFound;
  if (it->second.empty()) filters().erase(it);
  return Acad::eOk;
}

void pxaFilterSelectionAdditions(int ssgetFlags, const std::vector<PxaSelectedEntity>& selected,
                                 const std::vector<PxaSelectedEntity>& adding) {
  auto it = filters().find(acDocManager->curDocument());
  if (it == filters().end() || adding.empty()) return;
  // A filter may unregister itself (or another) while it is called.
  const std::vector<AcEdSSGetFilter*> called = it->second;
  AcEdSelectionSetService service(selected, adding);
  const AcDbObjectIdArray members = idsOf(selected), added = idsOf(adding);
  for (AcEdSSGetFilter* filter : called) {
    auto now = filters().find(acDocManager->curDocument());
    if (now == filters().end() ||
        std::find(now->second.begin(), now->second.end(), filter) == now->second.end())
      continue;
    filter->ssgetAddFilter(ssgetFlags, service, members, added);
  }
}

void pxaForgetSelectionFilters(AcApDocument* document) { filters().erase(document); }
