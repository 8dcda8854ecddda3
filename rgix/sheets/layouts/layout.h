// CLayout: the working object of every plan-sheet command. A handler makes one on the stack, runs
// one operation and drops it; only what it writes into the drawing stays.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/matrix3d.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"

class AcDbBlockReference;
class AcDbBlockTableRecord;
class AcDbEntity;
class AcDbViewport;

namespace rgix {

// Viewport kinds of a sheet, in the order the makers pass them.
enum SheetVportKind { kLandVport = 0, kRoadVport = 1, kTextVport = 2 };

class CLayout {
 public:
  CLayout() = default;
  virtual ~CLayout();
  CLayout(const CLayout&) = delete;
  CLayout& operator=(const CLayout&) = delete;

  // --- sheet parameters ---
  void SetTuzeParm();
  resbuf* MakeParmChain() const;
  int SavePage(const AcDbObjectIdArray& ids);
  int SaveParm();
  int GetPageId();
  int LoadParm();
  int CheckParm();
  int GetHideLayers(const CString& key, AcDbObjectIdArray& list);
  int GetVportLayers();
  int ReadTuzeLayer();

  // --- sheet layouts ---
  void MakeLayout(int mode);
  void MakeLayouts();
  int GetStreetLines(int mode);
  virtual int AddStreetLine(const CString& code, const CString& type, AcDbObjectId id);
  void SortSheets();
  int SetTuzeLayout();
  int SetSheetLayout(int n);
  CString MakeVportLayer(const CString& key);
  int SetLayerPlottable(const CString& layer, int flag);
  int MakeSheet(const CString& vportLayer, const CString& hatchLayer, AcDbObjectId road,
                AcDbObjectId land, AcDbObjectId text, const AcGeMatrix3d& page);
  int MakeLayoutSheet(const CString& vportLayer, const CString& hatchLayer, AcDbObjectId road,
                      AcDbObjectId land, AcDbObjectId text, int n);

  // --- sheet viewports ---
  int MakeSheetVport(const CString& layer, const AcGeMatrix3d& page, const AcGePoint3d& modelLow,
                     const AcGePoint3d& modelHigh, const AcGePoint2dArray& points,
                     const AcDbObjectIdArray& frozen, int kind);
  int MakeLayoutVport(const CString& layer, const AcGePoint3d& modelLow,
                      const AcGePoint3d& modelHigh, const AcGePoint2dArray& points,
                      const AcDbObjectIdArray& frozen, int kind);
  int MakePlaceVport(const CString& layer, const CString& hatchLayer, const AcGeMatrix3d& page,
                     const AcGePoint2dArray& landPoints, const AcDbObjectIdArray& frozen);
  int MakeLayoutPlaceVport(const CString& layer, const CString& hatchLayer,
                           const AcGeMatrix3d& page, const AcGePoint2dArray& landPoints,
                           const AcDbObjectIdArray& frozen);
  int MakeClipPline(const CString& layer, const AcGePoint2dArray& points,
                    const AcGeMatrix3d& transform, AcDbObjectId& id);
  int MakePlaceHatch(const CString& layer, const AcGePoint2dArray& points,
                     const AcGeMatrix3d& transform);
  int SetPlaceColor(AcDbObjectId viewport);

  // --- sheet page and index blocks ---
  int InsertPage(const AcGeMatrix3d& page, const AcGePoint2dArray& landPoints,
                 const AcGePoint3d& modelLow, const AcGePoint3d& modelHigh);
  // The page copied into the paper space ("CodeName" on its polylines).
  virtual int CopyPage(const AcDbBlockTableRecord& page, const AcGeMatrix3d& transform,
                       double scale, const AcGePoint2dArray& landPoints);
  // The page copied into a space and filled; its polylines carry the sheet number under the
  // application.
  int CopyPageInto(const AcDbBlockTableRecord& page, AcDbObjectId space, const CString& application,
                   const AcGeMatrix3d& transform, double scale, const AcGePoint2dArray& landPoints);
  void UpdatePageEnts(const AcDbObjectIdArray& ids, const AcGeIntArray& rows, double scale);
  int FillIndexBlock(int row, AcDbBlockReference* block);
  int GetIndexKey(const AcDbBlockReference* block, CString& key);
  void SetScaleBar(AcDbBlockReference* block, double scale);
  int AppendToPaper(AcDbEntity* entity, AcDbObjectId& id);
  int AppendToPaper(AcDbEntity* entity);

  // --- parcel table ---
  void LoadLands();
  void SortLands();
  int GetLandValue(int row, const CString& field, CString& value) const;
  static int GetPrecision(const CString& text);
  int PickIndexBlock(AcDbObjectIdArray& ids);
  int GetIndexBlocks(AcDbObjectIdArray& ids, CStringArray& numbers);
  void UpdateIndexBlocks();
  void UpdateVportLayers();
  void LinkRgix();
  void UpdatRgix();

  // --- viewport tools, sheet division, clipped blocks and plot frames (sheets/sheet_tools/) ---
  int EnterPaperSpace();
  void EnterModelSpace();
  int GetMainBox(double lowerLeft[2], double upperRight[2]);
  int HasSheetVports();
  int LoadFrameBlock(const CString& blockName, const CString& path);
  int InsertFrame(const CString& blockName, const CString& path);
  void CopyPageToSpace();
  int SetVportScale(const AcDbObjectIdArray& viewports, double scale);
  int RestoreVportView(const AcDbObjectIdArray& viewports);
  void KeepCommonIds(const AcDbObjectIdArray& other, AcDbObjectIdArray& running);
  void VportShow();
  void LockVport();
  void ListVport();
  void LayoutTuze();
  void ChgVpSpace();
  void ChgVportSc();
  void VportLayOff();
  void TzAutoDivide();
  void MakeStreetLine();
  void MakeStreetFrame(const CString& layer, const AcGePoint2d& c1, const AcGePoint2d& c2,
                       const AcGePoint2d& c3, const AcGePoint2d& c4, const CString& code);
  void DivideByArray(const CString& layer);
  void DivideByStreet(const CString& layer);
  void MatchStreetLines();
  void FitStreetFrame(const CString& layer, const AcGePoint2d& p1, const AcGePoint2d& p2,
                      const AcGePoint3d& q1, const AcGePoint3d& q2, const CString& code);
  void VportToBlock();
  int GetVportBoundary(const AcDbViewport* viewport, AcGePoint2dArray& points);
  int MakeVportBlock(int place, double scale, const AcGePoint3d& paperCentre,
                     const AcGePoint2d& viewCentre, const AcGePoint2dArray& outline,
                     const AcDbObjectIdArray& frozen);
  int IsOnShownLayer(const AcDbObjectIdArray& frozen, AcDbObjectId entity);
  void SetBlockViewType(AcDbObjectId block);
  int MakeWindowVport(const CString& layer, const AcGePoint2d& lowerLeft,
                      const AcGePoint2d& upperRight, const AcGePoint2dArray& outline, int code);

  // --- members, in the order the module has always kept them ---
  AcGePoint3dArray landPts;
  CStringArray landVals;
  CStringArray landTags;
  CUIntArray tagKinds;
  CUIntArray sheetCodes;
  AcDbObjectIdArray roadLines;
  AcDbObjectIdArray landLines;
  AcDbObjectIdArray textLines;
  AcDbObjectIdArray roadHideLays;
  AcDbObjectIdArray landHideLays;
  AcDbObjectIdArray textHideLays;
  AcDbObjectIdArray placeHideLays;
  AcGePoint3d pageMin, pageMax;
  AcGePoint3d mainMin, mainMax;
  AcGePoint3d placeMin, placeMax;
  AcGePoint3d modelMin, modelMax;
  AcGePoint3d basePt;
  int sheetCols = 5;
  int parmLoaded = 0;
  int sheetCode = 0;
  CString dictName = L"pxa_dict";
  CString pageKey = L"图则页面";
  CString parmKey = L"图则参数";
  AcDbObjectId pageId;
  // How much the page transform enlarges the page copy (the one-layout-per-sheet mode); the
  // scale bar is sized by it too, so that its labels match the viewports.
  double barScale = 1;
};

}  // namespace rgix
