/*
 * Update sums a rate for each frame, and the Refresh routine turns the sum into an average, shows
 * it in the text component and starts the sum afresh.
 */
#include "core/TestFPS.h"

#include <cmath>

#include "base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace korvane {

void TestFPS::Describe(Type<TestFPS>& a_type) {
    a_type.Field("frequency", &TestFPS::frequency).Field("nbDecimal", &TestFPS::nbDecimal);
}

void TestFPS::Start() {
    m_fps = GetGameObject()->GetComponent<Text>();
    m_frames = 0;
    m_co = StartRoutine(Refresh());
}

void TestFPS::Update() {
    const Time& time = World::Current().GetTime();
    ++m_frames;
    // The result is a mean of rates: at time scale 1, frames of 0.01 and 0.04 seconds add 100 and
    // 25 and average 62.5.
    m_accum += time.GetTimeScale() / time.GetDeltaTime();
}

RoutineTask TestFPS::Refresh() {
    for (;;) {
        const float average = m_accum / static_cast<float>(m_frames);
        // No frames since the last refresh, or a frame of no time, gives no rate worth a number.
        const bool known = std::isfinite(average);
        // The bound keeps the cast within int range. The cast drops the fraction, so 54.9 shows as
        // "54".
        m_sFPS = known && std::fabs(average) < 2.1e9f ? std::to_string(static_cast<int>(average)) : "-";
        if (known && average >= 55.0f)
            m_color = Color::Green();
        else if (known && average > 50.0f)
            m_color = Color::Yellow();
        else
            m_color = Color::Red();
        m_accum = 0.0f;
        m_frames = 0;
        if (Text* text = m_fps.Get()) {
            text->SetText(Format("帧率 : {0}", m_sFPS));
            text->SetColor(m_color);
        }
        co_yield Wait::Seconds(0.5);
    }
}

void TestFPS::OnDestroy() {
    StopRoutine(m_co);
    m_co = {};
}

}  // namespace korvane
