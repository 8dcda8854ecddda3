// AcDbMaterial: a render material of the drawing, filed in the material dictionary: name,
// description and the channels the drawing's 3D bodies are rendered with.
#pragma once

#include <string>

#include "host/db/adesk.h"
#include "host/db/object.h"
#include "host/gi/material.h"

// Holds a material's settings in private members and hands them out through getter and setter
// pairs. The inline pairs go through readField and writeField instead of touching the member
// directly, and a new property should follow that pattern. Several channels join a colour or a
// number with an AcGiMaterialMap and take both in one call, so the two change together. The four
// filing overrides carry the state to and from DWG and DXF.
#define ACAD_MATERIAL_DICTIONARY L"ACAD_MATERIAL"

class AcDbMaterial : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbMaterial);
  static constexpr Adesk::UInt16 kVersion = 1;

  // The values combine as bits: cast is 1, receive is 2, and 1 | 2 gives 3 for both.
  enum GlobalIlluminationMode {
    kGlobalIlluminationNone = 0,
    kGlobalIlluminationCast = 1,
    kGlobalIlluminationReceive = 2,
    kGlobalIlluminationCastAndReceive = 3
  };
  // Numbered like GlobalIlluminationMode but a separate type, so a value of one does not convert
  // to the other without a cast.
  enum FinalGatherMode {
    kFinalGatherNone = 0,
    kFinalGatherCast = 1,
    kFinalGatherReceive = 2,
    kFinalGatherCastAndReceive = 3
  };

  const wchar_t* name() const;  // valid while the material is open
  Acad::ErrorStatus setName(const wchar_t* name);
  const wchar_t* description() const;
  Acad::ErrorStatus setDescription(const wchar_t* description);

  void ambient(AcGiMaterialColor& color) const { color = readField(ambient_); }
  Acad::ErrorStatus setAmbient(const AcGiMaterialColor& color) {
    return writeField(ambient_, color);
  }
  void diffuse(AcGiMaterialColor& color, AcGiMaterialMap& map) const;
  Acad::ErrorStatus setDiffuse(const AcGiMaterialColor& color, const AcGiMaterialMap& map);
  void specular(AcGiMaterialColor& color, AcGiMaterialMap& map, double& gloss) const;
  Acad::ErrorStatus setSpecular(const AcGiMaterialColor& color, const AcGiMaterialMap& map,
                                double gloss);
  // Opacity 0 (clear) to 1 (opaque), with a map of it.
  void opacity(double& percentage, AcGiMaterialMap& map) const;
  Acad::ErrorStatus setOpacity(double percentage, const AcGiMaterialMap& map);
  void bump(AcGiMaterialMap& map) const { map = readField(bump_); }
  Acad::ErrorStatus setBump(const AcGiMaterialMap& map) { return writeField(bump_, map); }
  double selfIllumination() const { return readField(selfIllumination_); }
  Acad::ErrorStatus setSelfIllumination(double value) {
    return writeField(selfIllumination_, value);
  }
  double reflectivity() const { return readField(reflectivity_); }
  Acad::ErrorStatus setReflectivity(double value) { return writeField(reflectivity_, value); }
  // The second argument repeats the member's initial value; change the two together.
  GlobalIlluminationMode globalIllumination() const {
    return readField(globalIllumination_, kGlobalIlluminationCastAndReceive);
  }
  Acad::ErrorStatus setGlobalIllumination(GlobalIlluminationMode mode) {
    return writeField(globalIllumination_, mode);
  }
  // As with globalIllumination(), the fallback passed here matches the initial value of
  // finalGather_.
  FinalGatherMode finalGather() const {
    return readField(finalGather_, kFinalGatherCastAndReceive);
  }
  Acad::ErrorStatus setFinalGather(FinalGatherMode mode) { return writeField(finalGather_, mode); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::wstring name_, description_;
  AcGiMaterialColor ambient_, diffuse_, specular_;
  AcGiMaterialMap diffuseMap_, specularMap_, opacityMap_, bump_;
  // A new material starts fully opaque, 1.0 on the scale of 0 to 1, and neither glows nor
  // reflects.
  double gloss_ = 0.5, opacity_ = 1.0, selfIllumination_ = 0, reflectivity_ = 0;
  GlobalIlluminationMode globalIllumination_ = kGlobalIlluminationCastAndReceive;
  FinalGatherMode finalGather_ = kFinalGatherCastAndReceive;
};
