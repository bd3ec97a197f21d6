#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace korvane {

/// What makes two callbacks the same callback, so that one can be unregistered with a copy of it:
/// a bound member is its object and method, a script function is that function, and any other
/// callable is the one it was made from (copies of a `Callback` share it).
struct CallbackKey {
    std::array<std::uintptr_t, 3> words{};

    friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};

template <class Signature>
class Callback;

/// A nullable, copyable, comparable callable. Copying shares the target, so handing a callback
/// around never allocates; only making one does.
template <class R, class... A>
class Callback<R(A...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// Any callable; copies of the result compare equal, callbacks made apart do not.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_r_v<R, F&, A...>)
        Callback(F&& a_function)
        : m_target(std::make_shared<Holder<std::decay_t<F>>>(std::forward<F>(a_function))) {
        m_key.words[0] = reinterpret_cast<std::uintptr_t>(m_target.get());
    }

    /// A callable whose identity is `a_key`: two callbacks with one key are the same callback.
    template <class F>
    static Callback WithKey(const CallbackKey& a_key, F&& a_function) {
        Callback callback(std::forward<F>(a_function));
        callback.m_key = a_key;
        return callback;
    }

    /// `a_method` of `a_object`; equal to every other binding of the same method to the same object.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    static Callback Bind(T* a_object, M a_method) {
        CallbackKey key;
        key.words[0] = reinterpret_cast<std::uintptr_t>(a_object);
        static_assert(sizeof(M) <= sizeof(std::uintptr_t) * 2, "member pointer too wide for a key");
        std::memcpy(&key.words[1], &a_method, sizeof(M));
        return WithKey(
            key, [a_object, a_method](A... a_args) -> R { return (a_object->*a_method)(std::forward<A>(a_args)...); });
    }

    explicit operator bool() const { return m_target != nullptr; }
    R operator()(A... a_args) const { return m_target->Call(std::forward<A>(a_args)...); }
    const CallbackKey& Key() const { return m_key; }

    friend bool operator==(const Callback& a_left, const Callback& a_right) {
        if (!a_left.m_target || !a_right.m_target)
            return !a_left.m_target && !a_right.m_target;
        return a_left.m_key == a_right.m_key;
    }
    friend bool operator==(const Callback& a_callback, std::nullptr_t) { return !a_callback.m_target; }

private:
    struct Target {
        virtual ~Target() = default;
        virtual R Call(A... a_args) const = 0;
    };
    template <class F>
    struct Holder final : Target {
        template <class G>
        explicit Holder(G&& a_function) : function(std::forward<G>(a_function)) {}
        R Call(A... a_args) const override { return function(std::forward<A>(a_args)...); }
        mutable F function;
    };

    std::shared_ptr<const Target> m_target;
    CallbackKey m_key;
};

}  // namespace korvane
