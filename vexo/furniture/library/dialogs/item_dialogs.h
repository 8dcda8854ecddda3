// The four small dialogs of the library's block commands: the insertion flags (CBlockTag), the
// layer (AddLayer), the comment (comment) and the base name of a rename (RenName).
#pragma once

#include "host/base/cstring.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace vexo {

// Dialog 115 "图块标志设置": five boxes, one per flag; ticking the drawing scale disables free
// sizing and free sizing disables both scale boxes. A disabled box keeps its tick and counts.
class CBlockTag : public CAcUiDialog {
 public:
  enum : int {
    kDrawingScaleBox = 1073,
    kMillimetreBox = 1074,
    kFreeScaleBox = 1075,
    kExplodeBox = 1076,
    kHiddenBox = 1077,
  };
  static const DialogTemplate kTemplate;
  explicit CBlockTag(CWnd* parent = nullptr) : CAcUiDialog(kTemplate, parent) {}

  int m_explode = 0, m_freeScale = 0, m_millimetre = 0, m_drawingScale = 0, m_hidden = 0;
  // The sum of the ticked boxes' bits.
  int flag() const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnDrawingScale();
  void OnFreeScale();
};

// Dialog 116 "添加图层": a sorted, editable box of the standard layer table's layer names, empty
// when the table's colours do not match its rows; preset with the block's layer.
class AddLayer : public CAcUiDialog {
 public:
  enum : int { kLayerBox = 1074 };
  static const DialogTemplate kTemplate;
  explicit AddLayer(CWnd* parent = nullptr) : CAcUiDialog(kTemplate, parent) {}

  CComboBox m_layerBox;
  CString m_layer;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};

// Dialog 109 "图块注解设置": the block's comment, several lines.
class comment : public CAcUiDialog {
 public:
  enum : int { kCommentEdit = 1069 };
  static const DialogTemplate kTemplate;
  explicit comment(CWnd* parent = nullptr) : CAcUiDialog(kTemplate, parent) {}

  CString m_comment;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};

// Dialog 112 "图块改名": the base name the selected blocks are numbered after.
class RenName : public CAcUiDialog {
 public:
  enum : int { kNameEdit = 1069 };
  static const DialogTemplate kTemplate;
  explicit RenName(CWnd* parent = nullptr) : CAcUiDialog(kTemplate, parent) {}

  CString m_name;

  void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace vexo
