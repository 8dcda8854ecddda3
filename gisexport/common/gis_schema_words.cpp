/*
 * Turns the words of the mapping database into GIS types by searching small constant tables, and
 * words the problems of the field-name check. The lookups report an unknown word by their result
 * and leave the output untouched, so callers must test the result before they use the output. The
 * message functions always give a text.
 */
#include "gisexport/common/gis_schema_words.h"

namespace gisexport {
namespace {

struct FieldTypeWord {
  const wchar_t* word;
  GisFieldType type;
};

constexpr FieldTypeWord kFieldTypeWords[] = {
    {L"整型", esriFieldTypeSmallInteger}, {L"长整型", esriFieldTypeInteger},
    {L"单精度型", esriFieldTypeSingle},   {L"双精度型", esriFieldTypeDouble},
    {L"文本", esriFieldTypeString},       {L"日期时间", esriFieldTypeDate},
    {L"OID对象", esriFieldTypeOID},  {L"几何", esriFieldTypeGeometry},
    {L"字节", esriFieldTypeBlob},         {L"光栅图像", esriFieldTypeRaster},
};

struct LayerTypeWord {
  const wchar_t* word;
  GisGeometryType geometry;
};

constexpr LayerTypeWord kLayerTypeWords[] = {
    {L"点", esriGeometryPoint},
    {L"注记", esriGeometryPoint},
    {L"线", esriGeometryPolyline},
    {L"面", esriGeometryPolygon},
};

// Indexed by problem kind, so the order of the rows is their meaning; a row inserted in the middle
// would shift the messages after it.
constexpr const wchar_t* kFieldProblemMessages[] = {
    L"无错误", L"字段名包含SQL保留词", L"字段名重复", L"字段名包含无效字符", L"字段名太长",
};

}  // namespace

bool FieldTypeOfWord(const CString& word, GisFieldType& type) {
  for (const FieldTypeWord& row : kFieldTypeWords) {
    if (word.CompareNoCase(row.word) != 0) continue;
    type = row.type;
    return true;
  }
  return false;
}

bool GeometryOfLayerType(const CString& layerType, GisGeometryType& geometry) {
  for (const LayerTypeWord& row : kLayerTypeWords) {
    if (layerType.CompareNoCase(row.word) != 0) continue;
    geometry = row.geometry;
    return true;
  }
  return false;
}

bool IsImageLayerType(const CString& layerType) { return layerType.CompareNoCase(L"图像") == 0; }

CString FieldProblemMessage(int kind) {
  // The second modulo brings negative kinds into range too: -1 gives -1 + 5 = 4, the last message,
  // and 7 gives 2.
  const int index = ((kind % 5) + 5) % 5;
  return kFieldProblemMessages[index];
}

CString FieldProblemLine(const CString& layer, const CString& proposedName, int kind) {
  CString line;
  line.Format(L"\n[\"%s\"->\"%s\"]:%s!", layer, proposedName,
              FieldProblemMessage(kind));
  return line;
}

}  // namespace gisexport
