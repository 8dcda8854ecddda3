// slidin: a slide file chosen and, on Y, turned into lines on "0" and solids.
#include "host/win/file_choice.h"
#include "layer/slides/slide_import.h"
#include "layer/slides/slides_commands.h"
#include "plandb/helpers/command_input.h"

namespace layer {
namespace {

constexpr PxaFileChoice kSlideFile = {TRUE, L"幻灯文件(*.sld)|*.sld|所有文件(*.*)|*.*||", L"sld",
                                      OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, L"slide file"};

}  // namespace

void SlidInCmd() {
  CString path;
  if (!pxaChooseFile(kSlideFile, path)) return;
  if (!M_GetYesNo(L"真的处理吗?[是Y/否(N)]:", 0)) return;
  ImportSlide(path, L"0");
}

}  // namespace layer
