// A slide file turned into drawing geometry: vectors become lines on a layer, fills SOLIDs on
// the current layer, colour records the current entity colour.
#pragma once

#include "host/base/cstring.h"

namespace layer {

// Prints "\n文件打开出错!", "\n无效的幻灯片文件!" or "\n幻灯片文件版本号不对!" when the file
// cannot be read as a slide; what the records before a cut made stays.
void ImportSlide(const CString& path, const CString& layerName);

}  // namespace layer
