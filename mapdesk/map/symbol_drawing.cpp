/*
 * Turns a layer's features into lines, fills and texts of a display list. The caller gets a
 * SymbolScaling from symbolScalingOf and passes it to drawRenderedFeatures, which finds each
 * feature's value class and strokes its paths, and to drawLabels, which tests each feature against
 * the label classes. Both look field names up once per call and then read values by column; a
 * field the layer lacks has column -1 and reads as the empty text.
 */
#include "mapdesk/map/symbol_drawing.h"

#include <cmath>
#include <numbers>
#include <span>

#include "host/gi/fonts.h"
#include "mapdesk/map/map_drawing.h"
#include "mapdesk/map/map_layer.h"

namespace {

// Map units are taken as metres: at 1:1000 a point covers 0.0254 / 72 * 1000, about 0.353 map
// units.
constexpr double kMetresPerPoint = 0.0254 / 72;
constexpr double kMillimetresPerPoint = 25.4 / 72;

// Dash patterns in line widths (at least a point each): dash, gap, dot, gap ...
struct DashPatternRow {
  int style;
  std::span<const double> pattern;
};
constexpr double kDash[] = {6, 3};
constexpr double kDashDot[] = {6, 2, 1, 2};
constexpr double kDashDotDot[] = {6, 2, 1, 2, 1, 2};
constexpr DashPatternRow kDashPatterns[] = {
    {kLineDash, kDash}, {kLineDashDot, kDashDot}, {kLineDashDotDot, kDashDotDot}};

// A solid or unlisted style gives an empty pattern, which drawPath takes as a plain line.
std::span<const double> dashPatternOf(int style) {
  for (const DashPatternRow& row : kDashPatterns)
    if (row.style == style) return row.pattern;
  return {};
}

// The pieces of a path drawn by a dash pattern of lengths on the map (dash, gap, ...).
std::vector<std::vector<AcGePoint3d>> dashedPieces(const std::vector<AcGePoint3d>& points,
                                                   std::span<const double> lengths) {
  // Needs at least one point and positive lengths, which drawPath makes sure of. Even steps are
  // drawn and odd steps are gaps. With lengths 6 and 3, a straight path from 0 to 10 gives the
  // pieces 0 to 6 and 9 to 10.
  std::vector<std::vector<AcGePoint3d>> pieces;
  std::size_t step = 0;
  double left = lengths[0];
  std::vector<AcGePoint3d> piece{points.front()};
  for (std::size_t i = 1; i < points.size(); ++i) {
    AcGePoint3d from = points[i - 1];
    const AcGePoint3d to = points[i];
    double segment = from.distanceTo(to);
    while (segment > left) {
      const double t = left / segment;
      const AcGePoint3d at(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0);
      if (step % 2 == 0) {
        piece.push_back(at);
        pieces.push_back(std::move(piece));
      }
      // Each cut starts a new piece. One started at a gap's beginning is dropped when the gap
      // ends, since only even steps are stored.
      piece = {at};
      segment -= left;
      from = at;
      step = (step + 1) % lengths.size();
      left = lengths[step];
    }
    // What is left of the step carries over to the next segment, so the pattern runs on round
    // corners instead of starting again at each vertex. A vertex inside a dash joins the piece and
    // keeps its bend.
    left -= segment;
    if (step % 2 == 0) piece.push_back(to);
  }
  if (step % 2 == 0 && piece.size() > 1) pieces.push_back(std::move(piece));
  return pieces;
}

// A path longer than this many dash units is drawn solid: its dashes would not show apart.
constexpr double kMostDashUnits = 100000;

double pathLength(const std::vector<AcGePoint3d>& points) {
  double length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += points[i - 1].distanceTo(points[i]);
  return length;
}

void drawPath(AcGiDisplayList& list, std::vector<AcGePoint3d> points, const MapLineSymbol& symbol,
              const SymbolScaling& scaling, bool closed) {
  if (points.size() < 2) return;
  // The ring is closed by repeating its first point, so the dashes also run along the last side;
  // addMapLine then gets an open path that ends where it began.
  if (closed && !(points.front() == points.back())) points.push_back(points.front());
  const double widthMm = symbol.width * scaling.screenPointsPerPoint * kMillimetresPerPoint;
  const std::span<const double> pattern = dashPatternOf(symbol.style);
  // The pattern is sized on the map while widthMm is sized on the screen. A 2 point line at 1:1000
  // has a unit of about 0.706, so kDash gives dashes of 4.23 and gaps of 2.12 map units.
  const double unit = std::max(symbol.width, 1.0) * scaling.mapUnitsPerPoint;
  // The test on the unit must come before the dashing: with lengths of zero the inner loop of
  // dashedPieces would never use up a segment. Written as a negation, it also catches NaN.
  if (pattern.empty() || !(unit > 0) || pathLength(points) / unit > kMostDashUnits) {
    addMapLine(list, points, symbol.color, widthMm);
    return;
  }
  std::vector<double> lengths;
  for (double length : pattern) lengths.push_back(length * unit);
  for (const auto& piece : dashedPieces(points, lengths))
    addMapLine(list, piece, symbol.color, widthMm);
}

void drawInClass(const MapFeature& feature, const MapValueClass& valueClass,
                 const SymbolScaling& scaling, AcGiDisplayList& list) {
  // All the fills go in before the outlines, so that no ring's fill covers the outline of another
  // ring of the feature.
  if (feature.type == kMapPolygon && valueClass.fill) {
    for (const MapFeaturePart& ring : feature.parts)
      if (!ring.hole) addMapFill(list, ring.points, valueClass.fill->color);
    for (const MapFeaturePart& ring : feature.parts)
      drawPath(list, ring.points, valueClass.fill->outline, scaling, true);
    return;
  }
  // A polygon whose class has no fill is drawn here as closed lines. Features of other types add
  // nothing.
  if (feature.type == kMapPolyline || feature.type == kMapPolygon)
    for (const MapFeaturePart& part : feature.parts)
      drawPath(list, part.points, valueClass.line, scaling, feature.type == kMapPolygon);
}

CString valueAt(const MapFeature& feature, int field) {
  return field >= 0 && field < static_cast<int>(feature.values.size()) ? feature.values[field]
                                                                       : CString();
}

// A label class with its fields found in the layer's table and its font file.
struct PreparedLabelClass {
  const MapLabelClass* label;
  std::vector<int> conditionFields;
  int textField;
  int rotationField;
  AcGiFontFile font;
  AcGiCapturedTraits traits;
};

// The result keeps a pointer to the label class, so the layer's labels must stay in place while it
// is used.
PreparedLabelClass prepareLabelClass(const MapLayer& layer, const MapLabelClass& label) {
  PreparedLabelClass prepared{
      &label,
      {},
      layer.fieldIndex(label.expressionField()),
      label.rotationField.IsEmpty() ? -1 : layer.fieldIndex(label.rotationField),
      acgiStandardFontFile(),
      {}};
  for (const MapLabelCondition& condition : label.conditions)
    prepared.conditionFields.push_back(layer.fieldIndex(condition.field));
  if (!label.font.IsEmpty()) acgiFindFontFile(std::wstring(label.font), prepared.font);
  prepared.traits.color = AcCmEntityColor(static_cast<std::uint8_t>(label.color >> 16),
                                          static_cast<std::uint8_t>(label.color >> 8),
                                          static_cast<std::uint8_t>(label.color));
  return prepared;
}

// Every condition must hold, so a class without conditions picks every feature. conditionFields
// runs parallel to the conditions.
bool picks(const PreparedLabelClass& prepared, const MapFeature& feature) {
  const auto& conditions = prepared.label->conditions;
  for (std::size_t i = 0; i < conditions.size(); ++i)
    if (!LabelConditionHolds(conditions[i], valueAt(feature, prepared.conditionFields[i])))
      return false;
  return true;
}

}  // namespace

SymbolScaling symbolScalingOf(const MapLayer& layer, double referenceScale, double mapScale) {
  // With a reference scale of 1000 and the map at 500, a scaling layer gets 0.353 map units and 2
  // screen points per point, so its lines look twice as wide. A layer that doesn't scale gets
  // 0.176 and 1.
  const double symbolScale = layer.scaleSymbols && referenceScale > 0 ? referenceScale : mapScale;
  return {symbolScale * kMetresPerPoint, mapScale > 0 ? symbolScale / mapScale : 1};
}

void drawRenderedFeatures(const MapLayer& layer, const SymbolScaling& scaling,
                          AcGiDisplayList& list) {
  if (!layer.renderer) return;
  const MapUniqueValueRenderer& renderer = *layer.renderer;
  std::vector<int> fields;
  for (const CString& name : renderer.fields) fields.push_back(layer.fieldIndex(name));
  std::vector<CString> values(fields.size());
  for (const MapFeature& feature : layer.features) {
    // The same vector is refilled for each feature; classOf takes a copy, so its trimming and
    // defaults never reach the next one.
    for (std::size_t i = 0; i < fields.size(); ++i) values[i] = valueAt(feature, fields[i]);
    if (const MapValueClass* valueClass = renderer.classOf(values))
      drawInClass(feature, *valueClass, scaling, list);
  }
}

void drawLabels(const MapLayer& layer, const SymbolScaling& scaling, AcGiDisplayList& list) {
  if (!layer.labelsOn || layer.labels.empty()) return;
  std::vector<PreparedLabelClass> classes;
  for (const MapLabelClass& label : layer.labels)
    classes.push_back(prepareLabelClass(layer, label));
  for (const MapFeature& feature : layer.features) {
    if (feature.parts.empty() || feature.parts.front().points.empty()) continue;
    for (const PreparedLabelClass& prepared : classes) {
      if (!picks(prepared, feature)) continue;
      AcGiTextPrimitive text;
      text.text = std::wstring(valueAt(feature, prepared.textField));
      if (text.text.empty()) continue;
      text.position = feature.parts.front().points.front();
      // Without a rotation field the text is empty and reads as 0, which gives the direction (1,
      // 0).
      const double degrees = ReadLeadingReal(valueAt(feature, prepared.rotationField));
      const double angle = degrees * std::numbers::pi / 180;
      text.direction = AcGeVector3d(std::cos(angle), std::sin(angle), 0);
      // The height is a length on the map: 8 points at 1:1000 make about 2.82 map units.
      text.height = prepared.label->size * scaling.mapUnitsPerPoint;
      text.font = prepared.font;
      list.add(std::move(text), prepared.traits);
    }
  }
}
