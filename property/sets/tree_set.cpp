// The tree set: 24 properties of AcdbPxaxgTree in three categories.
#include <array>

#include "property/framework/choice_rows.h"
#include "property/framework/colour_forms.h"
#include "property/framework/dialog_procedures.h"
#include "property/sets/landscape_set_members.h"

namespace property {
namespace {

using Tree = AcdbPxaxgTree;
using TreeLists = TreeSet::Lists;
using TreeRows = Rows<Tree, TreeLists>;

using TreeStartColour = PackedColour<&Tree::color1, &Tree::setColor1>;
using TreeEndColour = PackedColour<&Tree::color2, &Tree::setColor2>;
using TreeShadowColour = PackedColour<&Tree::shdwcolor, &Tree::setShdwcolor>;

// The least height and crown radius the tree's setters keep as they are.
constexpr double kLeastTreeSize = 0.0001;

// The elevation write moves the whole tree; the fill and shadow switches are coupled by the
// tree's own setters, which keep the sizes, the cost and the shadow's length within their ranges.
std::vector<TreeSet::Row> treeRows() {
  // Binds the properties of a tree entity to its getters and setters and supplies the tables that
  // LandscapeSet needs for trees. A property is known only by its index, so a row here, its
  // descriptor and the index constants below must stay in step: row 13 is the gradient, described
  // as enumerated at 13 and named by kGradientIndex. The row vector's length is not checked
  // against the descriptor array by the compiler. The three colours are each one packed value, and
  // the same colour type serves the text row and the dialog procedure.
  return {
      TreeRows::text(&Tree::nametxt, &Tree::setNametxt),                  // 0
      TreeRows::text(&Tree::typetxt, &Tree::setTypetxt),                  // 1
      TreeRows::text(&Tree::remark, &Tree::setRemark),                    // 2
      TreeRows::u8(&Tree::billbdnum, &Tree::setBillbdnum),                // 3
      TreeRows::real(&Tree::elev, &Tree::setElev),                        // 4
      TreeRows::real(&Tree::height, &Tree::setHeight, kLeastTreeSize),    // 5
      TreeRows::real(&Tree::treeRad, &Tree::setTreeRad, kLeastTreeSize),  // 6
      TreeRows::text(&Tree::heigttxt, &Tree::setHeigttxt),                // 7
      TreeRows::text(&Tree::crownradtxt, &Tree::setCrownradtxt),          // 8
      TreeRows::text(&Tree::chestradtxt, &Tree::setChestradtxt),          // 9
      TreeRows::real(&Tree::cost, &Tree::setCost, 0),                     // 10
      colourTextRow<TreeStartColour, Tree, TreeLists>(),                  // 11
      colourTextRow<TreeEndColour, Tree, TreeLists>(),                    // 12
      TreeRows::integer(&Tree::gradientnm, &Tree::setGradientnm),         // 13
      colourTextRow<TreeShadowColour, Tree, TreeLists>(),                 // 14
      TreeRows::real(&Tree::shdwdist, &Tree::setShdwdist, 0),             // 15
      TreeRows::degrees(&Tree::shdwang, &Tree::setShdwang),               // 16
      imageChoice<Tree, TreeLists>(&TreeLists::images),                   // 17
      materialChoice<Tree, TreeLists>(&TreeLists::materials, &Tree::materialId,
                                      &Tree::setMaterialId),  // 18
      materialChoice<Tree, TreeLists>(&TreeLists::materials, &Tree::secMaterialId,
                                      &Tree::setSecMaterialId),       // 19
      TreeRows::flag(&Tree::showsoildflg, &Tree::setShowsoildflg),    // 20
      TreeRows::flag(&Tree::showlineflg, &Tree::setShowlineflg),      // 21
      TreeRows::flag(&Tree::showShadowFlg, &Tree::setShowShadowFlg),  // 22
      TreeRows::flag(&Tree::viewimageflg, &Tree::setViewimageflg),    // 23
  };
}

}  // namespace

// LandscapeSet is written once for several entities and takes what is particular to the tree from
// this specialization. It has to stand before the instantiation below, and outside the unnamed
// namespace, because it specializes a template of the property namespace.
template <>
struct LandscapeTables<Tree> {
  // A descriptor's first number is a position in this array, so index 18 with category 1 appears
  // under the second name. Reordering the names moves whole groups of properties.
  static constexpr std::array<const wchar_t*, 3> kCategories{L"树属性", L"树材质", L"树显示"};
  // The position in the array is the property's index. A descriptor must also suit its row: index
  // 3 is shown as VT_I4 although its row goes through u8, and the colours are VT_BSTR because
  // their rows exchange text. Inserting a property shifts all later indexes, including those in
  // dialogProc and the constants.
  static constexpr std::array<ProDesc, 24> kDescriptors{{
      {0, L"树的名称", L"修改树的名称", VT_BSTR, kPlain},          // 0
      {0, L"树的类型", L"修改树的类型", VT_BSTR, kPlain},          // 1
      {0, L"树的备注", L"修改树的备注", VT_BSTR, kPlain},          // 2
      {0, L"方形面数", L"修改树的方形面数", VT_I4, kPlain},        // 3
      {0, L"树的标高", L"修改树的标高", VT_R8, kPlain},            // 4
      {0, L"树的高度", L"修改树的高度", VT_R8, kPlain},            // 5
      {0, L"树的半径", L"修改树的半径", VT_R8, kPlain},            // 6
      {0, L"高度规格", L"修改树的高度规格", VT_BSTR, kPlain},      // 7
      {0, L"冠幅规格", L"修改树的冠幅规格", VT_BSTR, kPlain},      // 8
      {0, L"胸径规格", L"修改树的胸径规格", VT_BSTR, kPlain},      // 9
      {0, L"树的造价", L"修改每株树的造价(元)", VT_R8, kPlain},    // 10
      {0, L"起始颜色", L"修改填充的起始颜色", VT_BSTR, kDialog},   // 11
      {0, L"终止颜色", L"修改填充的终止颜色", VT_BSTR, kDialog},   // 12
      {0, L"渐变类型", L"修改颜色渐变类型", VT_I4, kEnumerated},   // 13
      {0, L"阴影颜色", L"修改树的阴影颜色", VT_BSTR, kDialog},     // 14
      {0, L"阴影长度", L"修改阴影长度", VT_R8, kPlain},            // 15
      {0, L"阴影角度", L"修改阴影角度", VT_R8, kPlain},            // 16
      {0, L"光栅图像", L"修改光栅图像", VT_I4, kEnumerated},       // 17
      {1, L"主要材质", L"修改主材质", VT_I4, kEnumerated},         // 18
      {1, L"次要材质", L"修改次材质", VT_I4, kEnumerated},         // 19
      {2, L"显示填充", L"修改是否显示填充", VT_BOOL, kPlain},      // 20
      {2, L"显示线条", L"修改是否显示线条", VT_BOOL, kPlain},      // 21
      {2, L"显示阴影", L"修改是否显示阴影", VT_BOOL, kPlain},      // 22
      {2, L"显示光栅", L"修改是否显示光栅图像", VT_BOOL, kPlain},  // 23
  }};

  static std::vector<TreeSet::Row> rows() { return treeRows(); }

  // The cases are exactly the indexes whose descriptors are kDialog. A new dialog property needs a
  // case here as well, or it gets a null procedure. Each case passes its own colour type, so
  // swapping two of them would make one property's dialog change another's colour.
  static OPMDIALOGPROC dialogProc(int index) {
    switch (index) {
      case 11: return &colourFormDialogProc<Tree, TreeStartColour>;
      case 12: return &colourFormDialogProc<Tree, TreeEndColour>;
      case 14: return &colourFormDialogProc<Tree, TreeShadowColour>;
      default: return nullptr;
    }
  }

  // These name the enumerated properties, 13, 17, 18 and 19, for code that must tell them apart by
  // the source of their choices. The two materials share one list, so both indexes stand in one
  // array.
  static constexpr int kGradientIndex = 13;
  static constexpr int kImageIndex = 17;
  static constexpr std::array<int, 2> kMaterialIndexes{18, 19};
};

// Instantiates the set for trees here, where the tables and the member definitions are both
// visible. Moved above the specialization, it would not compile.
template struct LandscapeSet<AcdbPxaxgTree>;

PXA_PROPERTY_SET_ROUTINES(xgTree, TreeSet)

}  // namespace property
