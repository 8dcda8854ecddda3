/*
 * Presents the planning figures, index block and display switches of a street block as properties
 * 0 to 23, each described by a descriptor and served by the row at the same position. Two
 * properties, the colour at 2 and the pattern name at 17, can be read through their rows but are
 * written only by the dialogs that dialogProc returns. The index block at 15 is chosen by its
 * position in lists.blocks, and the names offered, the reading and the writing all use that one
 * list.
 */
#include "property/sets/street_block_set.h"

#include <array>
#include <vector>

#include "property/framework/dialog_procedures.h"

namespace property {
namespace {

using M = AcdbPxaMLand;
using BlockRows = Rows<M, StreetBlockSet::Lists>;
using BlockRow = StreetBlockSet::Row;

// Properties 0 to 14 belong to the first caption, 15 to 19 to the second and 20 to 23 to the
// third, as the first number of each descriptor says.
constexpr std::array<const wchar_t*, 3> kStreetBlockCategories{L"地块指标", L"地块参数",
                                                               L"地块显示"};

// The types follow the rows: the height limits at 9 and 10 are 16-bit whole numbers and so VT_I4,
// while the rates and areas are VT_R8. The array has a fixed size of 24, so it must grow with the
// entries.
const std::array<ProDesc, 24> kStreetBlockDescriptors{{
    {0, L"地块编号", L"修改街区地块编号", VT_BSTR, kPlain},                          // 0
    {0, L"主导性质", L"修改街区地块的主导用地性质", VT_BSTR, kPlain},                // 1
    {0, L"地块颜色", L"修改街区地块颜色", VT_BSTR, kDialog},                         // 2
    {0, L"最小容积率", L"修改街区地块的最小容积率", VT_R8, kPlain},                  // 3
    {0, L"最大容积率", L"修改街区地块的最大容积率", VT_R8, kPlain},                  // 4
    {0, L"最小建筑密度", L"修改街区地块的最小建筑密度(%)", VT_R8, kPlain},           // 5
    {0, L"最大建筑密度", L"修改街区地块的最大建筑密度(%)", VT_R8, kPlain},           // 6
    {0, L"最小绿地率", L"修改街区地块的最小绿地率(%)", VT_R8, kPlain},               // 7
    {0, L"最大绿地率", L"修改街区地块的最大绿地率(%)", VT_R8, kPlain},               // 8
    {0, L"最小建筑限高", L"修改街区地块的最小建筑限高(m)", VT_I4, kPlain},           // 9
    {0, L"最大建筑限高", L"修改街区地块的最大建筑限高(m)", VT_I4, kPlain},           // 10
    {0, L"最小总建面", L"修改街区地块的最小总建筑面积(万㎡)", VT_R8, kPlain},        // 11
    {0, L"最大总建面", L"修改街区地块的最大总建筑面积(万㎡)", VT_R8, kPlain},        // 12
    {0, L"最小居住建面", L"修改街区地块的最小总居住建筑面积(万㎡)", VT_R8, kPlain},  // 13
    {0, L"最大居住建面", L"修改街区地块的最大总居住建筑面积(万㎡)", VT_R8, kPlain},  // 14
    {1, L"指标块名", L"修改街区地块指标块名称", VT_I4, kEnumerated},                 // 15
    {1, L"图块比例", L"修改街区地块图块比例", VT_R8, kPlain},                        // 16
    {1, L"图案名称", L"修改街区地块图案名称", VT_BSTR, kDialog},                     // 17
    {1, L"图案角度", L"修改街区地块图案角度(°)", VT_R8, kPlain},                     // 18
    {1, L"图案比例", L"修改街区地块图案比例", VT_R8, kPlain},                        // 19
    {2, L"显示色块", L"修改街区地块是否显示色块", VT_BOOL, kPlain},                  // 20
    {2, L"显示图案", L"修改街区地块是否显示图案", VT_BOOL, kPlain},                  // 21
    {2, L"显示边界", L"修改街区地块是否显示边界", VT_BOOL, kPlain},                  // 22
    {2, L"显示指标块", L"修改街区地块是否显示指标块", VT_BOOL, kPlain},              // 23
}};

// The fill colour as the host's packed value in hexadecimal; written only by its dialog.
BlockRow colourRow() {
  return {Accepts::kAnything,
          [](const M& block, StreetBlockSet::Lists&, VARIANT& out) {
            // The getter answers through its argument; starting at 0 keeps the text defined if it
            // leaves the argument alone.
            Adesk::UInt32 value = 0;
            block.landColor(value);
            putText(out, hexColourText(value));
          },
          nullptr};
}

// The index block, chosen from the cached record list of blocks.
BlockRow indexBlockRow() {
  // What passes through the VARIANT is a position in the list, not a name or an object id. Reading
  // turns the stored id into a position and writing turns a position back into an id, so both have
  // to use the same kBlocks table and the same lists.blocks; with different lists, position 2
  // could show one block and store another.
  return {
      Accepts::kNumber,
      [](const M& block, StreetBlockSet::Lists& lists, VARIANT& out) {
        putInteger(out, cachedRecordPosition(block.rgixBlockId(), kBlocks, lists.blocks));
      },
      [](M& block, StreetBlockSet::Lists& lists, const VARIANT& in) {
        // The id is looked up in the database that the street block itself belongs to, not in the
        // working one.
        block.setRgixBlockId(recordIdAt(block.database(), kBlocks, lists.blocks, integerOf(in)));
      }};
}

// Order is what links a row to its descriptor. Rows 2 and 17 have no setter, so their kDialog
// descriptors and the cases in dialogProc must stay, or the two values could no longer be changed
// from here.
std::vector<BlockRow> streetBlockRows() {
  return {
      BlockRows::text(&M::landIndex, &M::setLandIndex),            // 0
      BlockRows::text(&M::landCode, &M::setLandCode),              // 1
      colourRow(),                                                 // 2
      BlockRows::real(&M::minCaseRate, &M::setMinCaseRate),        // 3
      BlockRows::real(&M::maxCaseRate, &M::setMaxCaseRate),        // 4
      BlockRows::real(&M::minBudRate, &M::setMinBudRate),          // 5
      BlockRows::real(&M::maxBudRate, &M::setMaxBudRate),          // 6
      BlockRows::real(&M::minGrenRate, &M::setMinGrenRate),        // 7
      BlockRows::real(&M::maxGrenRate, &M::setMaxGrenRate),        // 8
      BlockRows::u16(&M::minBudHeight, &M::setMinBudHeight),       // 9
      BlockRows::u16(&M::maxBudHeight, &M::setMaxBudHeight),       // 10
      BlockRows::real(&M::minZBudArea, &M::setMinZBudArea),        // 11
      BlockRows::real(&M::maxZBudArea, &M::setMaxZBudArea),        // 12
      BlockRows::real(&M::minRBudArea, &M::setMinRBudArea),        // 13
      BlockRows::real(&M::maxRBudArea, &M::setMaxRBudArea),        // 14
      indexBlockRow(),                                             // 15
      BlockRows::real(&M::blockScale, &M::setBlockScale),          // 16
      BlockRows::text(&M::htchPatnm),                              // 17
      BlockRows::real(&M::patAngle, &M::setPatAngle),              // 18
      BlockRows::real(&M::patScale, &M::setPatScale),              // 19
      BlockRows::flag(&M::viewsolidflg, &M::setViewsolidflg),      // 20
      BlockRows::flag(&M::viewpatflg, &M::setViewpatflg),          // 21
      BlockRows::flag(&M::viewoutlineflg, &M::setViewoutlineflg),  // 22
      BlockRows::flag(&M::viewrgixflg, &M::setViewrgixflg),        // 23
  };
}

// Built once, during static initialisation, so no static initialiser in another file may rely on
// row().
const std::vector<BlockRow> kStreetBlockRows = streetBlockRows();

}  // namespace

std::span<const wchar_t* const> StreetBlockSet::categories() { return kStreetBlockCategories; }

std::span<const ProDesc> StreetBlockSet::descriptors() { return kStreetBlockDescriptors; }

// Throws std::out_of_range for an index outside 0 to 23, negative ones included.
const StreetBlockSet::Row& StreetBlockSet::row(int index) { return kStreetBlockRows.at(index); }

// Both cases pass a getter and a setter of the block, and these setters are the write path that
// rows 2 and 17 leave out.
OPMDIALOGPROC StreetBlockSet::dialogProc(int index) {
  switch (index) {
    case 2: return &colourDialogProc<M, &M::landColor, &M::setLandColor, ColourChoice::kFullChoice>;
    case 17: return &patternDialogProc<M, &M::htchPatnm, &M::setHtchPatnm>;
    default: return nullptr;
  }
}

// The pointer leads into the caller's lists, so it must not be kept longer than they are. It is
// returned whether or not the names have been filled in yet.
const NameList* StreetBlockSet::choiceList(int index, Lists& lists) {
  return index == 15 ? &lists.blocks : nullptr;
}

// Fills the very list that row 15 uses to translate positions, so the choice a user sees and the
// block that gets stored agree. Other indexes leave the lists untouched.
void StreetBlockSet::buildChoices(int index, Lists& lists) {
  if (index == 15) fillCachedRecordNames(kBlocks, lists.blocks);
}

// Uses the same name and set as the PXA_PROPERTY_SET line in the header.
PXA_PROPERTY_SET_ROUTINES(MLand, StreetBlockSet)

}  // namespace property
