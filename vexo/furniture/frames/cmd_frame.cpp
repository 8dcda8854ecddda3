// tukuan: a sheet frame at the drawing scale, chosen in the frame dialog, built about the world
// origin and dragged to its place; the border carries the mark the batch plotting finds.
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/win/control_bars.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"
#include "vexo/common/module_resources.h"
#include "vexo/furniture/frames/dialogs/tukuang.h"
#include "vexo/furniture/frames/frames_commands.h"
#include "vexo/furniture/frames/library_blocks.h"
#include "vexo/furniture/frames/sheet_frame.h"

namespace vexo {
namespace {

constexpr const wchar_t* kPlotMark = L"UsePlot";

// A closed polyline through the four corners with that constant width, its plot mark when
// asked; appended and added to the set.
bool appendOutline(const std::array<AcGePoint2d, 4>& corners, double width, const CString& layer,
                   bool plotMark, ads_name set) {
  auto line = std::make_unique<AcDbPolyline>();
  for (const AcGePoint2d& p : corners) line->addVertexAt(line->numVerts(), p);
  line->setClosed(true);
  line->setElevation(0);
  line->setConstantWidth(width);
  line->setDatabaseDefaults();
  line->setLayer(layer);
  if (plotMark) M_AddXdata(line.get(), kPlotMark, L"1");
  ads_name name;
  if (!M_Append(line.get(), name)) return false;
  line.release()->close();
  acedSSAdd(name, set, set);
  return true;
}

}  // namespace

int InsertFrameBlock(const AcGePoint2d& at, double scale, double rotation, const CString& layer,
                     int kind, ads_name name) {
  AcDbObjectId block;
  if (!FindOrLoadLibraryBlock(kind == 1 ? kTitleBlock : kCountersignBlock, block)) return 0;
  return InsertLibraryReference(block, {at.x, at.y, 0}, scale, rotation, layer, name);
}

void tukuan() {
  tukuang dialog(acedGetAcadFrame());
  {
    CModuleResourceScope resources;
    if (dialog.DoModal() != IDOK) return;
  }
  const CString layer = M_GetLayerText(L"TX-TUK", 1);
  const bool landscape = dialog.m_orientation == kLandscape;
  const double divisor = dialog.m_unit == L"米" ? 1000 : 1;
  const double f = ScaleDenominator(dialog.m_scale) / divisor;
  const FrameGeometry frame = FrameLayout(landscape, dialog.m_length, dialog.m_width, f);
  SelectionSetGuard drawn;
  acedSSAdd(nullptr, nullptr, drawn.name());
  appendOutline(frame.border, 0, layer, true, drawn.name());
  appendOutline(frame.inner, f, layer, false, drawn.name());
  ads_name block;
  if (dialog.m_titleBlock && InsertFrameBlock(frame.title, f, 0, layer, 1, block))
    acedSSAdd(block, drawn.name(), drawn.name());
  if (dialog.m_countersign &&
      InsertFrameBlock(frame.countersign, f, frame.countersignRotation, layer, 0, block))
    acedSSAdd(block, drawn.name(), drawn.name());
  ads_point origin, picked;
  M_pt_ads(AcGePoint3d::kOrigin, origin);
  M_Drag(origin, drawn.name(), picked, 1);
}

}  // namespace vexo
