// CPxaVport: the working object of the plan-sheet block commands. Sheets made of plan-sheet blocks
// beside the plan in model space, their hidden objects and layers, and the block tools.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/matrix3d.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"
#include "rgix/sheets/layouts/layout.h"

class AcDbEntity;
class AcdbPxaVport;

namespace rgix {

// The gap between the page copies of model-space sheets, as between the single layout's sheets.
inline constexpr double kPxaSheetGap = 50;

class CPxaVport : public CLayout {
 public:
  CPxaVport() = default;
  ~CPxaVport() override;

  // --- plan-sheet blocks ---
  void MakePxaVport(int mode);
  int MakeSheetBlocks(const CString& layer, AcDbObjectId road, AcDbObjectId land,
                      const AcGeMatrix3d& cell, int show);
  // The page copied into the current space ("codeName" on its polylines); CLayout::InsertPage
  // sizes it.
  int CopyPage(const AcDbBlockTableRecord& page, const AcGeMatrix3d& cell, double scale,
               const AcGePoint2dArray& landPoints) override;
  int MakeMainBlock(const CString& layer, const AcGeMatrix3d& cell, const AcGePoint3d& windowMin,
                    const AcGePoint3d& windowMax, const AcGePoint2dArray& landPoints, int show);
  int MakePlaceBlock(const CString& layer, const AcGeMatrix3d& cell,
                     const AcGePoint2dArray& landPoints, int show);
  int MakeBlockDef(const CString& layer, const AcGePoint3d& min, const AcGePoint3d& max,
                   AcDbObjectId& id);
  // The origin of sheet k's grid cell: rows of sheetCols, growing upward.
  AcGePoint3d SheetCell(int k) const;

  // --- what the blocks hide ---
  int GetHideObjs(const AcGePoint3d& min, const AcGePoint3d& max,
                  const AcGePoint2dArray& landPoints, AcDbObjectIdArray& ids);
  int SelectCrossing(const AcGePoint2dArray& polygon, AcDbObjectIdArray& ids);
  int GetShownLayerNames(CStringArray& names);
  int GetPlaceLayers(AcDbObjectIdArray& ids);
  int GetFrameLayers(AcDbObjectIdArray& ids);
  resbuf* MakePolygonRb(const AcGePoint2dArray& points);
  // As CLayout's, except that text boundaries are not recorded: a new number of one keeps its
  // cell with null ids.
  int AddStreetLine(const CString& code, const CString& type, AcDbObjectId id) override;

  // --- hidden objects and layers ---
  void SetTzHideLay();
  void UpdatTzRgix();
  static void AddIds(AcDbObjectIdArray& list, const AcDbObjectIdArray& ids);
  int GetMarks(AcDbObjectIdArray& ids, CStringArray& texts);
  int ReadMarks(const AcDbEntity* entity, CStringArray& texts);
  int AddMark(AcDbEntity* entity, const CString& text);
  int ClearMark(AcDbEntity* entity);
  void ClearMarks();
  void MarkHideObjs();
  void GetHideObjsFromMarks();
  void ShowHideObjDlg();
  void PickHideSubEnts();
  void InstallSubEntFilter();
  void RemoveSubEntFilter();
  static void HidePickedSubEnt(const AcDbObjectIdArray& path);

  // --- block tools ---
  void ChgPxaVportSc();
  void PxaVportShow();
  void PxaVportToBlk();
  void PxaVportSTLn();
  int BlockFromVport(const CString& layer, AcdbPxaVport* block, int index);
  int MakePlaceHatch(const CString& layer, const AcGeMatrix3d& transform,
                     const AcGePoint2dArray& outline, int colour);

  CString markApp = L"TUZEPARM";
};

// The command makePxaVort: one plan-sheet block from a picked window.
void makePxaVort();

}  // namespace rgix
