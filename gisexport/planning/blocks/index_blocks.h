// The control-index blocks of parcels: the attribute values matched to the caption table, written
// into fields of fixed names on the block's lines (kind 22) or as texts at its visible attribute
// definitions (kind 23).
#pragma once

#include <array>
#include <span>

#include "gisexport/common/parcel_records.h"
#include "gisexport/planning/classes/kind_target.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/gis/feature_class.h"

namespace gisexport::planning {

inline constexpr int kIndexSlotCount = 33;

struct IndexCaption {
  const wchar_t* caption;
  const wchar_t* field;      // null: the slot is read and never written
  const wchar_t* alternate = nullptr;  // the system's own index blocks' caption of the slot
};

// The captions of the index slots, in slot order.
std::span<const IndexCaption, kIndexSlotCount> IndexCaptions();
// The slot of the first caption (or alternate) equal to the tag without regard to case; -1.
int IndexSlotOfTag(const CString& tag);

// One value per caption slot, "" until an attribute fills it.
using IndexValues = std::array<CString, kIndexSlotCount>;

// The slots of the named values whose name is a caption (or alternate) of the slot.
IndexValues IndexValuesOf(const NamedValues& values);

// Fills the slot of every caption (or alternate) equal to an attribute's tag with its text;
// `textHeight` is twice the height of the first matching attribute (0 when none matched). 1 when
// any matched.
int GetIndexValues(const AcDbBlockReference* reference, IndexValues& values, double& textHeight);
// One index value into the field of the name: as a text, or into a numeric field as the number
// the whole text spells (another text leaves the field as it was).
void SetIndexField(const GisFields& fields, GisFeatureBuffer& buffer, const wchar_t* name,
                   const CString& value);
// The slots with a field name, as texts (a numeric field takes a text that is a number and keeps
// its value for any other), then `TextHgt`.
void SetIndexFields(const GisFields& fields, GisFeatureBuffer& buffer, const IndexValues& values,
                    double textHeight);
// One polyline of the block's lines and solids with the index fields; written also without a path.
int OutIndexLines(const KindTarget& target, AcDbObjectId entity);
// One text point per visible attribute definition whose tag equals a caption (case ignored, the
// first equal caption), carrying that slot's value.
int OutIndexTexts(const KindTarget& target, AcDbObjectId entity);
// The definition as a single-line text showing `value` on the definition's layer, through OutText.
int OutAttdefText(const KindTarget& target, const AcDbAttributeDefinition* definition,
                  const CString& value);

}  // namespace gisexport::planning
