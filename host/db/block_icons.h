// The preview icon of a block definition: the bytes of a device-independent bitmap
// (host/gi/block_icon.h reads them), kept beside the record as an external reference's path is,
// filed with it in the drawing file and in DXF (groups 310), and undone with it.
#pragma once

#include <vector>

#include "host/base/status.h"
#include "host/db/adesk.h"

class AcDbBlockTableRecord;

using AcDbPreviewIcon = std::vector<Adesk::UInt8>;

// The block's icon; empty when it has none.
const AcDbPreviewIcon& acdbBlockPreviewIcon(const AcDbBlockTableRecord* block);
// Gives the block an icon (empty: none); the block must be open for write.
Acad::ErrorStatus acdbSetBlockPreviewIcon(AcDbBlockTableRecord* block, const AcDbPreviewIcon& icon);

// Filing side: the icon as read, and the record going away.
void acdbFileBlockPreviewIcon(const AcDbBlockTableRecord* block, AcDbPreviewIcon icon);
void acdbForgetBlockPreviewIcon(const AcDbBlockTableRecord* block);
