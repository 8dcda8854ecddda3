/*
 * Reads a multileader's meaning out of its flat list of DXF groups whenever it is needed. walk
 * follows the markers that nest context, leader and line, and tells its visitor where each group
 * stands. shape() uses it to gather a Shape, graphics() turns that into lines, arrowheads and
 * text, and drawing, extents and exploding work on those pieces. subTransformBy walks the same
 * groups but edits them in place, so the next shape() sees the moved geometry.
 */
#include "host/db/mleader.h"

#include <algorithm>
#include <string_view>

#include "host/db/dimension_arrows.h"
#include "host/db/dxfgroups.h"
#include "host/db/entity_pieces.h"
#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/db/listing.h"
#include "host/db/mtext.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbMLeader, AcDbUnmodeledEntity, 0, 0, 0, L"MULTILEADER", nullptr)

namespace {

// Where a group stands: among the multileader's own groups, in its context data, in a leader of
// the context or in a line of a leader. The same code means different things in each.
enum class Place { Entity, Context, Leader, Line };

std::wstring_view textOf(const resbuf& group) {
  return acutResbufValueKind(group.restype) == ResbufValueKind::String && group.resval.rstring
             ? std::wstring_view(group.resval.rstring)
             : std::wstring_view();
}

// Calls `visit(place, group)` for each group in the place that holds it, the markers that open
// and close a place included.
template <class Group, class Visit>
void walk(Group* groups, Visit visit) {
  // The group is visited before the place changes, so an opening marker is seen in the outer place
  // and a closing one in the inner. Thus "LEADER{" reaches takeContext, which adds the leader, and
  // the groups after it reach takeLeader, which fills it. Changing the place first would break
  // this.
  Place place = Place::Entity;
  for (Group* rb = groups; rb; rb = rb->rbnext) {
    visit(place, *rb);
    std::wstring_view text = textOf(*rb);
    switch (place) {
      case Place::Entity:
        if (rb->restype == 300 && text == L"CONTEXT_DATA{") place = Place::Context;
        break;
      case Place::Context:
        if (rb->restype == 302 && text == L"LEADER{") place = Place::Leader;
        if (rb->restype == 301) place = Place::Entity;
        break;
      // Code 304 opens a line here, while in the context it carries the text's contents; the place
      // decides which.
      case Place::Leader:
        if (rb->restype == 304 && text == L"LEADER_LINE{") place = Place::Line;
        if (rb->restype == 303) place = Place::Context;
        break;
      case Place::Line:
        if (rb->restype == 305) place = Place::Leader;
        break;
    }
  }
}

// How a group follows a change of place.
enum class Moves { Point, Direction, Length };
// The place is part of the key because codes repeat: 11 is a direction in the context and in a
// leader, but a point in a line.
struct MovingGroup {
  Place place;
  short code;
  Moves moves;
};
// A group without a row here is left alone by subTransformBy, so a newly understood coordinate or
// size needs its row. Each pair of place and code stands once.
constexpr MovingGroup kMovingGroups[] = {
    // context: content base point, text location, block position, base point; text normal and
    // direction, block normal, base directions; text height, widths, arrowhead, landing gap,
    // column width and gutter
    {Place::Context, 10, Moves::Point},
    {Place::Context, 12, Moves::Point},
    {Place::Context, 15, Moves::Point},
    {Place::Context, 110, Moves::Point},
    {Place::Context, 11, Moves::Direction},
    {Place::Context, 13, Moves::Direction},
    {Place::Context, 14, Moves::Direction},
    {Place::Context, 111, Moves::Direction},
    {Place::Context, 112, Moves::Direction},
    {Place::Context, 41, Moves::Length},
    {Place::Context, 43, Moves::Length},
    {Place::Context, 44, Moves::Length},
    {Place::Context, 140, Moves::Length},
    {Place::Context, 142, Moves::Length},
    {Place::Context, 143, Moves::Length},
    {Place::Context, 145, Moves::Length},
    // leader: landing, dogleg direction, break points, dogleg length
    {Place::Leader, 10, Moves::Point},
    {Place::Leader, 11, Moves::Direction},
    {Place::Leader, 12, Moves::Point},
    {Place::Leader, 13, Moves::Point},
    {Place::Leader, 40, Moves::Length},
    // leader line: vertices and break points
    {Place::Line, 10, Moves::Point},
    {Place::Line, 11, Moves::Point},
    {Place::Line, 12, Moves::Point},
    // the multileader's own dogleg length and arrowhead size
    {Place::Entity, 41, Moves::Length},
    {Place::Entity, 42, Moves::Length},
};

// Returns null for a group that does not move with the entity.
const MovingGroup* movingGroup(Place place, int code) {
  auto found =
      std::find_if(std::begin(kMovingGroups), std::end(kMovingGroups),
                   [&](const MovingGroup& row) { return row.place == place && row.code == code; });
  return found == std::end(kMovingGroups) ? nullptr : found;
}

// A zero vector has no direction, so the value held so far is kept.
AcGeVector3d unitOr(const AcGeVector3d& v, const AcGeVector3d& otherwise) {
  return v.isZeroLength() ? otherwise : v.normal();
}

// Takes a group of the context into the shape.
void takeContext(const AcDbMLeader& mleader, const resbuf& group, AcDbMLeader::Shape& shape) {
  switch (group.restype) {
    case 340: shape.textStyle = mleader.reference(group); break;
    case 12: shape.textLocation = acdbDxfPoint(group); break;
    case 11: shape.textNormal = unitOr(acdbDxfVector(group), shape.textNormal); break;
    case 13: shape.textDirection = unitOr(acdbDxfVector(group), shape.textDirection); break;
    case 41: shape.textHeight = group.resval.rreal; break;
    case 43: shape.textWidth = group.resval.rreal; break;
    case 140: shape.arrowSize = group.resval.rreal; break;
    case 171: shape.attachment = group.resval.rint; break;
    case 290: shape.hasText = group.resval.rint != 0; break;
    case 304: shape.contents = textOf(group); break;
    case 302: shape.leaders.emplace_back(); break;
    default: break;
  }
}

// Fills the leader opened last. The dogleg direction is stored as read, possibly zero, so
// graphics() tests its length before using it.
void takeLeader(const resbuf& group, AcDbMLeader::Leader& leader) {
  switch (group.restype) {
    case 10: leader.landing = acdbDxfPoint(group); break;
    case 11: leader.doglegDirection = acdbDxfVector(group); break;
    case 40: leader.doglegLength = group.resval.rreal; break;
    case 304: leader.lines.emplace_back(); break;
    default: break;
  }
}

}  // namespace

// Builds the Shape afresh on each call, so callers that need several values should keep the
// result. When the entity is not open for reading, the defaults come back: no leaders and no text.
AcDbMLeader::Shape AcDbMLeader::shape() const {
  Shape shape;
  if (assertReadEnabled() != Acad::eOk) return shape;
  walk(groups(), [&](Place place, const resbuf& group) {
    switch (place) {
      case Place::Entity:
        if (group.restype == 170) shape.linesShown = group.resval.rint != 0;
        if (group.restype == 291) shape.doglegs = group.resval.rint != 0;
        break;
      case Place::Context: takeContext(*this, group, shape); break;
      case Place::Leader:
        // The last leader is the open one, since its marker was visited just before. The test for
        // an empty list guards the call to back().
        if (!shape.leaders.empty()) takeLeader(group, shape.leaders.back());
        break;
      case Place::Line:
        // Only code 10 holds a vertex in a line; the break points under 11 and 12 are not
        // gathered, so lines are drawn unbroken.
        if (group.restype == 10 && !shape.leaders.empty() && !shape.leaders.back().lines.empty())
          shape.leaders.back().lines.back().vertices.push_back(acdbDxfPoint(group));
        break;
    }
  });
  return shape;
}

int AcDbMLeader::numLeaderLines() const {
  int count = 0;
  for (const Leader& leader : shape().leaders) count += static_cast<int>(leader.lines.size());
  return count;
}

void AcDbMLeader::graphics(std::vector<std::unique_ptr<AcDbEntity>>& out) const {
  Shape shape = this->shape();
  for (const Leader& leader : shape.leaders) {
    for (const LeaderLine& line : leader.lines) {
      std::vector<AcGePoint3d> points = line.vertices;
      // The landing is not among a line's own vertices. With vertices (0,0) and (5,5) and a
      // landing at (10,5), the three points give two segments.
      points.push_back(leader.landing);
      // Hidden lines lose their arrowheads too, but the dogleg and the text below are still drawn.
      if (!shape.linesShown) continue;
      for (std::size_t at = 1; at < points.size(); ++at)
        out.push_back(std::make_unique<AcDbLine>(points[at - 1], points[at]));
      if (shape.arrowSize > 0 && !points[0].isEqualTo(points[1]))
        acdbArrowheadEntities(L"",
                              acdbArrowheadPlace(points[0], (points[0] - points[1]).normal(),
                                                 shape.textNormal, shape.arrowSize),
                              out);
    }
    // The direction is scaled to length 1 first, so doglegLength alone sets how far the dogleg
    // runs.
    if (shape.doglegs && leader.doglegLength > 0 && !leader.doglegDirection.isZeroLength())
      out.push_back(std::make_unique<AcDbLine>(
          leader.landing, leader.landing + leader.doglegDirection.normal() * leader.doglegLength));
  }
  if (shape.hasText && !shape.contents.empty()) {
    auto text = std::make_unique<AcDbMText>();
    text->setContents(shape.contents.c_str());
    text->setNormal(shape.textNormal);
    text->setLocation(shape.textLocation);
    text->setDirection(shape.textDirection);
    // A style, height or width that the groups do not give is not set, which leaves the new text's
    // own default.
    if (!shape.textStyle.isNull()) text->setTextStyle(shape.textStyle);
    if (shape.textHeight > 0) text->setTextHeight(shape.textHeight);
    if (shape.textWidth > 0) text->setWidth(shape.textWidth);
    // The number comes straight from the file, so it is checked against the enum's range before
    // the cast.
    if (shape.attachment >= AcDbMText::kTopLeft && shape.attachment <= AcDbMText::kBottomRight)
      text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(shape.attachment));
    out.push_back(std::move(text));
  }
  // This runs over the whole of `out`, so pieces a caller had put there earlier would take these
  // properties too.
  for (auto& piece : out) piece->setPropertiesFrom(this);
}

bool AcDbMLeader::subWorldDraw(AcGiWorldDraw* mode) {
  return acdbDrawPieces(mode, [&](AcDbEntityPieces& out) { graphics(out); });
}

// Measured from the same pieces that are drawn, so the extents follow what is shown, hidden lines
// included.
Acad::ErrorStatus AcDbMLeader::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  return acdbAddPiecesExtents(extents, [&](AcDbEntityPieces& out) { graphics(out); })
             ? Acad::eOk
             : Acad::eInvalidExtents;
}

// Each group that holds a point, a direction or a length follows the change.
Acad::ErrorStatus AcDbMLeader::subTransformBy(const AcGeMatrix3d& xform) {
  double scale = xform.scale();
  // Edits the kept groups themselves. The moving codes are never the markers 300 to 305, so the
  // edits do not disturb the walk.
  walk(groupsToChange(), [&](Place place, resbuf& group) {
    const MovingGroup* row = movingGroup(place, group.restype);
    if (!row) return;
    ads_real* value = group.resval.rpoint;
    if (row->moves == Moves::Length) {
      // One factor serves all lengths: at scale 2 a text height of 2.5 becomes 5.
      group.resval.rreal *= scale;
      return;
    }
    if (row->moves == Moves::Point) {
      AcGePoint3d p = acdbDxfPoint(group).transformBy(xform);
      value[0] = p.x, value[1] = p.y, value[2] = p.z;
      return;
    }
    AcGeVector3d v = acdbDxfVector(group).transformBy(xform);
    // A direction that collapses to zero keeps its old value. Others return to length 1, since the
    // scale belongs to the lengths: at scale 2 a dogleg direction stays (1,0,0) while its length
    // goes from 8 to 16.
    if (v.isZeroLength()) return;
    v.normalize();
    value[0] = v.x, value[1] = v.y, value[2] = v.z;
  });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMLeader::subExplode(AcDbVoidPtrArray& entities) const {
  return acdbExplodePieces(entities, [&](AcDbEntityPieces& out) { graphics(out); });
}

void AcDbMLeader::subList() const {
  AcDbEntity::subList();
  Shape shape = this->shape();
  acdbListInt(L"leaders:", static_cast<int>(shape.leaders.size()));
  for (const Leader& leader : shape.leaders) {
    // Vertices are listed even when the leader lines are hidden, because they come from the Shape
    // and not from graphics().
    for (const LeaderLine& line : leader.lines)
      for (const AcGePoint3d& p : line.vertices) acdbListPoint(L"vertex", p);
    acdbListPoint(L"landing", leader.landing);
  }
  acdbListReal(L"arrowhead size:", shape.arrowSize);
  if (shape.hasText) {
    acdbListText(L"text:", shape.contents);
    acdbListPoint(L"text location", shape.textLocation);
    acdbListReal(L"text height:", shape.textHeight);
  }
}
