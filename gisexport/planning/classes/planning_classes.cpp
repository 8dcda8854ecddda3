/*
 * Carries one planning kind from drawing entities to a committed feature class. ExportKindFeatures
 * drives the steps: it opens or creates the class inside a layer write, lets ConfirmCodeUpdate
 * settle what happens to features already stored under the planning number, has OutKindEntities
 * insert the new ones, and commits last. A failure or a cancel at an earlier step returns without
 * the commit. The answer about old features outlives the call, so a later kind may replace or add
 * without a question.
 */
#include "gisexport/planning/classes/planning_classes.h"

#include <span>

#include "gisexport/common/gis_schema_words.h"
#include "gisexport/common/layer_classes.h"
#include "gisexport/planning/classes/kind_writers.h"
#include "gisexport/planning/classes/planning_memory.h"
#include "gisexport/planning/kinds/planning_kinds.h"
#include "host/ed/statusbar.h"
#include "host/gis/layer_write.h"
#include "host/ed/usrbrk.h"
#include "host/win/message_box.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"

namespace gisexport::planning {
namespace {

// Inserted entities between two flushes of the buffered cursor.
constexpr int kEntitiesPerFlush = 200;

// Only kText rows use the row's width; a row of another type becomes a double with the shared
// precision and scale.
GisField planningField(const PlanningField& row) {
  GisField field;
  field.name = row.name;
  field.aliasName = row.caption;
  field.isNullable = true;
  field.required = true;
  field.editable = true;
  if (row.type == kText) {
    field.type = esriFieldTypeString;
    field.length = row.width;
  } else {
    field.type = esriFieldTypeDouble;
    field.precision = kRealPrecision;
    field.scale = kRealScale;
  }
  return field;
}

}  // namespace

std::unique_ptr<GisFeatureClass> CreateKindFeatureClass(GisWorkspace& workspace,
                                                        const CString& name, int kindId,
                                                        int geometry, CString* error) {
  CString reason;
  // Without a caller's string the reasons go to a local one, so the code below can write through
  // the pointer untested.
  if (!error) error = &reason;
  std::span<const PlanningField> set;
  // The comma expression stores the reason and then returns null; the same form returns 0 in
  // ExportKindFeatures.
  if (!GetKindFields(kindId, set)) return *error = L"没有字段!", nullptr;
  if (geometry != kPoint && geometry != kLine && geometry != kArea)
    return *error = L"不是点、线或面!", nullptr;
  GisField shape = ShapeField(L"SHAPE", GisGeometryType(geometry));
  shape.geometryDef->hasZ = true;
  shape.geometryDef->hasM = false;
  GisFields fields{ObjectIdField(), shape};
  for (const PlanningField& row : set) fields.push_back(planningField(row));
  return workspace.CreateFeatureClass(name, fields, L"SHAPE", *error);
}

CString PlanningNumberClause(const CString& planningNumber, int workspaceType) {
  CString literal = planningNumber;
  // Doubling keeps an apostrophe inside the literal: A'1 gives [GHCODE]='A''1' for kAccessKind.
  literal.Replace(L"'", L"''");
  if (workspaceType == kAccessKind) return L"[GHCODE]='" + literal + L"'";
  return L"\"GHCODE\"='" + literal + L"'";
}

int ConfirmCodeUpdate(GisFeatureClass& featureClass, const CString& planningNumber,
                      int workspaceType, CWnd* owner) {
  auto cursor = featureClass.Update(PlanningNumberClause(planningNumber, workspaceType));
  if (!cursor || !cursor->NextFeature()) return 1;
  // A reference into the module's memory, so the assignment below is what later calls find, and
  // the box appears only while no answer is held.
  int& answer = codeUpdateMemory().answer;
  if (answer == kNoAnswer) {
    const int pressed = MessageBox(owner, L"数据已存在，需要更新吗？", L"警告",
                                   MB_YESNOCANCEL | MB_ICONWARNING);
    answer = pressed == IDYES ? kReplace : pressed == IDNO ? kAdd : kNoAnswer;
  }
  if (answer == kNoAnswer) return 0;
  if (answer == kReplace) {
    // NextFeature above already stands on the first old feature, so the loop deletes before it
    // advances; advancing first would leave that one behind.
    do {
      cursor->DeleteFeature();
    } while (cursor->NextFeature());
  }
  return 1;
}

int OutKindEntities(int kindId, const AcDbObjectIdArray& ids, GisFeatureClass& featureClass,
                    const CString& planningNumber, KindWriteCounts* counts) {
  auto cursor = featureClass.Insert(true);
  if (!cursor) return 0;
  const KindWriter writer = WriterOfKind(kindId);
  ParcelsWritten parcels;
  const KindTarget target{kindId, featureClass, *cursor, planningNumber, &parcels};
  int result = 0;
  {
    StatusBarProgressMeter meter(L"正在处理", ids.length());
    int sinceFlush = 0;
    for (int i = 0; i < ids.length(); ++i) {
      // Leaves the loop, not the function: the cursor is still released below, and the result is 1
      // if an entity was written before the break.
      if (acedUsrBrk()) break;
      meter.moveTo(i);
      // Counts written entities, not visited ones, and flushes ahead of the next entity. With 400
      // entities all written, one flush comes before the 201st and the last 200 are left to
      // Release.
      if (sinceFlush == kEntitiesPerFlush) {
        cursor->Flush();
        sinceFlush = 0;
      }
      // With a null writer the entities are passed over and the result stays 0.
      if (writer && writer(target, ids[i])) {
        result = 1;
        ++sinceFlush;
        if (counts) ++counts->written;
      }
    }
  }
  if (counts) counts->flushes = cursor->FlushCount();
  // What the cursor could not commit is lost: the kind has failed then.
  if (!cursor->Release()) return 0;
  return result;
}

int ExportKindFeatures(GisWorkspace& workspace, const AcDbObjectIdArray& ids, const CString& name,
                       int geometry, int kindId, int workspaceType,
                       const CString& planningNumber, CWnd* owner, CString& reason) {
  // Declared before the feature class, so on an early return the class is destroyed first and the
  // write after it.
  GisLayerWrite write(workspace, name);
  if (!write.ok()) return reason = write.Error(), 0;
  std::unique_ptr<GisFeatureClass> featureClass = write.Target().OpenFeatureClass(name);
  if (!featureClass)
    featureClass = CreateKindFeatureClass(write.Target(), name, kindId, geometry, &reason);
  if (!featureClass) return 0;
  if (!ConfirmCodeUpdate(*featureClass, planningNumber, workspaceType, owner)) return 0;
  const int written = OutKindEntities(kindId, ids, *featureClass, planningNumber);
  // Lets go of the class before the commit, the order that the early returns get from destruction.
  featureClass.reset();
  // Returning here skips the commit, which also covers deletions made by ConfirmCodeUpdate: old
  // features are not given up for an export that wrote nothing.
  if (!written) return reason = L"没有写入任何实体", 0;
  if (!write.Commit()) return reason = write.Error(), 0;
  return 1;
}

}  // namespace gisexport::planning
