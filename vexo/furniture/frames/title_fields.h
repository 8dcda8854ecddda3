// The fifteen fields of a title block: the attribute tag of each, which is also the key of its
// drawing setting, in the order they are read and written.
#pragma once

#include <array>

#include "host/base/cstring.h"
#include "host/rx/resbuf.h"

namespace vexo {

inline constexpr int kTitleFieldCount = 15;
// The scale field: read and written as the others, never kept as a drawing setting.
inline constexpr int kTitleScaleField = 3;
inline constexpr int kTitleDateField = 8;

inline constexpr std::array<const wchar_t*, kTitleFieldCount> kTitleTags = {
    L"建设单位", L"工程名称", L"项目名称", L"图纸比例", L"设计号",
    L"图别图号", L"总张数",   L"顺序号",   L"完成日期", L"项目负责",
    L"审核人",   L"校核人",   L"设计人",   L"CAD制图",  L"说明"};

using TitleFields = std::array<CString, kTitleFieldCount>;

// The values of the title block's attributes, empty where it has none of a tag; an empty date
// becomes "year.month" of the local clock and an empty scale "1:<drawing scale>".
TitleFields ReadTitleFields(const ads_name block);
// Writes every field into the attributes of its tag and keeps every field but the scale as a
// drawing setting, also an empty one or one the block has no attribute for.
void WriteTitleFields(const ads_name block, const TitleFields& fields);

}  // namespace vexo
