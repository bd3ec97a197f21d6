#include "core/Ads.h"

#include "core/AdSdk.h"
#include "core/Logger.h"

namespace korvane {

namespace {

constexpr const char* kNoSdk = "this build has no ad SDK";

class NoAdSdk final : public IAdSdk {
public:
    void Init(std::shared_ptr<IJavaObject>, const std::string&, Callback<void()>, Failure a_onFailure) override {
        // The failure is delivered before Init returns, so a caller must be ready for its callback
        // to run inside its own call.
        if (a_onFailure)
            a_onFailure(-1, kNoSdk);
    }
    void ShowRewardedVideo(int, VideoListener a_listener) override {
        if (a_listener.onShowFailed)
            a_listener.onShowFailed(-1, kNoSdk);
    }
    void ShowInterstitial(int, InterstitialListener a_listener) override {
        if (a_listener.onShowFailed)
            a_listener.onShowFailed(-1, kNoSdk);
    }
};

// A local static is built on first use, so the slot is filled even when it is reached during
// static initialisation, before any Set.
std::shared_ptr<IAdSdk>& Installed() {
    static std::shared_ptr<IAdSdk> sdk = std::make_shared<NoAdSdk>();
    return sdk;
}

// Calls the script's callback with a code, if it gave one.
Callback<void()> Report(const Callback<void(int)>& a_call, int a_code) {
    // Without a script callback the listener's slot stays empty, instead of holding a wrapper that
    // would call an empty function.
    if (!a_call)
        return nullptr;
    // The callback is captured by copy, since the event may arrive after the show call has
    // returned.
    return [a_call, a_code] { a_call(a_code); };
}

}  // namespace

// The reference lasts only while that SDK stays installed; Set drops the slot's ownership of the
// previous one.
IAdSdk& IAdSdk::Get() {
    return *Installed();
}

void IAdSdk::Set(std::shared_ptr<IAdSdk> a_sdk) {
    Installed() = a_sdk ? std::move(a_sdk) : std::make_shared<NoAdSdk>();
}

void Ads::Start() {
    Instance = Handle<Ads>(this);
}

void Ads::InitZarvo(const std::string& a_appKey, Callback<void(bool)> a_call) {
    IAdSdk::Get().Init(
        JavaBridge::GetApplicationContext(), a_appKey,
        [a_call] {
            if (a_call)
                a_call(true);
        },
        [a_call](int a_code, const std::string& a_message) {
            Logger::LogEx("common", "Zarvo启动失败:{0}----->{1}", a_code, a_message);
            if (a_call)
                a_call(false);
        });
}

void Ads::ShowZarvoVideoAd(int a_posId, Callback<void(int)> a_call) {
    IAdSdk::VideoListener listener;
    listener.onShow = Report(a_call, 0);
    listener.onClick = Report(a_call, 1);
    listener.onComplete = Report(a_call, 3);
    listener.onReward = Report(a_call, 5);
    listener.onShowFailed = [](int a_code, const std::string& a_message) {
        Logger::LogEx("common", "播放广告失败:{0}----->{1}", a_code, a_message);
    };
    IAdSdk::Get().ShowRewardedVideo(a_posId, std::move(listener));
}

void Ads::ShowZarvoInterstitialAd(int a_posId, Callback<void(int)> a_call) {
    IAdSdk::InterstitialListener listener;
    listener.onShow = Report(a_call, 0);
    listener.onClick = Report(a_call, 1);
    // The SDK's own code and message are dropped here: whatever the failure, the script receives
    // -1.
    listener.onShowFailed = [a_call](int, const std::string&) {
        if (a_call)
            a_call(-1);
    };
    listener.onClose = Report(a_call, 2);
    IAdSdk::Get().ShowInterstitial(a_posId, std::move(listener));
}

}  // namespace korvane
