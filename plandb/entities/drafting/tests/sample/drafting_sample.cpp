/*
 * Builds one entity of each drafting class and places them all in a single drawing. The builders
 * return new entities that belong to no drawing yet, so whoever calls them has to append and close
 * them. addAll does this for model space, after making the text styles and before adding the
 * watermark. protect takes another path: it moves its entities into a hidden block record and
 * leaves a watermark in model space that reaches them through an info object. The coordinates of
 * the builders share one layout, so moving one entity may make it overlap another.
 */
#include "plandb/entities/drafting/tests/sample/drafting_sample.h"

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "plandb/helpers/text_styles.h"

namespace drafting_sample {

AcdbPxaSheet* sheet() {
  auto* table = new AcdbPxaSheet;
  CStringArray texts;
  // Six texts for two rows of three columns, row by row: the headings first, then the values.
  for (const wchar_t* t : {L"编号", L"性质", L"用地面积(公顷)", L"A-1", L"R2", L"1.52"})
    texts.Add(CString(t));
  table->createSheet({10, 125, 0}, 2, 3, 3, texts, CString(L"用地表"));
  return table;
}

AcdbPxaText* text(AcDbDatabase& db) {
  // The source text is a local that is never added to the drawing. It ends when the function
  // returns.
  AcDbText source(AcGePoint3d(140, 110, 0), L"规划范围", db.textstyle(), 5, 0);
  auto* boxed = new AcdbPxaText;
  boxed->SetPxaText(&source, 1);
  return boxed;
}

AcdbPxaTukuan* frame() {
  AcDbPolyline outer, inner;
  for (AcGePoint2d p :
       {AcGePoint2d(0, 0), AcGePoint2d(220, 0), AcGePoint2d(220, 140), AcGePoint2d(0, 140)})
    outer.addVertexAt(outer.numVerts(), p);
  // The inner rectangle lies 4 units inside the outer one on every side.
  for (AcGePoint2d p :
       {AcGePoint2d(4, 4), AcGePoint2d(216, 4), AcGePoint2d(216, 136), AcGePoint2d(4, 136)})
    inner.addVertexAt(inner.numVerts(), p);
  outer.setConstantWidth(0.7);
  auto* border = new AcdbPxaTukuan;
  border->setVertex(&outer, &inner);
  return border;
}

AcdbPxaZb* marker() {
  auto* zb = new AcdbPxaZb;
  zb->SetParm(L"DIMST", '=', {3512.678, 2345.123, 45.68}, {30, 40, 0}, {45, 55, 0}, 3, 3, 0, 1, 0,
              1);
  zb->setViewhgtflg(1);
  return zb;
}

AcdbPxaDim* chain() {
  auto* dim = new AcdbPxaDim;
  // The last two points lie between the first two. Along x the order is 110, 140, 165, 200, so
  // neighbouring points are 30, 25 and 35 apart.
  dim->setVertexs(AcGePoint3dArray{{110, 20, 0}, {200, 20, 0}, {140, 20, 0}, {165, 20, 0}});
  dim->setLnPt({110, 30, 0});
  dim->setUnit(1);
  return dim;
}

AcdbPxaLeader* leader(AcDbDatabase&) {
  auto* l = new AcdbPxaLeader;
  AcDbObjectId style;
  // Asks for standard style 0, which addAll has made before it calls this function.
  M_GetPxaStyle(0, style);
  l->setTxtsty(style);
  l->setTxt1(L"绿地率 35%");
  l->setTxt2(L"公园绿地");
  l->setBasept({120, 70, 0});
  l->setLength(45);
  l->setTxthgt(4);
  l->setArwscale(4);
  l->setArwpts(AcGePoint3dArray{{95, 50, 0}, {105, 45, 0}});
  return l;
}

AcDbPxaShadow* shadow() {
  AcDbPolyline outline;
  for (AcGePoint2d p :
       {AcGePoint2d(60, 80), AcGePoint2d(85, 80), AcGePoint2d(85, 95), AcGePoint2d(60, 95)})
    outline.addVertexAt(outline.numVerts(), p);
  // The bulge belongs to the side that starts at vertex 1, from (85, 80) to (85, 95). A bulge of
  // 0.3 on a chord of 15 bows the side outwards by 0.3 x 7.5 = 2.25.
  outline.setBulgeAt(1, 0.3);
  auto* s = new AcDbPxaShadow;
  s->setPline(&outline);
  s->setDist(3);
  return s;
}

AcdbPxaDubLine* road() {
  auto* d = new AcdbPxaDubLine;
  d->setVertexAt(0, {15, 12, 0}, 0);
  // The bulge at vertex 1 curves the second stretch of the road, while the first stays straight.
  d->setVertexAt(1, {60, 12, 0}, 0.2);
  d->setVertexAt(2, {95, 20, 0}, 0);
  d->setWidth(4);
  return d;
}

AcdbPxaStepRd* stairs() {
  auto* r = new AcdbPxaStepRd;
  r->setVertexAt(0, {200, 40, 0});
  r->setVertexAt(1, {200, 100, 0});
  r->setNumsteps(12);
  return r;
}

AcdbPxaLine* styledLine() {
  AcDbPolyline path;
  for (AcGePoint2d p : {AcGePoint2d(15, 30), AcGePoint2d(70, 30), AcGePoint2d(88, 40)})
    path.addVertexAt(path.numVerts(), p);
  auto* line = new AcdbPxaLine;
  line->setPline(&path);
  line->setParm(1, 1, 1, 1, 0xC2E04030, 0xC2808080, 2, 1, 1, 3, 0.05, 0.2, AcdbPxaLine::kPlainBand,
                2);
  return line;
}

AcdbPxaSpline* waterEdge() {
  auto* s = new AcdbPxaSpline;
  unsigned int i = 0;
  for (AcGePoint3d p : {AcGePoint3d(110, 95, 0), AcGePoint3d(130, 85, 0), AcGePoint3d(150, 97, 0),
                        AcGePoint3d(170, 85, 0)})
    s->setVertexAt(i++, p);
  s->setWidth(4);
  s->setWaterFlg(1);
  return s;
}

AcdbPxaGreenReg* green() {
  auto* g = new AcdbPxaGreenReg;
  // The second bulge curves the right side. Its chord is 22 long, so 0.25 x 11 = 2.75 takes the
  // edge out to x = 182.75.
  g->setPline(AcGePoint2dArray{{125, 38}, {180, 38}, {180, 60}, {125, 60}},
              AcGeDoubleArray{0, 0.25, 0, 0});
  g->setPatnm(L"GRASS");
  g->setPatscale(1);
  g->setRed1(150), g->setGreen1(205), g->setBlue1(100);
  g->setRed2(60), g->setGreen2(140), g->setBlue2(60);
  // Bands and outline take this colour, while the gradient uses the two colours set above.
  g->setColorIndex(42);
  return g;
}

AcDbObjectId protect(AcDbDatabase& db, const std::vector<AcDbEntity*>& entities,
                     const wchar_t* text, const wchar_t* password) {
  auto* hidden = new AcDbBlockTableRecord;
  // The name *U asks the database for an anonymous block, which receives its own number when it is
  // added.
  hidden->setName(L"*U");
  AcDbObjectId hiddenId;
  db.addAcDbObject(hiddenId, hidden);
  AcDbExtents extents;
  for (AcDbEntity* entity : entities) {
    AcDbExtents box;
    // An entity without extents is still hidden but does not enlarge the box that the watermark
    // gets below.
    if (entity->getGeomExtents(box) == Acad::eOk) extents.addExt(box);
    hidden->appendAcDbEntity(entity);
    // The hidden block owns the entity from here on, and the caller's pointer must not be used
    // after the close.
    entity->close();
  }
  hidden->close();
  // The link between the two: it holds the id of the hidden block, and the watermark below holds
  // the id of this object. Both ids exist only once the objects have been added, which sets the
  // order of these steps.
  auto* info = new AcdbPxaInfo;
  AcDbObjectId infoId;
  db.addAcDbObject(infoId, info);
  info->setSubEntId(hiddenId);
  info->close();

  auto* mark = new AcdbPxaMark;
  mark->setDatabaseDefaults(&db);
  mark->setMarkStr(text);
  mark->setObjName(L"滨江新区控制性详细规划");
  mark->setPaperName(L"土地利用规划图");
  mark->setCorpName(L"规划设计研究院");
  mark->setFinishTime(L"2026-12-14");
  mark->setPassStr(password);
  mark->setValidTime(plandb::drafting::packDate(2099, 12, 31));
  mark->setMarkColor(0x3030C0);
  mark->setTimOutFlg(1);
  mark->setTxtHeight(3);
  mark->setPlotEntFlg(0);
  mark->setCanErase(1);
  AcDbObjectId markId;
  {
    // The scope closes model space again right after the append, while the mark itself stays open
    // for the settings that follow.
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    space->appendAcDbEntity(markId, mark);
  }
  mark->setSubEntId(infoId);
  mark->setExtentPoint(extents.minPoint(), extents.maxPoint());
  mark->close();
  return markId;
}

AcDbObjectId watermark(AcDbDatabase& db) {
  // Circle and square share the centre (190, 120). The square reaches from 106 to 134 in y and so
  // stays below the inner frame line at 136.
  auto* circle = new AcDbCircle({190, 120, 0}, AcGeVector3d::kZAxis, 8);
  auto* square = new AcDbPolyline;
  for (AcGePoint2d p :
       {AcGePoint2d(176, 106), AcGePoint2d(204, 106), AcGePoint2d(204, 134), AcGePoint2d(176, 134)})
    square->addVertexAt(square->numVerts(), p);
  square->setClosed(true);
  circle->setColorIndex(1);
  square->setColorIndex(1);
  // protect appends and closes both entities, so the pointers are finished with after this call.
  return protect(db, {circle, square}, L"内部资料", kPassword);
}

void addAll(AcDbDatabase& db) {
  M_MakePxaStyle(1);
  M_MakePxaStyle(0);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  // The elements of a braced list are evaluated from left to right, so the entities are built and
  // appended in the order written.
  for (AcDbEntity* e : std::initializer_list<AcDbEntity*>{
           sheet(), text(db), frame(), marker(), chain(), leader(db), shadow(), road(), stairs(),
           styledLine(), waterEdge(), green()}) {
    AcDbObjectId id;
    space->appendAcDbEntity(id, e);
    e->close();
  }
  // protect opens model space for writing itself, and that cannot succeed while it is still open
  // for writing here.
  space.close();
  watermark(db);
}

}  // namespace drafting_sample
