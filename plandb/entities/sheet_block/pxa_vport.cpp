// The plan-sheet block's descriptor, accessors and the list tests of its drawing.
#include "plandb/entities/sheet_block/pxa_vport.h"

#include <algorithm>

#include "host/rx/rxclass.h"
#include "plandb/helpers/border_checks.h"

PXA_RX_DEFINE_DESC(AcdbPxaVport)

namespace {

// A getter's copy (an array replaces the caller's whole array).
template <class T>
Acad::ErrorStatus copyOut(const AcDbObject& object, const T& member, T& out) {
  object.assertReadEnabled();
  // Assignment matters here, not appending: shownOf in the drawing code passes one array to
  // hideObjIds, hideLayIds and layerColors in turn, and leftovers from one list would end up in
  // the next.
  out = member;
  return Acad::eOk;
}

// Setter for members that need no check or sorting. The write check stands before the change, so
// the member is not touched first. m_hideObjIds must not be set through this, as it would miss its
// sort.
template <class T>
Acad::ErrorStatus store(AcDbObject& object, T& member, const T& value) {
  object.assertWriteEnabled();
  member = value;
  return Acad::eOk;
}

}  // namespace

AcdbPxaVport::AcdbPxaVport() = default;
AcdbPxaVport::~AcdbPxaVport() = default;

Acad::ErrorStatus AcdbPxaVport::hideObjIds(AcDbObjectIdArray& ids) const {
  return copyOut(*this, m_hideObjIds, ids);
}

Acad::ErrorStatus AcdbPxaVport::setHideObjIds(AcDbObjectIdArray ids) {
  assertWriteEnabled();
  m_hideObjIds = ids;
  // M_IsHideObjId searches by halves, so an unsorted list would miss ids that it holds. An id
  // given twice stays twice here, unlike in addHideObjIds.
  M_SortHideObjIds();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::addHideObjId(AcDbObjectId id) {
  return addHideObjIds(AcDbObjectIdArray{id});
}

Acad::ErrorStatus AcdbPxaVport::addHideObjIds(AcDbObjectIdArray ids) {
  assertWriteEnabled();
  // The list is sorted: each new id is looked up binarily, not against the whole list in turn.
  std::sort(ids.begin(), ids.end());
  // These iterators stay valid because new ids are gathered in `added` and m_hideObjIds is not
  // changed until the loop is done. Example: with 2, 5 held and 5, 3, 3 given, the sorted input is
  // 3, 3, 5; the second 3 equals its neighbour and 5 is held, so only 3 is added and the list
  // becomes 2, 3, 5.
  const auto held = m_hideObjIds.begin(), heldEnd = m_hideObjIds.end();
  AcDbObjectIdArray added;
  for (int i = 0; i < ids.length(); ++i)
    if ((i == 0 || ids[i] != ids[i - 1]) && !std::binary_search(held, heldEnd, ids[i]))
      added.append(ids[i]);
  m_hideObjIds.append(added);
  M_SortHideObjIds();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::delHideObjId(AcDbObjectId id) {
  assertWriteEnabled();
  // Taking an id out leaves the others in order, so no new sort is needed.
  m_hideObjIds.remove(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::hideLayIds(AcDbObjectIdArray& ids) const {
  return copyOut(*this, m_hideLayIds, ids);
}

Acad::ErrorStatus AcdbPxaVport::setHideLayIds(AcDbObjectIdArray ids) {
  // Kept in the caller's order, since layers are looked up one by one through M_HasObjId. Two
  // blocks listing the same layers in a different order therefore compare as different in
  // ModelContent::Shown and do not share a recording.
  return store(*this, m_hideLayIds, ids);
}

Acad::ErrorStatus AcdbPxaVport::addHideLayId(AcDbObjectId id) {
  assertWriteEnabled();
  if (!M_HasObjId(m_hideLayIds, id)) m_hideLayIds.append(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::delHideLayId(AcDbObjectId id) {
  assertWriteEnabled();
  m_hideLayIds.remove(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::borderPts(AcGePoint2dArray& points) const {
  return copyOut(*this, m_borderPts, points);
}

Acad::ErrorStatus AcdbPxaVport::setBorderPts(AcGePoint2dArray points) {
  assertWriteEnabled();
  if (M_CheckBorder(points)) m_borderPts = points;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::layerColors(AcDbObjectIdArray& layers, AcArray<int>& colors) const {
  copyOut(*this, m_colorLayIds, layers);
  return copyOut(*this, m_layColors, colors);
}

Acad::ErrorStatus AcdbPxaVport::setLayerColors(AcDbObjectIdArray layers, AcArray<int> colors) {
  assertWriteEnabled();
  // Entry i of one list belongs to entry i of the other. With unequal lengths colorListsPair fails
  // and M_IsColorLayerId would report no layer as coloured.
  if (layers.length() != colors.length()) return Acad::eOk;
  m_colorLayIds = layers;
  m_layColors = colors;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::setLayerColors(AcDbObjectIdArray layers, unsigned short color) {
  assertWriteEnabled();
  m_colorLayIds.removeAll();
  m_layColors.removeAll();
  for (AcDbObjectId layer : layers) addLayerColor(layer, color);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::addLayerColor(AcDbObjectId layer, int color) {
  assertWriteEnabled();
  // Both lists grow together, which keeps them paired. The layer is not looked up first, so it may
  // stand in the list more than once.
  m_colorLayIds.append(layer);
  m_layColors.append(color);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaVport::minPt(AcGePoint3d& point) const {
  return copyOut(*this, m_minPt, point);
}
Acad::ErrorStatus AcdbPxaVport::setMinPt(AcGePoint3d point) { return store(*this, m_minPt, point); }
Acad::ErrorStatus AcdbPxaVport::maxPt(AcGePoint3d& point) const {
  return copyOut(*this, m_maxPt, point);
}
Acad::ErrorStatus AcdbPxaVport::setMaxPt(AcGePoint3d point) { return store(*this, m_maxPt, point); }
Acad::ErrorStatus AcdbPxaVport::showBoundary(int& value) const {
  return copyOut(*this, m_showBoundary, value);
}
Acad::ErrorStatus AcdbPxaVport::setShowBoundary(int value) {
  return store(*this, m_showBoundary, value);
}
Acad::ErrorStatus AcdbPxaVport::showPlace(int& value) const {
  return copyOut(*this, m_showPlace, value);
}
Acad::ErrorStatus AcdbPxaVport::setShowPlace(int value) { return store(*this, m_showPlace, value); }
Acad::ErrorStatus AcdbPxaVport::layShowType(int& value) const {
  return copyOut(*this, m_layShowType, value);
}
Acad::ErrorStatus AcdbPxaVport::setLayShowType(int value) {
  return store(*this, m_layShowType, value);
}
Acad::ErrorStatus AcdbPxaVport::viewflg(int& value) const {
  return copyOut(*this, m_viewflg, value);
}
Acad::ErrorStatus AcdbPxaVport::setViewflg(int value) { return store(*this, m_viewflg, value); }
Acad::ErrorStatus AcdbPxaVport::placeColor(unsigned short& value) const {
  return copyOut(*this, m_placeColor, value);
}
Acad::ErrorStatus AcdbPxaVport::setPlaceColor(unsigned short value) {
  return store(*this, m_placeColor, value);
}
// Any value but 0 makes M_DrawPxaEnt draw the definition's entities after the content, once the
// clip and the transform are popped.
Acad::ErrorStatus AcdbPxaVport::setShowLine(int value) { return store(*this, m_showLine, value); }

int AcdbPxaVport::M_IsHideObjId(AcDbObjectId id) const {
  // The empty test must come first, because the next line reads element 0. That line answers at
  // once for the smallest id; the rest take the binary search.
  if (m_hideObjIds.isEmpty()) return 0;
  if (m_hideObjIds[0] == id) return 1;
  return std::binary_search(m_hideObjIds.begin(), m_hideObjIds.end(), id) ? 1 : 0;
}

int AcdbPxaVport::M_IsHideLayId(AcDbObjectId layer) const {
  const bool found = M_HasObjId(m_hideLayIds, layer);
  // With m_layShowType 0 a listed layer gives 1 and an unlisted one 0; with another value, such as
  // 1, it is the reverse. An empty list thus hides no layer in the first case and every layer in
  // the second.
  return (m_layShowType == 0 ? found : !found) ? 1 : 0;
}

int AcdbPxaVport::M_IsColorLayerId(AcDbObjectId layer, unsigned short& color) const {
  if (!colorListsPair()) return 0;
  // The first pair naming the layer wins: with (L, 1) and (L, 3) stored, L is drawn in colour 1.
  // `color` is written only when the answer is 1, so callers must test the answer before using it.
  for (int i = 0; i < m_colorLayIds.length(); ++i)
    if (m_colorLayIds[i] == layer) {
      color = static_cast<unsigned short>(m_layColors[i]);
      return 1;
    }
  return 0;
}

int AcdbPxaVport::M_HasObjId(const AcDbObjectIdArray& ids, AcDbObjectId id) {
  return ids.contains(id) ? 1 : 0;
}

// Keeps the order that M_IsHideObjId and addHideObjIds rely on. It also lets blocks that hide the
// same objects, added in whatever order, compare equal in ModelContent::Shown.
void AcdbPxaVport::M_SortHideObjIds() { std::sort(m_hideObjIds.begin(), m_hideObjIds.end()); }
