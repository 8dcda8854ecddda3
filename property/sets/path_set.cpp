/*
 * Describes a path entity to the property palette. An index from 0 to 19 selects a descriptor,
 * which gives the category, label, value type and editing kind, and the row at the same position,
 * which moves the value between the entity and a VARIANT. The two material rows come from the
 * shared material base. The base colour leaves this pattern: its row can only read, and dialogProc
 * supplies the routine that changes it.
 */
#include "property/sets/path_set.h"

#include <array>
#include <vector>

#include "property/framework/dialog_procedures.h"

namespace property {
namespace {

using Path = AcdbPxaxgWay;
using PathRows = Rows<Path, PathSet::Lists>;

// Ties dialogProc to the position of the base colour in both tables; inserting a property before
// it means moving this number too.
constexpr int kBaseColourIndex = 11;

constexpr std::array<const wchar_t*, 3> kPathCategories{L"支路属性", L"支路材质", L"支路显示"};

// The leading number is a position in kPathCategories, so index 12 with 1 appears under "支路材质".
// The value type has to suit the row of the same index: VT_BSTR with a text row, VT_R8 with a real
// or degrees row, VT_BOOL with a flag row.
const std::array<ProDesc, 20> kPathDescriptors{{
    {0, L"支路名称", L"修改支路名称", VT_BSTR, kPlain},              // 0
    {0, L"支路备注", L"修改支路备注", VT_BSTR, kPlain},              // 1
    {0, L"路面宽度", L"修改路面宽度", VT_R8, kPlain},                // 2
    {0, L"档边宽度", L"修改档边宽度", VT_R8, kPlain},                // 3
    {0, L"档边高度", L"修改档边高度", VT_R8, kPlain},                // 4
    {0, L"柱子宽度", L"修改柱子宽度", VT_R8, kPlain},                // 5
    {0, L"柱子间距", L"修改柱子间距", VT_R8, kPlain},                // 6
    {0, L"支路造价", L"修改每平米造价(元)", VT_R8, kPlain},          // 7
    {0, L"图案名称", L"修改图案名称", VT_BSTR, kPlain},              // 8
    {0, L"图案角度", L"修改图案角度", VT_R8, kPlain},                // 9
    {0, L"图案比例", L"修改图案比例", VT_R8, kPlain},                // 10
    {0, L"底色颜色", L"修改底色颜色", VT_BSTR, kDialog},             // 11
    {1, L"路面材质", L"修改路面材质", VT_I4, kEnumerated},           // 12
    {1, L"档边材质", L"修改档边材质", VT_I4, kEnumerated},           // 13
    {2, L"显示底色", L"修改是否显示渐变底色", VT_BOOL, kPlain},      // 14
    {2, L"显示边界", L"修改是否显示平面边界线", VT_BOOL, kPlain},    // 15
    {2, L"显示图案", L"修改是否显示图案", VT_BOOL, kPlain},          // 16
    {2, L"显示中线", L"修改是否显示中线", VT_BOOL, kPlain},          // 17
    {2, L"显示柱子", L"修改是否显示柱子", VT_BOOL, kPlain},          // 18
    {2, L"显示两端圆弧", L"修改是否显示两端圆弧", VT_BOOL, kPlain},  // 19
}};

// The base colour as "R,G,B"; only its dialog writes it.
PathSet::Row baseColourRow() {
  // The null last member is the missing writer, which is why this row cannot come from the
  // ordinary text helper: that one wants a setter as well.
  return {Accepts::kAnything,
          [](const Path& path, PathSet::Lists&, VARIANT& out) {
            // hatchColor hands the colour back through its argument, so the variable needs a
            // defined value before the call.
            Adesk::UInt32 packed = 0;
            path.hatchColor(packed);
            putText(out, colourText(packed));
          },
          nullptr};
}

// The width and the pattern scale above 0 and the other sizes at least 0, as the path's setters
// keep them.
const std::vector<PathSet::Row> kPathRows{
    PathRows::text(&Path::name, &Path::setName),                               // 0
    PathRows::text(&Path::remark, &Path::setRemark),                           // 1
    PathRows::real(&Path::width, &Path::setWidth, kLeastShownPositive),        // 2
    PathRows::real(&Path::borderwid, &Path::setBorderwid, 0),                  // 3
    PathRows::real(&Path::borderhgt, &Path::setBorderhgt, 0),                  // 4
    PathRows::real(&Path::pillarWid, &Path::setPillarWid, 0),                  // 5
    PathRows::real(&Path::pillarDist, &Path::setPillarDist, 0),                // 6
    PathRows::real(&Path::cost, &Path::setCost),                               // 7
    PathRows::text(&Path::patnm, &Path::setPatnm),                             // 8
    PathRows::degrees(&Path::patang, &Path::setPatang),                        // 9
    PathRows::real(&Path::patscale, &Path::setPatscale, kLeastShownPositive),  // 10
    baseColourRow(),                                                           // 11
    PathSet::material(&Path::materialId, &Path::setMaterialId),                // 12
    PathSet::material(&Path::borderId, &Path::setBorderId),                    // 13
    PathRows::flag(&Path::viewsoildflg, &Path::setViewsoildflg),               // 14
    PathRows::flag(&Path::viewBordflg, &Path::setViewBordflg),                 // 15
    PathRows::flag(&Path::viewhatchflg, &Path::setViewhatchflg),               // 16
    PathRows::flag(&Path::viewcentlnflg, &Path::setViewcentlnflg),             // 17
    PathRows::flag(&Path::viewpillarflg, &Path::setViewpillarflg),             // 18
    PathRows::flag(&Path::viewarcflg, &Path::setViewarcflg),                   // 19
};

}  // namespace

std::span<const wchar_t* const> PathSet::categories() { return kPathCategories; }

std::span<const ProDesc> PathSet::descriptors() { return kPathDescriptors; }

// at() checks the index: 20 or a negative number throws std::out_of_range instead of reading past
// the table.
const PathSet::Row& PathSet::row(int index) { return kPathRows.at(index); }

OPMDIALOGPROC PathSet::dialogProc(int index) {
  // Only index 11 has a dialog; a null result tells the caller that there is none.
  if (index != kBaseColourIndex) return nullptr;
  // The template is bound to the path's own colour getter and setter, so the dialog reaches the
  // entity directly and does not need the row's null writer. PathSet sets kWithoutDialogs to false
  // to go with this.
  return &colourDialogProc<Path, &Path::hatchColor, &Path::setHatchColor>;
}

PXA_PROPERTY_SET_ROUTINES(xgWay, PathSet)

}  // namespace property
