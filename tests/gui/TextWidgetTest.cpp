/*
 * Checks vertex colouring by a gradient on hand-built quads, then the text widgets of a loaded
 * screen. The gradient tests share one red-to-blue gradient and pass it a fresh quad each time,
 * because ModifyMesh recolours the mesh in place. The widget test goes through the GUI manager
 * instead and compares what a widget is told with what its engine components hold.
 */
#include <vector>

#include "GuiTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "ui/GuiObject.h"
#include "ui/GuiScene.h"
#include "ui/widgets/CustomGradient.h"
#include "ui/widgets/GuiControlCasts.h"
#include "ui/widgets/GuiText.h"

namespace korvane {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

class GradientTest : public ::testing::Test {
protected:
    GradientTest() {
        gradient = GameObject::Create("label")->AddComponent<CustomGradient>();
        gradient->SetEffectGradient({{{0, kRed}, {1, kBlue}}});
        // Override keeps the quad's grey out of the result, so tests can compare with pure red and
        // blue.
        gradient->SetBlendMode(GradientBlend::Override);
    }
    // A quad from x = a_left to a_right, from y = 0 to 10, in grey.
    static VertexHelper Quad(float a_left, float a_right) {
        VertexHelper mesh;
        mesh.AddRect({a_left, 0}, {a_right, 10}, {0, 0}, {1, 1}, Color{0.5f, 0.5f, 0.5f, 1});
        return mesh;
    }
    static std::vector<float> Reds(const VertexHelper& a_mesh) {
        std::vector<float> reds;
        for (const UIVertex& vertex : a_mesh.GetVertices())
            reds.push_back(vertex.color.r);
        return reds;
    }

    // Members are constructed before the constructor body runs, so the world already exists when
    // the body creates the label.
    World world;
    CustomGradient* gradient = nullptr;
};

TEST_F(GradientTest, ColoursRunFromTheLeftmostToTheRightmostVertex) {
    // The range straddles zero to show that positions are measured from the mesh's own edges: x
    // -20 is t = 0 and x 60 is t = 1.
    VertexHelper mesh = Quad(-20, 60);
    gradient->ModifyMesh(mesh);
    for (const UIVertex& vertex : mesh.GetVertices())
        EXPECT_EQ(vertex.color, vertex.position.x < 0 ? kRed : kBlue) << vertex.position.x;
}

TEST_F(GradientTest, AVerticalGradientRunsFromBottomToTop) {
    gradient->SetGradientType(GradientType::Vertical);
    VertexHelper mesh = Quad(0, 100);
    gradient->ModifyMesh(mesh);
    for (const UIVertex& vertex : mesh.GetVertices())
        EXPECT_EQ(vertex.color, vertex.position.y == 0 ? kRed : kBlue) << vertex.position.y;
}

TEST_F(GradientTest, AMeshOfNoWidthTakesTheStartColour) {
    // Both edges lie at x 5, so dividing by the width would give 0/0; the expected result is t =
    // 0, red.
    VertexHelper mesh = Quad(5, 5);
    gradient->ModifyMesh(mesh);
    for (const UIVertex& vertex : mesh.GetVertices())
        EXPECT_EQ(vertex.color, kRed);
}

TEST_F(GradientTest, BlendModesAndTheOffset) {
    struct Case {
        GradientBlend mode;
        float offset;
        float red;
    };
    // The grey (0.5) vertex at the left end against red (1) at t = 0, or at t = -0.5 with an offset.
    for (const Case& c : {Case{GradientBlend::Multiply, 0, 0.5f}, Case{GradientBlend::Add, 0, 1.0f},
                          Case{GradientBlend::Override, 0.5f, 1.0f}}) {
        // Mode and offset are both set for each case, so nothing carries over from the case
        // before.
        gradient->SetBlendMode(c.mode);
        gradient->SetOffset(c.offset);
        VertexHelper mesh = Quad(0, 10);
        gradient->ModifyMesh(mesh);
        // Expected values are rounded to steps of 1/255: Multiply gives 0.5 * 1 = 0.5, which
        // becomes 128/255. Add gives 1.5, held at 1. With the offset, t = -0.5 lies before the
        // first key and takes its red.
        EXPECT_NEAR(Reds(mesh)[0], std::round(c.red * 255) / 255, 1e-6) << static_cast<int>(c.mode);
    }
}

TEST_F(GradientTest, TheIndexPicksAListedGradientOnlyWhenItIsSet) {
    gradient->SetGradienIndex(3);
    VertexHelper mesh = Quad(0, 10);
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh.GetVertices()[0].color, kRed) << "no such entry: its own gradient";
}

class TextWidgetTest : public test::GuiTest {};

TEST_F(TextWidgetTest, ATextWithAnUnknownKeyKeepsItsTemplateText) {
    GuiObject* screen = manager->CreateGuiScene("Main")->LoadGuiObject("Texts", "UI/Texts");
    GuiText* title = ToGuiText(screen->GetControl(1));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Lobby");
    title->SetText("Shop");
    EXPECT_EQ(title->GetTextComponent()->GetText(), "Shop");
    // The hex string supplies red, green and blue, and the second argument the alpha.
    title->SetColor("#00FF00", 0.5f);
    EXPECT_EQ(title->GetTextComponent()->GetColor(), (Color{0, 1, 0, 0.5f}));
    title->SetGradient(1);
    EXPECT_EQ(title->GetGameObject()->GetComponent<CustomGradient>()->GetGradienIndex(), 1);
    GuiText* bare = ToGuiText(screen->GetControl(2));
    // A widget can be obtained for control 2, but setting its text must throw rather than be
    // silently ignored.
    EXPECT_THROW(bare->SetText("x"), std::runtime_error);
}

}  // namespace
}  // namespace korvane
