/*
 * Holds a fixed table of drawing object types and answers lookups on it: a caption finds its row,
 * and the row yields the layer kinds it offers. The table is copied once into a vector that lives
 * until the program ends, so references and row pointers handed out stay valid. Kinds come out in
 * the order of kLayerKinds, whatever order a row's text has.
 */
#include "gisexport/mapping_editor/object_types.h"

namespace gisexport {
namespace {

constexpr CadObjectType kObjectTypeRows[] = {
    {L"所有线条", L"ALLLINE", L"线;"},
    {L"所有文字", L"ALLTEXT", L"注记;"},
    {L"直线", L"LINE", L"线;"},
    {L"圆弧", L"ARC", L"线;"},
    {L"圆", L"CIRCLE", L"线;面;"},
    {L"多段线", L"LWPOLYLINE", L"线;面;"},
    {L"三维多段线", L"POLYLINE", L"线;面;"},
    {L"样条曲线", L"SPLINE", L"线;面;"},
    {L"椭圆", L"ELLIPSE", L"线;面;"},
    {L"文字", L"TEXT", L"点;注记;"},
    {L"多行文字", L"MTEXT", L"注记;"},
    {L"属性", L"ATTDEF", L"注记;"},
    {L"图块", L"INSERT", L"点;线;面;注记;"},
    {L"标注", L"DIMENSION", L"线;注记;"},
    {L"填充", L"HATCH", L"线;面;"},
    {L"多边形填充", L"MPOLYGON", L"线;面;"},
    {L"实心填充", L"SOLID", L"线;面;"},
    {L"表格", L"ACAD_TABLE", L"线;注记;"},
    {L"点", L"POINT", L"点;"},
    {L"坐标", L"PXA_ZB", L"线;注记;"},
    {L"分析线", L"PXA_LINE", L"线;面;"},
    {L"控规建筑", L"PXA_BUILDING", L"线;面;注记;"},
    {L"修规建筑", L"PXAXGBUILD", L"线;面;注记;"},
    {L"给水管线", L"PXAXGSUPWT", L"线;注记;"},
    {L"雨水管线", L"PXAXGRAIN", L"线;注记;"},
    {L"污水管线", L"PXAXGSEWAGE", L"线;注记;"},
    {L"雨污管线", L"PXAXGDRAIN", L"线;注记;"},
    {L"电力线", L"PXAXGPOWER", L"线;注记;"},
    {L"电讯线", L"PXAXGTELEC", L"线;注记;"},
    {L"地块", L"PXA_LAND", L"面;"},
    {L"街区地块", L"PXAMLAND", L"面;"},
    {L"图像", L"IMAGE", L"图像;"},
};

constexpr const wchar_t* kLayerKinds[] = {L"点", L"线", L"面", L"注记", L"图像"};

}  // namespace

const std::vector<CadObjectType>& CadObjectTypes() {
  static const std::vector<CadObjectType> rows(std::begin(kObjectTypeRows),
                                               std::end(kObjectTypeRows));
  return rows;
}

const CadObjectType* FindCadObjectType(const CString& caption) {
  for (const CadObjectType& type : CadObjectTypes())
    if (caption.CompareNoCase(type.caption) == 0) return &type;
  return nullptr;
}

std::vector<CString> OfferedLayerKinds(const CadObjectType& type) {
  std::vector<CString> kinds;
  const CString offered(type.kinds);
  // The ";" is part of the search, so a kind matches as a closed item and a row's text must end
  // with one: "线;面;" gives 线 and 面, while a final "面" without it would be missed.
  for (const wchar_t* kind : kLayerKinds)
    if (offered.Find(CString(kind) + L";") >= 0) kinds.push_back(kind);
  return kinds;
}

}  // namespace gisexport
