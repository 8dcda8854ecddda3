/*
 * Describes the wanted entities as a filter of two parallel arrays, group codes and texts, and
 * passes it to SelectFilteredEntities. The key decides the form: two group names expand to a list
 * of entity types, and any other key is used as the type itself.
 */
#include "gisexport/mapped/layer_selection.h"

#include "gisexport/common/filtered_selection.h"

namespace gisexport {
namespace {

constexpr const wchar_t* kLineTypes[] = {L"ARC",        L"LINE",   L"CIRCLE", L"LWPOLYLINE",
                                         L"POLYLINE",   L"SPLINE", L"ELLIPSE"};
constexpr const wchar_t* kTextTypes[] = {L"TEXT", L"MTEXT", L"ATTDEF"};

template <size_t N>
void addTypesOnLayer(const wchar_t* const (&types)[N], const CString& layer, AcGeIntArray& codes,
                     CStringArray& texts) {
  // Code -4 items are brackets that must nest and close in order. ALLTEXT on layer A gives eight
  // items: <AND, <OR, TEXT, MTEXT, ATTDEF, OR>, the layer A, AND>.
  AddFilterItem(-4, L"<AND", codes, texts);
  AddFilterItem(-4, L"<OR", codes, texts);
  for (const wchar_t* type : types) AddFilterItem(0, type, codes, texts);
  AddFilterItem(-4, L"OR>", codes, texts);
  AddFilterItem(8, layer, codes, texts);
  AddFilterItem(-4, L"AND>", codes, texts);
}

void addLayerFilter(const CString& layer, const CString& key, AcGeIntArray& codes,
                    CStringArray& texts) {
  if (key.CompareNoCase(L"ALLLINE") == 0) return addTypesOnLayer(kLineTypes, layer, codes, texts);
  if (key.CompareNoCase(L"ALLTEXT") == 0) return addTypesOnLayer(kTextTypes, layer, codes, texts);
  AddFilterItem(-4, L"<AND", codes, texts);
  AddFilterItem(8, layer, codes, texts);
  AddFilterItem(0, key, codes, texts);
  AddFilterItem(-4, L"AND>", codes, texts);
}

}  // namespace

void AddFilterItem(int code, CString text, AcGeIntArray& codes, CStringArray& texts) {
  // Both arrays grow together, so the same index always finds an item's code and text.
  codes.append(code);
  texts.Add(text);
}

bool SelectLayerEntities(CString layer, CString key, AcDbObjectIdArray& ids) {
  AcGeIntArray codes;
  CStringArray texts;
  addLayerFilter(layer, key, codes, texts);
  return SelectFilteredEntities(codes, texts, ids);
}

}  // namespace gisexport
