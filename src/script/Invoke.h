/*
 * Turns C++ callables into `Overload` records that Lua can call. `MakeOverload` takes a callable's
 * signature apart with `Callable`, then fills a record with functions made for that signature: one
 * scores the arguments on the stack, one reads them, calls and pushes the result, and one
 * describes the signature as text. The callable itself lies in `target` without its type, so
 * `invoke` and `target` must be set together for the same `F`.
 */
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "script/Guard.h"
#include "script/ScriptCallback.h"
#include "script/Stack.h"

namespace korvane {
namespace script {

// --- What a callable looks like -------------------------------------------------------------

template <class... A>
struct Types {};

template <class M>
struct Lambda;

/// A lambda or other function object: its call operator, seen as a plain function.
template <class F>
struct Callable : Lambda<decltype(&std::remove_cvref_t<F>::operator())> {};

template <class R, class... A>
struct Callable<R (*)(A...)> {
    static constexpr bool kMember = false;
    using Result = R;
    using Params = Types<A...>;
};
// Since C++17 `noexcept` is part of a function's type; without this form such a function would
// fall to the function object case above and fail to compile.
template <class R, class... A>
struct Callable<R (*)(A...) noexcept> : Callable<R (*)(A...)> {};
template <class R, class... A>
struct Callable<R(A...)> : Callable<R (*)(A...)> {};

template <class R, class C, class... A>
struct Callable<R (C::*)(A...)> {
    static constexpr bool kMember = true;
    using Class = C;
    using Result = R;
    using Params = Types<A...>;
};
// Hides the inherited `Class` with a const one. `MakeOverload` carries that const on to
// `MemberInvoker`, which then skips the check that the object may be written.
template <class R, class C, class... A>
struct Callable<R (C::*)(A...) const> : Callable<R (C::*)(A...)> {
    using Class = const C;
};
template <class R, class C, class... A>
struct Callable<R (C::*)(A...) noexcept> : Callable<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Callable<R (C::*)(A...) const noexcept> : Callable<R (C::*)(A...) const> {};

// Drops the closure type `L`, so a lambda reports `kMember` as false and is not taken for a
// method: `[](int, float) { return true; }` is seen as `bool (*)(int, float)`.
template <class R, class L, class... A>
struct Lambda<R (L::*)(A...) const> : Callable<R (*)(A...)> {};
template <class R, class L, class... A>
struct Lambda<R (L::*)(A...)> : Callable<R (*)(A...)> {};
template <class R, class L, class... A>
struct Lambda<R (L::*)(A...) const noexcept> : Callable<R (*)(A...)> {};
template <class R, class L, class... A>
struct Lambda<R (L::*)(A...) noexcept> : Callable<R (*)(A...)> {};

// Peels parameters off the front: `Types<int, float, bool>` goes to `Types<float, bool>`, then
// `Types<bool>`, and gives `bool`. An empty list has no definition and does not compile.
template <class... A>
struct LastOf;
template <class A>
struct LastOf<Types<A>> {
    using Type = A;
};
template <class A, class... B>
struct LastOf<Types<A, B...>> : LastOf<Types<B...>> {};
/// The value parameter of a setter.
template <class S>
using LastParam = typename LastOf<typename Callable<S>::Params>::Type;

inline std::string AccessText(std::string a_type, bool a_readable, bool a_writable) {
    if (!a_writable)
        return a_type + ", read-only";
    if (!a_readable)
        return a_type + ", write-only";
    return a_type;
}
std::string BasicName(const std::type_info& a_type);

// --- Reading arguments and calling --------------------------------------------------------

template <class... P, std::size_t... I>
std::tuple<typename Arg<P>::Stored...> ReadArgs([[maybe_unused]] lua_State* a_L, [[maybe_unused]] int a_first,
                                                [[maybe_unused]] const Where& a_where, std::index_sequence<I...>) {
    // Braces make the arguments evaluate left to right, so with several bad ones the first is
    // reported. With `a_first` 2, the parameters at `I` 0 and 1 come from stack indices 2 and 3.
    return std::tuple<typename Arg<P>::Stored...>{Arg<P>::Get(a_L, a_first + static_cast<int>(I), a_where)...};
}

// Adds up how well the arguments fit, or gives -1 once one scores 0 or less: scores 3 and 2 give
// 5, while 3, 0, 2 give -1 without looking at the third. An empty parameter list gives 0, which
// still means a fit.
template <class... P, std::size_t... I>
int ScoreArgs([[maybe_unused]] lua_State* a_L, [[maybe_unused]] int a_first, std::index_sequence<I...>) {
    int total = 0;
    bool fits = true;
    (
        [&] {
            if (!fits)
                return;
            const int score = Arg<P>::Score(a_L, a_first + static_cast<int>(I));
            fits = score > 0;
            total += score;
        }(),
        ...);
    return fits ? total : -1;
}

template <class... P>
constexpr int OptionalTail() {
    // The leading false lets `optional[i]` stand for parameter `i` counted from 1, and keeps the
    // array from being empty. For (int, optional, int, optional) the loop counts the fourth, stops
    // at the third and gives 1, since only a tail can be omitted.
    constexpr bool optional[] = {false, kIsOptional<std::remove_cvref_t<P>>...};
    int count = 0;
    for (int i = static_cast<int>(sizeof...(P)); i > 0 && optional[i]; --i)
        ++count;
    return count;
}

/// Calls `a_function` with the stored arguments and pushes what it returns.
template <class R, class F, class... P, std::size_t... I>
int CallAndPush(lua_State* a_L, F&& a_function, std::tuple<typename Arg<P>::Stored...>& a_args, int a_ownerIndex,
                std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        std::invoke(std::forward<F>(a_function), Arg<P>::Pass(std::get<I>(a_args))...);
        return 0;
    } else {
        // The argument tuple lives in the caller until after this push, so a result that refers to
        // a stored argument is still valid here.
        PushResult<R>(a_L, std::invoke(std::forward<F>(a_function), Arg<P>::Pass(std::get<I>(a_args))...),
                      a_ownerIndex);
        return ResultCount<R>();
    }
}

template <class F, class R, class... P>
struct FreeInvoker {
    static int Invoke(lua_State* a_L, const Overload& a_overload, const Member& a_member) {
        // Numbering starts after `self`, but the reading below starts at `first`, because here the
        // object is an ordinary first parameter. With `first` and `self` both 1, the object is
        // read from index 1 and index 2 is argument 1.
        const Where where{&a_member, a_overload.first + a_overload.self, a_member.role};
        auto args = ReadArgs<P...>(a_L, a_overload.first, where, std::index_sequence_for<P...>{});
        return CallAndPush<R, const F&, P...>(a_L, *static_cast<const F*>(a_overload.target.get()), args,
                                              a_overload.self ? a_overload.first : kNoOwner,
                                              std::index_sequence_for<P...>{});
    }
};

template <class R, class F, class C, class... P, std::size_t... I>
int CallMethodAndPush([[maybe_unused]] lua_State* a_L, F a_method, C& a_self,
                      std::tuple<typename Arg<P>::Stored...>& a_args, [[maybe_unused]] int a_ownerIndex,
                      std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        (a_self.*a_method)(Arg<P>::Pass(std::get<I>(a_args))...);
        return 0;
    } else {
        PushResult<R>(a_L, (a_self.*a_method)(Arg<P>::Pass(std::get<I>(a_args))...), a_ownerIndex);
        return ResultCount<R>();
    }
}

/// A method: `self` comes first, so "argument 1" is the first one after it.
template <class F, class C, class R, class... P>
struct MemberInvoker {
    static int Invoke(lua_State* a_L, const Overload& a_overload, const Member& a_member) {
        const Where where{&a_member, a_overload.first + 1, a_member.role};
        using U = std::remove_cv_t<C>;
        C* self = ToObject<U>(a_L, a_overload.first, where,
                              a_overload.selfClass ? *a_overload.selfClass : RequireClass<U>(a_L));
        // Const methods skip this. It precedes the reading of arguments, so an object that may not
        // be written is reported before a bad argument.
        if constexpr (!std::is_const_v<C>)
            CheckWritable(a_L, a_overload.first, where);
        auto args = ReadArgs<P...>(a_L, a_overload.first + 1, where, std::index_sequence_for<P...>{});
        const F method = *static_cast<const F*>(a_overload.target.get());
        return CallMethodAndPush<R, F, C, P...>(a_L, method, *self, args, a_overload.first,
                                                std::index_sequence_for<P...>{});
    }
};

template <class R, class... P>
std::string Describe(const ScriptRegistry& a_registry) {
    // Appended piece by piece: gcc 12 warns falsely on `"(" + text` at -O3.
    std::string text = "(";
    text += NameList<P...>(a_registry);
    text += ")";
    if constexpr (!std::is_void_v<R>) {
        text += " -> ";
        text += NameOf<R>(a_registry);
    }
    return text;
}

/// A method bound as a function that takes the object first: the object is `self`, no parameter.
template <class R, class Self, class... P>
std::string DescribeAfterSelf(const ScriptRegistry& a_registry) {
    return Describe<R, P...>(a_registry);
}

// The `Types` argument is there just to deduce `P`. The first of them becomes `Self` in
// `DescribeAfterSelf` and drops out of the text: for `float (*)(Color&, int)` just the int is
// listed as a parameter.
template <class R, class... P>
auto DescribeMethodOf(Types<P...>) -> std::string (*)(const ScriptRegistry&) {
    if constexpr (sizeof...(P) == 0)
        return &Describe<R>;
    else
        return &DescribeAfterSelf<R, P...>;
}

template <class F, class R, class... P>
Overload MakeFreeOverload(F a_function, int a_first, Types<P...>) {
    Overload overload;
    overload.invoke = &FreeInvoker<F, R, P...>::Invoke;
    overload.score = [](lua_State* a_L, int a_first, int) {
        return ScoreArgs<P...>(a_L, a_first, std::index_sequence_for<P...>{});
    };
    overload.describe = &Describe<R, P...>;
    // Copies of the overload share this one callable, captured state included.
    overload.target = std::make_shared<F>(std::move(a_function));
    overload.first = a_first;
    overload.maxArgs = static_cast<int>(sizeof...(P));
    // Three parameters with the last two optional give at most 3 arguments and at least 1. For a
    // method bound as a function, the object is counted in both.
    overload.minArgs = overload.maxArgs - OptionalTail<P...>();
    return overload;
}

template <class F, class C, class R, class... P>
Overload MakeMemberOverload(F a_method, Types<P...>) {
    Overload overload;
    overload.invoke = &MemberInvoker<F, C, R, P...>::Invoke;
    overload.score = [](lua_State* a_L, int a_first, int) {
        return ScoreArgs<C&, P...>(a_L, a_first, std::index_sequence_for<C&, P...>{});
    };
    overload.describe = &Describe<R, P...>;
    overload.target = std::make_shared<F>(a_method);
    // One more for the object: two parameters, the last optional, give at most 3 and at least 2.
    overload.maxArgs = static_cast<int>(sizeof...(P)) + 1;
    overload.minArgs = overload.maxArgs - OptionalTail<P...>();
    overload.self = 1;
    return overload;
}

/// Any callable: a member function pointer takes the object as `self`; a free function or lambda
/// takes its parameters as they are (for a method, its first one is the object).
template <class Self, class F>
Overload MakeOverload(F a_function, int a_first = 1, bool a_method = false) {
    using Traits = Callable<F>;
    if constexpr (Traits::kMember) {
        // A method of a base is called on the bound class, so the base need not be bound itself.
        using Declared = typename Traits::Class;
        static_assert(std::is_base_of_v<std::remove_cv_t<Declared>, Self>, "a method of another class");
        using C = std::conditional_t<std::is_const_v<Declared>, const Self, Self>;
        // `C` is the bound class with the constness of the method: `int Base::Get() const` bound
        // for `Derived` gives `const Derived`. `MakeMemberOverload` does not take `first`, so it
        // is set afterwards.
        Overload overload = MakeMemberOverload<F, C, typename Traits::Result>(a_function, typename Traits::Params{});
        overload.first = a_first;
        return overload;
    } else if constexpr (std::is_function_v<std::remove_pointer_t<F>>) {
        Overload overload =
            MakeFreeOverload<std::decay_t<F>, typename Traits::Result>(a_function, a_first, typename Traits::Params{});
        // Nothing in a free function's type tells that its first parameter is the object, so the
        // caller says so by `a_method`. The flag moves argument numbering past the object, makes
        // it the owner given to `PushResult` and hides it from the description; scoring and
        // argument counts still include it.
        overload.self = a_method ? 1 : 0;
        if (a_method)
            overload.describe = DescribeMethodOf<typename Traits::Result>(typename Traits::Params{});
        return overload;
    } else {
        Overload overload =
            MakeFreeOverload<F, typename Traits::Result>(std::move(a_function), a_first, typename Traits::Params{});
        overload.self = a_method ? 1 : 0;
        if (a_method)
            overload.describe = DescribeMethodOf<typename Traits::Result>(typename Traits::Params{});
        return overload;
    }
}

/// The entry point of every bound function: upvalue 1 is its `Member`.
int CallMember(lua_State* a_L);
/// Chooses among the overloads by argument count and type and calls the one chosen.
int Dispatch(lua_State* a_L, const Member& a_member);

template <class R, class... A>
int Stack<Callback<R(A...)>>::CallHeld(lua_State* a_L) {
    // Static because its address is handed on to `Guarded` and `Where`; it gives errors the name
    // "callback".
    static const Member member{"callback", {}};
    return Guarded(a_L, &member, [&] {
        // Upvalue 1 is a userdata holding the `Function` itself; it is used by reference, and the
        // running closure keeps it alive.
        const auto& callback = *static_cast<const Function*>(lua_touserdata(a_L, lua_upvalueindex(1)));
        const Where where{&member, 1};
        auto args = ReadArgs<A...>(a_L, 1, where, std::index_sequence_for<A...>{});
        return CallAndPush<R, const Function&, A...>(a_L, callback, args, 0, std::index_sequence_for<A...>{});
    });
}

}  // namespace script
}  // namespace korvane
