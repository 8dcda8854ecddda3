// mydim: chained distance dimensions with a prefix and a suffix; ChangeDim: one aspect of many
// dimensions changed.
#include <cwctype>

#include "host/db/database.h"
#include "host/db/dimension.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/annotations/annotations_commands.h"
#include "object/tools/annotations/annotations_memory.h"
#include "object/tools/annotations/dist_dim.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"

namespace object {
namespace {

constexpr int kMostDimensions = 1000;
constexpr int kNearestSnap = 512;
constexpr int kPerpendicularSnap = 128;

// Reads the keyword that ended the last point question and gives its first letter in upper case.
// When nothing can be read it gives 0, which askDimSetting lets pass, so the loop simply asks
// again.
wchar_t keywordAnswer() {
  wchar_t word[32] = {};
  if (acedGetInput(word, 32) != RTNORM) return 0;
  return static_cast<wchar_t>(std::towupper(word[0]));
}

// A keyword of mydim answered; false when its question was cancelled.
bool askDimSetting(wchar_t word, AcDbDatabase* db, double& h) {
  AnnotationsMemory& memory = annotationsMemory();
  switch (word) {
    case L'F': return M_GetStr(kPrefixText, L"", memory.prefix, 0);
    case L'L': return M_GetStr(kSuffixText, L"", memory.suffix, 0);
    case L'H':
      if (!M_GetDist(kFontHeight, h, h, 0)) return false;
      // The new height goes to two places: h serves the next dimensions of this run, and the
      // database's text size is where a later mydim starts from.
      db->setTextsize(h);
      return true;
    case L'U': return M_GetInt(kDecimals, memory.decimals, memory.decimals, 0);
    case L'S':
      // The switch takes effect at the next pass, where dimensionLoop sets the snap mode again.
      memory.snap = !memory.snap;
      acutPrintf(memory.snap ? L"捕捉开!" : L"捕捉关!");
      return true;
    default:
      return true;
  }
}

// Each pass asks for a start and an end point and makes one dimension. The end is kept in last, so
// Enter at the next start question continues the chain from there. A setting answered by keyword
// uses up a pass too.
void dimensionLoop(AcDbDatabase* db, int userSnaps) {
  AnnotationsMemory& memory = annotationsMemory();
  double h = db->textsize();
  const CString layer = M_GetLayerText(L"DM-DIM", 1);
  bool chained = false;
  AcGePoint3d last;
  for (int pass = 0; pass < kMostDimensions; ++pass) {
    // Set again on every pass, because S may have switched the snap and the pass before left the
    // mode of its second point.
    M_SetOsMode(memory.snap ? kNearestSnap : userSnaps);
    // Keywords hold for one input call only, so they are given anew before each start question.
    // With no flag bits Enter is allowed and comes back as RTNONE.
    acedInitGet(0, L"U u S s H h f F l L");
    ads_point picked;
    const int answer = acedGetPoint(nullptr, kDimStart, picked);
    AcGePoint3d start;
    if (answer == RTKWORD) {
      if (!askDimSetting(keywordAnswer(), db, h)) return;
      continue;
    }
    if (answer == RTNORM) {
      M_ads_pt(picked, start);
    } else if (answer == RTNONE && chained) {
      start = last;
    } else {
      return;
    }
    M_SetOsMode(memory.snap ? kPerpendicularSnap : userSnaps);
    const ads_point from = {start.x, start.y, start.z};
    ads_point next;
    // Enter here ends the whole command, unlike Enter at the start question of a running chain.
    if (acedGetPoint(from, kDimNextPoint, next) != RTNORM) return;
    // The chain moves on even if no dimension results: when both points coincide M_MakeDistDimWith
    // makes nothing, and the next pass can still start from this point.
    M_ads_pt(next, last);
    chained = true;
    ads_name made;
    M_MakeDistDimWith(layer, memory.prefix, memory.suffix, L"尺寸线", start, last,
                      memory.decimals, h, 1.0, made);
  }
}

// The answer to ChangeDim's choice, asked with its question: false on cancel.
bool askChangeValue(int choice) {
  AnnotationsMemory& m = annotationsMemory();
  switch (choice) {
    case 0: return M_GetDist(kFontHeight, m.height, m.height, 0);
    case 1: return M_GetInt(kDecimals, m.changeDecimals, m.changeDecimals, 0);
    case 2: return M_GetStr(kPrefixText, m.changePrefix, m.changePrefix, 0);
    case 3: return M_GetStr(kSuffixText, m.changeSuffix, m.changeSuffix, 0);
    case 4: return M_GetReal(kArrowBlockScale, m.arrowFactor, m.arrowFactor, 0);
    case 5: return M_GetInt(kTextOverride, m.textOverride, m.textOverride, 0);
    // A choice outside 0 to 5 has no value to ask and counts as answered, so ChangeDim goes on to
    // the selection.
    default:
      return true;
  }
}

// Takes the prefix and suffix from DIMPOST, so that changing one keeps the other. The texts are
// rebuilt from the raw measurement without the drawing unit: 5000 with "L=<>m" and 2 decimals
// becomes "L=5000.00m".
void changeDimension(AcDbDimension& dim, int choice) {
  const AnnotationsMemory& m = annotationsMemory();
  CString prefix, suffix;
  splitDimpost(dim.dimpost().c_str(), prefix, suffix);
  double v = 0;
  dim.measurement(v);
  const int k = dim.dimdec();
  switch (choice) {
    case 0: {
      // The same proportions as setVariables in dist_dim.cpp; a height of 2 gives a gap of 1.
      const double H = m.height;
      dim.setDimtxt(H);
      dim.setDimgap(0.5 * H);
      dim.setDimdle(0.25 * H);
      dim.setDimasz(0.01 * H);
      break;
    }
    case 1:
      dim.setDimdec(m.changeDecimals);
      // The text is a fixed string that DIMDEC does not reach, so it has to be written again with
      // the new decimals.
      dim.setDimensionText(framedNumber(prefix, v, m.changeDecimals, suffix).GetString());
      break;
    case 2:
      dim.setDimpost((m.changePrefix + L"<>" + suffix).GetString());
      dim.setDimensionText(framedNumber(m.changePrefix, v, k, suffix).GetString());
      break;
    case 3:
      dim.setDimpost((prefix + L"<>" + m.changeSuffix).GetString());
      dim.setDimensionText(framedNumber(prefix, v, k, m.changeSuffix).GetString());
      break;
    case 4:
      // Scales the present size, so runs add up: a factor of 2 applied twice gives four times the
      // size.
      dim.setDimasz(dim.dimasz() * m.arrowFactor);
      break;
    case 5:
      if (m.textOverride == 1) {
        dim.setDimensionText(framedNumber(prefix, v, k, suffix).GetString());
      } else if (m.textOverride == 0) {
        // With an empty text the host shows its own measurement.
        dim.setDimensionText(L"");
        dim.setDimdsep(L'.');
      }
      break;
    default:
      break;
  }
}

}  // namespace

void mydim() {
  // OSMODE is read before anything here changes it, since the loop returns to this value whenever
  // the snap is off.
  int userSnaps = 0;
  M_GetSysVar(L"OSMODE", userSnaps);
  plandb::SavedModes modes;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db) dimensionLoop(db, userSnaps);
}

void ChangeDim() {
  AnnotationsMemory& m = annotationsMemory();
  if (!M_GetInt(kDimChange, m.change, m.change, 0)) return;
  // Zero means no height has been remembered yet; it is filled before askChangeValue offers it.
  if (m.height == 0) M_GetTextHgt(m.height);
  // The value is asked once, before the selection, and then applied to every dimension selected.
  if (!askChangeValue(m.change)) return;
  M_GetLayerText(L"DM-DIM", 1);
  ResbufChain filter(roadFilter({{0, L"DIMENSION"}}));
  const wchar_t* prompts[2] = {kSelectDimsToChange, L""};
  SelectionSetGuard dims;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), dims.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(dims.name())) {
    // A dimension that cannot be opened for writing is skipped, and the rest are still changed.
    Opened<AcDbDimension> dim(id, AcDb::kForWrite);
    if (dim) changeDimension(*dim.get(), m.change);
  }
}

}  // namespace object
