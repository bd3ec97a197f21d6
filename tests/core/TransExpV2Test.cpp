/*
 * Tests TransExpV2, which copies an object into another type by matching the properties that both
 * types list in Describe. The target decides: each of its properties needs a source property of
 * the same name and a type that fits, while extra source properties are ignored. A pair that does
 * not match throws PropertyCopyError when Trans is called. Plain structs come back by value, and
 * DataAsset types come back as a new object in a unique_ptr.
 */
#include <gtest/gtest.h>

#include "core/TransExpV2.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Type.h"

namespace korvane {
namespace {

// The source for most cases; extra has no counterpart in HeroView and must not hinder the copy.
struct HeroRecord {
    static constexpr const char* kTypeName = "TransHeroRecord";
    static void Describe(Type<HeroRecord>& a_type) {
        a_type.Field("name", &HeroRecord::name)
            .Field("level", &HeroRecord::level)
            .Field("skills", &HeroRecord::skills)
            .Field("speed", &HeroRecord::speed)
            .Field("extra", &HeroRecord::extra);
    }
    std::string name;
    int level = 0;
    std::vector<int> skills;
    float speed = 0;
    bool extra = false;
};

// Takes a subset, in another order, and a wider integer and float.
struct HeroView {
    static constexpr const char* kTypeName = "TransHeroView";
    static void Describe(Type<HeroView>& a_type) {
        a_type.Field("skills", &HeroView::skills)
            .Field("level", &HeroView::level)
            .Field("name", &HeroView::name)
            .Field("speed", &HeroView::speed);
    }
    std::vector<int> skills;
    // The defaults here differ from the values in the test record, so a property that was skipped
    // would show.
    long long level = -1;
    std::string name = "unset";
    double speed = -1;
};

// HeroRecord has no title, so this pair can never be copied.
struct NeedsMissing {
    static constexpr const char* kTypeName = "TransNeedsMissing";
    static void Describe(Type<NeedsMissing>& a_type) {
        a_type.Field("name", &NeedsMissing::name).Field("title", &NeedsMissing::title);
    }
    std::string name;
    std::string title;
};

// The name matches, but a float source does not fit into an int.
struct NeedsNarrower {
    static constexpr const char* kTypeName = "TransNeedsNarrower";
    static void Describe(Type<NeedsNarrower>& a_type) { a_type.Field("speed", &NeedsNarrower::speed); }
    int speed = 0;
};

class Stats : public DataAsset {
public:
    static constexpr const char* kTypeName = "TransStats";
    static void Describe(Type<Stats>& a_type) { a_type.Field("hp", &Stats::hp).Field("label", &Stats::label); }
    const TypeInfo* GetTypeInfo() const override { return &TypeOf<Stats>(); }
    int hp = 0;
    std::string label;
};

// Lists the same properties as Stats in reverse order, so a copy by position instead of by name
// would fail.
class StatsCopy : public DataAsset {
public:
    static constexpr const char* kTypeName = "TransStatsCopy";
    static void Describe(Type<StatsCopy>& a_type) {
        a_type.Field("label", &StatsCopy::label).Field("hp", &StatsCopy::hp);
    }
    const TypeInfo* GetTypeInfo() const override { return &TypeOf<StatsCopy>(); }
    int hp = 0;
    std::string label;
};

TEST(PropertyCopy, CopiesEveryTargetPropertyFromTheSameNamedSourceProperty) {
    const HeroRecord record{"Knight", 7, {101, 102}, 4.5f, true};
    const HeroView view = TransExpV2<HeroRecord, HeroView>::Trans(record);
    EXPECT_EQ(view.name, "Knight");
    EXPECT_EQ(view.level, 7);
    EXPECT_EQ(view.skills, (std::vector<int>{101, 102}));
    EXPECT_DOUBLE_EQ(view.speed, 4.5);
}

TEST(PropertyCopy, APairWithoutAMatchFailsAtFirstUseAndEveryUseAfter) {
    const HeroRecord record{"Knight", 7, {}, 4.5f, false};
    // The second attempt checks that a failed pair stays failed and does not leave behind a partly
    // prepared copy that later calls would use.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            TransExpV2<HeroRecord, NeedsMissing>::Trans(record);
            // Reached only when nothing was thrown; without it a silent success would pass the
            // test.
            ADD_FAILURE() << "copied without a title";
        } catch (const PropertyCopyError& error) {
            // The message must name the target type by its kTypeName together with the property
            // that has no source.
            EXPECT_NE(std::string(error.what()).find("TransNeedsMissing.title"), std::string::npos) << error.what();
        }
    }
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's own arguments.
    EXPECT_THROW((TransExpV2<HeroRecord, NeedsNarrower>::Trans(record)), PropertyCopyError);
    EXPECT_THROW((TransExpV2<HeroView, HeroRecord>::Trans(HeroView{})), PropertyCopyError) << "no extra in the view";
}

TEST(PropertyCopy, EngineObjectsAreCopiedIntoANewObject) {
    Stats stats;
    stats.hp = 90;
    stats.label = "boss";
    const std::unique_ptr<StatsCopy> copy = TransExpV2<Stats, StatsCopy>::Trans(stats);
    EXPECT_EQ(copy->hp, 90);
    EXPECT_EQ(copy->label, "boss");
}

}  // namespace
}  // namespace korvane
