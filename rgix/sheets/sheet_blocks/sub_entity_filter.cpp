/*
 * Highlights nested entities as they are added to a selection, through reactors registered with
 * documents. A CSubEntSelFilter does the highlighting, while CFilterDocReactor owns a map with one
 * filter per document. It drops a filter when its document is about to be destroyed, and the rest
 * in its own destructor. Documents hold plain pointers to the filters, so a filter has to be
 * unregistered before it is deleted.
 */
#include "rgix/sheets/sheet_blocks/sub_entity_filter.h"

#include <algorithm>
#include <memory>

namespace rgix {

CSubEntSelFilter::CSubEntSelFilter() { AttachToCurDoc(); }

CSubEntSelFilter::~CSubEntSelFilter() { DetachFromDoc(); }

void CSubEntSelFilter::AttachToCurDoc() {
  // doc remembers a single document, so the earlier one is left first; afterwards it could no
  // longer be detached.
  DetachFromDoc();
  doc = acDocManager->curDocument();
  if (doc) addSSgetFilterInputContextReactor(doc, this);
}

void CSubEntSelFilter::DetachFromDoc() {
  if (doc) removeSSgetFilterInputContextReactor(doc, this);
  doc = nullptr;
}

void CSubEntSelFilter::ssgetAddFilter(int, AcEdSelectionSetService& service,
                                      const AcDbObjectIdArray&,
                                      const AcDbObjectIdArray& subSelectionSet) {
  for (int i = 0; i < subSelectionSet.length(); ++i) {
    resbuf* description = nullptr;
    if (service.ssNameX(true, i, description) != Acad::eOk) continue;
    // Takes over the list returned by ssNameX, so it is released on each pass of the loop.
    ResbufChain owned(description);
    AcDbObjectIdArray path;
    for (const resbuf* rb = description; rb; rb = rb->rbnext)
      if (AcDbObjectId id;
          rb->restype == RTENAME && acdbGetObjectId(id, rb->resval.rlname) == Acad::eOk)
        path.append(id);
    // The names come innermost first, but the path must start at the outermost container: {line,
    // block} becomes {block, line}.
    std::reverse(path.begin(), path.end());
    // The empty subentity id stands for the whole entity at the end of the path, not one of its
    // edges or faces.
    service.highlight(i, AcDbFullSubentPath(path, AcDbSubentId()));
  }
}

CFilterDocReactor::CFilterDocReactor(bool autoAttach) {
  if (autoAttach && DocManager()) {
    DocManager()->addReactor(this);
    attached = true;
  }
}

CFilterDocReactor::~CFilterDocReactor() {
  // Detaching first means that no document event can arrive while the filters are being removed.
  if (attached) DetachFromDocManager();
  RemoveAllFilters();
}

void CFilterDocReactor::documentToBeDestroyed(AcApDocument* document) { RemoveFilter(document); }

void CFilterDocReactor::AttachToDocManager() {
  DetachFromDocManager();
  if (!attached && DocManager()) {
    DocManager()->addReactor(this);
    attached = true;
  }
}

void CFilterDocReactor::DetachFromDocManager() {
  if (attached && DocManager()) DocManager()->removeReactor(this);
  attached = false;
}

void CFilterDocReactor::AddFilter(AcApDocument* document) {
  // A second call for the same document changes nothing. Refusing null also lets the last loop of
  // RemoveAllFilters end, since RemoveFilter ignores a null document.
  if (!document || filters.count(document)) return;
  auto filter = std::make_unique<CSubEntSelFilter>();
  addSSgetFilterInputContextReactor(document, filter.get());
  filters[document] = filter.release();
}

void CFilterDocReactor::RemoveFilter(AcApDocument* document) {
  auto it = filters.find(document);
  if (!document || it == filters.end()) return;
  removeSSgetFilterInputContextReactor(document, it->second);
  delete it->second;
  filters.erase(it);
}

void CFilterDocReactor::RemoveAllFilters() {
  // The document manager's iteration sees only open documents; a filter whose document is gone
  // goes too.
  std::unique_ptr<AcApDocumentIterator> it(DocManager()->newAcApDocumentIterator());
  for (; it && !it->done(); it->step()) RemoveFilter(it->document());
  while (!filters.empty()) RemoveFilter(filters.begin()->first);
}

CSubEntSelFilter* CFilterDocReactor::FilterOf(AcApDocument* document) const {
  auto it = filters.find(document);
  return it == filters.end() ? nullptr : it->second;
}

}  // namespace rgix
