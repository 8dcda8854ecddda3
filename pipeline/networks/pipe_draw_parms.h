// The drawing parameters of a new network: what CRainPipeDlg shows and hands back, the values a
// drawing command remembers, and the sizes it derives from the drawing scale.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "pipeline/materials/pipe_mat_table.h"
#include "pipeline/module_state.h"
#include "pipeline/networks/pipe_kinds.h"

namespace pipeline {

struct PipeDrawParms {
  CString name;
  int type = 0;  // 0 圆形, 1 矩形, 2 圆形及矩形
  CString pipemat;
  int diaIndex = 0;  // into dialist; -1 for none
  CString remark, code;
  double roughness = 0;
  CString dimtxt;
  int viewcodeflg = 0, viewtextflg = 0, isoldflg = 0;
  double maxLength = 0;  // 0: no wells inserted
  CString txtLinetype;
  std::vector<PipeDiaRow> dialist;  // the chosen material's rows; not remembered
  // Derived from the drawing scale at every run; not remembered.
  double lnscale = 0, linewith = 0, texthgt = 0;
};

// The remembered parameters at load.
PipeDrawParms defaultDrawParms(const NetworkKind& kind);

// Linetype scale S × 0.006, line width S × 0.0008 and text height S × 0.0035 of the scale
// denominator S.
void setScaleSizes(PipeDrawParms& parms, int scale);

// What the drawing commands remember, one set per kind, and their route input modes.
struct NetworksMemory {
  NetworksMemory();
  PipeDrawParms parms[4];
  int routeMode[4] = {1, 1, 1, 1};  // 0 选实体, 1 描边界
};

inline NetworksMemory& networksMemory() { return remembered<NetworksMemory>(); }

}  // namespace pipeline
