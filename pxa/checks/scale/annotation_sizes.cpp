/*
 * Sets drawing entities to a size already worked out in drawing units, so nothing here knows the
 * sheet scale. Most functions open one entity by id, test its kind with casts and write the new
 * size. ScaleBlockTo turns its target into a factor and hands the open reference to
 * ScaleBlockReference, which also carries the attributes along. AdjustSectionLabel and
 * ScaleTextAboutBase read xdata first and change nothing when it is absent. SetLinetypeDashes
 * differs in that it edits a linetype record of the working database.
 */
#include "pxa/checks/scale/annotation_sizes.h"

#include <cmath>
#include <cwchar>
#include <memory>
#include <numbers>
#include <numeric>

#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/mtext.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/working_database.h"
#include "plandb/helpers/xdata.h"

namespace pxa {
namespace {

// The length of a section bar per unit of size, as the drawings have it.
constexpr double kBarLength = 1.3333333;
// A section bar's width is the size divided by this: size 3 gives width 0.6.
constexpr double kBarWidthShare = 5.0;

// The height of the first single-line text (attribute definitions included) of the block; 0 when
// it has none.
double firstTextHeight(AcDbObjectId blockId) {
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
  if (!block) return 0;
  for (AcDbObjectId id : block->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // Entities are tried in the block's own order and the first match wins. AcDbMText is not
    // derived from AcDbText, so a block with multiline text alone yields 0.
    if (const auto* text = AcDbText::cast(entity.get())) return text->height();
  }
  return 0;
}

// Base (10,10), point (11,12) and f 7 give (17,24).
AcGePoint3d scaledAbout(const AcGePoint3d& p, const AcGePoint3d& base, double f) {
  return base + (p - base) * f;
}

}  // namespace

void ResizeAnnotation(AcDbObjectId id, double s) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (auto* text = AcDbText::cast(entity.get()))
    text->setHeight(s);
  else if (auto* mtext = AcDbMText::cast(entity.get()))
    mtext->setTextHeight(s);
  else if (auto* reference = AcDbBlockReference::cast(entity.get()))
    reference->setScaleFactors(AcGeScale3d(s, s, s));
}

void FitBlockTextHeight(AcDbObjectId id, double s) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (auto* mark = AcdbPxaZb::cast(entity.get())) {
    mark->SetSingleParm(0, L"", s, 0);
  } else if (auto* reference = AcDbBlockReference::cast(entity.get())) {
    const double h = firstTextHeight(reference->blockTableRecord());
    // The new scale replaces the old one instead of multiplying it, so a second run gives the same
    // result. With block text 3.5 high and s 1.75 the scale is 0.5. A height of 0 means no text
    // was found and would divide by zero.
    if (h != 0) reference->setScaleFactors(AcGeScale3d(s / h, s / h, s / h));
  }
}

void ScaleBlockTo(AcDbObjectId id, double s) {
  Opened<AcDbBlockReference> reference(id, AcDb::kForWrite);
  // The X scale is the divisor below, so a reference with X scale 0 is left alone.
  if (!reference || reference->scaleFactors().sx == 0) return;
  // The factor comes from X alone and keeps the proportions: scales 0.5, 0.7, 1 with s 3.5 give f
  // 7 and 3.5, 4.9, 7.
  ScaleBlockReference(reference.get(), s / reference->scaleFactors().sx);
}

// The caller must hold the reference open for write; the attributes are opened here one by one.
void ScaleBlockReference(AcDbBlockReference* reference, double f) {
  const AcGeScale3d scale = reference->scaleFactors();
  reference->setScaleFactors(AcGeScale3d(scale.sx * f, scale.sy * f, scale.sz * f));
  const AcGePoint3d base = reference->position();
  // The iterator is allocated for the caller, so the unique_ptr must free it.
  std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  for (; it && !it->done(); it->step()) {
    // Variable attributes are objects of their own with coordinates in the drawing, so new scale
    // factors on the reference do not move or enlarge them.
    Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForWrite);
    if (!attribute || attribute->isConstant()) continue;
    attribute->setHeight(attribute->height() * f);
    attribute->setPosition(scaledAbout(attribute->position(), base, f));
    // Justified text is placed from its alignment point, so this has to move together with the
    // position.
    attribute->setAlignmentPoint(scaledAbout(attribute->alignmentPoint(), base, f));
  }
}

void ScaleTextAboutBase(AcDbObjectId id, double s) {
  Opened<AcDbText> text(id, AcDb::kForWrite);
  CString x, y;
  if (!text || !M_GetXdata(text.get(), L"BASEX", x) || !M_GetXdata(text.get(), L"BASEY", y))
    return;
  // A text of height 0 gets factor 1, which avoids the division and leaves it in place. Height 7
  // with s 3.5 gives 0.5, halving its distance to the base as well.
  const double f = text->height() == 0 ? 1 : s / text->height();
  text->transformBy(AcGeMatrix3d::scaling(f, AcGePoint3d(std::wcstod(x.GetString(), nullptr), std::wcstod(y.GetString(), nullptr), 0)));
}

void AdjustSectionLabel(AcDbObjectId id, double s) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  CString left;
  if (!entity || !M_GetXdata(entity.get(), L"Left", left)) return;
  if (auto* text = AcDbText::cast(entity.get())) {
    if (text->horizontalMode() != AcDb::kTextCenter || text->verticalMode() != AcDb::kTextVertMid)
      return;
    // Texts accept just these two values, while a bar is sized whatever "Left" holds.
    if (left != L"1" && left != L"0") return;
    const double r = text->rotation();
    // Taken before setHeight, since it needs the old height. It is negative when the text grows,
    // which reverses both moves below.
    const double d = text->height() - s;
    AcGePoint3d p1, p2;
    // First along the text direction for "1" or against it for "0", then by the same distance at a
    // right angle below. Height 5, s 3, rotation 0 and "1" move the point from (0,0) to (2,-2).
    M_Polar(text->alignmentPoint(), left == L"1" ? r : r + std::numbers::pi, d, p1);
    M_Polar(p1, r - std::numbers::pi / 2, d, p2);
    text->setHeight(s);
    text->setAlignmentPoint(p2);
  } else if (auto* bar = AcDbPolyline::cast(entity.get())) {
    bar->setConstantWidth(s / kBarWidthShare);
    if (bar->numVerts() != 2) return;
    AcGePoint2d p0, p1;
    bar->getPointAt(0, p0);
    bar->getPointAt(1, p1);
    AcGePoint2d end;
    // The first vertex and the direction stay; the second vertex moves. A bar from (0,0) to (0,10)
    // with s 3 ends at (0,3.9999999).
    M_Polar(p0, M_Angle(p0, p1), s * kBarLength, end);
    bar->setPointAt(1, end);
  }
}

void ApplyLinetypeScale(AcDbObjectId id, double k) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (entity) entity->setLinetypeScale(k, true);
}

void SetLinetypeDashes(const CString& linetype, std::span<const double> dashes) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return;
  Opened<AcDbLinetypeTable> table(db->linetypeTableId(), AcDb::kForRead);
  AcDbObjectId id;
  if (!table || table->getAt(linetype, id) != Acad::eOk) return;
  Opened<AcDbLinetypeTableRecord> record(id, AcDb::kForWrite);
  if (!record) return;
  // The count goes first because setDashLengthAt needs an index within it.
  record->setNumDashes(static_cast<int>(dashes.size()));
  for (size_t i = 0; i < dashes.size(); ++i) record->setDashLengthAt(static_cast<int>(i), dashes[i]);
  // Gaps are negative lengths, so magnitudes are summed: 12.7, -6.35, 0, -6.35 make 25.4.
  record->setPatternLength(std::accumulate(dashes.begin(), dashes.end(), 0.0,
                                           [](double sum, double d) { return sum + std::fabs(d); }));
}

}  // namespace pxa
