/*
 * Builds a scene record that starts out loaded, without any roots.
 */
#include "engine/scene/Scene.h"

namespace korvane {

Scene::Scene(std::string a_name, std::string a_path, int a_buildIndex)
    : m_path(std::move(a_path)), m_buildIndex(a_buildIndex) {
    SetName(std::move(a_name));
}

}  // namespace korvane
