// The slide items of a list control, shared by the slide library window and the paving chooser:
// each item the slide's name as label, its record's index as sub-item 1 and an icon of its own,
// and the larger preview of one slide in a frame.
#pragma once

#include <memory>
#include <vector>

#include "host/win/controls_basic.h"
#include "host/win/controls_report.h"
#include "host/win/image_list.h"
#include "host/win/paint.h"
#include "host/win/slide_bitmap.h"
#include "vexo/furniture/slides/slide_directory.h"

namespace vexo {

// Lists the record: its icon at an image position no listed item uses (at the end when every
// position is in use), its name as label (the list sorts it into place), its index as sub-item
// 1. A slide that does not draw gets a white icon. 1 when the item was added, 0 when the list
// refused it.
int AddSlideItem(CListCtrl& list, CImageList& icons, const SlideEntry& slide, int record);

// The record index that the item at the row refers to; -1 for no such row.
int SlideItemRecord(const CListCtrl& list, int row);

// The listed rows that are selected, in list order.
std::vector<int> SelectedSlideRows(const CListCtrl& list);

// The slide read from its source and drawn at size × size pixels; null when it does not draw.
std::unique_ptr<CDC> RenderSlideEntry(const SlideEntry& slide, int size);

// The slide drawn as high as the preview frame and painted into it; false when it does not draw.
bool PreviewSlide(CStatic& frame, const SlideEntry& slide);

}  // namespace vexo
