#include "host/db/stubmap.h"

#include "host/db/hashmix.h"
#include "host/db/stub.h"

std::size_t AcDbStubMap::homeOf(std::uint32_t key) const {
  return static_cast<std::size_t>(pxaHashMix(key)) & (slots_.size() - 1);
}

std::size_t AcDbStubMap::slotOf(std::uint32_t key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = homeOf(key);
  while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask;
  return i;
}

AcDbStub* AcDbStubMap::find(const AcDbStub* key, bool& found) const {
  found = false;
  if (!key || slots_.empty()) return nullptr;
  const Slot& slot = slots_[slotOf(key->directoryNumber())];
  found = slot.key != 0;
  return AcDbStub::ofDirectoryNumber(slot.value);
}

void AcDbStubMap::set(const AcDbStub* key, AcDbStub* value) {
  // At most seven slots in eight are taken.
  if ((count_ + 1) * 8 > slots_.size() * 7) grow();
  const std::uint32_t number = key->directoryNumber();
  Slot& slot = slots_[slotOf(number)];
  if (slot.key == 0) ++count_;
  slot = Slot{number, value ? value->directoryNumber() : 0};
}

// Empties the key's slot, moving later slots of its run back into the gap.
void AcDbStubMap::erase(const AcDbStub* key) {
  if (!key || slots_.empty()) return;
  const std::size_t mask = slots_.size() - 1;
  std::size_t gap = slotOf(key->directoryNumber());
  if (slots_[gap].key == 0) return;
  slots_[gap] = Slot{};
  --count_;
  for (std::size_t i = (gap + 1) & mask; slots_[i].key != 0; i = (i + 1) & mask) {
    const std::size_t home = homeOf(slots_[i].key);
    // The slot may move to the gap when the gap lies between its home and its place.
    const bool movable = gap <= i ? (home <= gap || home > i) : (home <= gap && home > i);
    if (!movable) continue;
    slots_[gap] = slots_[i];
    slots_[i] = Slot{};
    gap = i;
  }
}

void AcDbStubMap::grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  for (const Slot& slot : old)
    if (slot.key != 0) slots_[slotOf(slot.key)] = slot;
}
