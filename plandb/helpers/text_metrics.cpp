// Widths of texts before they are drawn, and the linetype that repeats a text along a line.
#include <cmath>
#include <memory>

#include "host/db/gitextstyle.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/textbox.h"
#include "host/ge/point2d.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_box.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/working_database.h"

namespace {

constexpr const wchar_t* kFallbackStyle = L"standard";
constexpr const wchar_t* kFallbackFont = L"宋体";
constexpr double kEstimateFactor = 0.8;
constexpr double kNarrowest = 0.001;

// The width of the host's text box, or false when it fails.
bool textBoxWidth(const CString& text, const CString& style, double widthFactor, double height,
                  double& width) {
  AcGePoint2d lower, upper;
  if (!plandb::measureTextBox(text, height, widthFactor, 0.0, style, lower, upper)) return false;
  width = std::fabs(upper.x - lower.x);
  return true;
}

// The text box is asked for by style name, not by id, so an id that cannot be opened has to become
// a name too.
CString styleNameOf(AcDbObjectId style) {
  Opened<AcDbTextStyleTableRecord> record(style, AcDb::kForRead);
  return record ? M_GetTableName(record.get()) : CString(kFallbackStyle);
}

}  // namespace

bool plandb::measureTextBox(const CString& text, double height, double widthFactor, double oblique,
                            const CString& style, AcGePoint2d& lower, AcGePoint2d& upper) {
  // The description pairs group codes with values: 1 string, 40 height, 41 width factor, 51
  // obliquing angle, 7 style name, 10 insertion point, with 0 ending the list. The corners are
  // written only after RTNORM, so a failure leaves the caller's points alone.
  const ads_point origin = {0, 0, 0};
  ResbufChain description(acutBuildList(1, text.GetString(), 40, height, 41, widthFactor, 51,
                                        oblique, 7, style.GetString(), 10, origin, 0));
  ads_point low, up;
  if (!description || acedTextBox(description.get(), low, up) != RTNORM) return false;
  lower.set(low[0], low[1]);
  upper.set(up[0], up[1]);
  return true;
}

// The width factor comes before the height here, while the overload taking a style id has them the
// other way round; both are doubles, so a mix-up compiles. As an example of the estimate, 5
// characters at height 3 and factor 0.8 give 5 x 3 x 0.8 x 0.8 = 9.6.
double M_GetTextLen(CString first, CString second, CString style, double widthFactor,
                    double height) {
  const CString text = first + second;
  AcDbObjectId id;
  if (!M_GetTextstyleId(style, id)) style = kFallbackStyle;
  double width = 0;
  if (textBoxWidth(text, style, widthFactor, height, width) && width >= kNarrowest) return width;
  return text.GetLength() * height * widthFactor * kEstimateFactor;
}

AcGiTextStyle plandb::measuringStyle(AcDbDatabase* db, AcDbObjectId style, double height,
                                     double widthFactor) {
  AcGiTextStyle measure(db);
  if (style.isNull() || fromAcDbTextStyle(measure, style) != Acad::eOk) {
    // Starts again from a new style so that nothing of a failed conversion remains.
    measure = AcGiTextStyle(db);
    measure.setFont(kFallbackFont, false, false, 134, 49);
    measure.setBigFontFileName(L"");
  }
  // Size, width factor and slant are set after the conversion, which would otherwise bring in the
  // record's own values. Loading comes last so that it sees them all.
  measure.setTextSize(height);
  measure.setXScale(widthFactor);
  measure.setObliquingAngle(0);
  measure.loadStyleRec();
  return measure;
}

void M_GetTextLen(CString text, AcDbObjectId style, double height, double widthFactor,
                  double& width, double& textHeight) {
  const AcGiTextStyle measure =
      plandb::measuringStyle(plandb::workingDatabase(), style, height, widthFactor);
  // A length of -1 measures up to the terminator, and the last argument, false, lets %% sequences
  // be interpreted instead of measured as typed.
  const AcGePoint2d box = measure.extents(text.GetString(), true, -1, false);
  width = box.x;
  textHeight = box.y;
}

// Unlike M_GetTextLen this makes no estimate: a failed box is reported as 0, which lets
// M_MakeTextLinetype give up before it touches the drawing.
int M_GetTextDist(CString text, AcDbObjectId style, double widthFactor, double height,
                  double& width) {
  if (text.IsEmpty() || widthFactor <= 0 || height <= 0) return 0;
  double measured = 0;
  if (!textBoxWidth(text, styleNameOf(style), widthFactor, height, measured)) return 0;
  width = measured;
  return 1;
}

int M_MakeTextLinetype(CString name, AcDbObjectId style, double dash, double height,
                       AcDbObjectId& id) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (name.IsEmpty() || !db) return 0;
  // The null style is resolved before measuring, so the width is taken in the same style that the
  // linetype stores.
  if (style.isNull()) style = db->textstyle();
  const CString padded = L"A" + name + L"A";
  double w = 0;
  if (height <= 0 || !M_GetTextDist(padded, style, 1.0, height, w)) return 0;
  AcDbLinetypeTable* table = nullptr;
  if (db->getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
  Opened<AcDbLinetypeTable> tableGuard(table);
  if (table->getAt(name, id) == Acad::eOk) return 1;

  // The average character width of the padded text. With the name "RD", "ARDA" measuring 8 and a
  // dash of 10, c is 2, the pattern length 18, the elements 10, -4 and -4, and the text's x offset
  // -4 + 2 = -2.
  const double c = w / padded.GetLength();
  std::unique_ptr<AcDbLinetypeTableRecord> record(new AcDbLinetypeTableRecord);
  record->setName(name);
  record->setComments(name);
  record->setPatternLength(dash + w);
  record->setNumDashes(3);
  record->setDashLengthAt(0, dash);
  AcDbLinetypeDash text;
  // Negative lengths are gaps. The gap of width w is split into two halves, and the text hangs on
  // the first.
  text.length = -w / 2;
  text.shapeStyle = style;
  text.text = name.GetString();
  text.shapeScale = height;
  text.shapeOffset.set(-w / 2 + c, -height / 2);
  record->setDashAt(1, text);
  record->setDashLengthAt(2, -w / 2);
  AcDbObjectId made;
  if (table->add(made, record.get()) != Acad::eOk) return 0;
  // Once added, the record belongs to the database, so the pointer lets go of it and only closes
  // it; before that, a failed add leaves it to be deleted here.
  record.release()->close();
  id = made;
  return 1;
}
