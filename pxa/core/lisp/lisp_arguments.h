// Reading a LISP call's arguments in turn, and giving its results.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

namespace pxa {

// The arguments of the call being run, taken in order: each read takes the next argument when it
// is of the kind asked and answers false (taking nothing) otherwise.
class LispArgs {
 public:
  LispArgs();  // the arguments of the current call
  explicit LispArgs(const resbuf* first) : next_(first) {}

  // A 2D or 3D point; only X and Y are taken, Z is 0.
  bool point(AcGePoint3d& p);
  // A 3D point only, all three coordinates.
  bool point3d(AcGePoint3d& p);
  bool real(double& value);             // a real only
  bool realOrInteger(double& value);    // a real or an integer
  bool integer(int& value);             // a 16-bit integer
  bool string(CString& value);
  bool entity(ads_name name);
  bool selection(ads_name name);
  // The rest of the arguments, for functions of any number of them.
  const resbuf* rest() const { return next_; }

 private:
  template <class Take>
  bool take(bool kindMatches, Take take);
  const resbuf* next_;
};

// Results of the call: nil, T, a string, a real, an integer, a 3D point, or a list of 3D points.
void returnNil();
void returnTrue();
void returnString(const CString& text);
void returnReal(double value);
void returnInteger(int value);
void returnPoint(const AcGePoint3d& p);
void returnPoints(const std::vector<AcGePoint3d>& points);
void returnEntity(const ads_name name);

}  // namespace pxa
