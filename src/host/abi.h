// How interfaces are declared so that a host built with Microsoft's compiler finds every slot.
//
// - No interface has a virtual destructor: GCC gives it two slots where the host has one. `Destroy`
//   takes its place.
// - A slot that returns a struct takes the result's address as its first argument and returns it.
// - No two slots of an interface share a name: Microsoft's compiler would regroup them.
#pragma once

#include <memory>

// Fills the slots, given by their numbers, that the module never calls.
#define RESERVED_SLOTS(...) RESERVED_SLOTS_RESCAN(RESERVED_SLOTS_EACH(__VA_ARGS__))
#define RESERVED_SLOTS_EACH(number, ...) \
    virtual void Reserved##number() {}   \
    __VA_OPT__(RESERVED_SLOTS_AGAIN RESERVED_SLOTS_CALL(__VA_ARGS__))
#define RESERVED_SLOTS_AGAIN() RESERVED_SLOTS_EACH
#define RESERVED_SLOTS_CALL ()
// Each rescan expands one more number; a list can hold 20.
#define RESERVED_SLOTS_RESCAN(...) \
    RESERVED_SLOTS_4(RESERVED_SLOTS_4(RESERVED_SLOTS_4(RESERVED_SLOTS_4(__VA_ARGS__))))
#define RESERVED_SLOTS_4(...) \
    RESERVED_SLOTS_1(RESERVED_SLOTS_1(RESERVED_SLOTS_1(RESERVED_SLOTS_1(__VA_ARGS__))))
#define RESERVED_SLOTS_1(...) __VA_ARGS__

// The bit of `Destroy`'s flags that frees the object's memory too.
inline constexpr unsigned kFreeMemory = 1;

// The body of every `Destroy` slot. `Object` is the final class.
template <class Object>
void* DestroyObject(Object* object, unsigned flags) {
    void* const address = object;
    object->~Object();
    if (flags & kFreeMemory) ::operator delete(address);
    return address;
}

// Owns an object that is known only by its interface.
struct SlotDestroyer {
    void operator()(auto* object) const { object->Destroy(kFreeMemory); }
};
template <class Interface>
using UniqueInterface = std::unique_ptr<Interface, SlotDestroyer>;
