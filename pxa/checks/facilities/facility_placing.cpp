/*
 * Draws one facility as up to three entities: a block reference carrying the entry's data and
 * centred labels for its name and size. Scale and label offsets are multiples of the text height
 * t, so the group keeps its proportions at any height. PlaceFacility sets the positions and calls
 * the other two, which each append one entity and close it.
 */
#include "pxa/checks/facilities/facility_placing.h"

#include <memory>

#include "host/db/blockreference.h"
#include "host/db/text.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/xdata.h"

namespace pxa {
namespace {

// At t = 3.5 the scale is 0.875.
constexpr double kBlockScalePerHeight = 0.25;
// In text heights above the point: at t = 3.5 the name is centred 7 above it and the size 12.25.
constexpr double kNameRise = 2, kSizeRiseAboveName = 3.5;

}  // namespace

int PlaceFacilityBlock(const CString& layer, const CString& facility, const AcGePoint3d& point,
                       const CString& libraryPath, double t, const FacilityEntry& entry) {
  AcDbObjectId block;
  if (!plandb::libraryBlockFrom(libraryPath, facility, block)) return 0;
  const double scale = t * kBlockScalePerHeight;
  auto reference = std::make_unique<AcDbBlockReference>(point, block);
  reference->setDatabaseDefaults();
  reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
  reference->setLayer(layer.GetString());
  AcDbObjectId id;
  // Until the append succeeds the pointer owns the reference and frees it on a return. Afterwards
  // the database owns it, so it is released and closed, not deleted.
  if (!M_Append(reference.get(), id)) return 0;
  const struct {
    const wchar_t* application;
    const CString& value;
  } data[] = {{L"YDArea", entry.area}, {L"GXName", entry.name}, {L"Owner", entry.owner},
              {L"GXSize", entry.size}, {L"GXType", entry.type}, {L"Remark", entry.remark}};
  // The items are attached in table order, and empty ones are attached too.
  for (const auto& item : data) M_AddXdata(reference.get(), item.application, item.value);
  reference.release()->close();
  return 1;
}

int PlaceFacilityLabel(const CString& text, const AcGePoint3d& point, double t,
                       AcDbObjectId style, const CString& layer) {
  auto label = std::make_unique<AcDbText>();
  label->setDatabaseDefaults();
  label->setTextString(text.GetString());
  label->setHeight(t);
  label->setWidthFactor(1);
  label->setHorizontalMode(AcDb::kTextCenter);
  label->setVerticalMode(AcDb::kTextVertMid);
  label->setPosition(point);
  // With centre and middle justification the text is placed by its alignment point; the position
  // alone would not hold it there.
  label->setAlignmentPoint(point);
  label->setTextStyle(style);
  label->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(label.get(), id)) return 0;
  label.release()->close();
  return 1;
}

void PlaceFacility(const FacilityEntry& entry, const AcGePoint3d& point, double t,
                   const CString& libraryPath, AcDbObjectId style, const CString& blockLayer,
                   const CString& labelLayer) {
  const AcGePoint3d at(point.x, point.y, 0);
  // The result is not looked at: the labels are drawn even when no block could be placed.
  PlaceFacilityBlock(blockLayer, entry.facility, at, libraryPath, t, entry);
  double rise = kNameRise;
  if (!entry.name.IsEmpty()) {
    PlaceFacilityLabel(entry.name, at + AcGeVector3d(0, rise * t, 0), t, style, labelLayer);
    // Without a name the size label takes the lower place: at t = 2.5 it rises 5 instead of 8.75.
    rise = kSizeRiseAboveName;
  }
  if (!entry.size.IsEmpty())
    PlaceFacilityLabel(entry.size, at + AcGeVector3d(0, rise * t, 0), t, style, labelLayer);
}

}  // namespace pxa
