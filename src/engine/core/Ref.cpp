/*
 * Keeps the table of slots by which a handle tells whether its target still lives. A Tracked takes
 * a slot when constructed and gives it back in EndLife, which raises the slot's generation, so
 * handles with the old number read as dead. Freed slots form a list that is used up before the
 * table grows.
 */
#include "engine/core/Ref.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Plain statics, so that the table works before and after the lifetime of every other static.
constexpr std::uint32_t NoSlot = ~0u;
std::uint32_t slotCount = 0;
std::uint32_t slotCapacity = 0;
std::uint32_t firstFree = NoSlot;

}  // namespace

Lifetime::Slot* Lifetime::_slots = nullptr;
std::uint64_t Lifetime::_ended = 0;

Tracked::Tracked() {
    Lifetime::Slot*& slots = Lifetime::_slots;
    if (firstFree == NoSlot) {
        if (slotCount == slotCapacity) {
            slotCapacity = std::max(1024u, 2 * slotCapacity);
            auto* grown = new Lifetime::Slot[slotCapacity];
            std::copy_n(slots, slotCount, grown);
            delete[] std::exchange(slots, grown);
        }
        firstFree = slotCount++;
        slots[firstFree] = {.generation = 1, .nextFree = NoSlot};
    }
    // Takes the head off the free list and makes the next free slot the new head.
    _life._slot = std::exchange(firstFree, slots[firstFree].nextFree);
    _life._generation = slots[_life._slot].generation;
    slots[_life._slot].holder = this;
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    // A life can be ended before the destructor runs; the second call must not free a slot that
    // may have a new holder.
    if (!_life.IsAlive())
        return;
    Lifetime::Slot& slot = Lifetime::_slots[_life._slot];
    // Generation 0 means a handle that was never set, so a counter that wraps goes on at 1.
    slot = {.generation = std::max(1u, slot.generation + 1), .nextFree = firstFree};
    firstFree = _life._slot;
    ++Lifetime::_ended;
}

void RefBase::Remap(const CopyMap& copies) {
    if (!_life.IsAlive())
        return;
    Tracked& original = *Lifetime::_slots[_life._slot].holder;
    if (Tracked* copy = copies.CopyOf(original)) {
        // A copy has the original's class, so the target lies at the same offset in it.
        const auto offset = static_cast<std::byte*>(_target) - reinterpret_cast<std::byte*>(&original);
        *this = RefBase(reinterpret_cast<std::byte*>(copy) + offset, copy->Life());
    }
}

void RefBase::ThrowEmpty() {
    throw std::logic_error("A reference is empty, or its target has been destroyed.");
}

}  // namespace engine
