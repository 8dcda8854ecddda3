/*
 * Keeps the table of dimension variables and the work that depends on a variable's kind: defaults,
 * lookup by name or group, and filing in DWG and DXF; it also finds or builds arrowhead blocks. A
 * variable's row gives its kind, and the kind decides which member of AcDbDimValue is filed. The
 * DWG writer and reader must branch on kind alike, since the stream carries no tags. DXF groups do
 * carry a code, so a reader first calls acdbDimVarOfCode and then acdbDimValueOfResbuf.
 */
#include "host/db/dimvars.h"

#include <cwctype>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dimension_arrows.h"
#include "host/db/dxf_fields.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"

namespace {

// Rows come from the same list as the AcDbDimVar enumerators, so a variable's value is its row
// index. The dimscale entry, for one, becomes {L"dimscale", kReal, 40, 1.0, nullptr}.
constexpr AcDbDimVarRow kRows[] = {
#define PXA_DIMVAR_ROW(lower, Upper, kind, code, number, text) \
  {L"" #lower, AcDbDimVarKind::kind, code, static_cast<double>(number), text},
    PXA_DIMENSION_VARIABLES(PXA_DIMVAR_ROW)
#undef PXA_DIMVAR_ROW
};
static_assert(std::size(kRows) == kAcDbDimVarCount);

bool sameNameIgnoringCase(const wchar_t* a, const wchar_t* b) {
  for (; *a && *b; ++a, ++b)
    if (std::towlower(*a) != std::towlower(*b)) return false;
  // True only if both names ended together: "dimblk" against "dimblk1" stops with a terminator
  // facing '1' and fails.
  return *a == *b;
}

bool isIdKind(AcDbDimVarKind kind) {
  return kind == AcDbDimVarKind::kTextStyle || kind == AcDbDimVarKind::kBlock;
}

}  // namespace

const AcDbDimVarRow& acdbDimVarRow(AcDbDimVar var) { return kRows[static_cast<int>(var)]; }

bool acdbDimVarNamed(const wchar_t* name, AcDbDimVar& var) {
  // A null name skips the loop and gives false; var is set only on a match.
  for (int at = 0; name && at < kAcDbDimVarCount; ++at)
    if (sameNameIgnoringCase(kRows[at].name, name)) {
      var = static_cast<AcDbDimVar>(at);
      return true;
    }
  return false;
}

bool acdbDimVarOfCode(int code, AcDbDimVar& var) {
  for (int at = 0; at < kAcDbDimVarCount; ++at)
    if (kRows[at].code == code) {
      var = static_cast<AcDbDimVar>(at);
      return true;
    }
  return false;
}

AcDbDimValues::AcDbDimValues() : values_(kAcDbDimVarCount) {
  for (int at = 0; at < kAcDbDimVarCount; ++at) {
    values_[at].number = kRows[at].number;
    // Rows without a text hold nullptr, which must not be assigned to a std::wstring.
    if (kRows[at].text) values_[at].text = kRows[at].text;
  }
}

double AcDbDimValues::scaled(AcDbDimVar var) const {
  double scale = real(AcDbDimVar::dimscale);
  // With dimtxt 2.5, a dimscale of 2 gives 5; a dimscale of 0 or below gives 2.5.
  return real(var) * (scale > 0 ? scale : 1.0);
}

void acdbDwgOutDimValue(AcDbDwgFiler* filer, AcDbDimVar var, const AcDbDimValue& value) {
  AcDbDimVarKind kind = acdbDimVarRow(var).kind;
  if (kind == AcDbDimVarKind::kReal)
    filer->writeDouble(value.number);
  else if (kind == AcDbDimVarKind::kText)
    filer->writeString(value.text);
  else if (isIdKind(kind))
    filer->writeHardPointerId(value.id);
  else
    filer->writeInt16(static_cast<Adesk::Int16>(value.number));
}

void acdbDwgInDimValue(AcDbDwgFiler* filer, AcDbDimVar var, AcDbDimValue& value) {
  AcDbDimVarKind kind = acdbDimVarRow(var).kind;
  // Clearing first leaves the members that the kind doesn't use at their defaults, so operator==
  // isn't misled by leftovers.
  value = AcDbDimValue{};
  if (kind == AcDbDimVarKind::kReal) {
    filer->readDouble(&value.number);
  } else if (kind == AcDbDimVarKind::kText) {
    filer->readString(&value.text);
  } else if (isIdKind(kind)) {
    AcDbHardPointerId id;
    filer->readHardPointerId(&id);
    value.id = id;
  } else {
    Adesk::Int16 number = 0;
    filer->readInt16(&number);
    value.number = number;
  }
}

void acdbDxfOutDimValue(AcDbDxfFiler* filer, AcDbDimVar var, const AcDbDimValue& value,
                        bool asXdata) {
  const AcDbDimVarRow& row = acdbDimVarRow(var);
  // An override is a pair of groups, the variable's code and then its value: dimtxt at 2.5 becomes
  // 1070 with 140, then 1040 with 2.5.
  if (asXdata) filer->writeInt16(1070, static_cast<Adesk::Int16>(row.code));
  switch (row.kind) {
    case AcDbDimVarKind::kReal: filer->writeDouble(asXdata ? 1040 : row.code, value.number); break;
    case AcDbDimVarKind::kText:
      filer->writeItem(asXdata ? 1000 : row.code, value.text.c_str());
      break;
    case AcDbDimVarKind::kTextStyle:
    case AcDbDimVarKind::kBlock:
      if (asXdata)
        filer->writeItem(1005, value.id.handle().text().c_str());
      else
        filer->writeObjectId(row.code, value.id);
      break;
    default:
      filer->writeInt16(asXdata ? 1070 : row.code, static_cast<Adesk::Int16>(value.number));
      break;
  }
}

bool acdbDimValueOfResbuf(AcDbDatabase* db, AcDbDimVar var, const resbuf& group,
                          AcDbDimValue& value) {
  value = AcDbDimValue{};
  switch (acutResbufValueKind(group.restype)) {
    case ResbufValueKind::Real: value.number = group.resval.rreal; break;
    case ResbufValueKind::Short: value.number = group.resval.rint; break;
    case ResbufValueKind::Long: value.number = group.resval.rlong; break;
    case ResbufValueKind::String:
    case ResbufValueKind::Name:  // handle groups come as their handle's text
      if (isIdKind(acdbDimVarRow(var).kind))
        value.id = dxfIdOfHandle(db, group.resval.rstring);
      else
        value.text = group.resval.rstring ? group.resval.rstring : L"";
      break;
    default: return false;
  }
  // A number for a text (or the reverse) is a damaged group: not taken.
  AcDbDimVarKind kind = acdbDimVarRow(var).kind;
  ResbufValueKind given = acutResbufValueKind(group.restype);
  bool textual = given == ResbufValueKind::String || given == ResbufValueKind::Name;
  // Any numeric group suits any numeric variable, so an integer 3 is taken for a real one. On
  // false, value may already have been overwritten; callers must check the result before using it.
  return textual == (kind == AcDbDimVarKind::kText || isIdKind(kind));
}

AcDbObjectId acdbArrowheadBlock(AcDbDatabase* db, const wchar_t* name) {
  std::wstring wanted = acdbArrowheadCanonicalName(name);
  if (!db || wanted.empty()) return AcDbObjectId::kNull;
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  if (!table) return AcDbObjectId::kNull;
  AcDbObjectId id;
  // A block already in the drawing wins, even under a standard arrowhead's name; only a missing
  // standard one is built below.
  if (table->getAt(wanted.c_str(), id) == Acad::eOk) return id;
  if (!acdbIsStandardArrowhead(wanted)) return AcDbObjectId::kNull;
  if (table->upgradeOpen() != Acad::eOk) return AcDbObjectId::kNull;
  auto block = std::make_unique<AcDbBlockTableRecord>();
  block->setName(wanted.c_str());
  if (table->add(id, block.get()) != Acad::eOk) return AcDbObjectId::kNull;
  // Once added, the block belongs to the database, so the unique_ptr must let go of it; on a
  // failed add it still deletes the block.
  AcDbBlockTableRecord* made = block.release();
  std::vector<std::unique_ptr<AcDbEntity>> shapes;
  acdbArrowheadEntities(wanted, AcGeMatrix3d(), shapes);
  for (auto& shape : shapes) {
    shape->setDatabaseDefaults(db);
    // Layer 0 and colour index 0 (BYBLOCK) let the shapes take the layer and colour of the block's
    // insert. They are set after setDatabaseDefaults, which would otherwise replace them.
    shape->setLayer(db->layerZero());
    AcCmColor byBlock;
    byBlock.setColorIndex(0);
    shape->setColor(byBlock);
    // Ownership passes only on a successful append; a refused shape is deleted with the vector.
    if (made->appendAcDbEntity(shape.get()) == Acad::eOk) shape.release()->close();
  }
  made->close();
  return id;
}
