// The dimension style record: its variables, filed in drawing files and DXF.
#include "host/db/dimension_arrows.h"
#include "host/db/dxf_fields.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/hostappservices.h"
#include "host/db/symbolrecords.h"

// A record that isn't open for read answers with the variable's default instead of its stored
// value. The result is returned by value, so the element of the temporary AcDbDimValues is copied
// before that set goes away.
AcDbDimValue AcDbDimStyleTableRecord::dimValue(AcDbDimVar var) const {
  return assertReadEnabled() == Acad::eOk ? values_[var] : AcDbDimValues()[var];
}

Acad::ErrorStatus AcDbDimStyleTableRecord::setDimValue(AcDbDimVar var, const AcDbDimValue& value) {
  return writeField(values_[var], value);
}

Acad::ErrorStatus AcDbDimStyleTableRecord::setArrowhead(AcDbDimVar var, const wchar_t* name) {
  // A style that belongs to no database yet has its arrowhead looked up, or made if standard, in
  // the working database.
  AcDbDatabase* db = database() ? database() : acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId block = acdbArrowheadBlock(db, name);
  // A null block has two meanings: for a name whose canonical form is empty it is the default
  // arrowhead and gets stored; for other names the lookup failed and the old value stays.
  if (block.isNull() && !acdbArrowheadCanonicalName(name).empty()) return Acad::eKeyNotFound;
  return setDimValue(var, AcDbDimValue{0, {}, block});
}

Acad::ErrorStatus AcDbDimStyleTableRecord::setDimblk(const wchar_t* name) {
  return setArrowhead(AcDbDimVar::dimblk, name);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimblk1(const wchar_t* name) {
  return setArrowhead(AcDbDimVar::dimblk1, name);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimblk2(const wchar_t* name) {
  return setArrowhead(AcDbDimVar::dimblk2, name);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimldrblk(const wchar_t* name) {
  return setArrowhead(AcDbDimVar::dimldrblk, name);
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk) return es;
  // Values go out with neither count nor code, so the order of the variable table is the file
  // layout. dwgInFields must read the same variables in the same order, and null ids are written
  // too, to keep the positions.
  for (int at = 0; at < kAcDbDimVarCount; ++at) {
    auto var = static_cast<AcDbDimVar>(at);
    acdbDwgOutDimValue(filer, var, values_[var]);
  }
  return filer->filerStatus();
}

// Drawings saved before dimension styles kept their variables end the record after its name:
// such a style keeps the defaults.
Acad::ErrorStatus AcDbDimStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk) return es;
  for (int at = 0; at < kAcDbDimVarCount && filer->filerStatus() == Acad::eOk; ++at) {
    auto var = static_cast<AcDbDimVar>(at);
    AcDbDimValue value;
    acdbDwgInDimValue(filer, var, value);
    // Only an end at the first value marks such an old record: the status is cleared and values_
    // is left untouched. An end at a later value, say the sixth, stops the loop and is returned as
    // an error.
    if (at == 0 && filer->filerStatus() == Acad::eEndOfObject) {
      filer->resetFilerStatus();
      return Acad::eOk;
    }
    values_[var] = value;
  }
  return filer->filerStatus();
}

// Groups 5, 6 and 7 name the arrowhead blocks in files older than handles (342 to 344).
Acad::ErrorStatus AcDbDimStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype == AcDb::kDxfSymbolTableName) return setName(dxfTextOf(group));
    constexpr std::pair<int, AcDbDimVar> kNamedBlocks[] = {
        {5, AcDbDimVar::dimblk}, {6, AcDbDimVar::dimblk1}, {7, AcDbDimVar::dimblk2}};
    for (const auto& [code, var] : kNamedBlocks)
      if (group.restype == code) {
        // A name that can't be resolved leaves a null id, the default arrowhead, where
        // setArrowhead would return eKeyNotFound.
        values_[var].id = acdbArrowheadBlock(filer->database(), dxfTextOf(group));
        return Acad::eOk;
      }
    AcDbDimVar var;
    AcDbDimValue value;
    // Groups with no variable, or with a value of the wrong type, are passed over and the variable
    // keeps its value.
    if (acdbDimVarOfCode(group.restype, var) &&
        acdbDimValueOfResbuf(filer->database(), var, group, value))
      values_[var] = value;
    return Acad::eOk;
  });
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbDimStyleTableRecord");
  filer->writeItem(AcDb::kDxfSymbolTableName, nameRef().c_str());
  filer->writeInt16(AcDb::kDxfInt16, 0);
  for (int at = 0; at < kAcDbDimVarCount; ++at) {
    auto var = static_cast<AcDbDimVar>(at);
    AcDbDimVarKind kind = acdbDimVarRow(var).kind;
    bool id = kind == AcDbDimVarKind::kTextStyle || kind == AcDbDimVarKind::kBlock;
    // A fresh record read back without the group keeps its null id.
    if (id && values_[var].id.isNull()) continue;  // the default arrowhead, the standard style
    acdbDxfOutDimValue(filer, var, values_[var], false);
  }
  return filer->filerStatus();
}
