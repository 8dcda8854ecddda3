// AcDbLayout: a sheet of the drawing: the plot settings of one space with its name, tab order,
// limits and the block table record that holds its entities. Layouts live in the layout
// dictionary ("ACAD_LAYOUT") of the named-object dictionary; "Model" is model space's.
#pragma once

#include <string>

#include "host/db/plotsettings.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"

class AcDbDictionary;

class AcDbLayout : public AcDbPlotSettings {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbLayout);

  AcDbLayout() = default;

  Acad::ErrorStatus getLayoutName(const wchar_t*& name) const;
  std::wstring layoutName() const { return readField(name_); }
  // A name the layout dictionary has not got for another layout; "Model" only for model space.
  Acad::ErrorStatus setLayoutName(const wchar_t* name);
  int getTabOrder() const { return readField(tabOrder_); }
  Acad::ErrorStatus setTabOrder(int order) { return writeField(tabOrder_, order); }
  AcDbObjectId getBlockTableRecordId() const { return readField(block_); }
  Acad::ErrorStatus setBlockTableRecordId(AcDbObjectId block) { return writeField(block_, block); }
  // Files the layout in the database's layout dictionary under its name, for the block.
  Acad::ErrorStatus addToLayoutDict(AcDbDatabase* db, AcDbObjectId block);

  // The viewports of the layout's block in drawing order.
  AcDbObjectIdArray getViewportArray() const;
  // The viewport that was active when the layout was last current (CVPORT), null for none.
  AcDbObjectId activeViewportId() const { return readField(activeViewport_); }
  Acad::ErrorStatus setActiveViewportId(AcDbObjectId viewport) {
    return writeField(activeViewport_, viewport);
  }

  Acad::ErrorStatus getLimits(AcGePoint2d& min, AcGePoint2d& max) const;
  Acad::ErrorStatus setLimits(const AcGePoint2d& min, const AcGePoint2d& max);
  AcGePoint3d insertionBase() const { return readField(base_); }
  Acad::ErrorStatus setInsertionBase(const AcGePoint3d& base) { return writeField(base_, base); }

  // Everything but the name, tab order and block of another layout (a copied layout).
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::wstring name_;
  int tabOrder_ = 0;
  AcDbObjectId block_;
  AcDbObjectId activeViewport_;
  AcGePoint2d limitsMin_{0, 0}, limitsMax_{420, 297};
  AcGePoint3d base_;
};

// The name of the model-space layout.
inline constexpr const wchar_t* kAcDbModelLayoutName = L"Model";
// The caption the window gives the model tab: making it current makes the model current (unless
// a drawing read holds a paper layout of that name), and the LAYOUT command gives it no layout.
inline constexpr const wchar_t* kAcDbModelTabCaption = L"模型";

// The layout dictionary of the database, made when missing (open for write then).
Acad::ErrorStatus acdbGetLayoutDictionary(AcDbDatabase* db, AcDbDictionary*& dictionary,
                                          AcDb::OpenMode mode);
// The layout of a block table record (model or a paper space); null when the block has none.
AcDbObjectId acdbLayoutOfBlock(AcDbDatabase* db, AcDbObjectId block);
// The layout of that name (without case), null when there is none.
AcDbObjectId acdbLayoutNamed(AcDbDatabase* db, const wchar_t* name);
// Renames the layout and its entry in the layout dictionary; eDuplicateKey when another layout
// has the name, eInvalidInput for the model layout or a name a layout cannot have.
Acad::ErrorStatus acdbRenameLayout(AcDbDatabase* db, AcDbObjectId layout, const wchar_t* name);
// Gives model space and "*Paper_Space" their layouts when the drawing has none ("Model",
// "Layout1"), and any other paper-space block without one a layout of its own; the number of
// layouts made.
int acdbAddMissingLayouts(AcDbDatabase* db);
