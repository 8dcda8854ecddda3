/*
 * Places height marks as block references, reads or rewrites the height they carry, and draws dots
 * with a height beside them. The routes that make a mark meet in M_InsertElevMark, which appends
 * the reference and then fills its attributes; reading goes through M_ElevMarkText, and
 * leadingNumber turns text back into a value. A new entity stays in a unique_ptr until the drawing
 * has accepted it, and is then released and closed. A failed append therefore leaves the object to
 * be deleted here.
 */
#include "object/road/heights/elev_marks.h"

#include <algorithm>
#include <cwchar>
#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/mtext.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/ssget.h"
#include "host/rx/rxclass.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/text_styles.h"

namespace object {
namespace {

constexpr const wchar_t* kTag = L"标高";
constexpr int kMostDecimals = 6;
constexpr double kNear = 10;

// Rounds to the asked decimals and pads with zeros: 12.3456 gives "12.35" with 2 and "12" with 0,
// without a point.
CString valueText(double value, int decimals) {
  CString text;
  text.Format(L"%.*f", decimals, value);
  return text;
}

// The attributes of the block's non-constant definitions on the reference.
void addAttributes(AcDbBlockReference& reference, AcDbObjectId block, double value, int decimals) {
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (!record) return;
  for (AcDbObjectId id : record->entityIds()) {
    Opened<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
    // A constant definition is drawn from the block itself, so the reference gets no attribute for
    // it.
    if (!definition || definition->isConstant()) continue;
    auto attribute = std::make_unique<AcDbAttribute>();
    attribute->setPropertiesFrom(definition.get());
    // Takes place and size through the reference's transform, so position and scale must be set
    // before this runs.
    attribute->setAttributeFromBlock(definition.get(), reference.blockTransform());
    if (std::wcscmp(definition->tagConst(), kTag) == 0) {
      // With negative decimals the definition's default text decides: "0.00" has two, so 12.3456
      // is written as "12.35". Attributes with other tags skip this step.
      const int n = decimals < 0 ? M_GetTextDecimals(definition->textStringConst()) : decimals;
      attribute->setTextString(valueText(value, n).GetString());
    }
    // Ownership passes to the drawing only on eOk; otherwise the unique_ptr deletes the attribute.
    if (reference.appendAttribute(attribute.get()) == Acad::eOk) attribute.release()->close();
  }
}

}  // namespace

// Counts characters, not digits, after the last point: "1.2.345" has length 7 and its last point
// at index 3, so 7 - 3 - 1 = 3.
int M_GetTextDecimals(const CString& text) {
  const int dot = text.ReverseFind(L'.');
  if (dot < 0) return 0;
  return std::min(text.GetLength() - dot - 1, kMostDecimals);
}

// Parsing stops at the first character that cannot continue a number, so "45.6m" gives 45.6. A
// result of 0 can mean a height of zero or no number at all.
double leadingNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

int M_InsertElevMark(const CString& layer, const AcGePoint3d& point, double value, double s,
                     int decimals, int outdoor) {
  AcDbObjectId block;
  if (!M_GetLibBlock(L"system", outdoor ? L"室外标高" : L"室内标高", block)) return 0;
  auto reference = std::make_unique<AcDbBlockReference>(point, block);
  reference->setScaleFactors(AcGeScale3d(s, s, s));
  reference->setLayer(layer.GetString());
  AcDbObjectId id;
  // The reference must be in the drawing before addAttributes closes the attributes it appends as
  // database objects.
  if (!M_Append(reference.get(), id)) return 0;
  addAttributes(*reference, block, value, decimals);
  reference.release()->close();
  return 1;
}

int insertMark(const CString& layer, const AcGePoint3d& point, double value, double h) {
  return M_InsertElevMark(layer, point, value, h, -1, 1);
}

int M_ElevMarkText(AcDbObjectId entity, const CString& newText, AcGePoint3d& position,
                   CString& text, CString& handle, int write) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  // isA() gives the object's own class, so classes derived from a block reference are refused too;
  // the static_cast below rests on this test.
  if (!opened || !opened->isA()->name() ||
      std::wcscmp(opened->isA()->name(), L"AcDbBlockReference") != 0)
    return 0;
  auto* reference = static_cast<AcDbBlockReference*>(opened.get());
  int found = 0;
  std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  for (; !it->done(); it->step()) {
    // The loop does not stop at a match: a write changes each attribute with the tag, and a read
    // keeps the last one. Without a match the output arguments stay as they were.
    Opened<AcDbAttribute> attribute(it->objectId(), write ? AcDb::kForWrite : AcDb::kForRead);
    if (!attribute || std::wcscmp(attribute->tagConst(), kTag) != 0) continue;
    found = 1;
    if (write) {
      attribute->setTextString(newText.GetString());
    } else {
      text = attribute->textStringConst();
      position = reference->position();
      wchar_t buffer[32];
      reference->objectId().handle().getIntoAsciiBuffer(buffer, 32);
      handle = buffer;
    }
  }
  return found;
}

double markValueNear(const CString& layer, const AcGePoint3d& point) {
  SelectionSetGuard near;
  if (!M_SelectNearPoint(layer, L"insert", point, kNear, near.name())) return 0;
  const AcDbObjectIdArray found = pxaSelectionSetIds(near.name());
  AcGePoint3d at;
  CString text, handle;
  // Just the first id found is looked at. The 0 returned here cannot be told from a mark whose
  // height is zero.
  if (found.isEmpty() || !M_ElevMarkText(found.first(), L"", at, text, handle, 0)) return 0;
  return leadingNumber(text);
}

void M_MakeElevPoint(const AcGePoint3d& point, const CString& layer, AcDbObjectId style, double h) {
  auto dot = std::make_unique<AcDbPolyline>();
  dot->setDatabaseDefaults();
  // Two vertices with bulge 1 make two half circles of radius 0.05h. A width of 0.1h fills them to
  // the middle, so h = 2 gives a solid dot 0.4 across.
  dot->addVertexAt(0, AcGePoint2d(point.x + 0.05 * h, point.y), 1);
  dot->addVertexAt(1, AcGePoint2d(point.x - 0.05 * h, point.y), 1);
  dot->setClosed(true);
  dot->setConstantWidth(0.1 * h);
  dot->setElevation(point.z);
  dot->setLayer(layer.GetString());
  dot->setColorIndex(256);
  AcDbObjectId id;
  if (M_Append(dot.get(), id)) dot.release()->close();
  auto text = std::make_unique<AcDbText>();
  text->setDatabaseDefaults();
  // Half the text height below the point, so the text is centred on the dot vertically.
  text->setPosition(AcGePoint3d(point.x + 0.25 * h, point.y - 0.5 * h, point.z));
  text->setTextString(valueText(point.z, 2).GetString());
  text->setHeight(h);
  text->setRotation(0);
  text->setTextStyle(style);
  text->setLayer(layer.GetString());
  text->setColorIndex(256);
  if (M_Append(text.get(), id)) text.release()->close();
}

int M_TextToElevMark(AcDbObjectId entity, const CString& layer, double s, int keepText) {
  Opened<AcDbEntity> source(entity, keepText ? AcDb::kForRead : AcDb::kForWrite);
  if (!source) return 0;
  CString string;
  AcGePoint3d at;
  // An attribute definition is also an AcDbText, so this case must come first for keepText to get
  // its tag instead of its default text.
  if (auto* definition = AcDbAttributeDefinition::cast(source.get()); definition && keepText) {
    string = M_GetEntAttdefStr(definition);
    at = definition->position();
  } else if (auto* text = AcDbText::cast(source.get())) {  // attribute definitions too
    string = text->textStringConst();
    at = text->position();
  } else if (auto* mtext = AcDbMText::cast(source.get())) {
    string = keepText ? M_GetEntMTextStr(mtext) : CString(mtext->contentsConst());
    at = mtext->location();
  } else {
    return 0;
  }
  // Without keepText an empty text goes on and becomes a mark of height 0.
  if (keepText && string.IsEmpty()) return 0;
  if (!M_InsertElevMark(layer, at, leadingNumber(string), s, -1, 1)) return 0;
  // Erased after the mark exists, so a failed insertion leaves the text in place. The write access
  // this needs was taken when the source was opened.
  if (!keepText) source->erase();
  return 1;
}

}  // namespace object
