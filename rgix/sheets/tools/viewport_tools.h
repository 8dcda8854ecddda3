// Work on the paper viewports of plan sheets: switching spaces, scales and views, frame blocks.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

class AcDbViewport;

namespace rgix {

// In the model tab prints why and answers 0; otherwise goes to paper space (1).
int EnterPaperSpace();
// Asks for one viewport; when one is picked, turns it on and makes model space current in it.
void EnterModelSpace();
// 1 when the layout "图则" holds a viewport.
int HasSheetVports();
// The block from the drawing file, unless the drawing defines it already; 1 when it is there.
int LoadFrameBlock(const CString& blockName, const CString& path);
// The frame block placed by the user and exploded onto the frame layer; 1 when placed.
int InsertFrame(const CString& blockName, const CString& path);
// Custom scale of each viewport that opens; 0 for a scale not above 0.
int SetVportScale(const AcDbObjectIdArray& viewports, double scale);
// Scale and view centre back from the viewport's "scale", "cenptx" and "cenpty"; 1 when at
// least one viewport got both.
int RestoreVportView(const AcDbObjectIdArray& viewports);
// Keeps in running only the ids also in other; an empty running list takes other whole.
void KeepCommonIds(const AcDbObjectIdArray& other, AcDbObjectIdArray& running);
// The lines ListVport prints for a viewport.
CString DescribeVport(const AcDbViewport* viewport);

}  // namespace rgix
