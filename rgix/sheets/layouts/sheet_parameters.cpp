// The sheet parameters: the page template and the three boxes stored in "pxa_dict", and the
// check every sheet command makes before it works.
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/extents.h"
#include "host/db/idmapping.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/xrecord.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/sheet_dictionary.h"

namespace rgix {
namespace {

// The stored chain holds this many points in the order page, main, place, model, each low corner
// before the high one. MakeParmChain and LoadParm list them alike and must change together, or
// stored points would land in the wrong boxes.
constexpr int kParmPoints = 8;

// A box of two asked corners, the second by a rubber band from the first; corners given right
// to left are swapped as whole points. 0 when either prompt is cancelled.
int askBox(const wchar_t* lowPrompt, const wchar_t* highPrompt, AcGePoint3d& low,
           AcGePoint3d& high) {
  ads_point first, second;
  if (acedGetPoint(nullptr, lowPrompt, first) != RTNORM) return 0;
  if (acedGetCorner(first, highPrompt, second) != RTNORM) return 0;
  low.set(first[0], first[1], 0);
  high.set(second[0], second[1], 0);
  if (second[0] < first[0]) std::swap(low, high);
  return 1;
}

// The "TUZE" marker of a lightweight polyline: 1 main box, 2 position box, else 0.
int boxMarker(const AcDbEntity& entity) {
  if (!AcDbPolyline::cast(&entity)) return 0;
  CString value;
  if (!M_GetXdata(&entity, L"TUZE", value)) return 0;
  if (value == L"1") return 1;
  if (value == L"2") return 2;
  return 0;
}

}  // namespace

CLayout::~CLayout() = default;

// Reads the boxes from the picked page, asks for those not marked on it and stores template and
// points. The prompts run on after a cancelled one, and failure is told once at the end.
void CLayout::SetTuzeParm() {
  AcDbObjectIdArray ids;
  if (pickEntities(kPickSheetPage, false, nullptr, ids) != RTNORM || ids.isEmpty()) return;

  AcDbExtents page;
  bool mainSet = false, placeSet = false;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) continue;
    AcDbExtents extents;
    if (entity->getGeomExtents(extents) != Acad::eOk) continue;
    // The page box is the union of the picked entities' extents, marked boxes included.
    page.addExt(extents);
    const AcGePoint3d low(extents.minPoint().x, extents.minPoint().y, 0);
    const AcGePoint3d high(extents.maxPoint().x, extents.maxPoint().y, 0);
    // A marked box is taken from its extents; of several with the same marker the last one counts.
    switch (boxMarker(*entity.get())) {
      case 1: mainMin = low, mainMax = high, mainSet = true; break;
      case 2: placeMin = low, placeMax = high, placeSet = true; break;
      default: break;
    }
  }
  pageMin = page.minPoint();
  pageMax = page.maxPoint();

  if (!mainSet)
    mainSet = askBox(L"\n输入图则主视口左下角点:", L"\n输入图则主视口右上角点:", mainMin, mainMax);
  if (!placeSet)
    placeSet = askBox(L"\n输入位置视口左下角点:", L"\n输入位置视口右上角点:", placeMin, placeMax);
  // The model area has no marker, so it is asked for each time.
  const bool modelSet =
      askBox(L"\n指定位置模型左下角点:", L"\n指定位置模型右上角点:", modelMin, modelMax);

  // The template is saved first, and the points only when that worked.
  if (!mainSet || !placeSet || !modelSet)
    acutPrintf(L"\n图则参数设置失败!");  // a corner was not given
  else if (!SavePage(ids) || !SaveParm())
    M_ReportFailure(L"\n图则参数设置失败!", L"图则参数无法保存到图形中");
  else
    acutPrintf(L"\n图则参数设置成功!");
}

// The caller owns the chain. Each point is a group 10 entry, the type LoadParm looks for, with z
// set to 0.
resbuf* CLayout::MakeParmChain() const {
  const AcGePoint3d* points[kParmPoints] = {&pageMin,  &pageMax,  &mainMin,  &mainMax,
                                            &placeMin, &placeMax, &modelMin, &modelMax};
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (const AcGePoint3d* p : points) {
    resbuf* rb = acutNewRb(10);
    if (!rb) {
      // Frees the entries built so far, so that SaveParm gets a whole chain or none.
      acutRelRb(head);
      return nullptr;
    }
    rb->resval.rpoint[0] = p->x;
    rb->resval.rpoint[1] = p->y;
    rb->resval.rpoint[2] = 0;
    (tail ? tail->rbnext : head) = rb;
    tail = rb;
  }
  return head;
}

int CLayout::SavePage(const AcDbObjectIdArray& ids) {
  auto made = std::make_unique<AcDbBlockTableRecord>();
  made->setName(L"*U");
  // Until the dictionary has taken the record, the unique_ptr frees it on failure; release then
  // hands it to the database, and from there on it is only closed.
  if (!M_AddEntToDict(dictName, pageKey, made.get())) return 0;
  AcDbBlockTableRecord* record = made.release();
  pageId = record->objectId();
  // Closed before the clone, which has to open it as the owner of the copies.
  record->close();
  // Copies with what they own (the attributes of block references), properties and xdata.
  AcDbIdMapping map;
  return pageId.database()->deepCloneObjects(ids, pageId, map) == Acad::eOk ? 1 : 0;
}

int CLayout::SaveParm() {
  // The chain is made first, so that a failed allocation adds no empty record.
  ResbufChain chain(MakeParmChain());
  if (!chain.get()) return 0;
  auto made = std::make_unique<AcDbXrecord>();
  if (!M_AddEntToDict(dictName, parmKey, made.get())) return 0;
  Opened<AcDbXrecord> record(made.release());
  return record->setFromRbChain(chain.get()) == Acad::eOk ? 1 : 0;
}

int CLayout::GetPageId() {
  AcDbObjectId id;
  if (!findSheetEntry(dictName, pageKey, id)) return 0;
  pageId = id;
  return 1;
}

// Touches the members only when exactly eight group 10 points were found, so an incomplete record
// leaves the object as it was.
int CLayout::LoadParm() {
  const ResbufChain chain = readSheetXrecord(dictName, parmKey);
  AcGePoint3dArray points;
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext)
    if (rb->restype == 10)
      points.append(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], 0));
  if (points.length() != kParmPoints) return 0;
  AcGePoint3d* targets[kParmPoints] = {&pageMin,  &pageMax,  &mainMin,  &mainMax,
                                       &placeMin, &placeMax, &modelMin, &modelMax};
  for (int i = 0; i < kParmPoints; ++i) *targets[i] = points[i];
  return 1;
}

int CLayout::CheckParm() {
  // A success is remembered and later calls read nothing; a failure is not, so the next call looks
  // again.
  if (parmLoaded == 1) return 1;
  if (GetPageId() && LoadParm()) {
    parmLoaded = 1;
    return 1;
  }
  acutPrintf(L"\n请先用\"图则参数\"命令设置图则相关参数!");
  return 0;
}

}  // namespace rgix
