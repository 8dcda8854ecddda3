/*
 * Builds a line layer's unique-value renderer from three fields. The distinct values of each
 * field, or its default, are crossed, and every combination becomes one class whose key is the
 * three texts joined by commas. The renderer is filled locally and moved to the layer at the end.
 */
#include "mapdesk/symbols/line_renderer.h"

#include "mapdesk/map/map_layer.h"
#include "mapdesk/symbols/distinct_values.h"

namespace {

// The defaults are texts because they take part in the class keys just like field values; they are
// parsed to numbers later.
constexpr const wchar_t* kDefaultLineColor = L"0";
constexpr const wchar_t* kDefaultLineLinetype = L"Continuous";
constexpr const wchar_t* kDefaultLineWidth = L"0.0001";

// CAD widths in drawing units at 1:1000 as points, plus a hair so none is 0.
constexpr double kPointsPerWidth = 2.8348;
// A width of 0.5 gives 0.5 × 2.8348 + 0.0001 = 1.4175 points, a width of 0 still 0.0001.
constexpr double kLeastWidth = 0.0001;

struct LinetypeStyleRow {
  const wchar_t* linetype;
  int style;
};
constexpr LinetypeStyleRow kLinetypeStyles[] = {
    {L"dashdot", kLineDashDot},
    {L"Hidden", kLineDash},
    {L"divide", kLineDashDotDot},
};

}  // namespace

int LineStyleOfLinetype(const CString& linetype) {
  for (const LinetypeStyleRow& row : kLinetypeStyles)
    if (linetype.CompareNoCase(row.linetype) == 0) return row.style;
  return kLineSolid;
}

void ApplyLineRenderer(MapLayer& layer, const CString& colorField, const CString& linetypeField,
                       const CString& widthField) {
  // An empty field name gives a list of one default, so the loops below still run for the other
  // fields.
  const std::vector<CString> colors = DistinctValuesOr(layer, colorField, kDefaultLineColor);
  const std::vector<CString> linetypes =
      DistinctValuesOr(layer, linetypeField, kDefaultLineLinetype);
  const std::vector<CString> widths = DistinctValuesOr(layer, widthField, kDefaultLineWidth);
  MapUniqueValueRenderer renderer;
  renderer.fields = {colorField, linetypeField, widthField};
  // Same order as the fields, and the same texts the class keys are built from.
  renderer.fieldDefaults = {kDefaultLineColor, kDefaultLineLinetype, kDefaultLineWidth};
  // Must stay the separator used in the value format below.
  renderer.delimiter = L",";
  CString heading;
  heading.Format(L"%s,%s,%s", colorField, linetypeField, widthField);
  // Two colours, three linetypes and one width make 2 × 3 × 1 = 6 classes, whether or not a
  // feature has that combination.
  for (const CString& color : colors) {
    for (const CString& linetype : linetypes) {
      for (const CString& width : widths) {
        CString value;
        value.Format(L"%s,%s,%s", color, linetype, width);
        AddLineClass(value, heading, ReadLeadingInteger(color), linetype, ReadLeadingReal(width),
                     renderer);
      }
    }
  }
  layer.renderer = std::move(renderer);
}

void AddLineClass(const CString& value, const CString& heading, long color, const CString& linetype,
                  double width, MapUniqueValueRenderer& renderer) {
  MapValueClass valueClass;
  valueClass.value = value;
  valueClass.heading = heading;
  valueClass.line = {MapColorOfStoredColor(color), width * kPointsPerWidth + kLeastWidth,
                     LineStyleOfLinetype(linetype)};
  renderer.classes.push_back(std::move(valueClass));
}
