// Control-index blocks as rows: selecting them, reading their attribute tags and the values of
// chosen tags, and collecting one row of values per block ordered by its first value.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/arrays.h"

namespace rgix {

// The most attribute tags a block is read for.
inline constexpr int kBlockTagSlots = 50;

// Why the selected blocks gave nothing to count.
inline constexpr const wchar_t* kNoBlockReads = L"所选图块都不是控制指标块: 缺少控制指标的属性";

// Block references on the control-index layer, selected by the user: 1 with their ids in
// selection order; 0 (ids untouched) when cancelled, or when none was selected, which fails
// the command and says why.
int M_SelectIndexBlocks(AcDbObjectIdArray& ids);
// Appends the tag of every attribute of a plain block reference, in order: 1 when one was read.
int M_ReadBlockTags(AcDbObjectId id, CStringArray& tags);
// Appends, for every non-empty tag among the first 50, the text of the block's attribute that
// names it (the tag itself or the other name of its field, case ignored; "" when none does): 1,
// or 0 with nothing appended when no attribute named a tag.
int M_ReadBlockTagValues(AcDbObjectId id, const CStringArray& tags, CStringArray& values);
// Selects control-index blocks and gives their values for the tags as rows of `columns` cells,
// ordered by the first cell; a block with another number of values than the first that reads is
// left out. 1 when the selection was made (columns 0 when no block read), 0 when cancelled.
int M_CollectIndexRows(const CStringArray& tags, CStringArray& cells, int& columns);

}  // namespace rgix
