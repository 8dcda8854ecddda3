/*
 * Copies the storm parameters into the ordered list the rain design takes.
 */
#include "pipeline/calc/network_design.h"

namespace pipeline {

AcGeDoubleArray rainDesignParameters(const RainParmSet& set) {
  AcGeDoubleArray params;
  for (double v : {set.a, set.b, set.c, set.d, set.e, set.f, set.P, set.w}) params.append(v);
  return params;
}

}  // namespace pipeline
