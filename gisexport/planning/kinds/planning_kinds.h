// The planning output kinds: 61 kinds in their fixed order, each a feature class of the workspace
// (the image kind a raster catalog) with its GIS name, caption, geometry, menu group and one of
// 22 field sets. Constant data; nothing edits it at run time.
#pragma once

#include <span>

namespace gisexport {

// Field types as the GIS platform numbers them.
enum PlanningFieldType : int { kReal = 3, kText = 4 };
// Geometry types as the GIS platform numbers them; 2 (multipoint) is known to the list only.
enum PlanningGeometry : int { kPoint = 1, kMultipoint = 2, kLine = 3, kArea = 4 };

struct PlanningField {
  const wchar_t* name;
  const wchar_t* caption;
  int type;
  int width;  // texts; 0 for reals
};

struct PlanningKind {
  int id;
  const wchar_t* gisName;
  const wchar_t* caption;
  int geometry;
  int group;
  std::span<const PlanningField> fields;  // empty for the image kind
};

inline constexpr int kPlanningKindCount = 61;
// The image kind, loaded into a raster catalog instead of a feature class.
inline constexpr int kImageKindId = 61;

// The 61 kinds in list order.
std::span<const PlanningKind> PlanningKinds();
// The kind of the id, null for none.
const PlanningKind* FindPlanningKind(int id);
// The field set of the kind: true for the ids 1 to 60, false for any other (61 included).
bool GetKindFields(int kindId, std::span<const PlanningField>& fields);

}  // namespace gisexport
