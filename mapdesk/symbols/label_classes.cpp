// The labels of an annotation layer: one label class for every stored colour, text height and
// text style, each picking its texts by comparing their values.
#include "mapdesk/map/map_layer.h"
#include "mapdesk/symbols/distinct_values.h"
#include "mapdesk/view/mapdesk_view.h"

namespace {

// Text heights in drawing units at 1:1000 as points.
constexpr double kPointsPerTextHeight = 3.5;
constexpr const wchar_t* kHeavyStyle = L"1";

// The text in single quotes of a where clause: its quotes doubled.
CString quotedLabelValue(const CString& value) {
  CString quoted = value;
  quoted.Replace(L"'", L"''");
  return L"'" + quoted + L"'";
}

}  // namespace

bool CMapdeskView::ApplyLabelClasses(MapLayer& layer, const CString& contentField,
                                     const CString& rotationField, const CString& heightField,
                                     const CString& styleField, const CString& colorField) {
  const std::vector<CString> colors = DistinctValuesOr(layer, colorField, L"0");
  const std::vector<CString> heights = DistinctValuesOr(layer, heightField, L"3.5");
  const std::vector<CString> styles = DistinctValuesOr(layer, styleField, L"");
  layer.labels.clear();
  layer.labelsOn = true;
  for (const CString& color : colors)
    for (const CString& height : heights)
      for (const CString& style : styles)
        AddLabelClass(color, height, style, colorField, heightField, styleField, rotationField,
                      contentField, layer.labels);
  layer.renderer = MapUniqueValueRenderer{};
  return !layer.labels.empty();
}

bool CMapdeskView::AddLabelClass(const CString& colorValue, const CString& heightValue,
                                 const CString& styleValue, const CString& colorField,
                                 const CString& heightField, const CString& styleField,
                                 const CString& rotationField, const CString& contentField,
                                 std::vector<MapLabelClass>& labels) {
  MapLabelClass label;
  label.name.Format(L"%s_%s_%s", colorValue, heightValue, styleValue);
  label.color = MapColorOfStoredColor(ReadLeadingInteger(colorValue));
  label.rotationField = rotationField;
  label.font = styleValue.CompareNoCase(kHeavyStyle) == 0 ? m_pHeiFont : m_pSongFont;
  label.size = ReadLeadingReal(heightValue) * kPointsPerTextHeight;
  label.expression.Format(L"[%s]", contentField);
  label.whereClause.Format(L"%s=%s and %s=%s and %s=%s", colorField, colorValue, heightField,
                           heightValue, styleField, quotedLabelValue(styleValue));
  // A property without a field puts no condition in the class.
  if (!colorField.IsEmpty()) label.conditions.push_back({colorField, colorValue, true});
  if (!heightField.IsEmpty()) label.conditions.push_back({heightField, heightValue, true});
  if (!styleField.IsEmpty()) label.conditions.push_back({styleField, styleValue, false});
  labels.push_back(std::move(label));
  return true;
}
