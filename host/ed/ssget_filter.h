// Selection filters: objects that a document's selections tell what they are about to add.
#pragma once

#include <vector>

#include "host/base/status.h"
#include "host/db/objectid.h"
#include "host/db/subent.h"
#include "host/ed/ssget.h"

class AcApDocument;

// Told of the input a document asks for; every notification does nothing unless overridden.
class AcEdInputContextReactor {
 public:
  virtual ~AcEdInputContextReactor() = default;
};

// What a selection filter may ask of the selection it is called from.
class AcEdSelectionSetService {
 public:
  AcEdSelectionSetService(const std::vector<PxaSelectedEntity>& selected,
                          const std::vector<PxaSelectedEntity>& adding)
      : selected_(selected), adding_(adding) {}
  // How sub-selection index (or, when isSubSelectionIndex is false, member index) was picked,
  // as acedSSNameX tells it; the caller frees result. eInvalidIndex past the end.
  Acad::ErrorStatus ssNameX(bool isSubSelectionIndex, int index, resbuf*& result) const;
  // Highlights sub-selection index along the path (ids from its outermost container down to the
  // picked entity) through the outermost entity's highlight, which a class may refuse.
  // eInvalidIndex past the end, eInvalidInput for a path without ids, the open status when its
  // outermost entity does not open.
  Acad::ErrorStatus highlight(int subSelectionIndex, const AcDbFullSubentPath& path) const;

 private:
  const std::vector<PxaSelectedEntity>& selected_;
  const std::vector<PxaSelectedEntity>& adding_;
};

// The flags a filter is given: set when the selection is nested (":N").
constexpr int kPxaSSGetNested = 1;

// A filter of a document's selections.
class AcEdSSGetFilter : public AcEdInputContextReactor {
 public:
  // Entities are about to join a selection: selectionSet holds its members, subSelectionSet
  // what the last answer picked (for a nested pick, the innermost entity).
  virtual void ssgetAddFilter(int ssgetFlags, AcEdSelectionSetService& service,
                              const AcDbObjectIdArray& selectionSet,
                              const AcDbObjectIdArray& subSelectionSet);
};

// Registers a filter with a document: eOk, eInvalidInput for a null argument, eDuplicateKey when
// it is registered there already.
Acad::ErrorStatus addSSgetFilterInputContextReactor(AcApDocument* document,
                                                    AcEdSSGetFilter* filter);
// eOk, or eKeyNotFound when the filter is not registered with the document.
Acad::ErrorStatus removeSSgetFilterInputContextReactor(AcApDocument* document,
                                                       AcEdSSGetFilter* filter);

// Tells the current document's filters what a selection is about to add.
void pxaFilterSelectionAdditions(int ssgetFlags, const std::vector<PxaSelectedEntity>& selected,
                                 const std::vector<PxaSelectedEntity>& adding);
// Drops the filters of a document that closes.
void pxaForgetSelectionFilters(AcApDocument* document);
