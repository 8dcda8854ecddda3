// The entity records filled from their drawing objects and building new ones.
#include <climits>
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/database.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "plandb/helpers/hatch_boundaries.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/working_database.h"
#include "pxa/core/exchange/exchange_records.h"

namespace pxa {
namespace {

// Copies entity data between drawing objects and exchange records, in both directions. The entity
// records share one pattern: a null object gives 0, the common layer, linetype, colour and scale
// are handled by the base class, then the class's own geometry is copied and 1 is returned. Ids
// mean nothing in another drawing, so text styles and blocks travel as names and are looked up
// again in the working drawing when an entity is rebuilt, which means they must exist there first.
// Objects without an entity record take a separate path: they are copied into a drawing of their
// own and kept as its encoded bytes.
Point3 pointOf(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }
AcGePoint3d pointOf(const Point3& p) { return AcGePoint3d(p[0], p[1], p[2]); }

using plandb::workingDatabase;

// The id of a record of the working drawing's table by name (null when missing).
AcDbObjectId recordNamed(AcDbObjectId (AcDbDatabase::*table)() const, const CString& name) {
  // The lookup goes to the working drawing, not to the drawing of the entity being built, so the
  // two must be the same for the id to be usable. The member pointer chooses the table, which lets
  // text styles and blocks share this code.
  AcDbDatabase* db = workingDatabase();
  if (!db || name.IsEmpty()) return AcDbObjectId::kNull;
  return acdbSymbolLookup((db->*table)(), name.GetString());
}

// The name of a table record by id; empty when it cannot be opened.
CString nameOf(AcDbObjectId id) {
  // An id that opens no record, a null one included, becomes an empty name, and recordNamed turns
  // an empty name back into a null id. A missing style or block therefore survives the round trip
  // as missing.
  Opened<AcDbSymbolTableRecord> record(id, AcDb::kForRead);
  return record ? CString(record->nameRef().c_str()) : CString();
}

}  // namespace

// On null nothing is written. The derived FromEntity methods call this before they read their own
// geometry.
int CPxaEnt::GetProperties(const AcDbEntity* entity) {
  if (!entity) return 0;
  m_layer = M_GetEntLayer(entity);
  m_linetype = M_GetEntLineType(entity);
  // The whole colour: a true colour travels as itself, not as its nearest index.
  m_color = entity->color().color();
  m_ltScale = entity->linetypeScale();
  return 1;
}

int CPxaEnt::SetProperties(AcDbEntity* entity) const {
  if (!entity) return 0;
  // The packed value goes back through setColor, the counterpart of color() in GetProperties, so
  // by-layer and by-block colours need no case of their own.
  AcCmColor color;
  color.setColor(m_color);
  entity->setColor(color);
  // A name the drawing lacks leaves the entity the host's default.
  entity->setLayer(m_layer.GetString());
  entity->setLinetype(m_linetype.GetString());
  entity->setLinetypeScale(m_ltScale);
  return 1;
}

int CPxaLine::FromEntity(const AcDbLine* line) {
  if (!line || !GetProperties(line)) return 0;
  m_start = pointOf(line->startPoint());
  m_end = pointOf(line->endPoint());
  return 1;
}

int CPxaLine::ToEntity(AcDbLine* line) const {
  if (!line || !SetProperties(line)) return 0;
  line->setStartPoint(pointOf(m_start));
  line->setEndPoint(pointOf(m_end));
  return 1;
}

// Both angles are copied exactly as the host gives them, without conversion or normalising, and
// ToEntity hands them back the same way.
int CPxaArc::FromEntity(const AcDbArc* arc) {
  if (!arc || !GetProperties(arc)) return 0;
  m_center = pointOf(arc->center());
  m_radius = arc->radius();
  m_startAngle = arc->startAngle();
  m_endAngle = arc->endAngle();
  return 1;
}

int CPxaArc::ToEntity(AcDbArc* arc) const {
  if (!arc || !SetProperties(arc)) return 0;
  arc->setCenter(pointOf(m_center));
  arc->setRadius(m_radius);
  arc->setStartAngle(m_startAngle);
  arc->setEndAngle(m_endAngle);
  return 1;
}

// Only the centre and radius travel; the circle's normal has no field in the record.
int CPxaCircle::FromEntity(const AcDbCircle* circle) {
  if (!circle || !GetProperties(circle)) return 0;
  m_center = pointOf(circle->center());
  m_radius = circle->radius();
  return 1;
}

int CPxaCircle::ToEntity(AcDbCircle* circle) const {
  if (!circle || !SetProperties(circle)) return 0;
  circle->setCenter(pointOf(m_center));
  circle->setRadius(m_radius);
  return 1;
}

int CPxaText::FromEntity(const AcDbText* text) {
  if (!text || !GetProperties(text)) return 0;
  m_position = pointOf(text->position());
  m_alignment = pointOf(text->alignmentPoint());
  m_height = text->height();
  m_rotation = text->rotation();
  m_widthFactor = text->widthFactor();
  m_oblique = text->oblique();
  m_mirroredX = text->isMirroredInX() ? 1 : 0;
  m_mirroredY = text->isMirroredInY() ? 1 : 0;
  m_defaultAlignment = text->isDefaultAlignment() ? 1 : 0;
  m_horizontalMode = text->horizontalMode();
  m_verticalMode = text->verticalMode();
  m_text = M_GetEntTextStr(text);
  // The style is kept by name, because its object id is valid only in the drawing it came from.
  m_style = nameOf(text->textStyle());
  return 1;
}

// The default-alignment flag is not applied; the alignment point follows the two modes.
int CPxaText::ToEntity(AcDbText* text) const {
  if (!text || !SetProperties(text)) return 0;
  text->setPosition(pointOf(m_position));
  text->setTextString(m_text.GetString());
  text->setRotation(m_rotation);
  text->setHeight(m_height);
  text->setWidthFactor(m_widthFactor);
  text->setOblique(m_oblique);
  text->setHorizontalMode(static_cast<AcDb::TextHorzMode>(m_horizontalMode));
  text->setVerticalMode(static_cast<AcDb::TextVertMode>(m_verticalMode));
  text->setAlignmentPoint(pointOf(m_alignment));
  text->mirrorInX(m_mirroredX != 0);
  text->mirrorInY(m_mirroredY != 0);
  // When the name is empty or the drawing has no such style, the text keeps the style it already
  // had and the method still returns 1.
  if (AcDbObjectId style = recordNamed(&AcDbDatabase::textStyleTableId, m_style); !style.isNull())
    text->setTextStyle(style);
  return 1;
}

int CPxaBock::FromEntity(const AcDbBlockReference* reference) {
  if (!reference || !GetProperties(reference)) return 0;
  m_position = pointOf(reference->position());
  m_rotation = reference->rotation();
  const AcGeScale3d scale = reference->scaleFactors();
  m_scale = {scale.sx, scale.sy, scale.sz};
  m_blockName = nameOf(reference->blockTableRecord());
  return 1;
}

int CPxaBock::ToEntity(AcDbBlockReference* reference) const {
  if (!reference || !SetProperties(reference)) return 0;
  reference->setPosition(pointOf(m_position));
  reference->setRotation(m_rotation);
  reference->setScaleFactors(AcGeScale3d{m_scale[0], m_scale[1], m_scale[2]});
  // The block must be in the working drawing before its references are rebuilt. On 0 the position,
  // rotation, scale and common properties have already been set, so the caller holds a partly
  // filled reference.
  const AcDbObjectId block = recordNamed(&AcDbDatabase::blockTableId, m_blockName);
  if (block.isNull()) return 0;
  reference->setBlockTableRecord(block);
  return 1;
}

int CPxaPolyline::FromEntity(const AcDbPolyline* polyline) {
  if (!polyline || !GetProperties(polyline)) return 0;
  // The five lists run in parallel, one entry per vertex, so they are cleared and filled together;
  // ToEntity indexes them all by the length of m_x.
  m_x.clear();
  m_y.clear();
  m_bulge.clear();
  m_startWidth.clear();
  m_endWidth.clear();
  for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
    AcGePoint2d point;
    double bulge = 0, startWidth = 0, endWidth = 0;
    polyline->getPointAt(i, point);
    polyline->getBulgeAt(i, bulge);
    polyline->getWidthsAt(i, startWidth, endWidth);
    m_x.push_back(point.x);
    m_y.push_back(point.y);
    m_bulge.push_back(bulge);
    m_startWidth.push_back(startWidth);
    m_endWidth.push_back(endWidth);
  }
  m_closed = polyline->isClosed() ? 1 : 0;
  m_constantWidth = 0;
  polyline->getConstantWidth(m_constantWidth);  // fails, leaving 0, when the widths differ
  return 1;
}

// The vertex widths are set first. The constant width follows only when every vertex has it: a
// constant width of 0 also stands for widths that differ, which it would wipe out.
int CPxaPolyline::ToEntity(AcDbPolyline* polyline) const {
  if (!polyline || !SetProperties(polyline)) return 0;
  // Existing vertices are dropped first, so that index i in the loop below is always the current
  // end of the polyline and each vertex is appended in order.
  polyline->reset(false, 0);
  bool constant = true;
  for (std::size_t i = 0; i < m_x.size(); ++i) {
    polyline->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(m_x[i], m_y[i]), m_bulge[i],
                          m_startWidth[i], m_endWidth[i]);
    // With a constant width of 0.5 and 0.5 at both ends of every vertex, the flag stays true and
    // the width is set. With vertex widths 0.2 and 0.4 the filed constant is 0, the comparison
    // fails at once and the vertex widths are kept.
    constant = constant && m_startWidth[i] == m_constantWidth && m_endWidth[i] == m_constantWidth;
  }
  if (constant) polyline->setConstantWidth(m_constantWidth);
  // Only closing is applied, so the polyline passed in should be open, as a newly made one is.
  if (m_closed) polyline->setClosed(true);
  return 1;
}

int CPxa2dPolyline::FromEntity(const AcDb2dPolyline* polyline) {
  if (!polyline || !GetProperties(polyline)) return 0;
  const int type = polyline->polyType();
  // A type outside 0 to 3 is filed as 0, a simple polyline; ToEntity applies the same limit to a
  // value read from a file.
  m_polyType = type >= 0 && type <= 3 ? type : 0;
  m_defaultStartWidth = polyline->defaultStartWidth();
  m_defaultEndWidth = polyline->defaultEndWidth();
  m_elevation = polyline->elevation();
  m_thickness = polyline->thickness();
  m_x.clear();
  m_y.clear();
  std::unique_ptr<AcDbObjectIterator> vertices(polyline->vertexIterator());
  for (; !vertices->done(); vertices->step()) {
    Opened<AcDb2dVertex> vertex(vertices->objectId(), AcDb::kForRead);
    // Spline control vertices only shape the curve and do not lie on it, so they are left out, as
    // are vertices that cannot be opened. m_x and m_y stay the same length because both are filled
    // after this test.
    if (!vertex || vertex->vertexType() == AcDb::k2dSplineCtlVertex) continue;
    m_x.push_back(vertex->position().x);
    m_y.push_back(vertex->position().y);
  }
  m_closed = polyline->isClosed() ? 1 : 0;
  return 1;
}

int CPxa2dPolyline::ToEntity(AcDb2dPolyline* polyline) const {
  if (!polyline || !SetProperties(polyline)) return 0;
  polyline->setPolyType(m_polyType >= 1 && m_polyType <= 3
                            ? static_cast<AcDb::Poly2dType>(m_polyType)
                            : AcDb::k2dSimplePoly);
  polyline->setDefaultStartWidth(m_defaultStartWidth);
  polyline->setDefaultEndWidth(m_defaultEndWidth);
  polyline->setElevation(m_elevation);
  polyline->setThickness(m_thickness);
  for (std::size_t i = 0; i < m_x.size(); ++i) {
    // The height is 0 here because the polyline's elevation, set above, carries it.
    auto* vertex = new AcDb2dVertex(AcGePoint3d(m_x[i], m_y[i], 0));
    // Each vertex is an entity with its own layer, colour and linetype. It takes them from the
    // polyline, which is why SetProperties has to run before this loop.
    vertex->setPropertiesFrom(polyline);
    // A refused vertex still belongs to this code and is deleted; the remaining vertices are still
    // added.
    if (polyline->appendVertex(vertex) != Acad::eOk) {
      delete vertex;
      continue;
    }
    if (!vertex->objectId().isNull()) vertex->close();  // the polyline holds it until it is added
  }
  if (m_closed)
    polyline->makeClosed();
  else
    polyline->makeOpen();
  return 1;
}

// The loops' outlines are made apart from the drawing, which stays as it was: each loop's
// polyline (and each closed edge's, a circle as two half circles) as its points and bulges with
// the first point again at the end.
int CPxaHatch::FromEntity(const AcDbHatch* hatch) {
  // The lists are emptied before the null test, so a failed call leaves no loops from an earlier
  // hatch.
  m_loopTypes.clear();
  m_firstPoints.clear();
  m_x.clear();
  m_y.clear();
  m_bulge.clear();
  if (!hatch || !GetProperties(hatch)) return 0;
  m_patternName = hatch->patternName();
  const int type = hatch->patternType();
  m_patternType = type >= 0 && type <= 2 ? type : 0;
  m_patternDefinitions = hatch->numPatternDefinitions();
  m_patternAngle = hatch->patternAngle();
  m_patternSpace = hatch->patternSpace();
  m_patternScale = hatch->patternScale();
  m_elevation = hatch->elevation();
  m_patternDouble = hatch->patternDouble() ? 1 : 0;
  AcArray<void*> outlines;
  AcArray<int> types;
  M_GetHatchPline(hatch, outlines, types);
  for (int i = 0; i < outlines.length(); ++i) {
    // The outlines arrive as untyped pointers that this code owns. Taking each one at the top of
    // the loop frees it on every path, including the skip for an outline without vertices.
    std::unique_ptr<AcDbPolyline> outline(static_cast<AcDbPolyline*>(outlines[i]));
    const unsigned int n = outline->numVerts();
    if (n == 0) continue;
    m_loopTypes.push_back(types[i]);
    // Taken before the loop's points are added, so it is the index of its first point. A square
    // followed by a triangle files 5 and 4 points, giving first points 0 and 5 and 9 points in
    // all.
    m_firstPoints.push_back(static_cast<int>(m_x.size()));
    // Runs one step past the last vertex to repeat the first: with n = 4, v = 4 reads vertex 0
    // again. That closing point keeps bulge 0, since no segment starts from it.
    for (unsigned int v = 0; v <= n; ++v) {
      AcGePoint2d point;
      double bulge = 0;
      outline->getPointAt(v % n, point);
      if (v < n) outline->getBulgeAt(v, bulge);
      m_x.push_back(point.x);
      m_y.push_back(point.y);
      m_bulge.push_back(bulge);
    }
  }
  return 1;
}

int CPxaHatch::ToEntity(AcDbHatch* hatch) const {
  if (!hatch || !SetProperties(hatch)) return 0;
  // Any value other than 1 or 2 becomes a user-defined pattern, which is also what FromEntity's
  // fallback of 0 leads to.
  const AcDbHatch::HatchPatternType type =
      m_patternType == 1   ? AcDbHatch::kPreDefined
      : m_patternType == 2 ? AcDbHatch::kCustomDefined
                           : AcDbHatch::kUserDefined;
  hatch->setPattern(type, m_patternName.GetString());
  hatch->setPatternAngle(m_patternAngle);
  hatch->setPatternSpace(m_patternSpace);
  hatch->setPatternScale(m_patternScale);
  hatch->setElevation(m_elevation);
  hatch->setPatternDouble(m_patternDouble != 0);
  for (std::size_t loop = 0; loop < m_loopTypes.size(); ++loop) {
    // The range ends where the next loop begins. For first points 0 and 5 with 9 points, loop 0
    // takes points 0 to 4 and loop 1 takes 5 to 8.
    const auto [from, to] = loopRange(loop);
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    for (std::size_t p = from; p < to; ++p) {
      points.append(AcGePoint2d(m_x[p], m_y[p]));
      bulges.append(m_bulge[p]);
    }
    hatch->appendLoop(m_loopTypes[loop], points, bulges);
  }
  return 1;
}

int CPxaObjects::FromEntities(const std::vector<AcDbObjectId>& ids, std::wstring& why) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) {
    why = L"没有打开的图形";
    return 0;
  }
  AcDbObjectIdArray selection;
  for (AcDbObjectId id : ids) selection.append(id);
  AcDbDatabase* made = nullptr;
  // A failed copy may still have produced a database, so it is deleted here; after success the
  // unique_ptr below owns it until the method returns.
  if (Acad::ErrorStatus es = db->wblock(made, selection, AcGePoint3d::kOrigin); es != Acad::eOk) {
    delete made;
    why = L"无法把它们复制到单独的图形中 (状态 " + std::to_wstring(static_cast<int>(es)) + L")";
    return 0;
  }
  std::unique_ptr<AcDbDatabase> drawing(made);
  std::vector<unsigned char> bytes;
  if (AcDbDrawingFileWriter(drawing.get()).encode(bytes, why) != Acad::eOk) return 0;
  // The file stores the byte count as an int32, so a larger drawing could not have its length
  // written.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    why = L"它们的图形超出了文件能容纳的大小";
    return 0;
  }
  // m_drawing is replaced only after every step has succeeded; a failed call leaves the earlier
  // bytes in place.
  m_drawing.assign(bytes.begin(), bytes.end());
  return 1;
}

}  // namespace pxa
