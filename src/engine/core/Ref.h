#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Tracked;

/// A handle that tells whether something still lives: a place in one table, and that place's generation.
class Lifetime {
public:
    bool IsAlive() const { return _generation != 0 && _slots[_slot].generation == _generation; }
    /// Whether it ever stood for something, alive or not.
    bool IsSet() const { return _generation != 0; }
    bool operator==(const Lifetime&) const = default;
    /// Grows each time a life ends, so that a watcher of many can tell when none of them can have ended.
    static std::uint64_t EndedSoFar() { return _ended; }

private:
    friend class Tracked;
    friend class RefBase;

    struct Slot {
        std::uint32_t generation;
        std::uint32_t nextFree;
        Tracked* holder;
    };
    static Slot* _slots;
    static std::uint64_t _ended;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// The base of all that a Ref can point at, that can own a subscription, and whose coroutines end with it. Objects,
/// components and assets are tracked; so is any plain service that listens to events. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Lifetime Life() const { return _life; }

protected:
    /// From now on every Ref to this reads as none, though the memory is freed later.
    void EndLife();

private:
    Lifetime _life;
};

/// The lifetime of a tracked thing, also when seen through one of its interfaces.
template <class T>
Lifetime LifeOf(const T* target) {
    if constexpr (std::derived_from<T, Tracked>) {
        return target ? static_cast<const Tracked*>(target)->Life() : Lifetime();
    } else {
        return target ? dynamic_cast<const Tracked&>(*target).Life() : Lifetime();
    }
}

/// Tells, while a tree of objects is copied, which copy stands for which original.
class CopyMap {
public:
    /// None for what lies outside the tree.
    virtual Tracked* CopyOf(const Tracked& original) const = 0;

protected:
    ~CopyMap() = default;
};

/// The part of a Ref that does not depend on its type.
class RefBase {
public:
    RefBase() = default;
    RefBase(void* target, Lifetime life) : _target(target), _life(life) {}

    void* Address() const { return _life.IsAlive() ? _target : nullptr; }
    Lifetime Life() const { return _life; }
    /// Points at the target's copy, if it has one.
    void Remap(const CopyMap& copies);

protected:
    [[noreturn]] static void ThrowEmpty();

private:
    void* _target = nullptr;
    Lifetime _life;
};

/// A pointer that reads as none once its target is destroyed. Going through an empty one throws, which the frame loop
/// logs. T may be an interface of a tracked class, and need only be complete where a Ref is made from a pointer.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(const_cast<std::remove_const_t<T>*>(target), LifeOf(target)) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return static_cast<T*>(Address()); }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target)
            ThrowEmpty();
        return target;
    }
};

/// Keeps the result of a search past the frame.
template <class T>
std::vector<Ref<T>> ToRefs(const std::vector<T*>& targets) {
    return {targets.begin(), targets.end()};
}

}  // namespace engine
