// gwpark: bus bays cut one after another from picked red lines, kerbs and start points, or the
// bay settings asked.
#include <string>

#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "object/road/busbay/bus_bay.h"
#include "object/road/busbay/busbay_commands.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/widths/road_pick.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"

namespace object {
namespace {

// The five settings asked in turn, each stored as it is answered: false when one was cancelled
// or any is not above 0.
bool askSettings(BusBaySettings& s) {
  double* values[] = {&s.platformWidth, &s.laneWidth, &s.entryTaper, &s.platformLength,
                      &s.exitTaper};
  for (int i = 0; i < 5; ++i)
    if (!M_GetReal(kBusBaySettings[i], *values[i], *values[i], 0)) return false;
  for (double* v : values)
    if (*v <= 0) return false;
  return true;
}

bool pickId(const wchar_t* prompt, AcDbObjectId& id) {
  ads_name name;
  ads_point at;
  return acedEntSel(prompt, name, at) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk;
}

}  // namespace

void gwpark() {
  M_InitRoadLayers();
  BusBaySettings& settings = busBaySettings();
  for (int round = 0; round < 10000; ++round) {
    AcDbObjectId red, kerb;
    ads_point at;
    std::wstring keyword;
    const int answer =
        pxaAskForEntityOrKeyword(kPickRedLineOrSettings, L"S s", red, at, nullptr, keyword);
    if (answer == RTNORM) {
      AcGePoint3d from;
      {
        Highlighted redShown(red);
        if (!pickId(kPickKerbLine, kerb)) return;
        Highlighted kerbShown(kerb);
        ads_point start;
        if (acedGetPoint(nullptr, kBayStartPoint, start) != RTNORM) return;
        M_ads_pt(start, from);
      }
      M_MakeBusBay(red, kerb, from, settings);
    } else if (answer == RTKWORD) {
      if (!askSettings(settings)) return;
    } else if (answer == RTCAN || answer == RTERROR) {
      return;
    }
  }
}

}  // namespace object
