// The parcel's index blocks (control indexes, or a utility's on its sheet), the line that links
// the control-index block to the code, and the public-facility symbols.
#include <memory>
#include <variant>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/polyline.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "host/rx/nocase.h"
#include "plandb/entities/land/index_block.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/entity_parts.h"
#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

using plandb::land::AttributeValue;

// These are keys for M_GetLayerText, which supplies the name passed on as the layer. The link line
// shares the index block's key, so both land on the same layer.
const wchar_t* const kIndexLayerKey = L"KZ-KZB";
const wchar_t* const kFacilityLayerKey = L"KZ-ZBF";
// On this theme the facility symbols show even when their per-theme switch is off.
constexpr int kFacilityTheme = 4;
constexpr double kFacilityScale = 0.471332;  // times the text height
// Used for the step between rows. The step between columns is written as 4 * column in
// M_DrawShareBlock, so a new cell size has to be changed there as well.
constexpr double kFacilityCell = 4.0;        // times the text height

// These are the themes for which M_DrawRgixBlock picks a utility's block. indexFrame refuses them
// because its frame belongs to the control-index block at m_rgixpt; a new utility theme needs a
// change in both places.
bool isUtilitySheet(int theme) { return theme == 11 || theme == 14 || theme == 15 || theme == 16; }

// The parcel's value texts as M_GetValuTxts gives them with 6 decimals, each formatted only when
// an attribute asks for it.
class ValueTexts {
 public:
  // Fetches the rows once, unformatted. The parcel is held by reference, so this object must not
  // outlive it.
  explicit ValueTexts(const AcdbPxaLand& land) : land_(land), rows_(land.valueRows()) {}

  // The text of the first value named `tag`, as valueByName gives it from all the texts.
  CString valueOf(const CString& tag, const CString& defaultText) const {
    // The search ignores case and ends at the first row with that name. When no row has it, the
    // result is an empty string and `defaultText` is not used.
    for (const plandb::land::ValueRow& row : rows_) {
      if (!rxEqualNoCase(row.name, tag.GetString())) continue;
      CStringArray names, values;
      CUIntArray totals, types;
      names.Add(CString(row.name));
      // Passes the value in its own type to M_AddArray, which writes its text into arrays of a
      // single row. M_GetValubyStr then reads them just as it would read the full lists.
      std::visit([&](const auto& v) { land_.M_AddArray(v, 6, row.total, values, totals, types); },
                 row.value);
      CString value;
      land_.M_GetValubyStr(names, values, types, tag, defaultText, value);
      return value;
    }
    return CString();
  }

 private:
  const AcdbPxaLand& land_;
  std::vector<plandb::land::ValueRow> rows_;
};

AttributeValue valueOfTag(const AcdbPxaLand& land, const CStringArray& names,
                          const CStringArray& values, const CUIntArray& types) {
  // The function returned holds references, not copies, so the parcel and the three arrays must
  // live as long as it is used. The callers here pass it straight on within one call.
  return [&land, &names, &values, &types](const CString& tag, const CString& defaultText) {
    CString value;
    land.M_GetValubyStr(names, values, types, tag, defaultText, value);
    return value;
  };
}

// Nearer of two points to `to`; the first on a tie.
const AcGePoint3d& nearer(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& to) {
  return b.distanceTo(to) < a.distanceTo(to) ? b : a;
}

}  // namespace

int AcdbPxaLand::M_DrawRgixBlock(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  assertReadEnabled();
  if (!M_CheckTrueColors(theme) || !m_viewrgixflg[theme]) return 0;
  struct Choice {
    AcDbObjectId id;
    AcGePoint3d at;
  };
  // A utility sheet takes its own block and insertion point as a pair, and all other themes take
  // the control-index ones. Keeping both in one choice prevents a block from being put at
  // another's point.
  const Choice choice = theme == 11   ? Choice{m_waterBlkId, m_waterpt}
                        : theme == 14 ? Choice{m_powerBlkId, m_powerpt}
                        : theme == 15 ? Choice{m_telecBlkId, m_telecpt}
                        : theme == 16 ? Choice{m_gasBlockId, m_gasfirept}
                                      : Choice{m_rgixBlockId, m_rgixpt};
  if (!plandb::filing::isLive(choice.id)) return 0;
  const ValueTexts texts(*this);
  // Refers to `texts`, which therefore has to be declared first and stay alive while the block is
  // drawn or built.
  const AttributeValue valueOf = [&texts](const CString& tag, const CString& defaultText) {
    return texts.valueOf(tag, defaultText);
  };
  const double scale = plandb::land::indexBlockScale(m_blockScale);
  if (draw) {
    // Parts by layer or by block read on the parcel's fill in its contrasting colour.
    plandb::land::IndexColours colours;
    AcCmEntityColor fill;
    // The fill is asked for with by-layer already resolved, since a contrast needs an actual
    // colour. Without a shown fill, `colours` keeps its defaults.
    if (shownFillColour(theme, fill)) {
      colours.hasPlain = true;
      colours.plain = plandb::land::contrastingColour(fill);
    }
    plandb::land::drawIndexBlock(draw, choice.id, choice.at, scale, valueOf, colours);
    return 1;
  }
  const CString layer = M_GetLayerText(CString(kIndexLayerKey), 1);
  pieces.append(plandb::land::newIndexBlockReference(choice.id, choice.at, scale, layer, valueOf));
  return 1;
}

// Uses the same scale rule as M_DrawRgixBlock, but works on texts the caller has already formatted
// and draws in the entity's own colour.
int AcdbPxaLand::M_DrawRgixEnt(AcGiWorldDraw* draw, AcDbEntity* entity, AcGePoint3d at,
                               const CStringArray& names, const CStringArray& values,
                               const CUIntArray& types) const {
  return plandb::land::drawIndexEntity(
      draw, entity, at, plandb::land::indexBlockScale(m_blockScale),
      valueOfTag(*this, names, values, types), plandb::land::kOwnColour);
}

int AcdbPxaLand::M_DrawRgixAtt(AcGiWorldDraw* draw, AcDbAttributeDefinition* definition,
                               const CStringArray& names, const CStringArray& values,
                               const CUIntArray& types) const {
  return plandb::land::drawIndexAttribute(draw, definition, valueOfTag(*this, names, values, types),
                                          plandb::land::kOwnColour);
}

int AcdbPxaLand::M_AddBlkAttrib(const CStringArray& names, const CStringArray& values,
                                const CUIntArray& types, AcDbBlockReference*& reference,
                                AcDbObjectId definition, double scale) const {
  return plandb::land::addIndexAttributes(valueOfTag(*this, names, values, types), reference,
                                          definition, scale);
}

void AcdbPxaLand::M_GetValubyStr(const CStringArray& names, const CStringArray& values,
                                 const CUIntArray& types, CString tag, CString defaultText,
                                 CString& value) const {
  plandb::land::valueByName(names, values, &types, tag, defaultText, value);
}

int AcdbPxaLand::M_GetUnitbyTxt(CString text) const { return plandb::land::decimalsOf(text); }

bool AcdbPxaLand::indexFrame(int theme, AcGePoint3d& lo, AcGePoint3d& hi) const {
  // A negative z in either stored corner marks that there is no frame; corner (0,0,-1), for
  // example, gives false. Otherwise z is dropped and the corners are placed at height 0. `lo` and
  // `hi` are left untouched on false.
  if (!M_CheckTrueColors(theme) || !m_viewrgixflg[theme] || m_rgixminpt.z < 0 ||
      m_rgixmaxpt.z < 0 || isUtilitySheet(theme))
    return false;
  // A uniform scale and a move keep the frame's sides along the axes.
  const AcGeMatrix3d place =
      plandb::land::indexBlockTransform(m_rgixpt, plandb::land::indexBlockScale(m_blockScale));
  lo = AcGePoint3d(m_rgixminpt.x, m_rgixminpt.y, 0).transformBy(place);
  hi = AcGePoint3d(m_rgixmaxpt.x, m_rgixmaxpt.y, 0).transformBy(place);
  return true;
}

// Adds to indexFrame the condition that the control-index block itself is still live.
bool AcdbPxaLand::showsIndexFrame(int theme, AcGePoint3d& lo, AcGePoint3d& hi) const {
  return plandb::filing::isLive(m_rgixBlockId) && indexFrame(theme, lo, hi);
}

int AcdbPxaLand::M_DrawRgixLinkLine(int theme, AcGiWorldDraw* draw,
                                    AcDbVoidPtrArray& pieces) const {
  assertReadEnabled();
  AcGePoint3d lo, hi;
  if (!m_viewlinklnflg || !indexFrame(theme, lo, hi)) return 0;
  // The corners run counter-clockwise from the lower left, and c1 is added again at the end to
  // close the frame for the polygon test.
  const AcGePoint3d c1(lo.x, lo.y, 0), c2(hi.x, lo.y, 0), c3(hi.x, hi.y, 0), c4(lo.x, hi.y, 0);
  AcGePoint2dArray frame;
  for (const AcGePoint3d* c : {&c1, &c2, &c3, &c4, &c1}) frame.append(AcGePoint2d(c->x, c->y));
  const AcGePoint2d base(m_basept.x, m_basept.y);
  // No line is needed when the index stands in its own parcel or its frame covers the code point.
  // A test result of 0 counts here too, while M_GetBackLine asks for more than 0. The method still
  // returns 1.
  if (M_PtInPolygon(AcGePoint2d(m_rgixpt.x, m_rgixpt.y), m_outpts) >= 0 ||
      M_PtInPolygon(base, frame) >= 0)
    return 1;
  const AcGePoint3d to(m_basept.x, m_basept.y, 0);
  // Compares the corners in pairs and then the two winners. For a frame from (0,0) to (10,6) and a
  // code point at (12,-3), the line starts at (10,0).
  const AcGePoint3d corner = nearer(nearer(c1, c2, to), nearer(c3, c4, to), to);
  const double h = m_textHeight;
  auto link = std::make_unique<AcDbPolyline>(5);
  link->addVertexAt(0, AcGePoint2d(corner.x, corner.y));
  link->addVertexAt(1, base);
  // Draws a solid dot at the code point. Bulge 1 makes a half circle, and two of them close a ring
  // of radius h/8 whose width h/4 reaches from the centre out to h/4. With h = 8 the vertices lie
  // 1 to either side and the dot has radius 2.
  link->addVertexAt(2, AcGePoint2d(base.x - h / 8, base.y), 1.0, h / 4, h / 4);
  link->addVertexAt(3, AcGePoint2d(base.x + h / 8, base.y), 1.0, h / 4, h / 4);
  link->addVertexAt(4, AcGePoint2d(base.x - h / 8, base.y), 1.0, h / 4, h / 4);
  link->setElevation(0);
  if (draw) {
    link->worldDraw(draw);
    return 1;
  }
  link->setLayer(M_GetLayerText(CString(kIndexLayerKey), 1).GetString());
  pieces.append(link.release());
  return 1;
}

int AcdbPxaLand::M_DrawShareBlock(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  assertReadEnabled();
  if (!M_CheckTrueColors(theme) || (!m_viewshareflg[theme] && theme != kFacilityTheme)) return 0;
  const int n = m_shareIds.length();
  // One symbol stands alone, 2 or 4 form pairs, and other counts go in threes, so 5 symbols give a
  // row of 3 and a row of 2. With none the loop below does not run.
  const int columns = n == 1 ? 1 : (n == 2 || n == 4) ? 2 : 3;
  const double h = m_textHeight;
  for (int i = 0; i < n; ++i) {
    const int row = i / columns, column = i % columns;
    // Centres the columns on m_sharept: two stand at -2h and +2h, three at -4h, 0 and +4h. Rows go
    // downward by 4h, and a short last row fills from the left without being centred again.
    const double x = columns == 1   ? m_sharept.x
                     : columns == 2 ? m_sharept.x + h * (4 * column - 2)
                                    : m_sharept.x + h * (4 * column - 4);
    M_DrawShareSinBlk(AcGePoint3d(x, m_sharept.y - kFacilityCell * h * row, 0), m_shareIds[i], draw,
                      pieces);
  }
  return 1;
}

int AcdbPxaLand::M_DrawShareSinBlk(AcGePoint3d at, AcDbObjectId definition, AcGiWorldDraw* draw,
                                   AcDbVoidPtrArray& pieces) const {
  // The caller ignores this result and has fixed the position beforehand, so a symbol that is gone
  // leaves its cell empty and the others do not move up.
  if (!plandb::filing::isLive(definition)) return 0;
  const double scale = kFacilityScale * m_textHeight;
  auto symbol = std::make_unique<AcDbBlockReference>(at, definition);
  symbol->setRotation(0);
  symbol->setScaleFactors(AcGeScale3d(scale, scale, scale));
  // Has to precede the colour and layer below, because the defaults set those properties too and
  // would overwrite them.
  symbol->setDatabaseDefaults();
  if (draw) {
    symbol->setColorIndex(AcCmEntityColor::kACIforeground);
    plandb::drawAsPart(draw, *symbol, *this);
    return 1;
  }
  symbol->setLayer(M_GetLayerText(CString(kFacilityLayerKey), 1).GetString());
  pieces.append(symbol.release());
  return 1;
}
