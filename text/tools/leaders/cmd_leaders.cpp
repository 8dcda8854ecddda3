// ZuoFaDim draws a construction note of lines and multiline texts; LeaderDim places one leader
// entity and adds arrow points to it. Both on the layer of "TX-TXT".
#include <algorithm>

#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "plandb/entities/drafting/leader.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "text/tools/leaders/construction_note.h"
#include "text/tools/leaders/dialogs/leader_dlg.h"
#include "text/tools/leaders/dialogs/text_dim.h"
#include "text/tools/leaders/leaders_commands.h"
#include "text/tools/leaders/leaders_memory.h"

namespace text {
namespace {

constexpr const wchar_t* kNoteStyle = L"DIMST";

// A point in the UCS, rubber-banded from `from` when given; its world form in `world`.
bool askPoint(const wchar_t* prompt, const ads_point from, ads_point point, AcGePoint3d& world) {
  if (acedGetPoint(from, prompt, point) != RTNORM) return false;
  M_ads_pt(point, world);
  return true;
}

// The note's three points: the leader's start, its end at the stack, the side of the texts.
bool askNotePoints(AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3) {
  ads_point a, b, c;
  // The && chain stops at the first prompt that gives no point, so a cancel ends the whole
  // question.
  return askPoint(L"\n指定标注第一点:", nullptr, a, p1) &&
         askPoint(L"\n指定标注第二点:", a, b, p2) && askPoint(L"\n指定文字线方向和长度:", b, c, p3);
}

void makeNoteText(const NoteLevel& level, double h, AcDbObjectId style, const CString& layer) {
  auto* text = new AcDbMText;
  text->setDatabaseDefaults();
  text->setLocation(level.corner);
  text->setTextHeight(h);
  text->setTextStyle(style);
  text->setWidth(level.width);
  text->setContents(level.contents.GetString());
  text->setLayer(layer.GetString());
  // A text that was not appended still belongs to this function and is deleted. Once appended it
  // belongs to the database and may just be closed.
  if (!M_Append(text)) {
    delete text;
    return;
  }
  text->close();
}

// Every level brings its own text and tick line; the leader and the vertical are shared by the
// stack and drawn once. All of them are separate entities on the same layer.
void drawNote(const NoteLayout& note, double h, AcDbObjectId style, const CString& layer) {
  for (const NoteLevel& level : note.levels) {
    makeNoteText(level, h, style, layer);
    M_MakeLine(layer, level.tick.from, level.tick.to);
  }
  M_MakeLine(layer, note.leader.from, note.leader.to);
  M_MakeLine(layer, note.vertical.from, note.vertical.to);
}

double textWidth(const CString& text, AcDbObjectId style, double height) {
  double width = 0;
  double textHeight = 0;
  M_GetTextLen(text, style, height, 1, width, textHeight);
  return width;
}

// Appends the world point to the leader's arrow points.
void addArrowPoint(AcDbObjectId leader, const AcGePoint3d& point) {
  Opened<AcdbPxaLeader> opened(leader, AcDb::kForWrite);
  if (!opened) return;
  // The leader hands out and takes its arrow points as a whole list, so the list is read, extended
  // and written back. The leader is closed again on return, before the next point is asked.
  AcGePoint3dArray points;
  opened->arwpts(points);
  points.append(point);
  opened->setArwpts(points);
}

}  // namespace

void ZuoFaDim() {
  LeadersMemory& memory = leadersMemory();
  CTextDim dialog;
  dialog.m_text = memory.note;
  if (dialog.DoModal() != IDOK) return;
  double h = 0;
  M_GetTextHgt(h);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  // The text is remembered as soon as the dialog is accepted, so it is offered again even when the
  // points are then cancelled.
  memory.note = dialog.m_text;
  // A note of no line draws nothing.
  const std::vector<CString> lines = noteLines(memory.note);
  if (lines.empty()) return;
  AcGePoint3d p1, p2, p3;
  if (!askNotePoints(p1, p2, p3)) return;
  // The layout receives the measuring as a function, so it works out corners, widths and ticks
  // without reaching into the drawing itself.
  const NoteLayout note = layoutNote(p1, p2, p3, lines, h, [h](const CString& measured) {
    return M_GetTextLen(measured, L"", kNoteStyle, 1, h);
  });
  drawNote(note, h, style, M_GetLayerText(L"TX-TXT", 1));
}

// Settings live in the shared memory between calls. A height or arrow size of 0 and a null style
// mean not chosen yet and are filled in before the dialog. The arrow size falls back on the text
// height, so the height has to be settled first.
void LeaderDim() {
  LeadersMemory& memory = leadersMemory();
  if (memory.textHeight == 0) M_GetTextHgt(memory.textHeight);
  if (memory.arrowSize == 0) memory.arrowSize = memory.textHeight;
  if (memory.style.isNull()) M_MakePxaStyle(0, memory.style);

  CLeaderDlg dialog;
  dialog.m_upper = memory.upper;
  dialog.m_lower = memory.lower;
  dialog.m_style = memory.style;
  dialog.m_arrowStyle = memory.arrowStyle;
  dialog.m_textHeight = memory.textHeight;
  dialog.m_arrowSize = memory.arrowSize;
  // A cancelled dialog leaves the remembered texts and settings alone, apart from the defaults
  // filled in above.
  if (dialog.DoModal() != IDOK) return;
  memory.upper = dialog.m_upper;
  memory.lower = dialog.m_lower;
  memory.style = dialog.m_style;
  memory.arrowStyle = dialog.m_arrowStyle;
  memory.textHeight = dialog.m_textHeight;
  memory.arrowSize = dialog.m_arrowSize;

  // The dialog's values are already stored here, so cancelling a point loses the leader but not
  // the entries.
  ads_point first, base;
  AcGePoint3d p1, p2;
  if (!askPoint(L"\n指定标注第一点:", nullptr, first, p1) ||
      !askPoint(L"\n指定标注第二点:", first, base, p2))
    return;
  // The landing must carry both texts, so the wider one sets its length: widths of 12 and 8 give
  // 12.
  const double landing = std::max(textWidth(memory.upper, memory.style, memory.textHeight),
                                  textWidth(memory.lower, memory.style, memory.textHeight));
  auto* leader = new AcdbPxaLeader;
  leader->setTxt1(memory.upper);
  leader->setTxt2(memory.lower);
  // The second point is where the texts stand, the first is where the arrow points; further arrows
  // join the first in the same list.
  leader->setBasept(p2);
  AcGePoint3dArray arrows;
  arrows.append(p1);
  leader->setArwpts(arrows);
  leader->setTxthgt(memory.textHeight);
  leader->setTxtsty(memory.style);
  leader->setArwsty(static_cast<unsigned char>(memory.arrowStyle));
  leader->setArwscale(memory.arrowSize);
  leader->setLength(landing);
  leader->setLayer(M_GetLayerText(L"TX-TXT", 1).GetString());
  // The id outlives the pointer and is what the loop below uses to open the leader again.
  AcDbObjectId id;
  if (!M_Append(leader, id)) {
    delete leader;
    return;
  }
  // The leader has to be closed before addArrowPoint opens it for writing; while it stayed open
  // here, that opening would fail and the points would be dropped.
  leader->close();
  // Further arrows are asked from the same base until a prompt returns no point, by Enter or a
  // cancel. The leader then stays with the arrows it has so far.
  ads_point next;
  AcGePoint3d point;
  while (askPoint(L"\n指定标注点:", base, next, point)) addArrowPoint(id, point);
}

}  // namespace text
