/*
 * Gives each engine object an id made of a slot index and a generation, and turns ids back into
 * pointers. The constructor claims a slot and the destructor releases it, both through one
 * registry shared by the process.
 */
#include "engine/scene/Object.h"

#include <typeindex>
#include <vector>

#include "engine/scene/TypeRegistry.h"

namespace korvane {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never handed out, so a default id resolves to null.
struct Registry {
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& registry = GetRegistry();
    if (registry.free.empty()) {
        m_id.index = static_cast<std::uint32_t>(registry.slots.size());
        registry.slots.push_back({});
    } else {
        m_id.index = registry.free.back();
        registry.free.pop_back();
    }
    // Taken only after the push_back above, which may move the slots.
    Slot& slot = registry.slots[m_id.index];
    slot.object = this;
    m_id.generation = slot.generation;
    ++registry.live;
}

Object::~Object() {
    Registry& registry = GetRegistry();
    Slot& slot = registry.slots[m_id.index];
    slot.object = nullptr;
    // Makes old ids stale before the slot is reused: an id with generation 1 no longer matches
    // once the slot is at 2.
    ++slot.generation;
    registry.free.push_back(m_id.index);
    --registry.live;
}

Object* Object::Resolve(ObjectId a_id) {
    const Registry& registry = GetRegistry();
    if (a_id.index >= registry.slots.size())
        return nullptr;
    const Slot& slot = registry.slots[a_id.index];
    return slot.generation == a_id.generation ? slot.object : nullptr;
}

const TypeInfo* Object::GetTypeInfo() const {
    // typeid sees the dynamic type, so a derived object finds its own description.
    return TypeRegistry::Get().Find(typeid(*this));
}

std::size_t Object::LiveCount() {
    return GetRegistry().live;
}

}  // namespace korvane
