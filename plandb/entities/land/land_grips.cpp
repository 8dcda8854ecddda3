/*
 * Provides the points by which a user can drag or stretch the parcel, and applies the moves. Both
 * jobs build the same list of GripRef entries, and the position in that list is the index
 * exchanged with the host. The list is built anew on each call, so finding and moving must use the
 * same theme and flags, or an index would reach another point. Grips follow what the current
 * layout shows, while stretching covers the whole parcel. While m_viewzareaflg is set, both work
 * on the zone vertices alone.
 */
#include "plandb/entities/land/land.h"

// One movable point of the parcel.
struct AcdbPxaLand::GripRef {
  enum Kind { kOutline, kHole, kZarea, kLabel } kind;
  int index = 0;                              // vertex index of the three vertex kinds
  AcGePoint3d AcdbPxaLand::*label = nullptr;  // the label point
  bool staysInside = false;                   // moves only to a place inside the outline
};

namespace {

using GripRef = AcdbPxaLand::GripRef;
constexpr int kWaterTheme = 11, kPowerTheme = 14, kTelecTheme = 15, kGasTheme = 16;

bool isUtilityTheme(int t) {
  return t == kWaterTheme || t == kPowerTheme || t == kTelecTheme || t == kGasTheme;
}

}  // namespace

void AcdbPxaLand::themeGrips(int t, bool paper, std::vector<GripRef>& grips) const {
  grips.clear();
  // The list stays empty if the theme fails the check, which comes before the flag arrays are
  // indexed with t.
  if (!M_CheckTrueColors(t)) return;
  // On paper only theme 2 offers the vertices; in the model it depends on the solid and outline
  // flags. With 4 outline and 3 hole vertices, indices 0 to 3 are the outline, 4 to 6 the holes,
  // and the first label is 7.
  const bool vertices = paper ? t == 2 : (m_viewsolidflg[t] || m_viewoutlineflg[t]);
  if (vertices) {
    for (int i = 0; i < m_outpts.length(); ++i) grips.push_back({GripRef::kOutline, i});
    for (int i = 0; i < m_inpts.length(); ++i) grips.push_back({GripRef::kHole, i, nullptr, true});
  }

  // At most one block point is offered. The utility themes are tested first, so that on paper they
  // offer their own symbol point even if the index block flag is set.
  AcGePoint3d AcdbPxaLand::*block = nullptr;
  if (paper && t == kWaterTheme)
    block = &AcdbPxaLand::m_waterpt;
  else if (paper && t == kPowerTheme)
    block = &AcdbPxaLand::m_powerpt;
  else if (paper && t == kTelecTheme)
    block = &AcdbPxaLand::m_telecpt;
  else if (paper && t == kGasTheme)
    block = &AcdbPxaLand::m_gasfirept;
  else if ((paper && t == 3) || m_viewrgixflg[t])
    block = &AcdbPxaLand::m_rgixpt;
  if (block) grips.push_back({GripRef::kLabel, 0, block});

  // The base point serves both the code text and the link line, so the two conditions are joined
  // and it gets a single grip.
  const bool linked = m_viewrgixflg[t] && m_viewlinklnflg && !(paper && isUtilityTheme(t));
  if (m_viewcodflg[t] || linked)
    grips.push_back({GripRef::kLabel, 0, &AcdbPxaLand::m_basept, true});
  // A label without text offers no grip, as there would be nothing to see at that point.
  if (m_viewshareflg[t] && !m_shareIds.isEmpty())
    grips.push_back({GripRef::kLabel, 0, &AcdbPxaLand::m_sharept});
  if (m_viewnamtxtflg[t] && !m_unitName.IsEmpty())
    grips.push_back({GripRef::kLabel, 0, &AcdbPxaLand::m_namept});
}

void AcdbPxaLand::moveGrip(const GripRef& grip, const AcGeVector3d& offset) {
  // Vertices are 2D and take only the x and y of the move; label points below take z as well.
  const AcGeVector2d shift(offset.x, offset.y);
  switch (grip.kind) {
    case GripRef::kOutline:
      if (m_outpts.isValid(grip.index)) m_outpts[grip.index] += shift;
      return;
    case GripRef::kZarea:
      if (m_zareapts.isValid(grip.index)) m_zareapts[grip.index] += shift;
      return;
    case GripRef::kHole: {
      if (!m_inpts.isValid(grip.index)) return;
      const AcGePoint2d moved = m_inpts[grip.index] + shift;
      // A move that would leave the outline is dropped without notice and the vertex stays where
      // it was. The test uses the outline as it stands at this moment.
      if (!grip.staysInside || M_IsInOutPline(AcGePoint3d(moved.x, moved.y, 0)))
        m_inpts[grip.index] = moved;
      return;
    }
    case GripRef::kLabel: {
      // The member pointer must not be null here, so every kLabel entry has to be created with its
      // label.
      const AcGePoint3d moved = this->*grip.label + offset;
      if (!grip.staysInside || M_IsInOutPline(moved)) this->*grip.label = moved;
      return;
    }
  }
}

namespace {

AcGePoint3d gripPoint(const GripRef& grip, const AcGePoint2dArray& outline,
                      const AcGePoint2dArray& holes, const AcGePoint2dArray& zarea,
                      const AcGePoint3d& label) {
  // Indices are not checked here: the entry must come from a list built from these same arrays.
  // Callers resolve the member pointer and pass a default point for vertices, where label goes
  // unused.
  const AcGePoint2d* p = nullptr;
  if (grip.kind == GripRef::kOutline) p = &outline[grip.index];
  if (grip.kind == GripRef::kHole) p = &holes[grip.index];
  if (grip.kind == GripRef::kZarea) p = &zarea[grip.index];
  return p ? AcGePoint3d(p->x, p->y, 0) : label;
}

std::vector<GripRef> zareaGrips(int count) {
  std::vector<GripRef> grips;
  for (int i = 0; i < count; ++i) grips.push_back({GripRef::kZarea, i});
  return grips;
}

}  // namespace

void AcdbPxaLand::M_GetZareaGripPoints(AcGePoint3dArray& points) const {
  // Same order as zareaGrips, so grip i is zone vertex i.
  for (const AcGePoint2d& p : m_zareapts) points.append(AcGePoint3d(p.x, p.y, 0));
}

void AcdbPxaLand::M_MoveZareaGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  const std::vector<GripRef> grips = zareaGrips(m_zareapts.length());
  // Only the first index is acted on, and an empty list or an index out of range moves nothing.
  if (!indices.isEmpty() && indices[0] >= 0 && indices[0] < static_cast<int>(grips.size()))
    moveGrip(grips[indices[0]], offset);
}

void AcdbPxaLand::M_GetGripPointsbyMode(AcGePoint3dArray& points) const {
  M_GetGripPointsbyPaper(0, points);
}

void AcdbPxaLand::M_MoveGripPointsbyMode(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  M_MoveGripPointsbyPaper(0, indices, offset);
}

void AcdbPxaLand::M_GetGripPointsbyPaper(int theme, AcGePoint3dArray& points) const {
  std::vector<GripRef> grips;
  // Theme 0 stands for the model and any other theme for paper. M_MoveGripPointsbyPaper must make
  // this same call for the indices to agree.
  themeGrips(theme, theme != 0, grips);
  for (const GripRef& grip : grips)
    points.append(gripPoint(grip, m_outpts, m_inpts, m_zareapts,
                            grip.label ? this->*grip.label : AcGePoint3d()));
}

void AcdbPxaLand::M_MoveGripPointsbyPaper(int theme, const AcDbIntArray& indices,
                                          const AcGeVector3d& offset) {
  std::vector<GripRef> grips;
  themeGrips(theme, theme != 0, grips);
  if (!indices.isEmpty() && indices[0] >= 0 && indices[0] < static_cast<int>(grips.size()))
    moveGrip(grips[indices[0]], offset);
}

Acad::ErrorStatus AcdbPxaLand::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                AcDbIntArray&) const {
  assertReadEnabled();
  // The move method tests this flag too; the two must choose the same list.
  if (m_viewzareaflg) {
    M_GetZareaGripPoints(points);
    return Acad::eOk;
  }
  M_GetGripPointsbyPaper(M_GetCurLayout(), points);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                   const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (m_viewzareaflg)
    M_MoveZareaGripPoints(indices, offset);
  else
    M_MoveGripPointsbyPaper(M_GetCurLayout(), indices, offset);
  return Acad::eOk;
}

void AcdbPxaLand::stretchRefs(std::vector<GripRef>& refs) const {
  if (m_viewzareaflg) {
    refs = zareaGrips(m_zareapts.length());
    return;
  }
  refs.clear();
  for (int i = 0; i < m_outpts.length(); ++i) refs.push_back({GripRef::kOutline, i});
  // staysInside stays false for holes and labels, so a stretch never holds a point back for lying
  // outside the outline while the vertices are moved one by one.
  for (int i = 0; i < m_inpts.length(); ++i) refs.push_back({GripRef::kHole, i});
  // All eight points are listed whether shown or not, so hidden symbols travel with the parcel.
  // After 4 outline and 3 hole vertices they take indices 7 to 14.
  for (auto label : {&AcdbPxaLand::m_basept, &AcdbPxaLand::m_rgixpt, &AcdbPxaLand::m_waterpt,
                     &AcdbPxaLand::m_powerpt, &AcdbPxaLand::m_telecpt, &AcdbPxaLand::m_gasfirept,
                     &AcdbPxaLand::m_namept, &AcdbPxaLand::m_sharept})
    refs.push_back({GripRef::kLabel, 0, label});
}

Acad::ErrorStatus AcdbPxaLand::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  std::vector<GripRef> refs;
  stretchRefs(refs);
  for (const GripRef& ref : refs)
    points.append(gripPoint(ref, m_outpts, m_inpts, m_zareapts,
                            ref.label ? this->*ref.label : AcGePoint3d()));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                      const AcGeVector3d& offset) {
  assertWriteEnabled();
  std::vector<GripRef> refs;
  stretchRefs(refs);
  // Unlike the grip methods, this moves every index given. Moving changes no array length, so the
  // list built above stays valid throughout the loop.
  for (int index : indices)
    if (index >= 0 && index < static_cast<int>(refs.size())) moveGrip(refs[index], offset);
  return Acad::eOk;
}
