/*
 * Walks the resbuf list of a LISP call's arguments with one cursor and hands results back through
 * the host's acedRet functions. The typed reads test the current node's restype and then go
 * through one shared step that copies the value out and moves on, so reads must follow the order
 * of the arguments.
 */
#include "pxa/core/lisp/lisp_arguments.h"

#include "host/rx/lisp.h"

namespace pxa {

LispArgs::LispArgs() : next_(acedGetArgs()) {}

// Callers work out kindMatches before this runs, so they test next_ themselves before reading
// restype. On a mismatch neither the output nor the cursor changes.
template <class Take>
bool LispArgs::take(bool kindMatches, Take take) {
  if (!next_ || !kindMatches) return false;
  take(*next_);
  next_ = next_->rbnext;
  return true;
}

bool LispArgs::point(AcGePoint3d& p) {
  const bool isPoint = next_ && (next_->restype == RTPOINT || next_->restype == RT3DPOINT);
  return take(isPoint, [&](const resbuf& rb) {
    p = AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], 0);
  });
}

bool LispArgs::point3d(AcGePoint3d& p) {
  return take(next_ && next_->restype == RT3DPOINT, [&](const resbuf& rb) {
    p = AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  });
}

bool LispArgs::real(double& value) {
  return take(next_ && next_->restype == RTREAL,
              [&](const resbuf& rb) { value = rb.resval.rreal; });
}

// A failed real() leaves the cursor in place, so integer() tests the same argument; an integer 3
// gives 3.0.
bool LispArgs::realOrInteger(double& value) {
  if (real(value)) return true;
  int whole = 0;
  if (!integer(whole)) return false;
  value = whole;
  return true;
}

bool LispArgs::integer(int& value) {
  return take(next_ && next_->restype == RTSHORT,
              [&](const resbuf& rb) { value = rb.resval.rint; });
}

bool LispArgs::string(CString& value) {
  return take(next_ && next_->restype == RTSTR, [&](const resbuf& rb) {
    value = rb.resval.rstring ? rb.resval.rstring : L"";
  });
}

bool LispArgs::entity(ads_name name) {
  return take(next_ && next_->restype == RTENAME, [&](const resbuf& rb) {
    // An ads_name is an array, which cannot be assigned whole, so its two halves are copied.
    name[0] = rb.resval.rlname[0];
    name[1] = rb.resval.rlname[1];
  });
}

bool LispArgs::selection(ads_name name) {
  return take(next_ && next_->restype == RTPICKS, [&](const resbuf& rb) {
    name[0] = rb.resval.rlname[0];
    name[1] = rb.resval.rlname[1];
  });
}

void returnNil() { acedRetNil(); }
void returnTrue() { acedRetT(); }
void returnString(const CString& text) { acedRetStr(text.GetString()); }
void returnReal(double value) { acedRetReal(value); }
void returnInteger(int value) { acedRetInt(value); }

void returnPoint(const AcGePoint3d& p) {
  const ads_point point = {p.x, p.y, p.z};
  acedRetPoint(point);
}

void returnPoints(const std::vector<AcGePoint3d>& points) {
  ResbufChain list;
  // Address of the last item's rbnext, so each append links directly without walking the list.
  resbuf** tail = nullptr;
  for (const AcGePoint3d& p : points) {
    const ads_point point = {p.x, p.y, p.z};
    resbuf* item = acutBuildList(RT3DPOINT, point, 0);
    // When an item cannot be built, the points linked so far are still returned.
    if (!item) break;
    if (!list)
      list.reset(item);
    else
      *tail = item;
    tail = &item->rbnext;
  }
  acedRetList(list.get());
}

// The temporary chain lives until the end of the full expression, so the list still exists while
// acedRetVal runs.
void returnEntity(const ads_name name) { acedRetVal(ResbufChain(acutBuildList(RTENAME, name, 0)).get()); }

}  // namespace pxa
