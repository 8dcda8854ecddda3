// txtlntp, shplt, listlt, chglsc and mktlx on the drawing's linetype table.
#include <memory>
#include <vector>

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/usrbrk.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"
#include "object/tools/linetypes/linetypes_commands.h"
#include "object/tools/linetypes/linetypes_memory.h"
#include "object/tools/shared_helpers/side_offsets.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"

namespace object {
namespace {

constexpr double kTextDash = 15;
constexpr double kTextHeight = 1;
// ensureLinetype sets no shape style, so a linetype made with this number carries the number
// alone.
constexpr int kTestShape = 132;

// As in any AutoCAD linetype, a positive length draws, a negative one is a gap and zero is a dot.
struct DashRow {
  double length;
  int shape;  // 0: none
  double scale;
};

// A new linetype of the dashes, unless one of that name exists: its id either way (null when
// the table does not open).
AcDbObjectId ensureLinetype(AcDbDatabase* db, const CString& name, double pattern,
                            const std::vector<DashRow>& dashes) {
  // The table is opened for reading and upgraded only when a record has to be added, so finding an
  // existing name never needs write access.
  Opened<AcDbLinetypeTable> table(db->linetypeTableId(), AcDb::kForRead);
  AcDbObjectId id;
  if (!table) return id;
  // Only the name is compared. A linetype already in the drawing is used with whatever dashes it
  // has, and the ones passed in are ignored.
  if (table->getAt(name.GetString(), id) == Acad::eOk) return id;
  if (table->upgradeOpen() != Acad::eOk) return AcDbObjectId::kNull;
  auto record = std::make_unique<AcDbLinetypeTableRecord>();
  record->setName(name.GetString());
  record->setComments(name.GetString());
  record->setPatternLength(pattern);
  // The number of dashes comes first, because setDashAt fills places that must already exist.
  record->setNumDashes(static_cast<int>(dashes.size()));
  for (size_t i = 0; i < dashes.size(); ++i) {
    AcDbLinetypeDash dash;
    dash.length = dashes[i].length;
    dash.shapeNumber = static_cast<Adesk::Int16>(dashes[i].shape);
    dash.shapeScale = dashes[i].scale;
    record->setDashAt(static_cast<int>(i), dash);
  }
  // Until add succeeds the unique_ptr owns the record and frees it on failure. Afterwards the
  // database owns it, so it is released and only closed.
  if (table->add(id, record.get()) != Acad::eOk) return AcDbObjectId::kNull;
  record.release()->close();
  return id;
}

AcDbDatabase* workingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// Asks a text in which blanks are allowed: false on cancel.
bool askText(CString& text) {
  wchar_t answer[256] = {};
  // The first argument, 1, lets blanks into the answer, so only Enter ends it.
  if (acedGetString(1, kLinetypeText, answer) != RTNORM) return false;
  text = answer;
  return true;
}

// The pattern length of the linetype the entity shows: its own, or its layer's for BYLAYER and
// BYBLOCK; -1 when it cannot be read.
double effectivePattern(const AcDbEntity* entity) {
  AcDbObjectId linetype = entity->linetypeId();
  // The name is put in upper case so that the comparison holds however the host spells ByLayer and
  // ByBlock.
  const std::wstring name = rxUpper(M_GetEntLineType(entity).GetString());
  if (name == L"BYLAYER" || name == L"BYBLOCK") {
    Opened<AcDbLayerTableRecord> layer(entity->layerId(), AcDb::kForRead);
    if (!layer) return -1;
    linetype = layer->linetypeObjectId();
  }
  Opened<AcDbLinetypeTableRecord> record(linetype, AcDb::kForRead);
  // Callers can test for a length above 0, which rules out both an unreadable linetype (-1) and a
  // continuous one (0).
  return record ? record->patternLength() : -1;
}

}  // namespace

void txtlntp() {
  AcDbDatabase* db = workingDrawing();
  CString text;
  if (!db || !askText(text) || text.IsEmpty()) return;
  AcDbObjectId id;
  if (!M_MakeTextLinetype(text, AcDbObjectId::kNull, kTextDash, kTextHeight, id) || id.isNull())
    return;
  // The current linetype applies to entities drawn from now on; existing ones keep theirs.
  db->setCeltype(id);
  acutPrintf(L"设置成功!");
}

void shplt() {
  AcDbDatabase* db = workingDrawing();
  CString name;
  // A name that begins with a blank is refused, but blanks further on are allowed.
  if (!db || !askText(name) || name.IsEmpty() || name[0] == L' ') return;
  ensureLinetype(db, name, 1.5, {{0.5, 0, 1}, {-1.0, kTestShape, 0.1}, {1.0, 0, 1}});
}

void listlt() {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickLinetypeEntity, picked, at) != RTNORM) return;
  AcDbObjectId id;
  if (acdbGetObjectId(id, picked) != Acad::eOk) return;
  CString name;
  AcDbDatabase* db = nullptr;
  {
    // The block closes the entity before the table is opened, so its linetype name and database
    // are taken while it is open.
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) return;
    // The name is looked up as it stands. Unlike effectivePattern, this command does not go on to
    // the layer's linetype.
    name = M_GetEntLineType(entity.get());
    db = entity->database();
  }
  Opened<AcDbLinetypeTable> table(db->linetypeTableId(), AcDb::kForRead);
  AcDbObjectId linetype;
  if (!table || table->getAt(name.GetString(), linetype) != Acad::eOk) return;
  Opened<AcDbLinetypeTableRecord> record(linetype, AcDb::kForRead);
  if (!record) return;
  const std::wstring description = record->comments();
  acutPrintf(L"\n\"%s\"\n\"%s\":%d,%f,%d", description.c_str(), description.c_str(),
             record->numDashes(), record->patternLength(), record->isScaledToFit() ? 1 : 0);
  for (int i = 0; i < record->numDashes(); ++i) {
    AcDbLinetypeDash dash;
    record->dashAt(i, dash);
    // A dash counts as carrying something if it has a style or a shape number; a plain dash or gap
    // prints 0.
    const int carries = (!dash.shapeStyle.isNull() || dash.shapeNumber != 0) ? 1 : 0;
    acutPrintf(
        L"\n%d:ID:%d,(%.f,%.f),dashL:%f,shapSc:%f,IsOr:%d,shapNum:%d,ang:%.f,sca:%f,text:\"%s\"", i,
        carries, dash.shapeOffset.x, dash.shapeOffset.y, dash.length, dash.shapeScale,
        dash.shapeIsUcsOriented ? 1 : 0, static_cast<int>(dash.shapeNumber), dash.shapeRotation,
        dash.shapeScale, dash.text.c_str());
  }
}

void chglsc() {
  AcDbDatabase* db = workingDrawing();
  if (!db) return;
  LinetypesMemory& kept = linetypesMemory();
  // Only the first run takes its default from the drawing's text height. Later runs offer the last
  // length given, even in another drawing, because the memory belongs to the module.
  if (!kept.periodSet) {
    M_GetTextHgt(kept.period);
    kept.periodSet = true;
  }
  double period = 0;
  // A cancelled prompt leaves the remembered length as it was.
  if (!M_GetDist(kLinetypePeriod, kept.period, period, 0)) return;
  kept.period = period;
  const wchar_t* prompts[2] = {kSelectToRescaleLinetype, L""};
  SelectionSetGuard set;
  if (acedSSGet(L":$", prompts, nullptr, nullptr, set.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(set.name())) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // An entity that cannot be opened for writing is passed over and the rest are still done.
    if (!entity) continue;
    const double pattern = effectivePattern(entity.get());
    if (!(pattern > 0)) continue;  // a continuous line keeps its scale
    // One period is drawn pattern × LTSCALE × the entity's own scale long, so the entity's scale
    // is the wanted length divided by the other two. With LTSCALE 0.5, a pattern of 30 and a
    // period of 30 it becomes 30 / 15 = 2. A zero LTSCALE gives 0 and avoids the division.
    const double s = db->ltscale() * pattern;
    entity->setLinetypeScale(s == 0 ? 0 : period / s);
  }
}

void mktlx() {
  AcDbDatabase* db = workingDrawing();
  if (!db) return;
  // This value stands if M_GetPageScale leaves it alone, and a scale below 1 ends the command
  // before anything is changed.
  int scale = 1000;
  M_GetPageScale(scale);
  if (scale < 1) return;
  const CString layer = M_GetLayerText(L"DL-TLX", 1);
  ResbufChain filter(acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"ARC", RTDXF0, L"CIRCLE",
                                   RTDXF0, L"SPLINE", RTDXF0, L"ELLIPSE", RTDXF0, L"LWPOLYLINE",
                                   RTDXF0, L"POLYLINE", -4, L"OR>", 0));
  const wchar_t* prompts[2] = {kSelectRailwayCurves, L""};
  SelectionSetGuard set;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), set.name()) != RTNORM) return;
  // The unit follows the drawing scale: 1 at 1:1000 and 0.5 at 1:500.
  const double w = scale / 1000.0;
  // LTSCALE belongs to the whole drawing, so other dashed lines change with it, and it stays set
  // if the loop is broken off.
  db->setLtscale(w);
  for (AcDbObjectId id : pxaSelectionSetIds(set.name())) {
    // Breaking off keeps the railways already made.
    if (acedUsrBrk()) break;
    ads_name curve, polyline;
    if (acdbGetAdsName(curve, id) != Acad::eOk || !M_CvtCurvToPln(curve, 0, polyline)) continue;
    // The side lines are made from the polyline before it gets its own linetype and width below.
    M_OffsetBothSides(polyline, w, w, layer, CString(), CString(), kLayerOnly);
    // The first curve creates the linetype and later ones find it by name. Its lengths, 15 drawn
    // and 15 open, add up to the pattern of 30.
    const AcDbObjectId railway =
        ensureLinetype(db, L"tlx", 30, {{15, 0, 1}, {-15, 0, 1}, {0, 0, 1}});
    AcDbObjectId made;
    if (acdbGetObjectId(made, polyline) != Acad::eOk) continue;
    Opened<AcDbPolyline> centre(made, AcDb::kForWrite);
    if (!centre) continue;
    // With the entity's scale at 1, LTSCALE alone sizes the dashes: at 1:500 each is 15 × 0.5 =
    // 7.5 long.
    centre->setLinetypeScale(1.0);
    centre->setLinetype(railway);
    centre->setLayer(layer.GetString());
    // A width of 2w reaches w to either side, so the dashes fill the space between the two offset
    // lines exactly.
    centre->setConstantWidth(2 * w);
  }
}

}  // namespace object
