// The host's application services: the working database that calls without one act on.
#pragma once

class AcDbDatabase;
class AcDbLayoutManager;
class AcDbPlotSettingsValidator;

class AcDbHostApplicationServices {
 public:
  // The database that entity defaults, lookups and the editor use; null when none.
  AcDbDatabase* workingDatabase() const { return working_; }
  void setWorkingDatabase(AcDbDatabase* db) { working_ = db; }
  // The host's plot-settings validator and layout manager (the editor's, once it is loaded).
  AcDbPlotSettingsValidator* plotSettingsValidator() const;
  AcDbLayoutManager* layoutManager() const { return layoutManager_; }
  void setLayoutManager(AcDbLayoutManager* manager) { layoutManager_ = manager; }

 private:
  AcDbDatabase* working_ = nullptr;
  AcDbLayoutManager* layoutManager_ = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
// The working database of the host's services.
inline AcDbDatabase* pxaWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }
