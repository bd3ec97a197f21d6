/*
 * Covers two singleton templates: korvane::Singleton, with its _Initialize and _Clear hooks, and
 * the global ::Singleton, with Init and Dispose. Both create the instance on the first access and
 * hold it by shared_ptr, so an outside holder can outlive Destroy or Release. The tests count hook
 * calls in static members, as those survive the instance, and finish korvane singletons with
 * Destroy so the next test starts empty.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct Counts {
    int initialized = 0;
    int cleared = 0;
};

// Calls back into its own singleton from both hooks: Get while it is being initialized and, on
// request, Destroy while it is being cleared.
class Reentrant final : public Singleton<Reentrant> {
public:
    static inline Counts counts;
    Reentrant* seenInInitialize = nullptr;
    bool destroyInClear = false;

protected:
    void _Initialize() override {
        ++counts.initialized;
        seenInInitialize = Get();
    }
    void _Clear() override {
        ++counts.cleared;
        if (destroyInClear)
            Destroy();
    }
};

TEST(Singleton, GetInsideInitializeYieldsTheInstanceBeingBuilt) {
    Reentrant::counts = {};
    Reentrant* first = Reentrant::Get();
    EXPECT_EQ(first->seenInInitialize, first);
    EXPECT_EQ(Reentrant::Get(), first);
    EXPECT_EQ(Reentrant::counts.initialized, 1);
    Reentrant::Destroy();
}

TEST(Singleton, DestroyClearsOnceAndTheNextGetStartsAfresh) {
    Reentrant::counts = {};
    Reentrant::Destroy();
    EXPECT_EQ(Reentrant::counts.cleared, 0) << "no instance, nothing to clear";

    // Holding the old instance also keeps its address in use, so the later comparison with the new
    // pointer cannot match by chance.
    const std::shared_ptr<Reentrant> kept = Reentrant::Get()->shared_from_this();
    kept->destroyInClear = true;
    Reentrant::Destroy();
    EXPECT_EQ(Reentrant::counts.cleared, 1) << "a Destroy from inside _Clear must not clear again";

    Reentrant* second = Reentrant::Get();
    EXPECT_NE(second, kept.get()) << "a holder keeps the old instance alive, but Get makes a new one";
    EXPECT_EQ(Reentrant::counts.initialized, 2);
    Reentrant::Destroy();
}

struct Base : Singleton<Base> {
    void _Initialize() override {}
    void _Clear() override {}
    virtual int Kind() const { return 0; }
};
struct Derived final : Base {
    int Kind() const override { return 1; }
};

TEST(Singleton, GetByTypeBuildsTheDerivedTypeOnlyWhenEmpty) {
    EXPECT_EQ(Base::GetByType<Derived>()->Kind(), 1);
    Base::Destroy();
    Base::Get();
    // The instance made by Get already exists, so the requested Derived is ignored and a plain
    // Base comes back, with Kind 0.
    EXPECT_EQ(Base::GetByType<Derived>()->Kind(), 0);
    Base::Destroy();
}

// The leading :: picks the global template; inside this namespace the bare name would find
// korvane::Singleton.
struct Serializer final : ::Singleton<Serializer> {
    static inline int inits = 0;
    static inline int disposals = 0;
    void Init() override { ++inits; }
    void Dispose() override { ++disposals; }
};

TEST(GlobalSingleton, ReleaseForgetsWithoutDisposing) {
    Serializer* first = Serializer::GetInstance();
    EXPECT_EQ(Serializer::GetInstance(), first);
    const std::shared_ptr<Serializer> kept = first->shared_from_this();
    Serializer::Release();
    EXPECT_NE(Serializer::GetInstance(), first);
    EXPECT_EQ(Serializer::inits, 2);
    // Release only drops the reference, so Dispose is not run even though a second instance has
    // been made.
    EXPECT_EQ(Serializer::disposals, 0);
}

}  // namespace
}  // namespace korvane
