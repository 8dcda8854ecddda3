// One layer of a GIS workspace written whole or not at all. In a GeoPackage or a PostGIS database
// the write is one transaction of the workspace, committed by Commit. A folder's shapefile set is
// written in a private folder beside it, from a copy of the set when there is one, and moved into
// place by Commit. Ended without Commit, nothing of the write stays. The feature classes and
// cursors taken from Target() end before Commit.
#pragma once

#include <memory>

#include "host/base/cstring.h"

class GisWorkspace;
class TemporaryFolder;

class GisLayerWrite {
 public:
  // Begins the write of the layer of the name; !ok() with the reason when the workspace cannot
  // take it (a read-only folder, a refused transaction, a name the target cannot hold).
  GisLayerWrite(GisWorkspace& workspace, const CString& name);
  ~GisLayerWrite();
  GisLayerWrite(const GisLayerWrite&) = delete;
  GisLayerWrite& operator=(const GisLayerWrite&) = delete;

  bool ok() const { return target_ != nullptr; }
  // Why the write could not begin, or why the commit failed.
  const CString& Error() const { return error_; }
  // The workspace to open and create the layer in, and to write it through.
  GisWorkspace& Target() const { return *target_; }
  // Makes the layer as written the workspace's; false with the reason in Error() when it could
  // not, and nothing of the write stays then.
  bool Commit();

 private:
  bool beginSet();
  bool commitSet();
  void endWrite();

  GisWorkspace& workspace_;
  CString name_;
  CString error_;
  GisWorkspace* target_ = nullptr;
  // A shapefile set's private folder and the workspace on it.
  std::unique_ptr<TemporaryFolder> folder_;
  std::unique_ptr<GisWorkspace> setWorkspace_;
  bool inTransaction_ = false;
};
