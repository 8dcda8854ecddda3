// The title-block information kept in a drawing file: the keys' texts in "pxa_dict".
#pragma once

#include "host/base/cstring.h"

namespace object::file_browser {

// The keys in the order the information lists them.
inline constexpr const wchar_t* kTitleBlockKeys[] = {
    L"建设单位", L"工程名称", L"项目名称", L"图纸比例", L"设计号",
    L"图别图号", L"总张数",   L"顺序号",   L"完成日期", L"项目负责",
    L"审核人",   L"校核人",   L"设计人",   L"CAD制图",  L"说明",
};

// Reads the drawing file, without loading any external reference it names, and gives one line
// "key:text\r\n" for every key it holds; false (the text untouched) when the file cannot be read.
bool readTitleBlock(const CString& path, CString& text);

}  // namespace object::file_browser
