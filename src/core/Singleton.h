#pragma once

#include <concepts>
#include <memory>

namespace korvane {

/// The manager base: one lazily created instance per manager type, alive from the first `Get` to
/// `Destroy`. The instance is held by `std::shared_ptr`, so a script that keeps a manager keeps a
/// valid (if cleared) object, and a manager destroyed from inside its own callback is freed only
/// once that callback has returned.
template <class T>
class Singleton : public std::enable_shared_from_this<T> {
public:
    /// The instance; made on first use. It is stored before `_Initialize` runs, so a `Get` from
    /// inside `_Initialize` returns the instance being built.
    static T* Get() {
        if (!ms_singleton)
            Install(std::make_shared<T>());
        return ms_singleton.get();
    }

    /// Like `Get`, but a missing instance is built as `U`, which derives from T.
    template <std::derived_from<T> U>
    static T* GetByType() {
        if (!ms_singleton)
            Install(std::make_shared<U>());
        return ms_singleton.get();
    }

    /// Clears and forgets the instance; nothing happens when there is none. A `Get` made during
    /// `_Clear` still sees the old instance; a `Destroy` made during it does nothing more.
    static void Destroy() {
        const std::shared_ptr<T> instance = ms_singleton;
        if (!instance)
            return;
        Singleton& base = *instance;
        if (base.m_bClearing)
            return;
        base.m_bClearing = true;
        base._Clear();
        if (ms_singleton == instance)
            ms_singleton.reset();
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

    virtual void _Initialize() = 0;
    virtual void _Clear() = 0;

    /// True once `Destroy` has begun on this instance; a dispatch loop that runs callbacks reads it
    /// to stop when a callback has destroyed the manager under it.
    bool IsCleared() const { return m_bClearing; }

private:
    static void Install(std::shared_ptr<T> a_instance) {
        ms_singleton = std::move(a_instance);
        const std::shared_ptr<T> keep = ms_singleton;
        static_cast<Singleton&>(*keep)._Initialize();
    }

    static inline std::shared_ptr<T> ms_singleton;
    bool m_bClearing = false;
};

}  // namespace korvane

/// The serializer's singleton base, in the global namespace: made on the first read of
/// `GetInstance`, which then calls `Init`; `Release` forgets it without calling `Dispose`.
template <class T>
class Singleton : public std::enable_shared_from_this<T> {
public:
    static T* GetInstance() {
        if (!m_instance) {
            m_instance = std::make_shared<T>();
            const std::shared_ptr<T> keep = m_instance;
            static_cast<Singleton&>(*keep).Init();
        }
        return m_instance.get();
    }

    static void Release() { m_instance.reset(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    virtual void Init() {}
    virtual void Dispose() = 0;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static inline std::shared_ptr<T> m_instance;
};
