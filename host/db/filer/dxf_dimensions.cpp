/*
 * Settles dimensions read from DXF once the file's handles can be mapped: each takes its
 * overrides, then adopts its named block or has one computed.
 */
#include "host/db/filer/dxf_dimensions.h"

#include <string>

#include "host/db/blocktable.h"
#include "host/db/dimension.h"
#include "host/db/dxf_fields.h"
#include "host/db/opened.h"

namespace {

// The context is the handle map passed to takeXDataOverrides; a null text is looked up as an empty
// one.
AcDbObjectId idOfFileHandle(const wchar_t* text, void* context) {
  const auto* handles = static_cast<const DxfHandleMap*>(context);
  std::string narrow;
  for (const wchar_t* c = text; c && *c; ++c) narrow += static_cast<char>(*c);
  return handles->find(dxfHandleValue(narrow));
}

}  // namespace

int acdbDxfSettleDimensions(const std::vector<AcDbObjectId>& dimensions,
                            const DxfHandleMap& handles) {
  int made = 0;
  for (AcDbObjectId id : dimensions) {
    Opened<AcDbDimension> dimension(id, AcDb::kForWrite);
    if (!dimension) continue;
    dimension->takeXDataOverrides(&idOfFileHandle, const_cast<DxfHandleMap*>(&handles));
    // Copied before forgetDxfBlockName() clears it.
    const std::wstring name = dimension->dxfBlockName();
    dimension->forgetDxfBlockName();
    AcDbObjectId block = dxfRecordNamed<AcDbBlockTable>(dimension->database(), name.c_str());
    if (!block.isNull()) {
      dimension->adoptDimBlock(block);
      continue;
    }
    if (!name.empty()) dimension->setDimBlockId(AcDbObjectId::kNull);
    // Only recomputed blocks are counted, not adopted ones.
    if (dimension->recomputeDimBlock() == Acad::eOk) ++made;
  }
  return made;
}
