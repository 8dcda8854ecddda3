#include "text/tools/purge/dialogs/table_del.h"

#include "host/win/menu.h"

namespace text {
namespace {

const MenuTemplate kMenu{109,
                         {{0,
                           L"文件(&F)",
                           {{ctabledel::kOpenDrawing, L"打开DWG文件(&O)"},
                            {},
                            {ctabledel::kExit, L"退出(&X)"}}}}};

}  // namespace

const DialogTemplate ctabledel::kTemplate{108,
                                          L"图表删除",
                                          {
                                              {kDelete, ControlKind::Button, L"删除"},
                                              {kRows, ControlKind::ListCtrl},
                                          },
                                          &kMenu};

const MessageMap& ctabledel::GetMessageMap() const {
  static const MessageMap map = {onCommand(kExit, &ctabledel::OnOK)};
  return map;
}

}  // namespace text
