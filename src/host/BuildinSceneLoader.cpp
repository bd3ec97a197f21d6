#include "host/BuildinSceneLoader.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/Type.h"

namespace korvane {

void BuildinSceneLoader::Describe(Type<BuildinSceneLoader>&) {}

void BuildinSceneLoader::Load(int a_sceneIndex) {
    // The scene manager reports a load that fails; nobody here waits for it.
    SceneManager::Current().LoadSceneAsync(a_sceneIndex, ELoadSceneMode::Single);
}

}  // namespace korvane
