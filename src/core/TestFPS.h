#pragma once

#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

namespace korvane {

/// A frame-rate overlay for a text object: twice a second (of game time) it shows the average rate since the
/// last refresh as "帧率 : 60", green at 55 and above, yellow above 50 and red otherwise. Nothing creates it
/// but a scene or template that places it.
class TestFPS final : public Component {
public:
    static constexpr const char* kTypeName = "TestFPS";
    static void Describe(Type<TestFPS>& a_type);

    /// Kept for templates that set them; the refresh period is fixed at half a second.
    float frequency = 0.5f;
    int nbDecimal = 1;

    /// The rate last shown, and its colour.
    const std::string& GetShown() const { return m_sFPS; }
    const Color& GetShownColor() const { return m_color; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    RoutineTask Refresh();

    Handle<Text> m_fps;
    float m_accum = 0.0f;
    int m_frames = 1;
    Color m_color = Color::White();
    std::string m_sFPS;
    Handle<Routine> m_co;
};

}  // namespace korvane
