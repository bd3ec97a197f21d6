/*
 * Answers questions about the device, the platform and the render quality, and holds the table of
 * click sounds. Platform, screen and address values are read from the current AppEnvironment at
 * each call. The activity queries share one helper that turns an exception into a neutral value,
 * and the device id falls back on the environment when that value comes back.
 */
#include <map>

#include "base/Format.h"
#include "core/AppEnvironment.h"
#include "core/JavaBridge.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "engine/render/QualitySettings.h"

namespace korvane::Utility {

namespace {

std::map<int, voiceTableData>& VoiceTable() {
    static std::map<int, voiceTableData> m_voiceTableData;
    return m_voiceTableData;
}

// Asks the game's activity one question; with no activity, or a failing one, the neutral answer.
template <class R, class Ask>
R AskActivity(Ask a_ask) {
    try {
        const std::shared_ptr<IJavaObject> activity = JavaBridge::GetCurrentActivity();
        return a_ask(*activity);
    } catch (const std::exception&) {
        // R{} is false, 0 or an empty string for the types used below, so a caller cannot tell a
        // failed question from a real answer of that value.
        return R{};
    }
}

}  // namespace

// Only "Windows" is renamed, to "Win". The match is case-sensitive, and a caller must check for
// null before making a string of the result.
const char* GetPlatformName() {
    const std::string& platform = AppEnvironment::Current().platform;
    if (platform == "OSX")
        return "OSX";
    if (platform == "Windows")
        return "Win";
    if (platform == "iOS")
        return "iOS";
    if (platform == "Android")
        return "Android";
    if (platform == "WebGL")
        return "WebGL";
    return nullptr;
}

std::string GetAppTag() {
    return AppEnvironment::Current().appTag;
}

int GetQualityLevel() {
    return QualitySettings::GetQualityLevel();
}

void SetQualityLevel(int a_index, bool a_applyExpensiveChanges) {
    QualitySettings::SetQualityLevel(a_index, a_applyExpensiveChanges);
}

std::string GetDeviceInfo() {
    const AppEnvironment& environment = AppEnvironment::Current();
    return Format("设备模型：{0}\n设备分辨率：{1}*{2}", environment.device.deviceModel, environment.screenWidth,
                  environment.screenHeight);
}

bool IsNotchEnable() {
    return AskActivity<bool>([](IJavaObject& a_activity) { return a_activity.CallBool("GetNotchEnable"); });
}

int GetNotchHeight() {
    return AskActivity<int>([](IJavaObject& a_activity) { return a_activity.CallInt("GetNotchHeight"); });
}

int GetNotchWidth() {
    return AskActivity<int>([](IJavaObject& a_activity) { return a_activity.CallInt("GetNotchWidth"); });
}

std::string GetManufacturer() {
    return AskActivity<std::string>([](IJavaObject& a_activity) { return a_activity.CallString("GetManufacturer"); });
}

std::string GetUniqueId() {
    return AskActivity<std::string>([](IJavaObject& a_activity) { return a_activity.CallString("GetID"); });
}

std::string GetUUID() {
    std::string id = GetUniqueId();
    // A failed question and an empty reply both arrive here as "", so both take the environment's
    // identifier.
    return id.empty() ? AppEnvironment::Current().device.deviceUniqueIdentifier : id;
}

void SaveVoiceTableData(int a_id, int a_type, const std::string& a_path, bool a_loop, int a_volume) {
    // emplace does nothing when the id is taken, so a second save with another path is dropped
    // without a message.
    VoiceTable().emplace(a_id, voiceTableData{a_id, a_type, a_path, a_loop, a_volume});
}

voiceTableData GetVoiceTableData(int a_id) {
    const auto found = VoiceTable().find(a_id);
    return found == VoiceTable().end() ? voiceTableData{} : found->second;
}

}  // namespace korvane::Utility
