#pragma once

#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// Reads the meshes of a glTF 2.0 file (`.gltf` text or `.glb` binary), each primitive a sub-mesh.
/// Triangles only; positions, normals, two texture coordinate sets and colours are read, and the
/// file's right-handed space is mirrored in x into this engine's left-handed one, with the winding
/// turned so that front faces stay front faces. Every accessor is
/// checked against its buffer and every index against its vertices; a failure throws `ResourceError`
/// naming `a_name`. Buffers must be inside the file (data URIs, or the binary chunk of a `.glb`).
std::vector<std::shared_ptr<Mesh>> ImportGltf(std::span<const std::uint8_t> a_bytes, std::string_view a_name);
std::vector<std::shared_ptr<Mesh>> ImportGltfFile(const std::string& a_path);

}  // namespace korvane
