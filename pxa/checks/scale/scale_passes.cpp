/*
 * Runs a table of passes that bring a drawing's annotation to a new scale. For each row runPass
 * builds a filter, selects the matching entities of the whole drawing, works out one size and
 * sends every entity through apply to the function that knows its kind. Sizes are absolute, not
 * relative to the former scale, so the passes can be run again. The rows share nothing but the
 * scale and a dimension style made once at the start.
 */
#include "pxa/checks/scale/scale_passes.h"

#include "host/db/objectid.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/data_check/check_items.h"
#include "pxa/checks/scale/annotation_sizes.h"
#include "pxa/checks/scale/restyle_dimension.h"

namespace pxa {
namespace {

enum class Operation {
  kResize, kFitText, kScaleBlock, kTextAboutBase, kDimension, kParcel, kSectionLabel, kLinetype
};

// One pass: its filter lists (layers as standard keys), its operation and size on paper (metres;
// a linetype scale for the linetype passes), the progress text (null: no meter).
struct ScalePass {
  // Layers, kinds and block names are comma-separated lists; an empty list stands where a pass
  // does not narrow by it.
  const wchar_t* layers;
  const wchar_t* kinds;
  const wchar_t* blocks;
  Operation operation;
  // Multiplied by N of 1:N to get drawing units: 0.005 at 1:500 gives 2.5.
  double paperSize;
  // Set for the linetype passes, whose 1.0 and 6.0 are the same at any scale.
  bool fixedSize;  // the size stands as it is, whatever the scale
  const wchar_t* progress;
};

constexpr const wchar_t* kPlanningLines =
    L"DL-ZX,HX-YDJ,HX-GHX,HX-DWJ,HX-DKX,HX-XZJ,GX-PSJX,GX-PSJQ,GX-DXTD,GX-DXQY,GX-DLZL";
// The pieces join into one string, so the comma closing the first piece is needed to keep two
// layer names apart.
constexpr const wchar_t* kPipelines =
    L"GX-DLLD,GX-DLX,GX-DLXZ,GX-DXX,GX-DXXZ,GX-GSX,GX-GSXZ,GX-PSX,GX-PSXZ,GX-RLX,GX-RLXZ,GX-RQX,"
    L"GX-RQXZ,GX-WSX,GX-WSXZ,GX-YSX,GX-YSXZ";
constexpr const wchar_t* kScaledCurves = L"line,arc,LWPOLYLINE,POLYLINE";

// clang-format off
constexpr ScalePass kPasses[] = {
    {L"TX-DL", L"text,mtext", L"", Operation::kResize, 0.005, false, L"正在处理路名"},
    {L"DM-POD,TX-DM,TX-SHO,TX-TXT,TX-ZBW", L"text,mtext", L"", Operation::kResize, 0.0035, false,
     L"正在处理文字"},
    {L"DM-ZB", L"insert,pxa_zb", L"", Operation::kFitText, 0.0035, false, L"正在处理坐标"},
    {L"DM-BG", L"TEXT", L"", Operation::kTextAboutBase, 0.0035, false, nullptr},
    {L"DM-BG", L"insert", L"室内标高,室外标高", Operation::kScaleBlock, 0.0035, false,
     L"正在处理标高"},
    {L"DM-POD", L"insert", L"箭头", Operation::kResize, 0.0035, false, L"正在处理箭头"},
    {L"DM-ARC,DM-DIM", L"DIMENSION", L"", Operation::kDimension, 0.0035, false, L"正在处理半径"},
    {L"KZ-ZBF,TX-DMF", L"insert", L"", Operation::kResize, 0.002, false, L"正在处理符号"},
    {L"KZ-KZB", L"insert", L"控制指标", Operation::kScaleBlock, 0.0035, false, L"正在处理指标"},
    {L"", L"PXA_LAND", L"", Operation::kParcel, 0.0035, false, L"正在处理代码"},
    {L"TX-DMF", L"text,LWPOLYLINE", L"", Operation::kSectionLabel, 0.00525, false,
     L"正在处理断面"},
    {kPlanningLines, kScaledCurves, L"", Operation::kLinetype, 1.0, true, L"正在处理线型"},
    {kPipelines, kScaledCurves, L"", Operation::kLinetype, 6.0, true, L"正在处理管线"},
};
// clang-format on

void setParcelSizes(AcDbObjectId id, double s) {
  // AcdbPxaLand is the type asked for, and both its text height and its block scale take the same
  // s.
  Opened<AcdbPxaLand> parcel(id, AcDb::kForWrite);
  if (!parcel) return;
  parcel->setTextHeight(s);
  parcel->setBlockScale(s);
}

void apply(Operation operation, AcDbObjectId id, double s, AcDbObjectId dimensionStyle) {
  switch (operation) {
    case Operation::kResize: ResizeAnnotation(id, s); break;
    case Operation::kFitText: FitBlockTextHeight(id, s); break;
    case Operation::kScaleBlock: ScaleBlockTo(id, s); break;
    case Operation::kTextAboutBase: ScaleTextAboutBase(id, s); break;
    // true marks s as the text height itself; with false it would multiply each dimension's
    // present height.
    case Operation::kDimension: RestyleDimension(id, s, dimensionStyle, true); break;
    case Operation::kParcel: setParcelSizes(id, s); break;
    case Operation::kSectionLabel: AdjustSectionLabel(id, s); break;
    // s is a linetype scale here, not a length.
    case Operation::kLinetype: ApplyLinetypeScale(id, s); break;
  }
}

std::vector<FilterPair> passFilter(const ScalePass& pass) {
  // Parcels are picked by their kind alone, on whatever layer they lie.
  if (pass.operation == Operation::kParcel) return {{0, pass.kinds}};
  return andFilterPairs(pass.layers, pass.kinds, pass.blocks, L"LTB");
}

// The pass's entities in selection order, the meter moving, stopped by a user break.
void runPass(const ScalePass& pass, double scale, AcDbObjectId dimensionStyle) {
  ResbufChain filter(keyFilterList(passFilter(pass)));
  SelectionSetGuard selection;
  // An empty selection leaves before the meter is set up, so there is nothing to restore. It also
  // leaves before any break is asked for, so a break cannot be used up by a pass with no entities.
  if (!filter || acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM)
    return;
  AcDbObjectIdArray ids;
  M_GetObjectIdsBySname(selection.name(), ids);
  if (pass.progress) acedSetStatusBarProgressMeter(pass.progress, 0, ids.length());
  // One size serves the whole pass. Section labels at 1:500 get 500 * 0.00525 = 2.625.
  const double size = pass.fixedSize ? pass.paperSize : scale * pass.paperSize;
  for (int i = 0; i < ids.length(); ++i) {
    // Tested before the entity is touched: those done keep their new size, the rest of this pass
    // keep the old one.
    if (acedUsrBrk()) break;
    apply(pass.operation, ids[i], size, dimensionStyle);
    if (pass.progress) acedSetStatusBarProgressMeterPos(i + 1);
  }
  // Reached after a break too, so the meter does not stay on the status bar.
  if (pass.progress) acedRestoreStatusBar();
}

}  // namespace

void runScalePasses(double scale) {
  AcDbObjectId dimensionStyle;
  // Made before the loop and handed to every pass, though only the dimension operation uses it.
  M_MakePxaStyle(0, dimensionStyle);
  for (const ScalePass& pass : kPasses) runPass(pass, scale, dimensionStyle);
}

}  // namespace pxa
