// Symbols and labels of a feature layer: a unique-value renderer picking a line or fill symbol by
// the joined values of up to three fields, and label classes picking their features by comparing
// values. Sizes are in points, as they hold at the map's reference scale.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/base/cstring.h"

// Simple line styles by the GIS platform's codes.
enum MapLineStyle : int {
  kLineSolid = 0,
  kLineDash = 1,
  kLineDashDot = 3,
  kLineDashDotDot = 4,
};

struct MapLineSymbol {
  std::uint32_t color = 0;  // 0xRRGGBB
  double width = 1;         // points
  int style = kLineSolid;
};

// A solid fill under its outline.
struct MapFillSymbol {
  std::uint32_t color = 0;
  MapLineSymbol outline;
};

// A value class: features whose joined values equal `value` are drawn with its symbol, a fill
// when it has one, else its line.
struct MapValueClass {
  CString value;
  CString heading;
  MapLineSymbol line;
  std::optional<MapFillSymbol> fill;
};

struct MapUniqueValueRenderer {
  std::vector<CString> fields;  // at most three
  // Per field, the value a feature takes where the layer lacks the field or the value is empty;
  // none: the empty text.
  std::vector<CString> fieldDefaults;
  CString delimiter;
  std::vector<MapValueClass> classes;

  // The class of the feature's values of the fields (leading blanks taken off, defaults put in)
  // joined by the delimiter; null when none.
  const MapValueClass* classOf(std::vector<CString> fieldValues) const;
};

// A test of a label class: the field's value equals the value, as numbers or as texts.
struct MapLabelCondition {
  CString field;
  CString value;
  bool numeric = false;
};

struct MapLabelClass {
  CString name;
  CString whereClause;  // shown and saved; the conditions are what pick the features
  std::vector<MapLabelCondition> conditions;
  CString expression;  // "[field]": the field whose value is the label
  CString font;        // empty: the standard font
  std::uint32_t color = 0;
  double size = 0;        // points
  CString rotationField;  // degrees, counter-clockwise

  // The field of the expression, its brackets taken off.
  CString expressionField() const;
};

// A number read from the front of a text: leading blanks, an optional sign, the digits up to the
// first other character; 0 when there are none.
long ReadLeadingInteger(const CString& text);
double ReadLeadingReal(const CString& text);

// The condition holds for the feature's value of its field (leading blanks taken off).
bool LabelConditionHolds(const MapLabelCondition& condition, const CString& fieldValue);
