// The drawing-check fixture with control-index blocks: block references on the control-index
// layer carrying the given fields as attributes.
#pragma once

#include <utility>

#include "host/db/attribute.h"
#include "vexo/checks/audit/tests/audit_fixture.h"

namespace reviewtest {

using Fields = std::vector<std::pair<std::wstring, std::wstring>>;

class Review : public audittest::Audit {
 protected:
  AcDbObjectId indexBlock(const Fields& fields,
                          const std::wstring& layer = audittest::layerOf(L"KZ-KZB")) {
    auto* reference = new AcDbBlockReference(AcGePoint3d(0, 0, 0), blockDefinition(L"指标块"));
    for (const auto& [tag, value] : fields)
      reference->appendAttribute(
          new AcDbAttribute(AcGePoint3d(0, 0, 0), value.c_str(), tag.c_str()));
    return add(reference, layer);
  }
};

}  // namespace reviewtest
