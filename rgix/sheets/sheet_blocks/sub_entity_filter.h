// The picking of single objects inside plan-sheet blocks: a selection filter that highlights each
// nested pick inside its block, and a document-manager reactor that keeps one filter per document.
#pragma once

#include <map>

#include "host/ed/document.h"
#include "host/ed/ssget_filter.h"

namespace rgix {

class CSubEntSelFilter : public AcEdSSGetFilter {
 public:
  // Registered with the current document as a selection filter.
  CSubEntSelFilter();
  ~CSubEntSelFilter() override;
  CSubEntSelFilter(const CSubEntSelFilter&) = delete;
  CSubEntSelFilter& operator=(const CSubEntSelFilter&) = delete;

  // Asks the selection to highlight each nested pick along its path, outermost first; adds and
  // removes nothing.
  void ssgetAddFilter(int ssgetFlags, AcEdSelectionSetService& service,
                      const AcDbObjectIdArray& selectionSet,
                      const AcDbObjectIdArray& subSelectionSet) override;

  void AttachToCurDoc();
  void DetachFromDoc();
  AcApDocument* Document() const { return doc; }
  bool HasDocument() const { return doc != nullptr; }

 private:
  AcApDocument* doc = nullptr;
};

class CFilterDocReactor : public AcApDocManagerReactor {
 public:
  // Added to the document manager when autoAttach is set.
  explicit CFilterDocReactor(bool autoAttach = true);
  ~CFilterDocReactor() override;
  CFilterDocReactor(const CFilterDocReactor&) = delete;
  CFilterDocReactor& operator=(const CFilterDocReactor&) = delete;

  void documentToBeDestroyed(AcApDocument* document) override;

  void AttachToDocManager();
  void DetachFromDocManager();
  static AcApDocManager* DocManager() { return acDocManager; }
  bool IsRegistered() const { return attached; }

  void AddFilter(AcApDocument* document);
  void RemoveFilter(AcApDocument* document);
  void RemoveAllFilters();
  // The filter of a document; null when it has none.
  CSubEntSelFilter* FilterOf(AcApDocument* document) const;

 private:
  bool attached = false;
  std::map<AcApDocument*, CSubEntSelFilter*> filters;
};

}  // namespace rgix
