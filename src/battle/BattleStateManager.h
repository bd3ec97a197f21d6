#pragma once

#include "base/Callback.h"
#include "core/IUpdate.h"
#include "core/Singleton.h"

namespace korvane {

/// The one place where the host calls the script module's battle update: once a frame, fifth among
/// the root's managers. The battle state itself lives in the script module.
class BattleStateManager final : public Singleton<BattleStateManager>, public IUpdate {
public:
    /// Runs `onUpdate` once when it is set; the elapsed time is not passed on.
    void Tick(float a_fElapsed) override;

    const Callback<void()>& GetOnUpdate() const { return m_onUpdate; }
    /// Replaces the previous delegate; null removes it.
    void SetOnUpdate(Callback<void()> a_onUpdate) { m_onUpdate = std::move(a_onUpdate); }

protected:
    void _Initialize() override { m_onUpdate = nullptr; }
    void _Clear() override { m_onUpdate = nullptr; }

private:
    Callback<void()> m_onUpdate;
};

}  // namespace korvane
