// OLE drag and drop inside the framework's windows: a drop target registered on a control, and
// the drag a begin-drag handler starts with COleDataSource::DoDragDrop. The runner's "drag" action
// aims the drag: DoDragDrop then plays OnDragEnter, OnDragOver and OnDrop (or OnDragLeave) on the
// target registered on the dragged control, at the centre of the target item.
#pragma once
#include <map>

#include "host/win/clipboard.h"
#include "host/win/window.h"

using DROPEFFECT = DWORD;
enum : DROPEFFECT {
  DROPEFFECT_NONE = 0,
  DROPEFFECT_COPY = 1,
  DROPEFFECT_MOVE = 2,
  DROPEFFECT_LINK = 4,
};
enum : DWORD { MK_LBUTTON = 0x0001 };

using CLIPFORMAT = WORD;
class COleDataSource;

// The data of a drag, as the drop target reads it: what the source cached, if anything.
class COleDataObject {
 public:
  COleDataObject() = default;
  explicit COleDataObject(const COleDataSource* source) : source_(source) {}
  BOOL IsDataAvailable(CLIPFORMAT format) const;
  // A copy of the block cached under the format, which the caller frees; null for none.
  HGLOBAL GetGlobalData(CLIPFORMAT format) const;

 private:
  const COleDataSource* source_ = nullptr;
};

// Starts drags.
class COleDataSource {
 public:
  COleDataSource() = default;
  ~COleDataSource();
  COleDataSource(const COleDataSource&) = delete;
  COleDataSource& operator=(const COleDataSource&) = delete;

  // Offers a block of global memory under a format; the source owns it from then on (a block
  // cached before under the format is freed).
  void CacheGlobalData(CLIPFORMAT format, HGLOBAL block);
  HGLOBAL cached(CLIPFORMAT format) const;

  // Runs the drag aimed by the runner: the effect the target's drop took, DROPEFFECT_NONE when
  // no drag is aimed, no target is registered on the window or the target refused.
  DROPEFFECT DoDragDrop(DROPEFFECT allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);

 private:
  std::map<CLIPFORMAT, HGLOBAL> cache_;
};

class COleDropTarget {
 public:
  COleDropTarget() = default;
  virtual ~COleDropTarget();
  COleDropTarget(const COleDropTarget&) = delete;
  COleDropTarget& operator=(const COleDropTarget&) = delete;

  // Makes this the window's drop target: FALSE without a window or when it has one already.
  BOOL Register(CWnd* window);
  void Revoke();
  CWnd* window() const;

  virtual DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
  virtual DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
  virtual void OnDragLeave(CWnd* window);
  virtual BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point);

  // Framework side: the window went away.
  void windowGone() { state_ = nullptr; }

 private:
  WindowState* state_ = nullptr;
};

// Framework side: aims the next DoDragDrop at a point of a window, for one begin-drag event.
// Answers whether a drag was started while the aim lasted.
class ScopedDragAim {
 public:
  ScopedDragAim(WindowState* window, CPoint point);
  ~ScopedDragAim();
  ScopedDragAim(const ScopedDragAim&) = delete;
  ScopedDragAim& operator=(const ScopedDragAim&) = delete;
  bool dragStarted() const { return started_; }

 private:
  friend class COleDataSource;
  WindowState* window_;
  CPoint point_;
  bool started_ = false;
  ScopedDragAim* outer_;
};
