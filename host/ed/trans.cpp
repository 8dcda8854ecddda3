/*
 * Gathers what a point transformation needs from the current drawing and hands it to transPoint,
 * which does the arithmetic. The system codes are unpacked from their result buffers first. The
 * UCS and view are read from the system variables on each call, so a change to them counts from
 * the next call on.
 */
#include "host/ed/trans.h"

#include "host/ed/sysvars.h"
#include "host/ge/trans.h"

namespace {

// Leaves v as it was when the variable can't be read or is no point. A 2D point gets z = 0.
bool readVector(const wchar_t* name, AcGeVector3d& v) {
  resbuf rb{};
  if (acedGetVar(name, &rb) != RTNORM || (rb.restype != RT3DPOINT && rb.restype != RTPOINT))
    return false;
  v.set(rb.resval.rpoint[0], rb.resval.rpoint[1],
        rb.restype == RT3DPOINT ? rb.resval.rpoint[2] : 0);
  return true;
}

// The UCS and view of the current drawing, from their system variables.
CoordinateFrames currentFrames() {
  // A variable that can't be read leaves the default of its frame member in place.
  CoordinateFrames frames;
  AcGeVector3d origin;
  if (readVector(L"UCSORG", origin)) frames.ucsOrigin = AcGePoint3d::kOrigin + origin;
  readVector(L"UCSXDIR", frames.ucsXAxis);
  readVector(L"UCSYDIR", frames.ucsYAxis);
  readVector(L"VIEWDIR", frames.viewDirection);
  return frames;
}

// Checks the kind of buffer but not the range of the code. An unknown number such as 8 goes on to
// transPoint, whose answer the caller returns.
bool systemCode(const resbuf* rb, int& code) {
  if (!rb || rb->restype != RTSHORT) return false;
  code = rb->resval.rint;
  return true;
}

}  // namespace

int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp,
              ads_point result) {
  int fromCode = 0, toCode = 0;
  if (!pt || !result || !systemCode(from, fromCode) || !systemCode(to, toCode)) return RTERROR;
  return transPoint(pt, fromCode, toCode, disp, result, currentFrames());
}
