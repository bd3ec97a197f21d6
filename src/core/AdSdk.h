#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"
#include "core/JavaBridge.h"

namespace korvane {

/// The channel's ad SDK as the host reaches it. An implementation delivers its callbacks on the
/// main thread; each callback may be empty.
class IAdSdk {
public:
    using Failure = Callback<void(int a_code, const std::string& a_message)>;

    struct VideoListener {
        Callback<void()> onShow;
        Callback<void()> onClick;
        Callback<void()> onComplete;
        Callback<void()> onReward;
        Failure onShowFailed;
    };
    struct InterstitialListener {
        Callback<void()> onShow;
        Callback<void()> onClick;
        Failure onShowFailed;
        Callback<void()> onClose;
    };

    virtual ~IAdSdk() = default;
    /// `a_context` is the application context; null where there is none.
    virtual void Init(std::shared_ptr<IJavaObject> a_context, const std::string& a_appKey, Callback<void()> a_onSuccess,
                      Failure a_onFailure) = 0;
    virtual void ShowRewardedVideo(int a_posId, VideoListener a_listener) = 0;
    virtual void ShowInterstitial(int a_posId, InterstitialListener a_listener) = 0;

    /// The installed SDK. Builds without one (the desktop) have an SDK that fails every start and
    /// every show at once.
    static IAdSdk& Get();
    /// Null puts back the SDK of a build without one.
    static void Set(std::shared_ptr<IAdSdk> a_sdk);
};

}  // namespace korvane
