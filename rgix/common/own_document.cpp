/*
 * Makes the drawing of a given file name current, trying the current document first and then the
 * open ones.
 */
#include "rgix/common/own_document.h"

#include <memory>

#include "host/ed/document.h"

namespace rgix {

int ActivateOwnDocument(const CString& fileName) {
  AcApDocument* current = acDocManager->curDocument();
  if (!current) return 0;
  if (fileName.CompareNoCase(current->fileName()) == 0) return 1;
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  // A match that cannot be activated does not end the search.
  for (; !it->done(); it->step())
    if (fileName.CompareNoCase(it->document()->fileName()) == 0 &&
        acDocManager->activateDocument(it->document()) == Acad::eOk)
      return 1;
  return 0;
}

}  // namespace rgix
