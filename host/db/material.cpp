/*
 * Gives access to a material's properties and files them in drawing and DXF form. Getters check
 * for read access before touching a field, and setters that take a range check it first. The
 * drawing pair goes through the properties in one fixed, unlabelled order, using shared helpers
 * for colours and maps. The DXF pair labels values with group codes and covers the name,
 * description, diffuse and opacity; a table of codes for each map lets the same helpers serve
 * both.
 */
#include "host/db/material.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/mapper_filing.h"
#include "host/db/nameddictionary.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbMaterial, AcDbObject, 0, 0, 0, L"MATERIAL", nullptr)

Acad::ErrorStatus AcDbDatabase::getMaterialDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode) {
  // Cleared first, so the caller gets null and not a stale pointer when the dictionary can't be
  // found.
  dict = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = acdbNamedDictionary(this, ACAD_MATERIAL_DICTIONARY, true, id);
      es != Acad::eOk)
    return es;
  return acdbOpenObject(dict, id, mode);
}

// The pointer leads into the stored string, so it holds only until the name changes or the
// material is destroyed. Copy it to keep it.
const wchar_t* AcDbMaterial::name() const {
  return assertReadEnabled() == Acad::eOk ? name_.c_str() : L"";
}
Acad::ErrorStatus AcDbMaterial::setName(const wchar_t* name) {
  // A material needs a name, so null and empty are both refused before the field is touched.
  if (!name || !*name) return Acad::eInvalidInput;
  return writeField(name_, std::wstring(name));
}
const wchar_t* AcDbMaterial::description() const {
  return assertReadEnabled() == Acad::eOk ? description_.c_str() : L"";
}
Acad::ErrorStatus AcDbMaterial::setDescription(const wchar_t* description) {
  // Unlike the name, a description may be missing: null is stored as an empty string.
  return writeField(description_, std::wstring(description ? description : L""));
}

void AcDbMaterial::diffuse(AcGiMaterialColor& color, AcGiMaterialMap& map) const {
  // Nothing is returned to tell of a failure, and the arguments keep their old values, so callers
  // should initialise them. The specular and opacity getters behave the same.
  if (assertReadEnabled() != Acad::eOk) return;
  color = diffuse_;
  map = diffuseMap_;
}
Acad::ErrorStatus AcDbMaterial::setDiffuse(const AcGiMaterialColor& color,
                                           const AcGiMaterialMap& map) {
  // Checked before either assignment, so colour and map change together or not at all.
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  diffuse_ = color;
  diffuseMap_ = map;
  return Acad::eOk;
}
void AcDbMaterial::specular(AcGiMaterialColor& color, AcGiMaterialMap& map, double& gloss) const {
  if (assertReadEnabled() != Acad::eOk) return;
  color = specular_;
  map = specularMap_;
  gloss = gloss_;
}
Acad::ErrorStatus AcDbMaterial::setSpecular(const AcGiMaterialColor& color,
                                            const AcGiMaterialMap& map, double gloss) {
  // Gloss runs from 0 to 1 with both ends allowed. The range is tested before the open mode, so
  // 1.2 gives eInvalidInput even on a material that isn't open for writing.
  if (gloss < 0 || gloss > 1) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  specular_ = color;
  specularMap_ = map;
  gloss_ = gloss;
  return Acad::eOk;
}
void AcDbMaterial::opacity(double& percentage, AcGiMaterialMap& map) const {
  if (assertReadEnabled() != Acad::eOk) return;
  percentage = opacity_;
  map = opacityMap_;
}
Acad::ErrorStatus AcDbMaterial::setOpacity(double percentage, const AcGiMaterialMap& map) {
  // Despite the parameter's name this is a fraction: half opaque is 0.5, and 50 is refused.
  if (percentage < 0 || percentage > 1) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  opacity_ = percentage;
  opacityMap_ = map;
  return Acad::eOk;
}

namespace {
// Method, factor and packed colour, in the order in which dwgInColor reads them back.
void dwgOutColor(AcDbDwgFiler* filer, const AcGiMaterialColor& color) {
  filer->writeUInt8(static_cast<Adesk::UInt8>(color.method()));
  filer->writeDouble(color.factor());
  filer->writeUInt32(color.color().color());
}

void dwgInColor(AcDbDwgFiler* filer, AcGiMaterialColor& color) {
  Adesk::UInt8 method = 0;
  double factor = 1;
  Adesk::UInt32 packed = 0;
  filer->readUInt8(&method);
  filer->readDouble(&factor);
  filer->readUInt32(&packed);
  AcCmEntityColor value;
  value.setColor(packed);
  // Any byte other than kOverride becomes kInherit, so an unknown method is tolerated here,
  // whereas dwgInMap reports an unknown source as an error.
  color.setMethod(method == AcGiMaterialColor::kOverride ? AcGiMaterialColor::kOverride
                                                         : AcGiMaterialColor::kInherit);
  color.setFactor(factor);
  color.setColor(value);
}

// All fields are written whatever the source, even an empty file name. The reader can then follow
// one fixed sequence without looking at the source first.
void dwgOutMap(AcDbDwgFiler* filer, const AcGiMaterialMap& map) {
  filer->writeUInt8(static_cast<Adesk::UInt8>(map.source()));
  filer->writeString(map.sourceFileName());
  filer->writeDouble(map.blendFactor());
  dwgOutMapper(filer, map.mapper());
}

void dwgInMap(AcDbDwgFiler* filer, AcGiMaterialMap& map) {
  // Everything is read into locals and copied to the map only after the checks, so a bad record
  // can't leave it half changed.
  Adesk::UInt8 source = 0;
  std::wstring file;
  double blend = 1;
  AcGiMapper mapper;
  filer->readUInt8(&source);
  filer->readString(&file);
  filer->readDouble(&blend);
  // A value out of its enumeration is no value of it: the map stays as it was.
  if (!dwgInMapper(filer, mapper) || source > AcGiMaterialMap::kProcedural) {
    // The function returns nothing, so the failure travels through the filer; dwgInFields looks at
    // its status after the last read.
    filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
    return;
  }
  map.setSource(static_cast<AcGiMaterialMap::Source>(source));
  map.setSourceFileName(file);
  map.setBlendFactor(blend);
  map.setMapper(mapper);
}
}  // namespace

Acad::ErrorStatus AcDbMaterial::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  // The version goes in front of the material's own fields so that a reader can decide whether it
  // knows the layout before reading any of them.
  filer->writeUInt16(kVersion);
  filer->writeString(name_);
  filer->writeString(description_);
  dwgOutColor(filer, ambient_);
  dwgOutColor(filer, diffuse_);
  dwgOutMap(filer, diffuseMap_);
  dwgOutColor(filer, specular_);
  dwgOutMap(filer, specularMap_);
  filer->writeDouble(gloss_);
  filer->writeDouble(opacity_);
  dwgOutMap(filer, opacityMap_);
  dwgOutMap(filer, bump_);
  filer->writeDouble(selfIllumination_);
  filer->writeDouble(reflectivity_);
  filer->writeUInt8(static_cast<Adesk::UInt8>(globalIllumination_));
  filer->writeUInt8(static_cast<Adesk::UInt8>(finalGather_));
  return filer->filerStatus();
}

// Reads in exactly the order of dwgOutFields; a field added to one must be added at the same place
// in the other. Most values go straight into the members, so after an error some may already be
// replaced.
Acad::ErrorStatus AcDbMaterial::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // A newer version may have another layout, so reading stops before any field and eMakeMeProxy
  // asks for the object to be kept as a proxy. Equal and lower versions go through the one
  // sequence below.
  if (version > kVersion) return Acad::eMakeMeProxy;
  // Held as plain bytes until their range is known, because casting an unchecked value would put
  // an undefined mode in the material.
  Adesk::UInt8 global = 0, gather = 0;
  filer->readString(&name_);
  filer->readString(&description_);
  dwgInColor(filer, ambient_);
  dwgInColor(filer, diffuse_);
  dwgInMap(filer, diffuseMap_);
  dwgInColor(filer, specular_);
  dwgInMap(filer, specularMap_);
  filer->readDouble(&gloss_);
  filer->readDouble(&opacity_);
  dwgInMap(filer, opacityMap_);
  dwgInMap(filer, bump_);
  filer->readDouble(&selfIllumination_);
  filer->readDouble(&reflectivity_);
  filer->readUInt8(&global);
  filer->readUInt8(&gather);
  // One check covers the run of reads above, including an error set by dwgInMap.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The bytes are unsigned, so comparing with the last enumerator of each is enough.
  if (global > kGlobalIlluminationCastAndReceive || gather > kFinalGatherCastAndReceive)
    return Acad::eDwgObjectImproperlyRead;
  globalIllumination_ = static_cast<GlobalIlluminationMode>(global);
  finalGather_ = static_cast<FinalGatherMode>(gather);
  return Acad::eOk;
}

// DXF: name and description, then the diffuse colour and map and the opacity and its map, each
// map as blend factor, source, file, projection, tiling, automatic transform and 16 matrix reals.
namespace {
// The group codes of one map, a member for each field. The tiling has a single code for both
// directions, and the matrix code is repeated for all 16 reals.
struct MapCodes {
  int blend, source, file, projection, tiling, autoTransform, matrix;
};
// No code appears in both tables or among those that dxfInFields handles itself. This must stay
// so, because a group is matched to its map by code alone.
constexpr MapCodes kDiffuseCodes{42, 72, 3, 73, 74, 75, 43};
constexpr MapCodes kOpacityCodes{141, 175, 7, 176, 177, 178, 142};

void dxfOutMap(AcDbDxfFiler* filer, const AcGiMaterialMap& map, const MapCodes& codes) {
  filer->writeDouble(codes.blend, map.blendFactor());
  filer->writeInt16(codes.source, static_cast<Adesk::Int16>(map.source()));
  // Only a map from a file has a file name and mapper to write; for the other sources the blend
  // factor and source are all that is filed.
  if (map.source() != AcGiMaterialMap::kFile) return;
  filer->writeItem(codes.file, map.sourceFileName().c_str());
  filer->writeInt16(codes.projection, static_cast<Adesk::Int16>(map.mapper().projection()));
  // Only the u tiling is written. The reader applies it to both directions, so different u and v
  // tilings come back equal.
  filer->writeInt16(codes.tiling, static_cast<Adesk::Int16>(map.mapper().uTiling()));
  filer->writeInt16(codes.autoTransform, static_cast<Adesk::Int16>(map.mapper().autoTransform()));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) filer->writeDouble(codes.matrix, map.mapper().transform()(r, c));
}

// Takes a group of a map; false for any other. `matrixAt` counts the matrix reals read.
bool dxfInMap(const resbuf& group, AcGiMaterialMap& map, const MapCodes& codes, int& matrixAt) {
  // Works on a copy of the mapper, since the branches below each change one part of it; the copy
  // is put back at the end.
  AcGiMapper mapper = map.mapper();
  const int code = group.restype;
  if (code == codes.blend)
    map.setBlendFactor(group.resval.rreal);
  else if (code == codes.source && group.resval.rint >= 0 &&
           group.resval.rint <= AcGiMaterialMap::kProcedural)
    map.setSource(static_cast<AcGiMaterialMap::Source>(group.resval.rint));
  else if (code == codes.file)
    map.setSourceFileName(group.resval.rstring ? group.resval.rstring : L"");
  else if (code == codes.projection && group.resval.rint >= 0 &&
           group.resval.rint <= AcGiMapper::kSphere)
    mapper.setProjection(static_cast<AcGiMapper::Projection>(group.resval.rint));
  else if (code == codes.tiling && group.resval.rint >= 0 &&
           group.resval.rint <= AcGiMapper::kMirror) {
    mapper.setUTiling(static_cast<AcGiMapper::Tiling>(group.resval.rint));
    mapper.setVTiling(static_cast<AcGiMapper::Tiling>(group.resval.rint));
  } else if (code == codes.autoTransform && group.resval.rint >= 0 &&
             group.resval.rint <= AcGiMapper::kModel)
    mapper.setAutoTransform(static_cast<AcGiMapper::AutoTransform>(group.resval.rint));
  else if (code == codes.matrix && matrixAt < 16) {
    // The 16 reals share one code, so their place follows from the count alone, row by row: with
    // matrixAt at 6 the value goes to row 1, column 2. A seventeenth fails the test on matrixAt
    // and is ignored.
    AcGeMatrix3d m = mapper.transform();
    m(matrixAt / 4, matrixAt % 4) = group.resval.rreal;
    ++matrixAt;
    mapper.setTransform(m);
  } else if (code == codes.source || code == codes.projection || code == codes.tiling ||
             code == codes.autoTransform || code == codes.matrix) {
    // out of range: ignored
  } else {
    // Tells the caller to try the other map. A known code with a bad value returns true instead,
    // since it belongs to this map even though it is dropped.
    return false;
  }
  map.setMapper(mapper);
  return true;
}

// Follows the same rule as dwgInColor: whatever isn't kOverride counts as kInherit.
AcGiMaterialColor::Method methodOf(int value) {
  return value == AcGiMaterialColor::kOverride ? AcGiMaterialColor::kOverride
                                               : AcGiMaterialColor::kInherit;
}
}  // namespace

Acad::ErrorStatus AcDbMaterial::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbMaterial");
  filer->writeItem(1, name_.c_str());
  if (!description_.empty()) filer->writeItem(2, description_.c_str());
  filer->writeInt16(71, static_cast<Adesk::Int16>(diffuse_.method()));
  filer->writeDouble(41, diffuse_.factor());
  // The packed colour is unsigned but the group holds a signed number, so 0xC2FF0000 is written as
  // -1023475712. The reader casts it back to the same 32 bits.
  filer->writeInt32(91, static_cast<Adesk::Int32>(diffuse_.color().color()));
  dxfOutMap(filer, diffuseMap_, kDiffuseCodes);
  filer->writeDouble(140, opacity_);
  dxfOutMap(filer, opacityMap_, kOpacityCodes);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMaterial::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Kept outside the lambda and captured by reference so that the counts last from one group to
  // the next. Each map has its own, so the matrices don't disturb each other.
  int diffuseMatrix = 0, opacityMatrix = 0;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    // A null string is turned into an empty one, because a std::wstring can't be assigned from a
    // null pointer.
    const wchar_t* text = group.resval.rstring ? group.resval.rstring : L"";
    switch (group.restype) {
      case 1: name_ = text; return Acad::eOk;
      case 2: description_ = text; return Acad::eOk;
      case 71: diffuse_.setMethod(methodOf(group.resval.rint)); return Acad::eOk;
      case 41: diffuse_.setFactor(group.resval.rreal); return Acad::eOk;
      case 91: {
        AcCmEntityColor color;
        color.setColor(static_cast<std::uint32_t>(group.resval.rlong));
        diffuse_.setColor(color);
        return Acad::eOk;
      }
      // Clamped rather than refused as in setOpacity, so a file value of 1.4 becomes 1 and reading
      // goes on.
      case 140: opacity_ = std::min(1.0, std::max(0.0, group.resval.rreal)); return Acad::eOk;
      default:
        // The diffuse map is offered the group first and the opacity map only if it declines. A
        // group that neither takes is passed over without an error.
        if (!dxfInMap(group, diffuseMap_, kDiffuseCodes, diffuseMatrix))
          dxfInMap(group, opacityMap_, kOpacityCodes, opacityMatrix);
        return Acad::eOk;
    }
  });
}
