// The feature class of a planning kind: opened, or created with OBJECTID, a z-aware SHAPE and the
// kind's field set; the features of the same planning number found there replaced or kept after
// one question; the kind's entities written through its writer.
#pragma once

#include <memory>

#include "host/db/objectid.h"
#include "host/gis/feature_class.h"
#include "host/gis/workspace.h"
#include "host/win/window.h"

namespace gisexport::planning {

// The feature class of the kind; null for a kind without field set, a geometry other than point,
// line or area, or a class the workspace refuses (its reason in `error` when given).
std::unique_ptr<GisFeatureClass> CreateKindFeatureClass(GisWorkspace& workspace,
                                                        const CString& name, int kindId,
                                                        int geometry, CString* error = nullptr);

// The where clause of the planning number on the workspace type: "[GHCODE]='…'" for a personal
// geodatabase, "\"GHCODE\"='…'" for the others, the number's apostrophes doubled.
CString PlanningNumberClause(const CString& planningNumber, int workspaceType);

// 1 when the kind is to be written: no old features of the number, or the remembered (or now
// asked) answer replaces them (deleted here) or adds beside them; 0 when the user cancelled. A
// query that fails counts as finding none.
int ConfirmCodeUpdate(GisFeatureClass& featureClass, const CString& planningNumber,
                      int workspaceType, CWnd* owner);

// What one kind's writing did.
struct KindWriteCounts {
  int written = 0;  // entities of which a writer inserted a feature
  int flushes = 0;  // commits before the cursor's release
};

// Writes the entities through the kind's writer with a progress meter, flushing after every 200
// written; Esc ends the loop and keeps what was written. 1 when any entity was written and the
// writing was committed.
int OutKindEntities(int kindId, const AcDbObjectIdArray& ids, GisFeatureClass& featureClass,
                    const CString& planningNumber, KindWriteCounts* counts = nullptr);

// The whole export of one kind, written whole or not at all: the class opened or created, the
// number confirmed, the old features replaced or kept, the entities written. 1 when at least one
// feature was written and the write committed; 0 with the reason ("" when the user cancelled).
int ExportKindFeatures(GisWorkspace& workspace, const AcDbObjectIdArray& ids, const CString& name,
                       int geometry, int kindId, int workspaceType,
                       const CString& planningNumber, CWnd* owner, CString& reason);

}  // namespace gisexport::planning
