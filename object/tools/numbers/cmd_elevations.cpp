// dimoutbg and diminbg: elevation marks at picked points; inscrk: entrance symbols turned
// towards a reference point.
#include <cmath>
#include <memory>

#include "host/db/blockreference.h"
#include "host/ed/prompts.h"
#include "object/tools/numbers/elevation_sources.h"
#include "object/tools/numbers/numbers_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/points.h"

namespace object {
namespace {

// The limit counts passes and not symbols: changing the height or cancelling the second point uses
// one up too.
constexpr int kMostSymbols = 10000;
constexpr int kPerpendicularSnap = 128;

// The symbol of height h half its height from the reference point towards p, pointing there.
void insertEntrance(AcDbObjectId block, const CString& layer, const AcGePoint3d& p,
                    const AcGePoint3d& reference, double h) {
  // The point p gives only the direction. With the reference at (0, 0), p at (10, 0) and h 2.5,
  // the symbol lands at (1.25, 0) with rotation 0. If both points coincide, atan2 gives 0 and the
  // symbol faces along x.
  const double a = std::atan2(p.y - reference.y, p.x - reference.x);
  const AcGePoint3d at(reference.x + h / 2 * std::cos(a), reference.y + h / 2 * std::sin(a),
                       reference.z);
  auto symbol = std::make_unique<AcDbBlockReference>(at, block);
  symbol->setDatabaseDefaults();
  symbol->setRotation(a);
  symbol->setScaleFactors(AcGeScale3d(h, h, h));
  symbol->setLayer(layer.GetString());
  // If the append fails, the unique_ptr still owns the symbol and frees it.
  if (M_Append(symbol.get())) symbol.release()->close();
}

}  // namespace

void dimoutbg() { M_ElevMarkLoop(1); }

void diminbg() { M_ElevMarkLoop(0); }

void inscrk() {
  const CString layer = M_GetLayerText(L"KZ-ZBF", 1);
  double h = 2.5;
  M_GetSysVar(L"TEXTSIZE", h);
  AcDbObjectId block;
  if (!M_GetLibBlock(L"system", L"出入口", block)) return;
  plandb::SavedModes modes;
  for (int i = 0; i < kMostSymbols; ++i) {
    // The previous pass leaves the perpendicular snap on, so it is cleared before each first
    // point.
    M_SetOsMode(0);
    // acedInitGet holds for the next prompt only, so the keyword is set again in each pass.
    acedInitGet(0, L"H h");
    ads_point picked;
    const int answer = acedGetPoint(nullptr, kEntrancePoint, picked);
    if (answer == RTKWORD) {
      if (!M_GetDist(kFontHeight, h, h, 0)) return;
      // The new height is stored in TEXTSIZE, where the next run of the command finds it.
      M_SetSysVar(L"TEXTSIZE", h);
      continue;
    }
    if (answer != RTNORM) return;
    M_SetOsMode(kPerpendicularSnap);
    ads_point referencePicked;
    // Cancelling here drops only this symbol and asks for a new first point; cancelling there ends
    // the command.
    if (acedGetPoint(picked, kReferencePoint, referencePicked) != RTNORM) continue;
    AcGePoint3d p, reference;
    M_ads_pt(picked, p);
    M_ads_pt(referencePicked, reference);
    insertEntrance(block, layer, p, reference, h);
  }
}

}  // namespace object
