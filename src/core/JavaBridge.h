#pragma once

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// A failure inside the Java runtime: a missing class, field or method, or an exception it threw.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A reference to a Java object or class. Dropping the last reference releases it. Every call
/// throws `JavaException` when the Java side fails.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;
    virtual bool CallBool(std::string_view a_method) = 0;
    virtual int CallInt(std::string_view a_method) = 0;
    virtual std::string CallString(std::string_view a_method) = 0;
    /// Null when the method returned null.
    virtual std::shared_ptr<IJavaObject> CallObject(std::string_view a_method) = 0;
};

/// The way into the Java runtime of an Android build. Each call throws `JavaException` on failure.
class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;
    /// Constructs the named class with the given arguments (strings, integers, floats, truth values
    /// or Java objects).
    virtual std::shared_ptr<IJavaObject> NewObject(std::string_view a_className,
                                                   const std::vector<std::any>& a_args) = 0;
    virtual std::shared_ptr<IJavaObject> GetStaticObject(std::string_view a_className, std::string_view a_field) = 0;
    virtual std::shared_ptr<IJavaObject> FindClass(std::string_view a_className) = 0;
};

/// The installed bridge. Builds without a Java runtime (the desktop) have one whose every call
/// fails, so each query gives its neutral answer.
class JavaBridge final {
public:
    /// The Java class of the host's player, whose static field "currentActivity" is the game's activity.
    static constexpr const char* kPlayerClass = "org.korvane.host.KorvanePlayer";

    static IJavaBridge& Get();
    /// Null puts back the bridge of a build without Java.
    static void Set(std::shared_ptr<IJavaBridge> a_bridge);

    /// Each logs "… {0} error!" with the name and then the exception's message on failure, and
    /// returns null. Arguments stop at the first empty one.
    static std::shared_ptr<IJavaObject> CreateAndroidJavaObject(std::string_view a_strName,
                                                                const std::vector<std::any>& a_args = {});
    static std::shared_ptr<IJavaObject> GetAndroidJavaObject(std::string_view a_strClassName,
                                                             std::string_view a_staticMemberName);
    static std::shared_ptr<IJavaObject> CreateAndroidJavaClass(std::string_view a_strClassName);

    /// The game's activity, read from the player class. Throws `JavaException` when there is none.
    static std::shared_ptr<IJavaObject> GetCurrentActivity();
    /// The activity's application context, or null when there is no activity.
    static std::shared_ptr<IJavaObject> GetApplicationContext();
};

}  // namespace korvane
