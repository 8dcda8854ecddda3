// Road classes from centre lines and widths, and the distance dimension's look.
#include "rgix/lines/roads/road_classes.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/db/circularcurve.h"
#include "host/db/dimension.h"
#include "host/db/filer/dxf_writer.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"
#include "rgix/lines/roads/distance_dim.h"

namespace {

using rgix::M_GetRoadClassTable;
using rgix::M_RoadClassByWidth;

// The cases take each bound from both sides: 14.999 and 15, 24.99 and 25, 39.99 and 40. Zero falls
// in the lowest step.
TEST(RoadClassByWidth, StepsAtFifteenTwentyFiveAndForty) {
  const std::pair<double, int> cases[] = {{0, 5},  {8, 5},     {14.999, 5}, {15, 4}, {24.99, 4},
                                          {25, 3}, {39.99, 3}, {40, 2},     {120, 2}};
  for (const auto& [width, expected] : cases)
    EXPECT_EQ(M_RoadClassByWidth(width), expected) << width;
}

// A centre line on the layer of the key (or another layer) with the xdata given (null: none).
void addCentreLine(const wchar_t* code, const wchar_t* type, const wchar_t* width,
                   const wchar_t* layerKey = L"DL-ZX", AcDbCurve* curve = nullptr) {
  // A curve passed in is used instead of the default line; either way it goes to the drawing with
  // the append and is not deleted here.
  if (!curve) curve = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
  // The defaults come first, since they would otherwise replace the layer set next.
  curve->setDatabaseDefaults();
  curve->setLayer(M_GetLayerText(layerKey, 1).GetString());
  if (code) M_AddXdata(curve, L"RD-COD", code);
  if (type) M_AddXdata(curve, L"RD-TYP", type);
  if (width) M_AddXdata(curve, L"RD-HXK", width);
  AcDbObjectId id;
  ASSERT_EQ(M_Append(curve, id), 1);
  // Closed so that the function under test can open it for reading.
  curve->close();
}

TEST(RoadClassTable, ListsEachQualifyingCentreLineInOrder) {
  TestDrawing drawing;
  // The class is one more than the digit of the type, so "1" gives 2.
  addCentreLine(L"A01", L"1", nullptr);
  // Without a type the width decides: 24.99 gives 4, 25 gives 3, 40 gives 2 and 8 gives 5.
  addCentreLine(L"A02", nullptr, L"24.99");
  addCentreLine(L"A03", nullptr, L"25");
  addCentreLine(L"A04", nullptr, L"40");
  addCentreLine(L"A05", nullptr, L"8");
  addCentreLine(L"A06", L"9", nullptr);            // unknown type: class 0, still listed
  addCentreLine(L"A07", L"3", L"60");              // the type decides
  addCentreLine(nullptr, L"1", nullptr);           // no code
  addCentreLine(L"A08", nullptr, nullptr);         // neither type nor width
  addCentreLine(L"A09", L"0", nullptr, L"DL-HX");  // another layer
  // An arc, to show that the selection takes more than straight lines; its type "0" gives class 1.
  addCentreLine(L"A10", L"0", nullptr, L"DL-ZX", new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, 1));
  CStringArray codes;
  AcGeIntArray classes;
  ASSERT_EQ(M_GetRoadClassTable(codes, classes), 1);
  // Eight of the eleven lines remain, in the order they were added. Those left out are the one
  // without a code, A08 with neither type nor width, and A09 on another layer.
  const std::vector<std::pair<std::wstring, int>> expected = {{L"A01", 2}, {L"A02", 4}, {L"A03", 3},
                                                              {L"A04", 2}, {L"A05", 5}, {L"A06", 0},
                                                              {L"A07", 4}, {L"A10", 1}};
  ASSERT_EQ(codes.GetSize(), static_cast<int>(expected.size()));
  ASSERT_EQ(classes.length(), static_cast<int>(expected.size()));
  for (int i = 0; i < codes.GetSize(); ++i) {
    EXPECT_EQ(std::wstring(codes[i].GetString()), expected[i].first);
    EXPECT_EQ(classes[i], expected[i].second) << i;
  }
}

TEST(RoadClassTable, NothingWithoutCentreLinesThatQualify) {
  TestDrawing drawing;
  CStringArray codes;
  AcGeIntArray classes;
  EXPECT_EQ(M_GetRoadClassTable(codes, classes), 0);
  // This line lies on the right layer and is selected, yet adds no entry, so the result must still
  // be 0: it tells whether something was appended, not whether something was found.
  addCentreLine(L"A08", nullptr, nullptr);
  EXPECT_EQ(M_GetRoadClassTable(codes, classes), 0);
  EXPECT_EQ(codes.GetSize(), 0);
}

// The dimension the last call appended.
AcDbObjectId lastDimension(AcDbDatabase& db) {
  AcDbObjectId found;
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db.currentSpaceId(), AcDb::kForRead);
  // Each match replaces the one before, so the last dimension in the space's order is returned;
  // with none, the id stays as it was constructed.
  for (AcDbObjectId id : space->entityIds())
    if (Opened<AcDbRotatedDimension> dim(id, AcDb::kForRead); dim) found = id;
  space->close();
  return found;
}

// The variable names (lower case) of the dimension's overrides in the order it files them.
std::vector<std::wstring> overrideOrder(const AcDbDimension& dim) {
  // Reads the order from the DXF output, because the getters give values but not the sequence in
  // which the overrides were set.
  DxfWriterFiler filer;
  dim.dxfOutFields(&filer);
  std::istringstream in(filer.text());
  std::vector<std::pair<int, std::string>> groups;
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value))
    groups.emplace_back(std::stoi(code), value);
  std::vector<std::wstring> names;
  size_t i = 0;
  while (i < groups.size() && groups[i].second != "{") ++i;
  // Starts after the opening brace. Inside the braces the groups come in twos, the variable's code
  // and then its value, so the step is 2 and only the first is read. Without a brace the loop does
  // not run and the list is empty.
  for (++i; i + 1 < groups.size() && groups[i].second != "}"; i += 2) {
    AcDbDimVar var;
    // EXPECT is used because a failing ASSERT returns without a value, which this function's
    // return type does not allow.
    EXPECT_TRUE(acdbDimVarOfCode(std::stoi(groups[i].second), var));
    names.emplace_back(acdbDimVarRow(var).name);
  }
  return names;
}

TEST(DistanceDim, DrawsTheFixedLookAlongTheSpan) {
  TestDrawing drawing;
  const CString layer = M_GetLayerText(L"HX-BACK", 1);
  // The span runs straight up for 14.6, so the rotation is a quarter turn and the text rounds to
  // 15. The heights 5 and 3 differ to show that z is dropped from both points.
  ASSERT_EQ(
      rgix::M_DrawDistanceDim(layer, 2.0, AcGePoint3d(10, 10, 5), AcGePoint3d(10, 24.6, 3), 14.6),
      1);
  Opened<AcDbRotatedDimension> dim(lastDimension(drawing.db), AcDb::kForRead);
  ASSERT_TRUE(dim);
  EXPECT_EQ(dim->dimensionText(), L"15");
  EXPECT_NEAR(dim->rotation(), M_PI / 2, 1e-12);
  EXPECT_EQ(dim->xLine1Point(), AcGePoint3d(10, 10, 0));
  EXPECT_EQ(dim->xLine2Point(), AcGePoint3d(10, 24.6, 0));
  // The same point as the second one: the dimension line has no offset from the span.
  EXPECT_EQ(dim->dimLinePoint(), AcGePoint3d(10, 24.6, 0));
  EXPECT_EQ(std::wstring(M_GetEntLayer(dim.get()).GetString()), std::wstring(layer.GetString()));
  EXPECT_EQ(dim->colorIndex(), 7);
  EXPECT_EQ(std::wstring(M_GetEntLineType(dim.get()).GetString()), L"Continuous");

  AcDbObjectId style;
  // Looks up the text style of index 0, the same index that M_DrawDistanceDim passes when it makes
  // the style.
  ASSERT_EQ(M_GetPxaStyle(0, style), 1);
  EXPECT_EQ(dim->dimtxsty(), style);
  EXPECT_EQ(dim->dimblk(), acdbArrowheadBlock(&drawing.db, L"_DOTSMALL"));
  // With height 2.0 the factors 0.5, 0.25 and 1.25 give a gap of 1.0, an extension of 0.5 and an
  // arrowhead size of 2.5.
  EXPECT_DOUBLE_EQ(dim->dimtxt(), 2.0);
  EXPECT_DOUBLE_EQ(dim->dimgap(), 1.0);
  EXPECT_DOUBLE_EQ(dim->dimdle(), 0.5);
  EXPECT_DOUBLE_EQ(dim->dimasz(), 2.5);
  EXPECT_EQ(dim->dimdsep(), L'.');
  EXPECT_EQ(dim->dimtad(), 1);
  EXPECT_TRUE(dim->dimtofl());
  EXPECT_EQ(dim->dimdec(), 1);
  EXPECT_EQ(dim->dimatfit(), 2);
  EXPECT_EQ(dim->dimtmove(), 2);
  EXPECT_EQ(dim->dimzin(), 0);
  EXPECT_DOUBLE_EQ(dim->dimcen(), 0.0);
  EXPECT_DOUBLE_EQ(dim->dimexe(), 0.0);

  // Must match the calls in setOverrides one for one; a call added, dropped or moved there needs
  // the same change here.
  const std::vector<std::wstring> order = {
      L"dimblk",  L"dimtxsty", L"dimtxt", L"dimgap",   L"dimdle",  L"dimasz",  L"dimsah", L"dimsd1",
      L"dimsd2",  L"dimdsep",  L"dimtol", L"dimtoh",   L"dimzin",  L"dimjust", L"dimtad", L"dimse1",
      L"dimcen",  L"dimse2",   L"dimtsz", L"dimtofl",  L"dimtih",  L"dimtix",  L"dimexo", L"dimexe",
      L"dimlfac", L"dimscale", L"dimdec", L"dimatfit", L"dimtmove"};
  EXPECT_EQ(overrideOrder(*dim.get()), order);
}

TEST(DistanceDim, ShowsTheValueAsAWholeNumber) {
  // 14.6 rounds up to 15, and 0.05 rounds to a shown "0", not to an empty text.
  const std::pair<double, const wchar_t*> cases[] = {{14.6, L"15"}, {15, L"15"}, {0.05, L"0"}};
  for (const auto& [value, text] : cases) {
    // A fresh drawing for each case, so that lastDimension cannot find the dimension of an earlier
    // one.
    TestDrawing drawing;
    ASSERT_EQ(
        rgix::M_DrawDistanceDim(L"0", 1.0, AcGePoint3d(0, 0, 0), AcGePoint3d(value, 0, 0), value),
        1);
    Opened<AcDbRotatedDimension> dim(lastDimension(drawing.db), AcDb::kForRead);
    ASSERT_TRUE(dim);
    EXPECT_EQ(dim->dimensionText(), text) << value;
  }
}

}  // namespace
