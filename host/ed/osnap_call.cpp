/*
 * Snaps a point given in the current UCS by running the search in world coordinates and converting
 * the answer back. It uses just the modes in the caller's list; the running modes of OSMODE and
 * the custom snap manager take no part.
 */
#include "host/db/hostappservices.h"
#include "host/ed/osnap.h"
#include "host/ed/trans.h"

namespace {

// The point moved between the world (0) and the current UCS (1).
void transformed(const ads_point point, short from, short to, ads_point out) {
  resbuf source{}, target{};
  source.restype = target.restype = RTSHORT;
  source.resval.rint = from;
  target.resval.rint = to;
  acedTrans(point, &source, &target, 0, out);
}

}  // namespace

int acedOsnap(const ads_point point, const wchar_t* modes, ads_point result) {
  int bits = 0;
  std::vector<const PxaCustomSnapMode*> custom;
  // A list such as "NONe" parses but leaves no mode to search with, so it ends in RTERROR too.
  if (!point || !modes || !result || !pxaParseSnapModes(modes, bits, &custom) ||
      (!bits && custom.empty()))
    return RTERROR;
  ads_point world;
  transformed(point, 1, 0, world);
  PxaSnapRequest request;
  request.cursor.set(world[0], world[1], world[2]);
  request.aperture = pxaSnapAperture();
  request.modes = bits;
  request.custom = custom;
  // With no earlier point given, perpendicular and tangent are taken from the point itself.
  request.last = request.cursor;
  PxaSnapResult found;
  if (!pxaFindSnap(acdbHostApplicationServices()->workingDatabase(), request, found))
    return RTERROR;
  const ads_point snapped = {found.point.x, found.point.y, found.point.z};
  transformed(snapped, 0, 1, result);
  return RTNORM;
}
