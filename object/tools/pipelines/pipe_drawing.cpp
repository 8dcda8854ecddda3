/*
 * Draws pipes of one kind from the picked points, or applies that kind to existing entities.
 * DrawPipeline gathers scale, layer, linetype and sizes into a PipeStyle and hands it to
 * PipeDrawLoop, which draws segment by segment or, at the first point, passes it on to ModifyPipes
 * or PipesFromCurves. The three ways share PromptPipeLabel for the label, and new pipes get their
 * text and arrow from PlacePipeLabel. Answers are kept in pipelinesMemory and offered as defaults
 * later. The linetype has to be loaded before the loop starts, because pipes refer to it by name.
 */
#include "object/tools/pipelines/pipe_drawing.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <memory>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "object/tools/annotations/radius_arrow.h"
#include "object/tools/pipelines/pipe_kinds.h"
#include "object/tools/pipelines/pipelines_commands.h"
#include "object/tools/pipelines/pipelines_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

constexpr double kPipePi = 3.14159265358979323846;
constexpr int kMostPrompts = 10000;
// PlacePipeLabel uses only the middle and direction of its two points, so this distance does not
// move the label.
constexpr double kLabelReach = 10;  // curves made pipes: label points this far each side

bool isDrainKind(int kind) { return kind >= 1 && kind <= 3; }

AcGePoint3d at3d(const AcGePoint2d& p) { return {p.x, p.y, 0}; }

// Picked with the prompt and filter: the ids, empty when nothing was picked.
AcDbObjectIdArray pickPipes(const wchar_t* prompt, const resbuf* filter) {
  const wchar_t* prompts[2] = {prompt, L""};
  SelectionSetGuard picked;
  if (acedSSGet(L":$", prompts, nullptr, filter, picked.name()) != RTNORM) return {};
  return pxaSelectionSetIds(picked.name());
}

void givePipeStyle(AcDbEntity* pipe, const PipeStyle& style, const CString& label) {
  pipe->setLayer(style.layer.GetString());
  pipe->setLinetype(style.linetype.GetString());
  pipe->setLinetypeScale(style.linetypeScale);
  M_AddXdata(pipe, L"DIM", label);
}

// A pipe polyline or a label text on a GX- layer takes the style and the label.
void RestylePipeEntity(AcDbObjectId id, const PipeStyle& style, const CString& label) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  // The user may pick any text or polyline, so the layer prefix, compared without regard to case,
  // decides what may change.
  if (!entity || M_GetEntLayer(entity.get()).Left(3).CompareNoCase(L"GX-") != 0) return;
  if (AcDbPolyline::cast(entity.get())) {
    // Layer, linetype, linetype scale and DIM are replaced; the polyline keeps its width.
    givePipeStyle(entity.get(), style, label);
  } else if (auto* text = AcDbText::cast(entity.get())) {
    // Position and rotation are left alone, so the text stays where it was along its pipe.
    text->setTextString(label.GetString());
    text->setHeight(style.height);
    text->setLayer(style.layer.GetString());
  }
}

void RestyleAndLabelPolyline(AcDbObjectId id, const PipeStyle& style, const CString& label,
                             bool arrow) {
  // The middles are copied out inside the inner block so that the polyline is closed before the
  // labels are added.
  std::vector<SegmentMiddle> middles;
  {
    Opened<AcDbPolyline> polyline(id, AcDb::kForWrite);
    if (!polyline) return;
    givePipeStyle(polyline.get(), style, label);
    middles = SegmentMidpoints(polyline.get());
  }
  for (const SegmentMiddle& middle : middles) {
    AcGePoint2d before, after;
    // One point behind the middle and one ahead along the segment's direction, so that
    // PlacePipeLabel finds the same middle and angle again.
    M_Polar(middle.point, middle.angle + kPipePi, kLabelReach, before);
    M_Polar(middle.point, middle.angle, kLabelReach, after);
    PlacePipeLabel(before, after, style.layer, label, style.height, style.textStyle, arrow);
  }
}

CString withKindName(const wchar_t* format, const wchar_t* name) {
  CString text;
  text.Format(format, name);
  return text;
}

// The first prompt of kinds 0 to 7, and the linetype prompt its 0 leads to; false to end.
bool askDrawingChoice(PipelinesMemory& memory) {
  for (;;) {
    int choice = 0;
    if (!M_GetInt(kPipeDrawingChoice, memory.choice, choice, 0)) return false;
    memory.choice = choice;
    if (choice != 0) return true;
    int textLinetype = 0;
    if (!M_GetInt(kTextLinetypeChoice, memory.textLinetype, textLinetype, 0)) return false;
    memory.textLinetype = textLinetype;
    // After the linetype answer the loop asks the first question again with 2 as its default. A
    // true return therefore never leaves 0 in memory.choice.
    memory.choice = 2;
  }
}

}  // namespace

bool LoadLinetype(const CString& name) {
  AcDbObjectId id;
  return M_LoadSysLinetype(name, id) == 1;
}

bool PromptPipeLabel(const CString& prompt, int kind, CString& label, bool& arrow) {
  PipelinesMemory& memory = pipelinesMemory();
  // kind indexes the array unchecked, so it must be a valid kind, as DrawPipeline makes sure.
  CString& kept = memory.labels[std::size_t(kind)];
  CString answer;
  if (!M_GetStr(prompt, kept, answer, 0)) return false;
  // The kept text includes ".", so a pipe without a label offers "." again next time, while the
  // caller gets an empty string. For kind 1, "D800" is kept as "d800".
  kept = caseOfKind(kind, answer);
  label = kept == L"." ? CString() : kept;
  arrow = isDrainKind(kind);
  return true;
}

int PlacePipeLabel(const AcGePoint2d& p1, const AcGePoint2d& p2, const CString& layer,
                   const CString& label, double height, AcDbObjectId style, bool arrow) {
  const double a = M_Angle(p1, p2);
  // Directions strictly between 90 and 270 degrees are turned by half a circle so the text is not
  // upside down: 180 becomes 0 and 135 becomes -45.
  const double reading = (a > kPipePi / 2 && a < 3 * kPipePi / 2) ? a - kPipePi : a;
  const AcGePoint2d middle((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
  if (arrow) {
    AcGePoint2d at;
    // The arrow sits on the side opposite the text but takes the unturned angle a, so it still
    // points the way the pipe was drawn. At height 3.5 it lies 2.1 from the line and the text 1.4.
    M_Polar(middle, reading - kPipePi / 2, 0.6 * height, at);
    ads_name made;
    M_InsertArrowBlock(at3d(at), a, layer, height, made);
  }
  AcGePoint2d at;
  M_Polar(middle, reading + kPipePi / 2, 0.4 * height, at);
  auto text = std::make_unique<AcDbText>();
  text->setTextString(label.GetString());
  text->setDatabaseDefaults();
  if (!style.isNull()) text->setTextStyle(style);
  text->setHeight(height);
  text->setWidthFactor(0.8);
  text->setRotation(reading);
  text->setHorizontalMode(AcDb::kTextCenter);
  text->setVerticalMode(AcDb::kTextBottom);
  text->setPosition(at3d(at));
  // Centred text is placed by its alignment point; the position alone would not fix it.
  text->setAlignmentPoint(at3d(at));
  text->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(text.get(), id)) return 0;
  text.release()->close();
  return 1;
}

int DrawPipeSegment(const AcGePoint2d& p1, const AcGePoint2d& p2, const PipeStyle& style) {
  CString label;
  bool arrow = false;
  // The label is asked for before anything is created, so a cancel leaves no pipe behind.
  if (!PromptPipeLabel(style.labelPrompt, style.kind, label, arrow)) return 0;
  auto pipe = std::make_unique<AcDbPolyline>();
  pipe->addVertexAt(0, p1);
  pipe->addVertexAt(1, p2);
  pipe->setElevation(0);
  // Comes before the layer, linetype and scale below, which the defaults would otherwise
  // overwrite.
  pipe->setDatabaseDefaults();
  pipe->setConstantWidth(style.width);
  pipe->setLayer(style.layer.GetString());
  pipe->setLinetype(style.linetype.GetString());
  pipe->setLinetypeScale(style.linetypeScale);
  AcDbObjectId id;
  if (M_Append(pipe.get(), id)) {
    M_AddXdata(pipe.get(), L"DIM", label);
    pipe.release()->close();
  }
  return PlacePipeLabel(p1, p2, style.layer, label, style.height, style.textStyle, arrow);
}

void PipeDrawLoop(const PipeStyle& style) {
  bool started = false;
  ads_point start = {0, 0, 0}, last = {0, 0, 0};
  for (int prompts = 0; prompts < kMostPrompts; ++prompts) {
    // The keywords hold for one input call only and must be set again before each prompt.
    acedInitGet(0, L"C c G g O o");
    ads_point picked;
    const int rc = started ? acedGetPoint(last, kPipeNextPoint, picked)
                           : acedGetPoint(nullptr, kPipeFirstPoint, picked);
    if (rc == RTNORM) {
      if (started)
        DrawPipeSegment({last[0], last[1]}, {picked[0], picked[1]}, style);
      else
        std::copy(picked, picked + 3, start);
      std::copy(picked, picked + 3, last);
      started = true;
      continue;
    }
    // Enter and cancel both end the loop; segments already drawn are separate polylines and stay.
    if (rc != RTKWORD) return;
    wchar_t keyword[16] = {};
    acedGetInput(keyword, 16);
    const wchar_t key = wchar_t(std::towupper(keyword[0]));
    if (key == L'C') {
      // Closing draws one more segment back to the first point, with its own label prompt; without
      // a first point C just ends.
      if (started) DrawPipeSegment({last[0], last[1]}, {start[0], start[1]}, style);
      return;
    }
    // Once a point is held, G and O are ignored and the next point is asked for again.
    if (started) continue;
    if (key == L'G') return ModifyPipes(style);
    if (key == L'O') return PipesFromCurves(style);
  }
}

void ModifyPipes(const PipeStyle& style) {
  ResbufChain filter(acutBuildList(-4, L"<OR", RTDXF0, L"text", RTDXF0, L"LWPOLYLINE", -4, L"OR>",
                                   0));
  const AcDbObjectIdArray picked = pickPipes(kSelectPipesToRestyle, filter.get());
  if (picked.isEmpty()) return;
  CString label;
  bool arrow = false;
  // One label serves the whole selection. The arrow flag is filled in by the call but not used,
  // since restyling adds no arrows.
  if (!PromptPipeLabel(style.labelPrompt, style.kind, label, arrow)) return;
  for (AcDbObjectId id : picked) RestylePipeEntity(id, style, label);
}

void PipesFromCurves(const PipeStyle& style) {
  ResbufChain filter(plandb::pathCurveFilter());
  const AcDbObjectIdArray picked = pickPipes(kSelectCurvesToPipe, filter.get());
  if (picked.isEmpty()) return;
  CString label;
  bool arrow = false;
  // Asked once, before any curve is converted, so a cancel leaves the drawing unchanged.
  if (!PromptPipeLabel(style.labelPrompt, style.kind, label, arrow)) return;
  for (AcDbObjectId id : picked) {
    ads_name curve, polyline;
    // A curve that cannot be converted is passed over and the rest still become pipes.
    if (acdbGetAdsName(curve, id) != Acad::eOk || !M_CvtCurvToPln(curve, style.width, polyline))
      continue;
    AcDbObjectId made;
    acdbGetObjectId(made, polyline);
    RestyleAndLabelPolyline(made, style, label, arrow);
  }
}

std::vector<SegmentMiddle> SegmentMidpoints(const AcDbPolyline* polyline) {
  std::vector<SegmentMiddle> middles;
  const unsigned n = polyline->numVerts();
  // Four vertices give 4 segments when closed and 3 when open. The test for n > 0 matters because
  // n is unsigned and 0 - 1 would wrap to a huge count.
  const unsigned segments = polyline->isClosed() ? n : (n > 0 ? n - 1 : 0);
  for (unsigned i = 0; i < segments; ++i) {
    const AcDbPolyline::SegType type = polyline->segType(i);
    // Coincident or single points have no direction and get no label.
    if (type != AcDbPolyline::kLine && type != AcDbPolyline::kArc) continue;
    AcGePoint2d start, end;
    polyline->getPointAt(i, start);
    // The modulo leads the closing segment back to vertex 0.
    polyline->getPointAt((i + 1) % n, end);
    SegmentMiddle middle;
    // On an arc this is the chord's direction, which is also that of the tangent at the arc's
    // middle.
    middle.angle = M_Angle(start, end);
    if (type == AcDbPolyline::kLine) {
      middle.point.set((start.x + end.x) / 2, (start.y + end.y) / 2);
    } else {
      double from = 0, to = 0;
      AcGePoint3d half;
      // Parameters of a polyline are whole numbers at its vertices, so i and i + 1 bound the
      // segment. Distances 10 and 30 put the middle at 20.
      polyline->getDistAtParam(i, from);
      polyline->getDistAtParam(i + 1, to);
      polyline->getPointAtDist((from + to) / 2, half);
      middle.point.set(half.x, half.y);
    }
    middles.push_back(middle);
  }
  return middles;
}

void DrawPipeline(int kind) {
  // With the global scale at 1, the linetype scale set on each pipe alone decides its pattern
  // size.
  M_SetSysVar(L"LTSCALE", 1.0);
  int scale = 1000;
  M_GetPageScale(scale);
  PipeStyle style;
  M_MakePxaStyle(0, style.textStyle);
  PipelinesMemory& memory = pipelinesMemory();
  if (kind < kFirstOtherKind) {
    if (!askDrawingChoice(memory)) return;
  } else {
    // These kinds skip both questions and use the symbol linetype. The reset also stays in memory
    // as the default for kinds 0 to 7.
    memory.textLinetype = 0;
  }
  // Must stay ahead of the table lookup, which does not check its index.
  if (kind < 0 || kind >= kPipeKinds) return;
  const PipeKind& pipe = kPipeKindTable[std::size_t(kind)];
  style.kind = kind;
  // Choice 1 takes the existing layer, other answers the planned one. Kinds 8 to 11 have the same
  // key in both columns, so a choice left from an earlier command does not matter.
  style.layer = M_GetLayerText(memory.choice == 1 ? pipe.existingKey : pipe.plannedKey, 1);
  style.labelPrompt = withKindName(L"输入%s字符串(输入\".\"表示无)", pipe.name);
  const double f = scale / 1000.0;
  if (memory.textLinetype == 1) {
    CString& letters = memory.letters[std::size_t(kind)];
    CString answer;
    if (!M_GetStr(withKindName(L"输入%s字串", pipe.name), letters, answer, 0)) return;
    letters = answer;
    // The linetype is made from the letters and then referred to by them, so the letters double as
    // its name.
    AcDbObjectId made;
    M_MakeTextLinetype(letters, AcDbObjectId(), 15, 1, made);
    style.linetype = letters;
    style.linetypeScale = 2 * f;
  } else {
    style.linetype = pipe.symbolLinetype;
    // Factors hold for 1:1000. At 1:500 kind 0 gets 0.5 * 6 = 3, and below the width becomes 0.4
    // and the text height 1.75.
    style.linetypeScale = f * pipe.factor;
  }
  LoadLinetype(style.linetype);
  style.width = 0.8 * f;
  style.height = 0.0035 * scale;
  PipeDrawLoop(style);
}

}  // namespace object
