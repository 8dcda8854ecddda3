// myCloud: a shrub clump on the layer of "GN-FEC": the host's PLINE is answered with an arc
// wherever the cursor has moved an arc length on, closed when it comes back near its start, and
// filled with the pattern of the remembered fill style.
#include <cmath>
#include <cwctype>

#include "host/ed/command.h"
#include "host/ed/entity_lists.h"
#include "host/ed/grread.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "text/tools/shadow_bands/shadow_bands_commands.h"
#include "text/tools/shadow_bands/shadow_bands_memory.h"

namespace text {
namespace {

// The host's event type of an auxiliary button (the right mouse button).
constexpr int kAuxiliaryButton = 11;

struct ClumpFill {
  const wchar_t* pattern;  // null: no fill
  double factor;           // times the arc length: the pattern scale
  double angle;            // degrees
};
constexpr ClumpFill kFills[] = {
    {nullptr, 0, 0},
    {L"GRASS", 1, 180},
    {L"PXA_PAT049", 1, 0},
    {L"AR-SAND", 0.5, 0},
};

double distance(const ads_point a, const ads_point b) {
  return std::hypot(a[0] - b[0], a[1] - b[1]);
}

// The enabler takes 0 as a distance; an arc length of 0 or below ends the command as a refusal.
int askArcLength(double& length) {
  double answer = length;
  if (!M_GetDist(kClumpArcLength, length, answer, 0)) return 0;
  if (answer <= 0) {
    acutPrintf(L"\n数值须大于零!");
    return 0;
  }
  length = answer;
  return 1;
}

// The start point, after any keywords changed the settings; false to end the command.
bool askStart(ShadowBandsMemory& memory, ads_point start) {
  for (;;) {
    acedInitGet(0, L"L l A a H h");
    const int rc = acedGetPoint(nullptr, kClumpStart, start);
    if (rc == RTNORM) return true;
    if (rc != RTKWORD) return false;
    wchar_t keyword[8] = {};
    acedGetInput(keyword);
    const wchar_t k = std::towupper(keyword[0]);
    int answered = 0;
    if (k == L'L') answered = askArcLength(memory.arcLength);
    if (k == L'A') answered = M_GetReal(kClumpArcAngle, memory.arcAngle, memory.arcAngle, 0);
    if (k == L'H') answered = M_GetInt(kClumpFillStyle, memory.fillStyle, memory.fillStyle, 0);
    if (!answered) return false;
  }
}

// Answers PLINE with an arc to each point the cursor has moved an arc length on, until it
// comes back near the start, a button ends it or the reading fails.
void followCursor(const ads_point start, double arcLength, double arcAngle) {
  ads_point last = {start[0], start[1], start[2]};
  int vertices = 1;
  for (;;) {
    int type = 0;
    resbuf input{};
    if (acedGrRead(1, &type, &input) != RTNORM || type == kAuxiliaryButton) return;
    if (type != PXA_GRREAD_DRAG && type != PXA_GRREAD_POINT) continue;
    const ads_point c = {input.resval.rpoint[0], input.resval.rpoint[1], input.resval.rpoint[2]};
    const double d1 = distance(last, c);
    const double d2 = distance(start, c);
    if (d1 > arcLength || type == PXA_GRREAD_POINT) {
      acedCommand(RTPOINT, c, RTSTR, L"_a", RTREAL, arcAngle, RTNONE);
      ++vertices;
      last[0] = c[0];
      last[1] = c[1];
      last[2] = c[2];
    }
    if (d1 > d2 && vertices > 3) return;
  }
}

void fillLastClump(const ClumpFill& fill, double arcLength) {
  ads_name last;
  if (!fill.pattern || acdbEntLast(last) != RTNORM) return;
  acedCommand(RTSTR, L"_.hatch", RTSTR, fill.pattern, RTREAL, fill.factor * arcLength, RTREAL,
              fill.angle, RTENAME, last, RTSTR, L"", RTNONE);
}

}  // namespace

void myCloud() {
  ShadowBandsMemory& memory = shadowBandsMemory();
  const CString layer = M_GetLayerText(L"GN-FEC", 1);
  if (memory.arcLength == 0) {
    int scale = 1000;
    M_GetPageScale(scale);
    memory.arcLength = scale * 0.003;
  }
  ads_point start;
  if (!askStart(memory, start)) return;

  plandb::SavedModes modes;
  CString savedLayer;
  M_GetSysVar(L"CLAYER", savedLayer);
  M_SetSysVar(L"CLAYER", layer);
  M_SetSysVar(L"PLINEWID", 0);  // left so afterwards
  acutPrintf(L"\n移动十字光标...");
  acedCommand(RTSTR, L"_.pline", RTPOINT, start, RTSTR, L"_a", RTSTR, L"_a", RTREAL,
              memory.arcAngle, RTPOINT, start, RTSTR, L"_a", RTREAL, memory.arcAngle, RTNONE);
  followCursor(start, memory.arcLength, memory.arcAngle);
  acedCommand(RTPOINT, start, RTSTR, L"_cl", RTNONE);
  if (memory.fillStyle >= 1 && memory.fillStyle <= 3)
    fillLastClump(kFills[memory.fillStyle], memory.arcLength);
  M_SetSysVar(L"CLAYER", savedLayer);
}

}  // namespace text
