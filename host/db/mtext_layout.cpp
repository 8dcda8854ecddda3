// Multiline text as shown: formatting codes removed, paragraphs wrapped at the reference width
// with the widths of the style's fonts, lines placed by the attachment point.
#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "host/db/gitextstyle.h"
#include "host/db/mtext.h"
#include "host/db/text.h"
#include "host/gi/draw.h"
#include "host/gi/fonts.h"
#include "host/gi/geometry.h"
#include "host/gi/textstyle.h"

namespace {

// Codes whose argument runs to the next ';' and shows nothing.
bool takesArgument(wchar_t code) { return std::wcschr(L"fFHWQTACcp", code) != nullptr; }
// Codes that switch a line style on or off.
bool isToggle(wchar_t code) { return std::wcschr(L"LlOoKk", code) != nullptr; }

// Gives 0 to 15, or -1 for a character that is no hex digit; both cases of letter count, so 'b'
// gives 11.
int hexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  c = static_cast<wchar_t>(std::towupper(c));
  return c >= L'A' && c <= L'F' ? c - L'A' + 10 : -1;
}

// A stacked fraction "a/b", "a#b" or "a^b" (the last a superscript: "ab").
std::wstring unstack(const std::wstring& stack) {
  // Only the first separator splits the stack: "1/2/3" has the top "1" and the bottom "2/3".
  // Without one the text comes back as it is.
  std::size_t at = stack.find_first_of(L"/#^");
  if (at == std::wstring::npos) return stack;
  std::wstring top = stack.substr(0, at), bottom = stack.substr(at + 1);
  return stack[at] == L'^' ? top + bottom : top + L"/" + bottom;
}

// Standard spacing of lines: 5/3 of the text height from baseline to baseline.
constexpr double kLinePitch = 5.0 / 3.0;

}  // namespace

// Walks the contents once. Each branch leaves i on the last character it used, since the loop's
// own step moves past it; a branch that stops elsewhere would show or lose a character.
std::wstring AcDbMText::plainText(const std::wstring& contents) {
  std::wstring out;
  const std::size_t n = contents.size();
  for (std::size_t i = 0; i < n; ++i) {
    wchar_t c = contents[i];
    // Braces only group formatting, so they show nothing; escaped ones are handled below.
    if (c == L'{' || c == L'}') continue;
    if (c != L'\\') {
      out += c == L'\r' ? L'\n' : c;
      // A carriage return with a line feed after it is one break, so the line feed is skipped.
      if (c == L'\r' && i + 1 < n && contents[i + 1] == L'\n') ++i;
      continue;
    }
    // A lone backslash at the very end has no code and is dropped.
    if (++i >= n) break;
    wchar_t code = contents[i];
    if (code == L'P' || code == L'N') {
      out += L'\n';
    } else if (code == L'~') {
      out += L' ';
    } else if (code == L'\\' || code == L'{' || code == L'}') {
      out += code;
    } else if (isToggle(code)) {
      // no text
    } else if (code == L'U' && i + 5 < n && contents[i + 1] == L'+' &&
               std::all_of(contents.begin() + i + 2, contents.begin() + i + 6,
                           [](wchar_t h) { return hexValue(h) >= 0; })) {
      // For "\U+00E9" the four digits add up as 0, 0, 14, then 14 * 16 + 9 = 233. Fewer than four
      // hex digits fail the test above, and the U then shows as an ordinary character.
      int value = 0;
      for (std::size_t k = i + 2; k < i + 6; ++k) value = value * 16 + hexValue(contents[k]);
      out += static_cast<wchar_t>(value);
      i += 5;
    } else if (code == L'S' || takesArgument(code)) {
      std::size_t end = contents.find(L';', i + 1);
      // Without a closing semicolon the argument takes the rest of the contents, and setting i to
      // n ends the loop.
      if (end == std::wstring::npos) end = n;
      if (code == L'S') out += unstack(contents.substr(i + 1, end - i - 1));
      i = end;
    } else {
      // An unknown code loses its backslash and shows its character.
      out += code;
    }
  }
  // The %% codes are replaced last, on text already free of backslash codes.
  return acgiInterpretControlCodes(out, false);
}

AcGiTextStyle AcDbMText::drawingStyle() const {
  AcGiTextStyle style;
  if (!style_.isNull())
    fromAcDbTextStyle(style, style_);  // a missing style draws in the standard font
  // Set after the style is loaded, so the height of this text holds whatever the style brought.
  style.setTextSize(height_);
  return style;
}

AcDbMText::Layout AcDbMText::layout() const {
  const AcGiTextStyle style = drawingStyle();
  const AcGiFontFile font = style.drawingFont();
  // Turns advances in ems into drawing units: a height of 2.5 with an x scale of 0.8 and tracking
  // of 1 gives 2. Factors that are zero or negative count as 1.
  const double scale = height_ * (style.xScale() > 0 ? style.xScale() : 1.0) *
                       (style.trackingPercent() > 0 ? style.trackingPercent() : 1.0);
  // Shape fonts present measure what they draw; the TrueType font measures the rest.
  const bool shapeFonts = style.shapeFont() || style.bigFont();
  auto measure = [&](const std::wstring& text) {
    return shapeFonts ? style.extents(text.c_str(), true, -1, true).x
                      : acgiTextWidth(font, text, scale, 1.0);
  };

  Layout result;
  // Start and width stay blank here; they are filled in below, once the number of lines and the
  // widest one are known.
  auto emit = [&](std::wstring text) { result.lines.push_back({std::move(text), {}, 0}); };
  std::wstring plain = plainText(contents_);
  std::size_t from = 0;
  // Each turn takes one paragraph and emits at least one line, even for an empty paragraph. Empty
  // contents thus give one empty line, and the lines.size() - 1 below cannot wrap around.
  for (;;) {
    std::size_t to = plain.find(L'\n', from);
    std::wstring paragraph =
        plain.substr(from, to == std::wstring::npos ? std::wstring::npos : to - from);
    // Greedy wrap: at the last blank of the line, else before the character that overflows.
    std::wstring line;
    double lineWidth = 0;
    for (wchar_t c : paragraph) {
      double advance = shapeFonts ? measure(std::wstring(1, c))
                                  : acgiAdvanceInEms(font, static_cast<char32_t>(c)) * scale;
      // A line must hold something before it can overflow, so a character wider than the whole
      // width still gets a line. The small tolerance keeps rounding in the summed advances from
      // breaking a line that just fits.
      if (width_ > 0 && !line.empty() && lineWidth + advance > width_ * (1 + 1e-9)) {
        // A blank that overflows is itself the break and is dropped, so the next line does not
        // start with it.
        if (c == L' ') {
          emit(std::move(line));
          line.clear();
          lineWidth = 0;
          continue;
        }
        std::size_t blank = line.rfind(L' ');
        // With a width of 5 and characters 1 wide, "ab cdef" overflows at the e: "ab" is emitted,
        // "cd" is carried over and the next line becomes "cdef". A blank at the start does not
        // count, as breaking there would emit an empty line.
        if (blank != std::wstring::npos && blank > 0) {
          emit(line.substr(0, blank));
          line.erase(0, blank + 1);
        } else {
          emit(std::move(line));
          line.clear();
        }
        // The running width still belongs to the line just broken, so it is taken afresh from what
        // was carried over.
        lineWidth = measure(line);
      }
      line += c;
      lineWidth += advance;
    }
    emit(std::move(line));
    if (to == std::wstring::npos) break;
    from = to + 1;
  }

  for (Line& line : result.lines) {
    line.width = measure(line.text);
    result.width = std::max(result.width, line.width);
  }
  const double pitch = kLinePitch * height_ * spacingFactor_;
  // Runs from the top of the first line to the baseline of the last, without descenders. Three
  // lines of height 3 at factor 1 have a pitch of 5 and give 3 + 2 * 5 = 13.
  result.height = height_ + pitch * static_cast<double>(result.lines.size() - 1);
  const double boxWidth = width_ > 0 ? width_ : result.width;
  // The attachment points count row by row from 1, so kMiddleRight, 6, gives column 2 and row 1.
  // For a box 10 wide and 4 high the top left corner is then 10 back along the direction and 2 up
  // from the location.
  const int column = (attachment_ - 1) % 3, row = (attachment_ - 1) / 3;
  const AcGeVector3d up = upVector();
  const AcGePoint3d topLeft =
      location_ - direction_ * (boxWidth * column / 2) + up * (result.height * row / 2);
  result.corner = topLeft - up * result.height;
  for (std::size_t i = 0; i < result.lines.size(); ++i) {
    Line& line = result.lines[i];
    line.start = topLeft - up * (height_ + pitch * static_cast<double>(i)) +
                 direction_ * ((boxWidth - line.width) * column / 2);
  }
  return result;
}

// Nothing is cached, so each call lays out the whole text again; callers needing both sizes pay
// twice.
double AcDbMText::actualWidth() const {
  return assertReadEnabled() == Acad::eOk ? layout().width : 0.0;
}

double AcDbMText::actualHeight() const {
  return assertReadEnabled() == Acad::eOk ? layout().height : 0.0;
}

bool AcDbMText::subWorldDraw(AcGiWorldDraw* mode) {
  const AcGiTextStyle style = drawingStyle();
  for (const Line& line : layout().lines) {
    if (line.text.empty()) continue;
    // A true result from text() stops the drawing, and the remaining lines are left out.
    if (mode->geometry().text(line.start, normal_, direction_, line.text.c_str(), -1, true, style))
      break;
  }
  return true;
}

Acad::ErrorStatus AcDbMText::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  const AcGeVector3d up = upVector() * height_;
  const AcGeVector3d down = upVector() * -acgiDescent(drawingStyle().drawingFont(), height_);
  for (const Line& line : layout().lines) {
    if (line.text.empty()) continue;
    const AcGeVector3d along = direction_ * line.width;
    // The four corners follow the text's own axes, so the extents also hold for rotated text.
    for (const AcGeVector3d& corner : {down, along + down, up, along + up})
      extents.addPoint(line.start + corner);
  }
  // Text with no visible line still gets extents, namely its location.
  if (extents.isEmpty()) extents.addPoint(location_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& xform) {
  // Copies are moved first and tested, so a transform that flattens one of them returns with the
  // text unchanged.
  AcGeVector3d along = direction_, up = upVector(), n = normal_;
  along.transformBy(xform);
  up.transformBy(xform);
  n.transformBy(xform);
  if (along.isZeroLength() || up.isZeroLength() || n.isZeroLength())
    return Acad::eDegenerateGeometry;
  location_.transformBy(xform);
  // The two axes were unit vectors, so their new lengths are the scale factors: scaling by 2 takes
  // a height of 2.5 to 5. A width of 0 stays 0 and still wraps nothing.
  height_ *= up.length();
  width_ *= along.length();
  normal_ = n.normal();
  // A skewing transform may leave the two no longer square, so the direction is brought back into
  // the plane.
  AcGeVector3d inPlane = along - normal_ * along.dotProduct(normal_);
  if (!inPlane.isZeroLength()) direction_ = inPlane.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subExplode(AcDbVoidPtrArray& entities) const {
  const double angle = rotation();
  for (const Line& line : layout().lines) {
    if (line.text.empty()) continue;
    auto* text = new AcDbText;
    text->setNormal(normal_);
    // The start already includes the attachment's shift, so each text stands at its own baseline
    // start.
    text->setPosition(line.start);
    text->setAlignmentPoint(line.start);
    text->setTextString(line.text.c_str());
    text->setTextStyle(style_);
    text->setHeight(height_);
    text->setRotation(angle);
    text->setPropertiesFrom(this);
    // The array holds bare pointers, and the new texts pass to whoever receives it.
    entities.append(text);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                              AcDbIntArray&) const {
  points.append(location_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                 const AcGeVector3d& offset) {
  // The location is the only grip, so any index means it, and the offset is applied once however
  // many indices come.
  if (!indices.isEmpty()) location_ += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                               const AcGePoint3d&, const AcGePoint3d&,
                                               const AcGeMatrix3d&, AcGePoint3dArray& points,
                                               AcDbIntArray&) const {
  // Only the insertion snap gives a point; other modes succeed and add nothing.
  if (mode == AcDb::kOsModeIns) points.append(location_);
  return Acad::eOk;
}
