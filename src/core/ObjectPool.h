#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/ErrorLog.h"

namespace korvane {

/// A stack of idle objects: `Get` hands out the one released last, or a new one. Objects are held
/// by `std::shared_ptr`, so a holder never dangles whatever order `Get`, `Release` and `Clear` come
/// in; the pool only decides which idle object goes out next.
template <class T>
class ObjectPool {
public:
    using Action = Callback<void(T&)>;

    /// Each callback may be null. `a_onGet` runs on every object handed out, `a_onRelease` on every
    /// object taken back, `a_onDestroy` on every idle object that `Clear` drops.
    explicit ObjectPool(Action a_onGet = nullptr, Action a_onRelease = nullptr, Action a_onDestroy = nullptr)
        : m_onGet(std::move(a_onGet)), m_onRelease(std::move(a_onRelease)), m_onDestroy(std::move(a_onDestroy)) {}

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (m_stack.empty()) {
            element = std::make_shared<T>();
            ++m_countAll;
        } else {
            element = std::move(m_stack.back());
            m_stack.pop_back();
        }
        if (m_onGet)
            m_onGet(*element);
        return element;
    }

    /// Releasing the object that is already on top of the stack is refused with an error line;
    /// only the top is compared, so A, B, A stacks A twice. Null is ignored.
    void Release(std::shared_ptr<T> a_element) {
        if (!a_element)
            return;
        if (!m_stack.empty() && m_stack.back() == a_element) {
            ErrorLog::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_onRelease)
            m_onRelease(*a_element);
        m_stack.push_back(std::move(a_element));
    }

    /// Drops every idle object; those out with callers are not touched and still count.
    void Clear() {
        while (!m_stack.empty()) {
            std::shared_ptr<T> element = std::move(m_stack.back());
            m_stack.pop_back();
            if (m_onDestroy)
                m_onDestroy(*element);
            --m_countAll;
        }
    }

    /// Objects this pool has made and not yet dropped.
    int GetCountAll() const { return m_countAll; }
    int GetCountActive() const { return m_countAll - GetCountInactive(); }
    int GetCountInactive() const { return static_cast<int>(m_stack.size()); }

private:
    std::vector<std::shared_ptr<T>> m_stack;
    Action m_onGet;
    Action m_onRelease;
    Action m_onDestroy;
    int m_countAll = 0;
};

}  // namespace korvane
