/*
 * Turns glTF bytes into engine meshes: tinygltf parses the container, then each of the file's
 * meshes becomes one `Mesh` whose primitives are appended to shared vertex and index arrays. Every
 * accessor read goes through `Reader::Locate`, which checks its range before a pointer is handed
 * out, and the typed readers above it convert the elements. The vertex arrays must stay the same
 * length while primitives are added, so a missing attribute is filled with a default instead of
 * being left out. Mirroring, winding and index offsets are settled here, before `Apply` is called
 * on the finished mesh. All failures leave as `ResourceError`, so a caller gets the complete list
 * or nothing.
 */
#include "engine/render/GltfImport.h"

#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace korvane {
namespace {

// Holds a reference to the parsed model, not a copy, so the model must outlive the reader.
// `ImportGltf` keeps both as locals and declares the model first.
struct Reader {
    const tinygltf::Model& model;
    std::string name;

    // Being `[[noreturn]]`, a call ends the path it stands on: code after a failed check may rely
    // on the condition, and `ReadIndices` needs no `break` after its default case.
    [[noreturn]] void Fail(const std::string& a_why) const { throw ResourceError(name + ": " + a_why); }

    // Where accessor `a_index`'s elements lie, after checking that all of them are inside its buffer.
    struct View {
        const std::uint8_t* data;
        // Bytes from the start of one element to the start of the next. It is at least the
        // element's size, and larger when the file interleaves several attributes in one buffer
        // view.
        size_t stride;
        size_t count;
        int components;
        int componentType;
        bool normalized;
    };

    // Follows the chain accessor, buffer view, buffer and checks each link before using it as an
    // index. The result points into the model's own buffer, so it is valid only while the model is
    // unchanged. `a_what` serves only to word the errors.
    View Locate(int a_index, const char* a_what) const {
        if (a_index < 0 || a_index >= static_cast<int>(model.accessors.size()))
            Fail(std::string(a_what) + " names accessor " + std::to_string(a_index) + ", which does not exist");
        const tinygltf::Accessor& accessor = model.accessors[static_cast<size_t>(a_index)];
        if (accessor.sparse.isSparse)
            Fail(std::string(a_what) + " uses a sparse accessor, which is not supported");
        if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size()))
            Fail(std::string(a_what) + " has no buffer view");
        const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(accessor.bufferView)];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
            Fail(std::string(a_what) + "'s buffer view names a buffer that does not exist");
        const std::vector<unsigned char>& buffer = model.buffers[static_cast<size_t>(view.buffer)].data;
        const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
        const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
        if (components <= 0 || componentSize <= 0)
            Fail(std::string(a_what) + " has an unknown element type");
        // For example, three floats make an element of 12 bytes. A byte stride of 0 means that the
        // elements are tightly packed, so the element's size takes its place.
        const size_t element = static_cast<size_t>(components) * static_cast<size_t>(componentSize);
        const size_t stride = view.byteStride ? view.byteStride : element;
        if (stride < element)
            Fail(std::string(a_what) + "'s elements overlap");
        // Compares against what is left after the offset instead of adding offset and length,
        // because the sum of two huge values from a damaged file could wrap around and pass.
        if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
            Fail(std::string(a_what) + "'s buffer view reaches past the end of its buffer");
        const size_t count = accessor.count;
        const size_t limit = view.byteLength;
        if (count > 0) {
            // The last element needs only its own size, not a full stride. With a limit of 100,
            // offset 4, and stride and element 12, 8 elements end at 4 + 84 + 12 = 100 and pass,
            // while 9 would end at 112 and fail. The division comes first so that a huge count is
            // refused before `(count - 1) * stride` can overflow.
            if (accessor.byteOffset > limit || (count - 1) > (limit - accessor.byteOffset) / stride ||
                accessor.byteOffset + (count - 1) * stride + element > limit)
                Fail(std::string(a_what) + " reaches past the end of its buffer view");
        }
        return {buffer.data() + view.byteOffset + accessor.byteOffset,
                stride,
                count,
                components,
                accessor.componentType,
                accessor.normalized};
    }

    // Reads one component as a float. Normalised integers map their full range to 0..1, so byte
    // 255 gives 1.0 and byte 51 gives 0.2; otherwise the number is kept as it is.
    static float Component(const std::uint8_t* a_at, int a_type, bool a_normalized) {
        switch (a_type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float value;
                // Copied byte by byte because the offsets come from the file and need not be
                // aligned for a float.
                std::memcpy(&value, a_at, sizeof value);
                return value;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return a_normalized ? *a_at / 255.0f : *a_at;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t value;
                std::memcpy(&value, a_at, sizeof value);
                return a_normalized ? value / 65535.0f : value;
            }
            // Not reached from `ReadFloats` or `ReadJoints`, which refuse other component types
            // before they call this. A new caller has to do the same, or it reads zeros without an
            // error.
            default:
                return 0.0f;
        }
    }

    // Floats of accessor `a_index`, each element padded with `a_pad` to four components.
    std::vector<glm::vec4> ReadFloats(int a_index, const char* a_what, int a_minComponents, int a_maxComponents,
                                      float a_pad) const {
        const View view = Locate(a_index, a_what);
        if (view.components < a_minComponents || view.components > a_maxComponents)
            Fail(std::string(a_what) + " has " + std::to_string(view.components) + " components");
        // Plain integers are refused because their scale would be unknown; only float data or
        // normalised bytes and shorts have a defined value as a float.
        if (view.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT &&
            !(view.normalized && (view.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                  view.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)))
            Fail(std::string(a_what) + " is neither float nor normalised");
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(view.componentType));
        // All four components start as the pad and the loop overwrites those that the file has. A
        // three-component colour read with pad 1 therefore gets an alpha of 1.
        std::vector<glm::vec4> values(view.count, glm::vec4(a_pad));
        for (size_t i = 0; i < view.count; ++i)
            for (int c = 0; c < view.components; ++c)
                values[i][c] = Component(view.data + i * view.stride + static_cast<size_t>(c * size),
                                         view.componentType, view.normalized);
        return values;
    }

    // Column-major 4 x 4 float matrices of accessor `a_index`.
    std::vector<glm::mat4> ReadMatrices(int a_index) const {
        const View view = Locate(a_index, "inverseBindMatrices");
        if (view.components != 16 || view.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
            Fail("inverseBindMatrices are not 4 x 4 float matrices");
        std::vector<glm::mat4> matrices(view.count);
        // Both glTF and glm store matrices column by column, so the 64 bytes of each can be copied
        // whole without transposing.
        for (size_t i = 0; i < view.count; ++i)
            std::memcpy(&matrices[i], view.data + i * view.stride, sizeof(glm::mat4));
        return matrices;
    }

    // Bone numbers of accessor `a_index`: four unsigned bytes or shorts a vertex, as the file's skins store them.
    std::vector<glm::u16vec4> ReadJoints(int a_index) const {
        const View view = Locate(a_index, "JOINTS_0");
        if (view.components != 4 || (view.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                                     view.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT))
            Fail("JOINTS_0 is not four unsigned bytes or shorts a vertex");
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(view.componentType));
        std::vector<glm::u16vec4> joints(view.count);
        // Going through float loses nothing, since a float holds every integer up to 65535
        // exactly. The `false` keeps bone numbers from being scaled to 0..1.
        for (size_t i = 0; i < view.count; ++i)
            for (int c = 0; c < 4; ++c)
                joints[i][c] = static_cast<std::uint16_t>(
                    Component(view.data + i * view.stride + static_cast<size_t>(c * size), view.componentType, false));
        return joints;
    }

    // Widens all three index types that glTF allows to 32 bits, so later code handles a single
    // type. The values are not compared with the vertex count here; `ImportGltf` does that, as it
    // knows the primitive.
    std::vector<std::uint32_t> ReadIndices(int a_index) const {
        const View view = Locate(a_index, "the indices");
        if (view.components != 1)
            Fail("the indices are not scalars");
        std::vector<std::uint32_t> indices(view.count);
        for (size_t i = 0; i < view.count; ++i) {
            const std::uint8_t* at = view.data + i * view.stride;
            switch (view.componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    indices[i] = *at;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t value;
                    std::memcpy(&value, at, sizeof value);
                    indices[i] = value;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                    std::memcpy(&indices[i], at, sizeof indices[i]);
                    break;
                default:
                    Fail("the indices are not unsigned integers");
            }
        }
        return indices;
    }
};

// Pictures inside a glTF file are not used: materials come from this engine's own material files.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // Reports success without decoding anything, because tinygltf treats false from an image
    // loader as a failure of the whole file.
    return true;
}

// Resources come from the asset loader's source, not from loose files: a buffer must be inside the file.
bool NoFile(const std::string&, void*) {
    return false;
}
std::string SamePath(const std::string& a_path, void*) {
    return a_path;
}
bool RefuseRead(std::vector<unsigned char>*, std::string* a_error, const std::string& a_path, void*) {
    // This text reaches the user through the loader's error string, which `ImportGltf` puts into
    // its exception.
    if (a_error)
        *a_error = "the buffer \"" + a_path + "\" is not inside the file; embed it or use .glb";
    return false;
}
bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

}  // namespace

std::vector<std::shared_ptr<Mesh>> ImportGltf(std::span<const std::uint8_t> a_bytes, std::string_view a_name) {
    const std::string name(a_name);
    // The loader takes the length as an `unsigned int`, so a larger size would be cut off by the
    // casts below.
    if (a_bytes.size() > std::numeric_limits<unsigned int>::max())
        throw ResourceError(name + ": the file is too large");
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&SkipImage, nullptr);
    // Installed before loading, so that tinygltf asks these functions and not the disk when a
    // buffer names an outside file.
    loader.SetFsCallbacks({&NoFile, &SamePath, &RefuseRead, &RefuseWrite, nullptr});
    tinygltf::Model model;
    std::string error, warning;
    const std::string base;
    // A `.glb` starts with the four characters "glTF", so the content decides the format and the
    // file's extension plays no part. The length test comes first because `memcmp` reads four
    // bytes.
    const bool binary = a_bytes.size() >= 4 && std::memcmp(a_bytes.data(), "glTF", 4) == 0;
    const bool ok =
        binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, a_bytes.data(),
                                             static_cast<unsigned int>(a_bytes.size()), base)
               : loader.LoadASCIIFromString(&model, &error, &warning, reinterpret_cast<const char*>(a_bytes.data()),
                                            static_cast<unsigned int>(a_bytes.size()), base);
    if (!ok)
        throw ResourceError(name + ": damaged glTF file (" + (error.empty() ? std::string("unreadable") : error) + ")");

    const Reader reader{model, name};
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (size_t m = 0; m < model.meshes.size(); ++m) {
        const tinygltf::Mesh& source = model.meshes[m];
        auto mesh = std::make_shared<Mesh>();
        // A nameless mesh is called after the file and its position: the third mesh of "rock.glb"
        // becomes "rock.glb#2".
        mesh->SetName(source.name.empty() ? name + "#" + std::to_string(m) : source.name);
        bool skinned = false;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // A mode of -1 means that none was set, and glTF's default is a triangle list.
            if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES)
                reader.Fail("mesh " + std::to_string(m) + " has a primitive that is not a triangle list");
            const auto position = primitive.attributes.find("POSITION");
            if (position == primitive.attributes.end())
                reader.Fail("mesh " + std::to_string(m) + " has a primitive without positions");
            const std::vector<glm::vec4> positions = reader.ReadFloats(position->second, "POSITION", 3, 3, 1.0f);
            // The number of vertices that earlier primitives put into this mesh. The file numbers
            // each primitive's vertices from 0, so this is added to its indices below: after a
            // primitive with 24 vertices, index 5 of the next one becomes 29.
            const size_t base = mesh->positions.size();
            const size_t count = positions.size();
            // Mirrored in x: right-handed to left-handed, so the model looks the same from the same side.
            // Its front faces still wind counter-clockwise on screen, and this engine's front faces
            // wind clockwise, so each triangle's last two corners swap below.
            for (const glm::vec4& p : positions)
                mesh->positions.push_back({-p.x, p.y, p.z});
            // Returns exactly `count` entries or fails, which keeps the attribute arrays parallel
            // to the positions. An attribute that the primitive lacks comes back as the pad value
            // throughout: zero for normals, white for colours.
            const auto read = [&](const char* a_attribute, int a_min, int a_max, float a_pad) {
                const auto found = primitive.attributes.find(a_attribute);
                if (found == primitive.attributes.end())
                    return std::vector<glm::vec4>(count, glm::vec4(a_pad));
                std::vector<glm::vec4> values = reader.ReadFloats(found->second, a_attribute, a_min, a_max, a_pad);
                if (values.size() != count)
                    reader.Fail(std::string(a_attribute) + " has " + std::to_string(values.size()) + " entries for " +
                                std::to_string(count) + " positions");
                return values;
            };
            for (const glm::vec4& n : read("NORMAL", 3, 3, 0.0f))
                mesh->normals.push_back({-n.x, n.y, n.z});
            // The file's texture coordinates start at the top of the picture, this engine's at the bottom.
            for (const glm::vec4& t : read("TEXCOORD_0", 2, 2, 0.0f))
                mesh->uv.push_back({t.x, 1.0f - t.y});
            for (const glm::vec4& t : read("TEXCOORD_1", 2, 2, 0.0f))
                mesh->uv2.push_back({t.x, 1.0f - t.y});
            for (const glm::vec4& c : read("COLOR_0", 3, 4, 1.0f))
                mesh->colors.push_back(c);
            // Bones: a vertex without them follows bone 0 alone; weights are made to add up to one.
            const auto joints = primitive.attributes.find("JOINTS_0");
            if (joints != primitive.attributes.end()) {
                // Set for the whole mesh by any one primitive with joints. Primitives without them
                // still add entries for bone 0, so that the bone arrays match the vertices if
                // another primitive turns out to be skinned.
                skinned = true;
                const std::vector<glm::u16vec4> bones = reader.ReadJoints(joints->second);
                if (bones.size() != count)
                    reader.Fail("JOINTS_0 has " + std::to_string(bones.size()) + " entries for " +
                                std::to_string(count) + " positions");
                mesh->boneIndices.insert(mesh->boneIndices.end(), bones.begin(), bones.end());
            } else {
                mesh->boneIndices.insert(mesh->boneIndices.end(), count, glm::u16vec4(0));
            }
            for (glm::vec4 w : read("WEIGHTS_0", 4, 4, 0.0f)) {
                // Weights (2, 1, 1, 0) add up to 4 and become (0.5, 0.25, 0.25, 0). A sum that is
                // zero, negative, infinite or not a number cannot be divided by, so the first bone
                // gets full weight; missing weights, read as zeros, end up there too.
                const float sum = w.x + w.y + w.z + w.w;
                mesh->boneWeights.push_back(std::isfinite(sum) && sum > 0.0f ? w / sum : glm::vec4(1, 0, 0, 0));
            }

            std::vector<std::uint32_t> indices;
            if (primitive.indices >= 0) {
                indices = reader.ReadIndices(primitive.indices);
            } else {
                // Without indices the vertices are used in file order, so 0, 1, 2 and so on is
                // written out and the checks and the winding swap below apply to both cases.
                indices.resize(count);
                for (size_t i = 0; i < count; ++i)
                    indices[i] = static_cast<std::uint32_t>(i);
            }
            // Checked against this primitive's own count before `base` is added. Afterwards a bad
            // index could land on another primitive's vertices and go unnoticed.
            for (size_t i = 0; i < indices.size(); ++i)
                if (indices[i] >= count)
                    reader.Fail("mesh " + std::to_string(m) + ": index " + std::to_string(i) + " is " +
                                std::to_string(indices[i]) + ", but the primitive has " + std::to_string(count) +
                                " vertices");
            // The loop below reads `i + 1` and `i + 2`, so an incomplete last triangle would make
            // it run past the end.
            if (indices.size() % 3 != 0)
                reader.Fail("mesh " + std::to_string(m) + " has a primitive that is not made of whole triangles");
            // Start and length within the mesh's index array, taken before this primitive's
            // indices are appended. If 36 are there already and 12 follow, the range is {36, 12}.
            SubMesh range{static_cast<std::uint32_t>(mesh->indices.size()), static_cast<std::uint32_t>(indices.size())};
            // Emits corners 0, 2, 1 and then 3, 5, 4, which reverses the winding while each
            // triangle keeps its first corner.
            for (size_t i = 0; i < indices.size(); i += 3)
                for (const size_t corner : {i, i + 2, i + 1})
                    mesh->indices.push_back(static_cast<std::uint32_t>(base + indices[corner]));
            mesh->subMeshes.push_back(range);
        }
        if (skinned) {
            // The bind poses of the first skin that a node gives this mesh, mirrored in x like the vertices.
            for (const tinygltf::Node& node : model.nodes) {
                // In glTF the node, not the mesh, chooses the skin, so the nodes are searched for
                // one that uses this mesh with a valid skin.
                if (node.mesh != static_cast<int>(m) || node.skin < 0 ||
                    node.skin >= static_cast<int>(model.skins.size()))
                    continue;
                const tinygltf::Skin& skin = model.skins[static_cast<size_t>(node.skin)];
                if (skin.inverseBindMatrices >= 0) {
                    const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1));
                    const std::vector<glm::mat4> poses = reader.ReadMatrices(skin.inverseBindMatrices);
                    // The mirror is its own inverse: the right-hand one takes an engine-space
                    // vertex back to the file's space, the pose acts there, and the left-hand one
                    // returns the result. A translation by (2, 3, 4) becomes one by (-2, 3, 4).
                    for (const glm::mat4& pose : poses)
                        mesh->bindPoses.push_back(mirror * pose * mirror);
                } else {
                    // glTF defines missing inverse bind matrices as identity, one for each joint.
                    // Mirroring an identity on both sides gives identity again, so no conversion
                    // is needed.
                    mesh->bindPoses.assign(skin.joints.size(), glm::mat4(1.0f));
                }
                break;
            }
            // Checks all four slots of every vertex, even those with zero weight. When no node
            // supplied a skin there are no bind poses to compare with, and the bone numbers are
            // kept unchecked.
            for (const glm::u16vec4& bones : mesh->boneIndices)
                for (int c = 0; c < 4; ++c)
                    if (!mesh->bindPoses.empty() && bones[c] >= mesh->bindPoses.size())
                        reader.Fail("mesh " + std::to_string(m) + " names bone " + std::to_string(bones[c]) +
                                    ", but its skin has " + std::to_string(mesh->bindPoses.size()));
        } else {
            // No primitive had joints, so the bone 0 entries and weights gathered above are only
            // filler, and empty arrays leave the mesh unskinned.
            mesh->boneIndices.clear();
            mesh->boneWeights.clear();
        }
        // Comes after the last change to the arrays, so that it works on the complete mesh.
        mesh->Apply();
        // Pushed even when the mesh has no primitives, so a position in the result equals the
        // mesh's number in the file.
        meshes.push_back(std::move(mesh));
    }
    return meshes;
}

// Reads the whole file into memory first; the path then serves as the name in errors and for
// nameless meshes.
std::vector<std::shared_ptr<Mesh>> ImportGltfFile(const std::string& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    if (!file)
        throw ResourceError(a_path + ": cannot be read");
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return ImportGltf(bytes, a_path);
}

}  // namespace korvane
