#include "core/Logger.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/AppEnvironment.h"

namespace korvane {

std::map<std::string, Logger::Module, std::less<>>& Logger::Modules() {
    static std::map<std::string, Module, std::less<>> ms_dictModule{{"Temp", Module{"【Temp】", "{0}", true}}};
    return ms_dictModule;
}

void Logger::PrintArgs(ELevel a_level, std::string_view a_module, std::string_view a_str,
                       std::span<const FormatArg> a_args) {
    // A module nobody registered ("common", "battle") still prints; a disabled one does not.
    std::string moduleName;
    if (const Module* module = FindModule(a_module)) {
        if (!module->enable && a_level == ELevel::Normal)
            return;
        moduleName = module->name;
    } else {
        moduleName = Format("【{0}】", a_module);
    }
    static constexpr std::string_view kLevels[] = {"[{0}][normal] {1}", "[{0}][warning] {1}", "[{0}][error] {1}"};
    const std::string line = Format(kLevels[static_cast<int>(a_level)], moduleName, FormatArgs(a_str, a_args));
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Logger::PrintAny([[maybe_unused]] ELevel a_level, [[maybe_unused]] std::string_view a_module,
                      [[maybe_unused]] std::string_view a_str, [[maybe_unused]] const std::vector<std::any>& a_params) {
    if constexpr (kPrints) {
        std::vector<FormatArg> args(a_params.begin(), a_params.end());
        PrintArgs(a_level, a_module, a_str, args);
    }
}

void Logger::Log(std::string_view a_str, const std::vector<std::any>& a_params) {
    PrintAny(ELevel::Normal, "Temp", a_str, a_params);
}

void Logger::Warning(std::string_view a_str, const std::vector<std::any>& a_params) {
    PrintAny(ELevel::Warning, "Temp", a_str, a_params);
}

void Logger::Error(std::string_view a_str, const std::vector<std::any>& a_params) {
    PrintAny(ELevel::Error, "Temp", a_str, a_params);
}

void Logger::LogToFile(std::string_view a_str, const std::vector<std::any>& a_params) {
    Log(a_str, a_params);
}

void Logger::LogEx(std::string_view a_strModuleName, std::string_view a_str, const std::vector<std::any>& a_params) {
    PrintAny(ELevel::Normal, a_strModuleName, a_str, a_params);
}

std::string& Logger::RootPath() {
    static std::string ms_rootPath;
    return ms_rootPath;
}

void Logger::Init() {
    // The persistent data path, and on Windows the application's own: both are the one data path here.
    RootPath() = AppEnvironment::Current().dataPath;
    std::error_code error;
    std::filesystem::remove(RootPath() + "log.txt", error);
}

void Logger::RegisterModule(std::string_view a_strModuleName, bool a_bEnable, ELogColor) {
    auto& modules = Modules();
    const auto found = modules.find(a_strModuleName);
    if (found == modules.end()) {
        modules.emplace(std::string(a_strModuleName), Module{Format("【{0}】", a_strModuleName), "{0}", a_bEnable});
        return;
    }
    found->second.colorFormat = "{0}";
    found->second.enable = a_bEnable;
}

void Logger::SetModuleEnable(std::string_view a_strModuleName, bool a_bEnable) {
    auto& modules = Modules();
    const auto found = modules.find(a_strModuleName);
    if (found != modules.end())
        found->second.enable = a_bEnable;
}

void Logger::SetTempModuleEnable(bool a_bEnable) {
    SetModuleEnable("Temp", a_bEnable);
}

void Logger::SetAllModuleEnable(bool a_bEnable) {
    for (auto& [name, module] : Modules())
        module.enable = a_bEnable;
}

void Logger::DisableAllModulesExcept(std::string_view a_strExceptModuleName) {
    for (auto& [name, module] : Modules())
        module.enable = name == a_strExceptModuleName;
}

const Logger::Module* Logger::FindModule(std::string_view a_strModuleName) {
    const auto& modules = Modules();
    const auto found = modules.find(a_strModuleName);
    return found == modules.end() ? nullptr : &found->second;
}

}  // namespace korvane
