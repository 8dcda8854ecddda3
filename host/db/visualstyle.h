// AcDbVisualStyle: how a view shows the model (edges, hidden lines, shaded faces), filed in the
// dictionary "ACAD_VISUALSTYLE" under its name.
#pragma once

#include <string>

#include "host/db/object.h"

#define ACAD_VISUALSTYLE_DICTIONARY L"ACAD_VISUALSTYLE"

class AcDbDatabase;

class AcDbVisualStyle : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbVisualStyle);
  enum Type { k2DWireframe = 0, k3DWireframe, kHidden, kRealistic, kConceptual };

  const wchar_t* description() const;  // valid while the style is open
  Acad::ErrorStatus setDescription(const wchar_t* description);
  Type type() const { return readField(type_); }
  Acad::ErrorStatus setType(Type type) { return writeField(type_, type); }
  // Whether faces show their edges (the styles with faces).
  bool showsEdges() const { return readField(edges_, true); }
  Acad::ErrorStatus setShowsEdges(bool on) { return writeField(edges_, on); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::wstring description_;
  Type type_ = k2DWireframe;
  bool edges_ = true;
};

// The name the styles of a type stand under ("2dWireframe", "Wireframe", "Hidden",
// "Realistic", "Conceptual").
const wchar_t* acdbVisualStyleName(AcDbVisualStyle::Type type);
// The name the host shows for one of those five global names ("二维线框", "三维线框",
// "三维隐藏", "真实", "概念"); any other name unchanged.
std::wstring acdbLocalVisualStyleName(const std::wstring& name);
// The global name of one of the five shown names; any other name unchanged.
std::wstring acdbGlobalVisualStyleName(const std::wstring& name);
// The drawing's style of the type, added to the dictionary when it lacks one.
Acad::ErrorStatus acdbVisualStyleOfType(AcDbDatabase* database, AcDbVisualStyle::Type type,
                                        AcDbObjectId& id);
