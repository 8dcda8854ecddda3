// The standard file names of a plan's deliverables by stage, and the copy of one file into the
// project's folder tree.
#pragma once

#include <vector>

#include "host/base/cstring.h"

namespace pxa {

struct StandardFileRow {
  const wchar_t* name;  // "用地规划图.DWG"
  const wchar_t* kind;  // also the name of the kind's folder
  unsigned stages;      // bit n set: offered at stage n (1, 2, 3 and 5)
};
extern const StandardFileRow kStandardFiles[26];

// The stages of the combo box, in its order.
extern const wchar_t* const kStageNames[5];

// 1, 2, 3 or 5 for the stage's name (case ignored); 3 for any other text, "送审稿" included.
int StageFromName(const CString& text);

// The rows offered at the stage: those not given to another file (a name in `assigned` other
// than `current`, case ignored), in table order.
std::vector<const StandardFileRow*> StandardNamesOffered(int stage, const CString& current,
                                                         const std::vector<CString>& assigned);

// What one row of the dialog copies.
struct Deliverable {
  CString project, kind, name, source;
  bool blackAndWhite = false;
};

// The target folder + "/" + project + "/" + kind + "/" + name, a black-and-white drawing named
// "...H.DWG". False with the reason when the project, kind or name holds a separator, a drive or
// is "." or "..", which would leave the chosen folder.
bool DeliverableTarget(const CString& folder, const Deliverable& file, CString& target,
                       CString& why);

// Makes the folders and copies the source through a temporary file renamed over the target; a
// target that is the source itself is left as it is. False with the reason when nothing was
// copied.
bool CopyDeliverable(const CString& folder, const Deliverable& file, CString& why);

}  // namespace pxa
