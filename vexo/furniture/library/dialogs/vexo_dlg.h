// The block library browser VexoDlg (dialog 101, "图库管理"): library groups and libraries on the
// left above the live preview, the blocks of the chosen library with their icons on the right,
// the menu of library and block upkeep, and "插入", which brings the chosen block into the drawing.
#pragma once

#include <vector>

#include "host/plot/gs_preview.h"
#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "host/win/menu.h"
#include "host/win/splitter.h"
#include "vexo/furniture/library/block_preview.h"
#include "vexo/furniture/library/library_drawing.h"

namespace vexo {

// The block names copied by "图块复制": the library they come from and at most 100 names.
struct BlockLibraryClipboard {
  static constexpr int kMostNames = 100;
  CString library;
  std::vector<CString> names;
  int count() const { return int(names.size()); }
};

class VexoDlg : public CAcUiDialog {
 public:
  enum : int {
    kBlocks = 1000,
    kPreview = 1015,
    kLibraries = 1065,
    kInsert = 1066,
    kVerticalBar = 1075,
    kHorizontalBar = 1076,
    kButtonFrame = 1077,
    kGroups = 264,
    kInfo = 22202,
  };
  enum : UINT {
    kNewLibrary = 40001,
    kDeleteLibrary = 40002,
    kRenameLibrary = 40003,
    kAddBlock = 40004,
    kDeleteBlocks = 40005,
    kCopyBlocks = 40006,
    kPasteBlocks = 40007,
    kRenameBlocks = 40008,
    kSetReadOnly = 40010,
    kClearReadOnly = 40011,
    kAddComment = 40012,
    kSelectAll = 40013,
    kSetFlag = 40018,
    kClearFlag = 40019,
    kClearComment = 40033,
    kImportBlocks = 40034,
    kImportDrawings = 40035,
    kSearchDrawings = 40036,
    kAddLayer = 40037,
    kClearLayer = 40038,
    kShowHidden = 40041,
    kZoom = 40042,
  };
  static const DialogTemplate kTemplate;
  static const MenuTemplate kMenu;

  // Opens on the library and block the command remembers (the registry's win when it has them).
  VexoDlg(const CString& library, const CString& block, CWnd* parent = nullptr);
  ~VexoDlg() override;

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;

  // What the command takes from the window when it ends with "插入".
  const CString& libraryName() const { return m_library; }
  const CString& blockName() const { return m_block; }
  const CString& flagText() const { return m_flag; }
  const CString& layerName() const { return m_layer; }
  bool readyToInsert() const { return m_readyToInsert; }

  // The window's parts, for those who look at it.
  const CMenu& menu() const { return m_menu; }
  const BlockLibraryClipboard& clipboard() const { return m_clipboard; }
  CGsPreviewCtrl& preview() { return m_previewCtrl; }
  const BlockPreview& blockPreview() const { return m_shown; }
  int viewMode() const { return m_viewMode; }
  const LibraryDrawing& libraryDrawing() const { return m_drawing; }

  // Every library of the group as an item; both lists emptied first.
  void ListLibraryDrawings();
  // Reads the current library again and selects the remembered block.
  void ReloadLibrary();

 private:
  CString libraryPath() const;
  void addLibraryItem(const CString& name, const wchar_t* state);
  void fillBlocks();
  std::vector<CString> selectedBlocks() const;
  void selectBlock(int item);
  void updateMenu();
  void setBlockItemsEnabled(bool enabled);
  void showInfo();
  void bindSplitters();
  void closeLibrary();
  void setField(DescriptionField field, const CString& value);

  void OnGroupCloseUp();
  void OnLibraryChanged(Notification& n);
  void OnBlockChanged(Notification& n);
  void OnLibraryRightClick();
  void OnBlockRightClick();
  void OnBlockDblClick(Notification& n);
  void OnLibraryLabelEdit(Notification& n);
  void OnBlockLabelEdit(Notification& n);
  void OnBlockBeginDrag(Notification& n);
  void OnInsert();
  LRESULT OnSize(WPARAM, LPARAM size);

  void OnNewLibrary();
  void OnRenameLibrary();
  void OnDeleteLibrary();
  void OnSetReadOnly() { setReadOnly(true); }
  void OnClearReadOnly() { setReadOnly(false); }
  void setReadOnly(bool readOnly);
  void OnZoom();
  void OnViewMode(Notification& n);
  void OnAddBlock();
  void OnImportBlocks();
  void OnRenameBlocks();
  void OnDeleteBlocks();
  void OnCopyBlocks();
  void OnPasteBlocks();
  void OnSelectAll();
  void OnSetFlag();
  void OnClearFlag() { setField(kFlagField, L"0"); }
  void OnAddComment();
  void OnClearComment() { setField(kCommentField, L""); }
  void OnAddLayer();
  void OnClearLayer() { setField(kLayerField, L""); }
  void OnShowHidden();

  CString m_root, m_groupFolder, m_library, m_block, m_flag, m_layer, m_comment;
  int m_libraryIndex = -1;
  int m_lastChanged = 0;
  int m_viewMode = 0;
  bool m_readyToInsert = false;
  bool m_showHidden = false;
  BlockLibraryClipboard m_clipboard;
  LibraryDrawing m_drawing;
  BlockPreview m_shown;

  CComboBox m_groups;
  CListCtrl m_libraries, m_blocks;
  CGsPreviewCtrl m_previewCtrl;
  CImageList m_blockImages, m_libraryImages;
  CMenu m_menu;
  CxSplitterWnd m_xBar;
  CySplitterWnd m_yBar;
};

}  // namespace vexo
