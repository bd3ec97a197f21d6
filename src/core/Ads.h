#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/scene/Component.h"

namespace korvane {

/// Starts the channel's ad SDK and shows its ads, turning the SDK's events into codes for the
/// script module. Rewarded video: shown 0, clicked 1, completed 3, reward granted 5 (a video that
/// fails to show is only logged). Interstitial: shown 0, clicked 1, closed 2, failed to show -1.
class Ads final : public Component {
public:
    static constexpr const char* kTypeName = "Ads";

    /// The component that started last; null once it is destroyed.
    static inline Handle<Ads> Instance;

    void Start() override;

    /// Calls back true once the SDK has started, false when it could not (logged to "common").
    void InitZarvo(const std::string& a_appKey, Callback<void(bool)> a_call);
    void ShowZarvoVideoAd(int a_posId, Callback<void(int)> a_call);
    void ShowZarvoInterstitialAd(int a_posId, Callback<void(int)> a_call);
};

}  // namespace korvane
