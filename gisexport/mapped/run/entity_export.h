// The selected entities of one mapping written into its feature class: compound kinds exploded
// into pieces, each piece converted by its kind; the piece, never the top entity, gives the
// field values.
#pragma once

#include "gisexport/mapped/geometry/feature_writer.h"
#include "host/db/blockreference.h"
#include "host/db/objectid.h"

namespace gisexport {

// Drawing entities written since the last flush before the cursor flushes.
inline constexpr int kEntitiesPerFlush = 200;

// Opens a buffered insert cursor and walks the ids under the progress meter "正在处理" until
// Esc; an entity counts once however many features its pieces gave. True when at least one
// entity was written and the cursor's final commit held.
bool ExportEntities(const AcDbObjectIdArray& ids, GisFeatureClass& featureClass,
                    const FieldValueRows& fields);

// True for the kinds exported only through the pieces of their explode: block references,
// dimensions, multi-line texts and the planning entities of buildings, styled lines, markers,
// pipes, power and telecom lines and land parcels.
bool IsExplodedKind(const AcDbEntity* entity);

// True and the text of the reference's first attribute whose tag matches (without regard to
// case).
bool GetBlockAttValue(const AcDbBlockReference* reference, const CString& tag, CString& value);

// Explodes a compound piece and exports its pieces in turn, else converts it; true when
// something of the piece was written. A land parcel or street block goes into an area class
// whole, as one polygon of its outline and holes with the values of its record. A block reference's pieces are its block's entities with
// their attribute definitions, matched by tag against the top reference's attributes.
bool ExportEntity(const AcDbEntity* top, const AcDbEntity* piece, MappedFeatureWriter& writer);
// The conversion of the piece's kind; true when a feature was written.
bool ConvertEntity(const AcDbEntity* top, const AcDbEntity* piece, MappedFeatureWriter& writer);

}  // namespace gisexport
