/*
 * Shows the colour palette in two ways: as text, for one number or the whole table, and as a chart
 * of solid swatches with their numbers below. The text takes its values from the host's palette
 * lookup, while a swatch is given the colour index itself. swatchPlace fixes the column and row of
 * a number, and drawColourSwatch turns them into drawing coordinates that have to fit the frame.
 */
#include "pxa/checks/layer_tools/colour_chart.h"

#include <memory>

#include "host/db/hatch.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/gi/color.h"
#include "plandb/helpers/entity_creation.h"

namespace pxa {
namespace {

// The row of the k-th number of a column: from the middle outwards.
constexpr int kRowOrder[kSwatchesPerColumn] = {5, 4, 6, 3, 7, 2, 8, 1, 9, 0};

// Leaves a margin of 2 around the swatches: row 9 ends at 5 x 9 + 2 + 4 = 51, column 25 at 3 x 25
// + 2 + 2 = 79.
constexpr double kFrameWidth = 81, kFrameHeight = 53;
constexpr double kSwatchWidth = 2, kSwatchHeight = 4;
constexpr double kLabelHeight = 0.5, kLabelWidthFactor = 0.8;

struct Rgb {
  int red, green, blue;
};

Rgb paletteEntry(int number) {
  const std::uint32_t rgb = AcCmEntityColor::lookUpRGB(static_cast<std::uint8_t>(number));
  // The lookup packs red, green and blue from the high byte down: 0xFF8000 gives 255, 128, 0.
  return {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
          static_cast<int>(rgb & 0xFF)};
}

// The number right-aligned in three places and the colour padded or cut to 22 characters.
CString tableEntry(int number, bool firstOfLine) {
  CString place, colour, entry;
  // The leading blanks guarantee three characters for Right(3): 7 becomes "  7".
  place.Format(L"   %d", number);
  const Rgb rgb = paletteEntry(number);
  // The shortest colour text has 13 characters and the longest 19, so the cut to 22 removes
  // trailing blanks and no digits.
  colour.Format(L"(R:%d,G:%d,B:%d)             ", rgb.red, rgb.green, rgb.blue);
  entry.Format(firstOfLine ? L"\n%s:%s" : L"%s:%s", place.Right(3).GetString(),
               colour.Left(22).GetString());
  return entry;
}

// Takes the entity over: freed here if the append fails, otherwise left to the database and
// closed.
int appendClosed(std::unique_ptr<AcDbEntity> entity) {
  AcDbObjectId id;
  if (!M_Append(entity.get(), id)) return 0;
  entity.release()->close();
  return 1;
}

}  // namespace

SwatchPlace swatchPlace(int number) {
  // Number 27 goes to column 2, and its remainder 7 picks row 1.
  return {number / kSwatchesPerColumn, kRowOrder[number % kSwatchesPerColumn]};
}

CString colourText(int number) {
  const Rgb rgb = paletteEntry(number);
  CString text;
  text.Format(L"%d(R:%d,G:%d,B:%d)", number, rgb.red, rgb.green, rgb.blue);
  return text;
}

CString colourTable() {
  CString table;
  // Odd numbers open a line, so there are two entries to a line and 255 stands alone on the last.
  for (int number = 1; number <= 255; ++number) table += tableEntry(number, number % 2 == 1);
  return table;
}

int drawColourFrame() {
  auto frame = std::make_unique<AcDbPolyline>();
  frame->setDatabaseDefaults();
  const AcGePoint2d corners[] = {
      {0, 0}, {0, kFrameHeight}, {kFrameWidth, kFrameHeight}, {kFrameWidth, 0}};
  for (unsigned i = 0; i < 4; ++i) frame->addVertexAt(i, corners[i]);
  frame->setClosed(true);
  frame->setElevation(0);
  frame->setConstantWidth(0);
  frame->setPlinegen(true);
  return appendClosed(std::move(frame));
}

int drawColourSwatch(const CString& layer, int column, int row, int colour) {
  // Columns are 3 apart and rows 5, leaving gaps of 1 between swatches. Column 2, row 1 starts at
  // (8, 7) and reaches (10, 11).
  const double x = 3.0 * column + 2, y = 5.0 * row + 2;
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setDatabaseDefaults();
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  // A number the palette does not hold (above 256) is refused: the swatch keeps the default.
  hatch->setColorIndex(static_cast<Adesk::UInt16>(colour));
  hatch->setLayer(layer.GetString());
  AcGePoint2dArray outline;
  for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x, y + kSwatchHeight),
                               AcGePoint2d(x + kSwatchWidth, y + kSwatchHeight),
                               AcGePoint2d(x + kSwatchWidth, y), AcGePoint2d(x, y)})
    outline.append(p);
  AcGeDoubleArray bulges;
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, outline, bulges);
  // The fill is computed from the loop, so this has to follow appendLoop.
  hatch->evaluateHatch();
  // Without the swatch no number is drawn; 1 is returned when both are in the drawing.
  if (!appendClosed(std::move(hatch))) return 0;

  CString number;
  number.Format(L"%d", colour);
  // Centred under the swatch: 0.5 high at 0.6 below, the number stays inside the gap of 1 to the
  // row beneath.
  const AcGePoint3d at(x + 1, y - 0.6, 0);
  auto label = std::make_unique<AcDbText>();
  label->setDatabaseDefaults();
  label->setTextString(number.GetString());
  label->setPosition(at);
  label->setAlignmentPoint(at);
  label->setHeight(kLabelHeight);
  label->setWidthFactor(kLabelWidthFactor);
  label->setHorizontalMode(AcDb::kTextCenter);
  label->setVerticalMode(AcDb::kTextVertMid);
  label->setLayer(layer.GetString());
  return appendClosed(std::move(label));
}

}  // namespace pxa
