#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace korvane {

class TypeInfo;

/// What a described type is, which decides what can be made of it by name.
enum class ETypeCategory { Component, DataAsset, Struct, Object };

/// Names one engine object for as long as the process runs. Slots are reused, generations are not,
/// so an id of a destroyed object never resolves to a newer one.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

/// The base of everything the engine owns and others only point at: scene objects, components and
/// loaded assets. Anyone but the owner holds a `Handle`, which reads as null once the object is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static constexpr ETypeCategory kTypeCategory = ETypeCategory::Object;

    ObjectId GetId() const { return m_id; }
    /// The description of this object's type, or null when it has none. Objects whose type exists
    /// only at run time (script components) override it.
    virtual const TypeInfo* GetTypeInfo() const;
    /// A positive number unique among living objects.
    int GetInstanceID() const { return static_cast<int>(m_id.index); }
    const std::string& GetName() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }

    /// The living object with this id, or null. Main thread only.
    static Object* Resolve(ObjectId a_id);
    /// How many objects are alive now; tests use it to see that nothing leaked.
    static std::size_t LiveCount();

private:
    ObjectId m_id;
    std::string m_name;
};

/// A weak reference to an engine object: null once the object has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* a_object) {
        if (a_object)
            m_id = static_cast<const Object*>(a_object)->GetId();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& a_other) : Handle(static_cast<T*>(a_other.Get())) {}

    T* Get() const { return m_id.index ? static_cast<T*>(Object::Resolve(m_id)) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId GetId() const { return m_id; }

    friend bool operator==(const Handle& a_left, const Handle& a_right) { return a_left.Get() == a_right.Get(); }
    friend bool operator==(const Handle& a_handle, std::nullptr_t) { return a_handle.Get() == nullptr; }

private:
    ObjectId m_id;
};

}  // namespace korvane
