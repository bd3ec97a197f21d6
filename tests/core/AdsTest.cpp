/*
 * Checks the device queries and the Ads component against in-memory fakes of the Java bridge, its
 * activity and the ad SDK. Calls go from Utility or Ads through the installed fake, which records
 * them; SDK events travel back when a test fires the stored listeners by hand. The bridge and the
 * SDK are installed through static Set calls, so they outlive a test unless it resets them to
 * null.
 */
#include <gtest/gtest.h>

#include "core/AdSdk.h"
#include "core/Ads.h"
#include "core/AppEnvironment.h"
#include "core/Utility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// An activity that answers every question, and counts what it was asked.
class FakeActivity final : public IJavaObject {
public:
    bool CallBool(std::string_view a_method) override { return Asked(a_method) == "GetNotchEnable"; }
    // Any name but GetNotchHeight yields 44, so a misspelt width query would only show up in the
    // asked list.
    int CallInt(std::string_view a_method) override { return Asked(a_method) == "GetNotchHeight" ? 88 : 44; }
    std::string CallString(std::string_view a_method) override {
        return Asked(a_method) == "GetID" ? uniqueId : "Maker";
    }
    std::shared_ptr<IJavaObject> CallObject(std::string_view a_method) override {
        // The name is recorded but does not affect the result, which stays null until a test fills
        // in context.
        Asked(a_method);
        return context;
    }

    std::string uniqueId = "device-7";
    std::shared_ptr<IJavaObject> context;
    std::vector<std::string> asked;

private:
    // Records the name before it is compared, so asked keeps the call order, repeats included.
    std::string Asked(std::string_view a_method) {
        asked.emplace_back(a_method);
        return asked.back();
    }
};

class FakeBridge final : public IJavaBridge {
public:
    // The class name and argument count are stored before the throw, so a test can inspect them
    // although no object is ever made.
    std::shared_ptr<IJavaObject> NewObject(std::string_view a_class, const std::vector<std::any>& a_args) override {
        made.emplace_back(a_class);
        argCount = a_args.size();
        throw JavaException("no such class");
    }
    std::shared_ptr<IJavaObject> GetStaticObject(std::string_view a_class, std::string_view a_field) override {
        // Only this pair of class and field reaches the activity; other lookups fail with an
        // exception.
        if (a_class == JavaBridge::kPlayerClass && a_field == "currentActivity")
            return activity;
        throw JavaException("no such field");
    }
    std::shared_ptr<IJavaObject> FindClass(std::string_view) override { return nullptr; }

    std::shared_ptr<FakeActivity> activity = std::make_shared<FakeActivity>();
    std::vector<std::string> made;
    std::size_t argCount = 0;
};

// An SDK whose answers the test gives: it keeps the last listeners so the test can fire them.
class FakeSdk final : public IAdSdk {
public:
    // Stores the callbacks without calling them, so the start stays undecided until the test fires
    // one.
    void Init(std::shared_ptr<IJavaObject> a_context, const std::string& a_appKey, Callback<void()> a_onSuccess,
              Failure a_onFailure) override {
        context = a_context;
        appKey = a_appKey;
        onSuccess = a_onSuccess;
        onFailure = a_onFailure;
    }
    // Both show calls write the same posId, so it holds the position of whichever came last.
    void ShowRewardedVideo(int a_posId, VideoListener a_listener) override {
        posId = a_posId;
        video = std::move(a_listener);
    }
    void ShowInterstitial(int a_posId, InterstitialListener a_listener) override {
        posId = a_posId;
        interstitial = std::move(a_listener);
    }

    std::shared_ptr<IJavaObject> context;
    std::string appKey;
    Callback<void()> onSuccess;
    Failure onFailure;
    int posId = 0;
    VideoListener video;
    InterstitialListener interstitial;
};

TEST(DeviceQueries, TheActivityAnswersWhenThereIsOneAndNeutralValuesOtherwise) {
    // These checks need no bridge to be installed yet, so they must come before the Set call
    // below.
    EXPECT_FALSE(Utility::IsNotchEnable());
    EXPECT_EQ(Utility::GetNotchHeight(), 0);
    EXPECT_EQ(Utility::GetManufacturer(), "");
    EXPECT_EQ(Utility::GetUniqueId(), "");
    EXPECT_EQ(JavaBridge::GetApplicationContext(), nullptr);
    EXPECT_EQ(JavaBridge::CreateAndroidJavaClass("a.B"), nullptr);

    auto bridge = std::make_shared<FakeBridge>();
    JavaBridge::Set(bridge);
    EXPECT_TRUE(Utility::IsNotchEnable());
    EXPECT_EQ(Utility::GetNotchHeight(), 88);
    EXPECT_EQ(Utility::GetNotchWidth(), 44);
    EXPECT_EQ(Utility::GetManufacturer(), "Maker");
    EXPECT_EQ(Utility::GetUUID(), "device-7");
    // Five queries give exactly five calls in this order, and GetUUID reaches the activity as
    // GetID.
    EXPECT_EQ(bridge->activity->asked, (std::vector<std::string>{"GetNotchEnable", "GetNotchHeight", "GetNotchWidth",
                                                                 "GetManufacturer", "GetID"}));
    // An empty id from the activity makes GetUUID fall back to the device identifier of the
    // environment. That value is shared, so it is saved first and put back; EXPECT_EQ does not
    // leave the test on failure, so the restore still runs.
    bridge->activity->uniqueId = "";
    const std::string savedId = AppEnvironment::Current().device.deviceUniqueIdentifier;
    AppEnvironment::Current().device.deviceUniqueIdentifier = "machine-1";
    EXPECT_EQ(Utility::GetUUID(), "machine-1");
    AppEnvironment::Current().device.deviceUniqueIdentifier = savedId;

    // The arguments end at the first empty one; a failing constructor gives null.
    EXPECT_EQ(JavaBridge::CreateAndroidJavaObject("a.B", {std::any(1), std::any(), std::any(3)}), nullptr);
    // The second of three arguments is empty, so only the first is passed on and the 3 after it is
    // dropped.
    EXPECT_EQ(bridge->argCount, 1u);
    JavaBridge::Set(nullptr);
}

class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        JavaBridge::Set(bridge);
        bridge->activity->context = std::make_shared<FakeActivity>();
        ads = GameObject::Create("Ads")->AddComponent<Ads>();
        // One frame runs before each test body, so the component has had its start by the time a
        // test uses it.
        world.RunFrame(0.02);
    }
    ~AdsFixture() override {
        IAdSdk::Set(nullptr);
        JavaBridge::Set(nullptr);
    }

    std::vector<int> Codes() { return codes; }
    // The callback captures the fixture and appends to codes, so it must not be called after the
    // fixture is gone.
    Callback<void(int)> Record() {
        return [this](int a_code) { codes.push_back(a_code); };
    }

    World world;
    std::shared_ptr<FakeBridge> bridge = std::make_shared<FakeBridge>();
    // Not owned here: the component goes with its game object, so the pointer dangles once that is
    // destroyed.
    Ads* ads = nullptr;
    std::vector<int> codes;
};

TEST_F(AdsFixture, TheStartedComponentIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(Ads::Instance.Get(), ads);
    world.DestroyImmediate(ads->GetGameObject());
    EXPECT_EQ(Ads::Instance.Get(), nullptr);
}

TEST_F(AdsFixture, WithoutAnSdkTheStartFailsAndNoRewardIsInvented) {
    std::vector<bool> started;
    ads->InitZarvo("key", [&started](bool a_ok) { started.push_back(a_ok); });
    // The check follows directly on the call, so the failure has to be reported before InitZarvo
    // returns.
    EXPECT_EQ(started, std::vector<bool>{false});
    ads->ShowZarvoVideoAd(3, Record());
    // The two ad kinds differ without an SDK: a video reports nothing at all, an interstitial
    // reports -1.
    EXPECT_TRUE(codes.empty());
    ads->ShowZarvoInterstitialAd(3, Record());
    EXPECT_EQ(codes, std::vector<int>{-1});
    // The same failing paths with null callbacks; the test passes if neither call throws or
    // crashes.
    ads->InitZarvo("key", nullptr);
    ads->ShowZarvoInterstitialAd(3, nullptr);
}

TEST_F(AdsFixture, SdkEventsBecomeTheScriptsCodes) {
    auto sdk = std::make_shared<FakeSdk>();
    IAdSdk::Set(sdk);
    std::vector<bool> started;
    ads->InitZarvo("app-key", [&started](bool a_ok) { started.push_back(a_ok); });
    EXPECT_EQ(sdk->appKey, "app-key");
    // Pointer equality: the SDK must get the very object the activity handed out as its context.
    EXPECT_EQ(sdk->context, bridge->activity->context);
    sdk->onSuccess();
    sdk->onFailure(7, "down");
    // Each event is passed on by itself, so a failure after a success still reaches the callback.
    EXPECT_EQ(started, (std::vector<bool>{true, false}));

    ads->ShowZarvoVideoAd(12, Record());
    EXPECT_EQ(sdk->posId, 12);
    sdk->video.onShow();
    sdk->video.onClick();
    sdk->video.onComplete();
    sdk->video.onReward();
    sdk->video.onShowFailed(1, "gone");
    // Five events leave four codes: show 0, click 1, complete 3 and reward 5, while the failed
    // show adds none.
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 3, 5}));

    codes.clear();
    ads->ShowZarvoInterstitialAd(13, Record());
    sdk->interstitial.onShow();
    sdk->interstitial.onClick();
    sdk->interstitial.onClose();
    sdk->interstitial.onShowFailed(2, "gone");
    // Closing gives 2, and a failed show gives -1 whatever error number the SDK sent, here 2.
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, -1}));
}

}  // namespace
}  // namespace korvane
