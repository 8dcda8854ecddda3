/*
 * Finds the block references on the control-index layer and reads their attributes into an array
 * of slots. The tag list, IndexField and the array share one order: GetIndexFieldNames puts a tag
 * into its slot, and M_GetAttribValu fills the value slot of the same number.
 */
#include "vexo/checks/review/index_blocks.h"

#include <iterator>

#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/rx/nocase.h"
#include "host/rx/rxclass.h"
#include "vexo/checks/audit/audit_reading.h"

namespace vexo {
namespace {

// The position is the slot, so 容积率 at position 3 is read as kFloorAreaRatio. The assertion below
// checks the count only; a swapped pair would still compile and mix up two fields.
constexpr const wchar_t* kIndexFieldNames[] = {
    L"地块编码",     L"用地性质",     L"性质名称",   L"容积率",   L"建筑密度", L"绿地率",
    L"建筑限高",     L"总面积",       L"用地面积",   L"道路面积", L"绿地面积", L"建筑面积",
    L"出入口",       L"总户数",       L"总人数",     L"东面退后", L"南面退后", L"西面退后",
    L"北面退后",     L"自行车位",     L"机动车位",   L"一类兼容", L"二类兼容", L"配套公建",
    L"自行车位参数", L"机动车位参数", L"总户数参数", L"人口密度", L"项目名称", L"项目类型",
    L"项目规模",     L"备注",         L"其它"};
static_assert(std::size(kIndexFieldNames) == kIndexFieldCount);

}  // namespace

void GetIndexFieldNames(CString (&names)[plandb::kAttributeSlots]) {
  for (int i = 0; i < plandb::kAttributeSlots; ++i)
    names[i] = i < kIndexFieldCount ? kIndexFieldNames[i] : L"";
}

AcDbObjectIdArray IndexBlockIds() {
  const ResbufChain filter = AuditFilterOnLayer(L"INSERT", AuditLayerOf(L"KZ-KZB"));
  return AuditSelectAll(filter.get());
}

int ReadIndexBlock(AcDbObjectId entity, CString (&values)[plandb::kAttributeSlots]) {
  // FillIndexTable reuses one array for all blocks; without this, a tag missing from one block
  // would show the value of the block before.
  for (CString& value : values) value.Empty();
  Opened<AcDbBlockReference> block(entity, AcDb::kForRead);
  if (!block || !rxEqualNoCase(block->isA()->name(), L"AcDbBlockReference")) return 0;
  CString names[plandb::kAttributeSlots];
  GetIndexFieldNames(names);
  return M_GetAttribValu(block.get(), names, values);
}

}  // namespace vexo
