/*
 * Keeps one shared handle to a live instance: `Awake` claims it when it is free, and only its
 * holder releases it.
 */
#include "battle/OtherScene.h"

#include "engine/scene/Type.h"

namespace korvane {

void OtherScene::Describe(Type<OtherScene>& a_type) {
    a_type.Field("root", &OtherScene::root).Field("camera", &OtherScene::camera);
}

void OtherScene::Awake() {
    if (!ms_instance)
        ms_instance = this;
}

void OtherScene::OnDestroy() {
    if (ms_instance.Get() == this)
        ms_instance = nullptr;
}

}  // namespace korvane
