#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The few core services the battle maths leans on: the manager singleton, a pool of reusable objects
/// and the module logger. They are kept small and local so that the maths builds on its own (for the
/// cross-compiled determinism runs); each matches the contract of the core service of the same name.
namespace korvane::mathcore {

/// One lazily created instance: `Get` creates it and runs `_Initialize`, `Destroy` runs `_Clear` and
/// forgets it.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Get() {
        std::unique_ptr<T>& instance = Slot();
        if (!instance) {
            instance.reset(new T());
            instance->_Initialize();
        }
        return *instance;
    }
    static void Destroy() {
        std::unique_ptr<T>& instance = Slot();
        if (instance) {
            instance->_Clear();
            instance.reset();
        }
    }
    static bool Exists() { return static_cast<bool>(Slot()); }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
    virtual void _Initialize() {}
    virtual void _Clear() {}

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    friend struct std::default_delete<T>;
};

/// A stack of idle objects. The pool owns every object it ever made, so a pointer handed out stays valid
/// for the pool's life, also after the object went back; releasing an idle object twice is ignored.
template <class T>
class ObjectPool {
public:
    T* Get() {
        if (!m_idle.empty()) {
            T* object = m_idle.back();
            m_idle.pop_back();
            return object;
        }
        m_all.push_back(std::make_unique<T>());
        return m_all.back().get();
    }
    void Release(T* a_object) {
        if (a_object == nullptr) {
            return;
        }
        for (const T* idle : m_idle) {
            if (idle == a_object) {
                return;
            }
        }
        m_idle.push_back(a_object);
    }
    [[nodiscard]] size_t CountAll() const { return m_all.size(); }
    [[nodiscard]] size_t CountInactive() const { return m_idle.size(); }

private:
    std::vector<std::unique_ptr<T>> m_all;
    std::vector<T*> m_idle;
};

namespace detail {
inline void AppendArgument(std::string& a_out, const std::string& a_value) { a_out += a_value; }
inline void AppendArgument(std::string& a_out, std::string_view a_value) { a_out += a_value; }
inline void AppendArgument(std::string& a_out, const char* a_value) { a_out += a_value; }
template <class V>
void AppendArgument(std::string& a_out, const V& a_value) {
    a_out += std::to_string(a_value);
}
}  // namespace detail

/// The module logger: prints only in the diagnostic build, to standard error, with `{n}` replaced by
/// the n-th argument.
template <class... A>
void Log([[maybe_unused]] std::string_view a_module, [[maybe_unused]] std::string_view a_format,
         [[maybe_unused]] const A&... a_args) {
#ifdef KORVANE_DIAGNOSTIC
    std::vector<std::string> arguments;
    (
        [&] {
            std::string text;
            detail::AppendArgument(text, a_args);
            arguments.push_back(std::move(text));
        }(),
        ...);
    std::string line;
    for (size_t i = 0; i < a_format.size(); ++i) {
        const size_t close = a_format.find('}', i);
        if (a_format[i] == '{' && close != std::string_view::npos && close > i + 1) {
            size_t index = 0;
            bool number = true;
            for (size_t k = i + 1; k < close; ++k) {
                number = number && a_format[k] >= '0' && a_format[k] <= '9';
                index = index * 10 + static_cast<size_t>(a_format[k] - '0');
            }
            if (number && index < arguments.size()) {
                line += arguments[index];
                i = close;
                continue;
            }
        }
        line += a_format[i];
    }
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(a_module.size()), a_module.data(), line.c_str());
#endif
}

}  // namespace korvane::mathcore

namespace korvane::mathcore {

/// The engine's last frame time in seconds, which the frame driver stores each frame; the predicted
/// movement's frame step reads it.
inline float& FrameDeltaSeconds() {
    static float seconds = 0;
    return seconds;
}

}  // namespace korvane::mathcore
