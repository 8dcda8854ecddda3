#include "pxa/checks/drafting/drafting_jigs.h"

#include <cmath>
#include <functional>
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/entsel.h"
#include "host/ed/jig.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/library_blocks.h"

namespace pxa {
namespace {

constexpr int kMostDecimals = 8;
constexpr double kDefaultDirection = 90.0;  // degrees: north up

// Drags an entity with the cursor; `place` sets it from the point the cursor is at.
class PointJig : public AcEdJig {
 public:
  PointJig(AcDbEntity* entity, std::function<void(const AcGePoint3d&)> place)
      : entity_(entity), place_(std::move(place)) {}
  DragStatus sampler() override {
    AcGePoint3d p;
    const DragStatus status = acquirePoint(p);
    if (status == kNormal) point = p;
    return status;
  }
  bool update() override {
    place_(point);
    return true;
  }
  AcDbEntity* entity() const override { return entity_; }
  AcGePoint3d point;

 private:
  AcDbEntity* entity_;
  std::function<void(const AcGePoint3d&)> place_;
};

// Turns an entity about a base point with the cursor; Enter keeps the angle it starts with.
class AngleJig : public AcEdJig {
 public:
  AngleJig(AcDbEntity* entity, const AcGePoint3d& base, double start,
           std::function<void(double)> turn)
      : angle(start), entity_(entity), base_(base), turn_(std::move(turn)) {}
  DragStatus sampler() override {
    setUserInputControls(kNullResponseAccepted);
    double a = angle;
    const DragStatus status = acquireAngle(a, base_);
    if (status == kNormal) angle = a;
    return status;
  }
  bool update() override {
    turn_(angle);
    return true;
  }
  AcDbEntity* entity() const override { return entity_; }
  double angle;

 private:
  AcDbEntity* entity_;
  AcGePoint3d base_;
  std::function<void(double)> turn_;
};

// Appends an entity made here to the current space and closes it; false when it was refused.
bool appendNew(std::unique_ptr<AcDbEntity> entity) {
  if (!M_Append(entity.get())) return false;
  entity.release()->close();
  return true;
}

// The arc of an arc entity, or of the arc segment of a polyline at the pick point.
bool arcAt(AcDbObjectId id, const AcGePoint3d& pick, PlanArc& arc) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (auto* a = AcDbArc::cast(entity.get())) {
    arc = {a->center(), a->radius(), a->startAngle(), a->endAngle()};
    return true;
  }
  auto* polyline = AcDbPolyline::cast(entity.get());
  AcGePoint3d on;
  double param = 0;
  if (!polyline || polyline->getClosestPointTo(pick, on) != Acad::eOk ||
      polyline->getParamAtPoint(on, param) != Acad::eOk)
    return false;
  const unsigned int index = static_cast<unsigned int>(std::floor(param));
  if (index >= polyline->numSegments()) return false;
  AcGePoint3d p, q;
  double bulge = 0;
  polyline->getPointAt(index, p);
  polyline->getPointAt((index + 1) % polyline->numVerts(), q);
  polyline->getBulgeAt(index, bulge);
  return arcOfBulge(p, q, bulge, arc);
}

AcGePoint3d onCircle(const AcGePoint3d& center, double radius, double angle) {
  return AcGePoint3d(center.x + radius * std::cos(angle), center.y + radius * std::sin(angle),
                     center.z);
}

// Asks for the arc, taking the options on the way; false when none is given.
bool askArc(DimArcLenJig& jig, PlanArc& arc) {
  for (;;) {
    AcDbObjectId id;
    ads_point pick;
    bool byPoint = false;
    std::wstring keyword;
    const int rc = pxaAskForEntityOrKeyword(L"\n选择圆弧或多段线的圆弧段[字体高度(H)/精度(P)]:",
                                            L"H P", id, pick, &byPoint, keyword);
    if (rc == RTKWORD && keyword == L"H") {
      M_GetReal(L"输入字体高度", jig.m_textHeight, jig.m_textHeight, 0);
    } else if (rc == RTKWORD && keyword == L"P") {
      int precision = jig.m_precision;
      if (M_GetInt(L"输入精度", jig.m_precision, precision, 0))
        jig.m_precision = precision < 0 ? 0 : precision > kMostDecimals ? kMostDecimals : precision;
    } else if (rc == RTNORM) {
      if (arcAt(id, AcGePoint3d(pick[0], pick[1], pick[2]), arc)) return true;
      acutPrintf(L"\n所选实体不是圆弧!");
    } else {
      return false;
    }
  }
}

}  // namespace

double PlanArc::sweep() const {
  double sweep = end - start;
  while (sweep <= 0) sweep += 2 * M_PI;
  return sweep;
}

bool arcOfBulge(const AcGePoint3d& p, const AcGePoint3d& q, double bulge, PlanArc& arc) {
  const double dx = q.x - p.x, dy = q.y - p.y, chord = std::hypot(dx, dy);
  if (bulge == 0 || chord == 0) return false;
  // The centre lies off the chord's middle along its left normal.
  const double along = (1 - bulge * bulge) / (4 * bulge);
  const AcGePoint3d center((p.x + q.x) / 2 - dy * along, (p.y + q.y) / 2 + dx * along, p.z);
  const double a = std::atan2(p.y - center.y, p.x - center.x);
  const double b = std::atan2(q.y - center.y, q.x - center.x);
  arc = {center, std::hypot(p.x - center.x, p.y - center.y), bulge > 0 ? a : b, bulge > 0 ? b : a};
  return true;
}

int DimArcLenJig::run() {
  PlanArc arc;
  if (!askArc(*this, arc)) return 0;
  const CString layer = M_GetLayerText(L"DM-ARC", 1);
  auto dimensionArc = std::make_unique<AcDbArc>(arc.center, arc.radius, arc.start, arc.end);
  dimensionArc->setDatabaseDefaults();
  PointJig jig(dimensionArc.get(), [&](const AcGePoint3d& p) {
    const double radius = std::hypot(p.x - arc.center.x, p.y - arc.center.y);
    if (radius > 0) dimensionArc->setRadius(radius);
  });
  jig.setDispPrompt(L"\n指定标注位置:");
  if (jig.drag() != AcEdJig::kNormal) return 0;
  const double radius = dimensionArc->radius();
  dimensionArc->setLayer(layer.GetString());
  appendNew(std::move(dimensionArc));
  for (double angle : {arc.start, arc.end}) {
    auto extension = std::make_unique<AcDbLine>(onCircle(arc.center, arc.radius, angle),
                                                onCircle(arc.center, radius, angle));
    extension->setDatabaseDefaults();
    extension->setLayer(layer.GetString());
    appendNew(std::move(extension));
  }
  CString value;
  value.Format(L"%.*f", m_precision, arc.length());
  const double middle = arc.start + arc.sweep() / 2;
  auto text = std::make_unique<AcDbText>();
  text->setDatabaseDefaults();
  text->setTextString(value.GetString());
  text->setHeight(m_textHeight);
  text->setRotation(middle - M_PI / 2);
  text->setHorizontalMode(AcDb::kTextCenter);
  text->setVerticalMode(AcDb::kTextBottom);
  const AcGePoint3d at = onCircle(arc.center, radius + m_textHeight * 0.25, middle);
  text->setPosition(at);
  text->setAlignmentPoint(at);
  text->setLayer(layer.GetString());
  return appendNew(std::move(text)) ? 1 : 0;
}

int CompassJig::run() {
  AcDbObjectId block;
  if (!M_GetLibBlock(L"system", L"指北针", block)) {
    acutPrintf(L"\n找不到指北针图块!");
    return 0;
  }
  int scale = 1000;
  M_GetPageScale(scale);
  const double factor = (scale > 0 ? scale : 1000) / 1000.0;
  auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block);
  reference->setDatabaseDefaults();
  reference->setLayer(M_GetLayerText(L"TX-TUK", 1).GetString());
  reference->setScaleFactors(AcGeScale3d{factor, factor, factor});
  reference->setRotation(kDefaultDirection * M_PI / 180);
  PointJig place(reference.get(), [&](const AcGePoint3d& p) { reference->setPosition(p); });
  place.setDispPrompt(L"\n指定插入点:");
  if (place.drag() != AcEdJig::kNormal) return 0;
  AngleJig turn(reference.get(), reference->position(), kDefaultDirection * M_PI / 180,
                [&](double angle) { reference->setRotation(angle); });
  turn.setDispPrompt(L"\n指定方向<90.0>:");
  const AcEdJig::DragStatus status = turn.drag();
  if (status != AcEdJig::kNormal && status != AcEdJig::kNull) return 0;
  reference->setRotation(turn.angle);
  return appendNew(std::move(reference)) ? 1 : 0;
}

void TxtDimJig::run() {
  ads_name picked;
  ads_point pick;
  AcDbObjectId id;
  CString name;
  AcGePoint3d from;
  if (acedEntSel(L"\n选择树种:", picked, pick) == RTNORM &&
      acdbGetObjectId(id, picked) == Acad::eOk) {
    Opened<AcDbBlockReference> tree(id, AcDb::kForRead);
    if (tree) {
      Opened<AcDbBlockTableRecord> block(tree->blockTableRecord(), AcDb::kForRead);
      if (block) name = block->nameRef().c_str();
      from = tree->position();
    }
  }
  if (name.IsEmpty()) {
    m_goOn = 0;
    return;
  }
  auto text = std::make_unique<AcDbText>();
  text->setDatabaseDefaults();
  text->setTextString(name.GetString());
  text->setHeight(m_height);
  if (!m_style.isNull()) text->setTextStyle(m_style);
  auto leader = std::make_unique<AcDbLine>(from, from);
  leader->setDatabaseDefaults();
  PointJig jig(text.get(), [&](const AcGePoint3d& p) {
    text->setPosition(p);
    leader->setEndPoint(p);
  });
  jig.setDispPrompt(L"\n指定标注位置:");
  if (jig.drag() != AcEdJig::kNormal) return;
  for (AcDbEntity* entity : {static_cast<AcDbEntity*>(leader.get()), static_cast<AcDbEntity*>(text.get())})
    entity->setLayer(m_layer.GetString());
  appendNew(std::move(leader));
  appendNew(std::move(text));
}

}  // namespace pxa
