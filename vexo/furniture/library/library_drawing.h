// The current library's drawing, open as a side database while that library is current, and the
// operations that read and change its blocks. A change is saved to the library file at once; a
// save that fails tells the planner the file and the reason.
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/block_icons.h"
#include "host/db/objectid.h"
#include "vexo/furniture/library/block_description.h"

class AcDbDatabase;

namespace vexo {

class LibraryDrawing {
 public:
  LibraryDrawing();
  ~LibraryDrawing();
  LibraryDrawing(const LibraryDrawing&) = delete;
  LibraryDrawing& operator=(const LibraryDrawing&) = delete;

  // Closes the open drawing and reads the file; false (nothing open then) when it does not read,
  // and why in openError().
  bool open(const CString& path);
  // Why the last open failed ("FILE: why"); empty after one that succeeded.
  const CString& openError() const { return openError_; }
  // Deletes the side database, then pauses 100 ms so the file is free for what follows.
  void close();
  bool isOpen() const { return db_ != nullptr; }
  AcDbDatabase* database() const { return db_.get(); }
  const CString& path() const { return path_; }
  // Writes the whole drawing back to its file (a read-only file refuses); a failure shows a
  // message box naming the file and the reason.
  bool save() const;

 private:
  std::unique_ptr<AcDbDatabase> db_;
  CString path_;
  CString openError_;
};

// One block of a library: its definition's name, description and preview icon (empty for none).
struct LibraryItem {
  CString name;
  BlockDescription description;
  AcDbPreviewIcon icon;
};

enum DescriptionField { kFlagField = 0, kLayerField = 1, kCommentField = 2 };

// The blocks of the library in table order, the spaces and anonymous blocks left out, those
// flagged kHidden unless shown, and those whose icon does not read as a picture.
std::vector<LibraryItem> ListLibraryItems(const AcDbDatabase* library, bool showHidden);
// Copies a block definition of another drawing into the library under its own name, with its
// preview icon (the description starts empty), and saves: true when saved.
bool StoreBlockInLibrary(const LibraryDrawing& library, AcDbDatabase* source,
                         AcDbObjectId sourceBlock);
// Makes sure the drawing has the block: its own definition is used unchanged, else the library's
// is copied in, without its description and icon. True when the drawing then has it.
bool BringBlockIntoDrawing(const LibraryDrawing& library, const CString& name,
                           AcDbDatabase* drawing);
// Sets one field of the description of every named block, and saves when any changed: true when
// saved.
bool SetBlockDescriptionField(const LibraryDrawing& library, const std::vector<CString>& names,
                              DescriptionField field, const CString& value);
// Renames one block and saves; a name that is not safe or is taken is refused.
bool RenameLibraryBlock(const LibraryDrawing& library, const CString& oldName,
                        const CString& newName);
// Renames the k-th named block "<base>-%03d" of k; saves when the last rename succeeded.
bool RenameSelectedBlocks(const LibraryDrawing& library, const std::vector<CString>& names,
                          const CString& base);
// Erases the named blocks the library has, from the last to the first, and saves when any was
// erased; the names erased, in that order.
std::vector<CString> DeleteLibraryBlocks(const LibraryDrawing& library,
                                         const std::vector<CString>& names);
// Stores the named blocks of the library drawing at `sourcePath` into the library: true when the
// last store succeeded.
bool PasteLibraryBlocks(const LibraryDrawing& library, const CString& sourcePath,
                        const std::vector<CString>& names);
// Stores every block definition of the drawing into the library, in table order, the spaces and
// anonymous blocks left out: true when the drawing had any.
bool ImportDrawingBlocks(const LibraryDrawing& library, AcDbDatabase* drawing);

}  // namespace vexo
