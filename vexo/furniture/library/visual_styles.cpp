/*
 * Translates between the visual styles stored in a drawing and the names shown to the user. The
 * dictionary keys are global names: they are turned into local ones on the way out, and a shown
 * name is turned back before a lookup. The functions all open the dictionary through
 * styleDictionary, whose null id for a missing drawing or dictionary leads each to its own
 * fallback: 缺省, an empty list or a null id.
 */
#include "vexo/furniture/library/visual_styles.h"

#include <memory>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/nameddictionary.h"
#include "host/db/opened.h"
#include "host/db/visualstyle.h"

namespace vexo {
namespace {

constexpr const wchar_t* kNoStyle = L"缺省";

// The drawing's visual-style dictionary, null when it has none.
AcDbObjectId styleDictionary(const AcDbDatabase* drawing) {
  AcDbObjectId id;
  // The false argument keeps a mere lookup from creating the dictionary, so the const_cast does
  // not lead to a change of the drawing.
  if (!drawing || acdbNamedDictionary(const_cast<AcDbDatabase*>(drawing),
                                      ACAD_VISUALSTYLE_DICTIONARY, false, id) != Acad::eOk)
    return AcDbObjectId();
  return id;
}

}  // namespace

CString VisualStyleDisplayName(const AcDbDatabase* drawing, AcDbObjectId style) {
  Opened<AcDbDictionary> dictionary(styleDictionary(drawing), AcDb::kForRead);
  std::wstring name;
  if (!dictionary || style.isNull() || dictionary->nameAt(style, name) != Acad::eOk ||
      name.empty())
    return kNoStyle;
  return acdbLocalVisualStyleName(name).c_str();
}

std::vector<CString> VisualStyleDisplayNames(const AcDbDatabase* drawing) {
  std::vector<CString> names;
  Opened<AcDbDictionary> dictionary(styleDictionary(drawing), AcDb::kForRead);
  if (!dictionary) return names;
  std::unique_ptr<AcDbDictionaryIterator> entries(dictionary->newIterator());
  for (; !entries->done(); entries->next())
    names.emplace_back(acdbLocalVisualStyleName(entries->name()).c_str());
  return names;
}

AcDbObjectId VisualStyleNamed(const AcDbDatabase* drawing, const CString& shown) {
  Opened<AcDbDictionary> dictionary(styleDictionary(drawing), AcDb::kForRead);
  AcDbObjectId id;
  if (!dictionary ||
      dictionary->getAt(acdbGlobalVisualStyleName(shown.GetString()).c_str(), id) != Acad::eOk)
    return AcDbObjectId();
  return id;
}

}  // namespace vexo
