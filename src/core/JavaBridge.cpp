#include "core/JavaBridge.h"

#include "core/Logger.h"

namespace korvane {

namespace {

class NoJavaBridge final : public IJavaBridge {
public:
    std::shared_ptr<IJavaObject> NewObject(std::string_view, const std::vector<std::any>&) override { Fail(); }
    std::shared_ptr<IJavaObject> GetStaticObject(std::string_view, std::string_view) override { Fail(); }
    std::shared_ptr<IJavaObject> FindClass(std::string_view) override { Fail(); }

private:
    [[noreturn]] static void Fail() { throw JavaException("this build has no Java runtime"); }
};

std::shared_ptr<IJavaBridge>& Installed() {
    static std::shared_ptr<IJavaBridge> bridge = std::make_shared<NoJavaBridge>();
    return bridge;
}

}  // namespace

IJavaBridge& JavaBridge::Get() {
    return *Installed();
}

void JavaBridge::Set(std::shared_ptr<IJavaBridge> a_bridge) {
    Installed() = a_bridge ? std::move(a_bridge) : std::make_shared<NoJavaBridge>();
}

std::shared_ptr<IJavaObject> JavaBridge::CreateAndroidJavaObject(std::string_view a_strName,
                                                                 const std::vector<std::any>& a_args) {
    std::vector<std::any> args;
    for (const std::any& arg : a_args) {
        if (!arg.has_value())
            break;
        args.push_back(arg);
    }
    try {
        return Get().NewObject(a_strName, args);
    } catch (const std::exception& error) {
        Logger::Error("CreateAndroidJavaObject {0} error!", a_strName);
        Logger::Error("{0}", error.what());
        return nullptr;
    }
}

std::shared_ptr<IJavaObject> JavaBridge::GetAndroidJavaObject(std::string_view a_strClassName,
                                                              std::string_view a_staticMemberName) {
    try {
        return Get().GetStaticObject(a_strClassName, a_staticMemberName);
    } catch (const std::exception& error) {
        Logger::Error("GetAndroidJavaObject {0} error!", a_strClassName);
        Logger::Error("{0}", error.what());
        return nullptr;
    }
}

std::shared_ptr<IJavaObject> JavaBridge::CreateAndroidJavaClass(std::string_view a_strClassName) {
    try {
        return Get().FindClass(a_strClassName);
    } catch (const std::exception& error) {
        Logger::Error("CreateAndroidJavaClass {0} error!", a_strClassName);
        Logger::Error("{0}", error.what());
        return nullptr;
    }
}

std::shared_ptr<IJavaObject> JavaBridge::GetCurrentActivity() {
    std::shared_ptr<IJavaObject> activity = Get().GetStaticObject(kPlayerClass, "currentActivity");
    if (!activity)
        throw JavaException("the player has no current activity");
    return activity;
}

std::shared_ptr<IJavaObject> JavaBridge::GetApplicationContext() {
    const std::shared_ptr<IJavaObject> activity = GetAndroidJavaObject(kPlayerClass, "currentActivity");
    if (!activity)
        return nullptr;
    try {
        return activity->CallObject("getApplicationContext");
    } catch (const std::exception& error) {
        Logger::Error("{0}", error.what());
        return nullptr;
    }
}

}  // namespace korvane
