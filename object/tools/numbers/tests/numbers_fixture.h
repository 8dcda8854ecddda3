// Drawings for the number and elevation tools: the editing fixture with the library drawing
// installed, number texts, and the marks and texts the commands leave.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/objectiterator.h"
#include "host/db/text.h"
#include "object/tests/support/editing_fixture.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/tests/test_dist.h"

namespace numberstest {

using namespace editingtest;

// A block reference as the tests compare it: where, how large, how turned, its 标高 text.
struct Reference {
  AcDbObjectId id;
  AcGePoint3d at;
  double scale;
  double rotation;
  std::wstring value;
};

class NumbersTest : public Editing {
 protected:
  NumbersTest() {
    namespace fs = std::filesystem;
    const fs::path to = fs::path(wideToUtf8(dist.path().GetString())) / "data/Code2011";
    fs::create_directories(to);
    fs::copy_file(fs::path(PXA_SOURCE_DIR) / "dist/data/Code2011/system.dwg", to / "system.dwg",
                  fs::copy_options::overwrite_existing);
  }
  static AcDbObjectId text(const wchar_t* string, const AcGePoint3d& at, double h = 2.5) {
    auto* t = new AcDbText(at, string);
    t->setDatabaseDefaults();
    t->setHeight(h);
    return append(t, L"0");
  }
  // The block references of the layer's key in drawing order.
  static std::vector<Reference> references(const wchar_t* key) {
    std::vector<Reference> found;
    for (AcDbObjectId id : onLayer(M_GetLayerText(key, 0))) {
      Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
      if (!reference) continue;
      Reference r{id, reference->position(), reference->scaleFactors().sx, reference->rotation(),
                  L""};
      std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
      for (; !it->done(); it->step()) {
        Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
        if (attribute && std::wstring(attribute->tagConst()) == L"标高")
          r.value = attribute->textStringConst();
      }
      found.push_back(r);
    }
    return found;
  }
  // The strings of the texts of the layer's key in drawing order.
  static std::vector<std::wstring> texts(const wchar_t* key) {
    std::vector<std::wstring> found;
    for (AcDbObjectId id : onLayer(M_GetLayerText(key, 0))) {
      Opened<AcDbText> t(id, AcDb::kForRead);
      if (t) found.push_back(t->textStringConst());
    }
    return found;
  }
  TestDist dist;
};

}  // namespace numberstest
