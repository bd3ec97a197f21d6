/*
 * Feeds pictures, meshes and glTF models to the loaders, both well-formed and damaged, and checks
 * what comes out. The helpers build the input in memory byte by byte: PngHeader on top of Crc32
 * and PutBigEndian, Triangle and SkinnedTriangle on top of Base64, so that one detail can be
 * spoilt while the rest stays valid. Damaged input has to end in a ResourceError, in most cases
 * with a message that starts with the name of the file or mesh. The mesh tests run on the
 * RenderTest fixture, which brings up the platform and renderer before a mesh is made, and some of
 * them draw the result.
 */
#include "RenderFixture.h"
#include "engine/render/GltfImport.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace korvane::test {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view a_text) {
    return {a_text.begin(), a_text.end()};
}

// The checksum PNG chunks carry, worked bit by bit with the lowest bit first. It starts from all
// ones and is inverted at the end, so empty input gives 0.
std::uint32_t Crc32(std::span<const std::uint8_t> a_bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const std::uint8_t byte : a_bytes) {
        crc ^= byte;
        // The term 0u - (crc & 1u) is all ones when the bit about to be shifted out is set and 0
        // otherwise, so the polynomial is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 13 is appended as 0, 0, 0, 13.
void PutBigEndian(std::vector<std::uint8_t>& a_out, std::uint32_t a_value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        a_out.push_back(static_cast<std::uint8_t>(a_value >> shift));
}

// A PNG signature and a well-formed header chunk claiming the given size, and nothing after it.
std::vector<std::uint8_t> PngHeader(std::uint32_t a_width, std::uint32_t a_height) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> chunk = {'I', 'H', 'D', 'R'};
    PutBigEndian(chunk, a_width);
    PutBigEndian(chunk, a_height);
    chunk.insert(chunk.end(), {8, 6, 0, 0, 0});
    // The length counts the data alone: 4 bytes of width, 4 of height and the 5 single bytes make
    // 13, without the four letters of the chunk's type.
    PutBigEndian(png, 13);
    png.insert(png.end(), chunk.begin(), chunk.end());
    // The checksum covers the type and the data but not the length, which is why the chunk is put
    // together apart from the file.
    PutBigEndian(png, Crc32(chunk));
    return png;
}

// The directory is shared by the whole machine, so callers need names that differ from each other;
// "missing.png" must stay a name nobody writes.
std::string TempPath(const std::string& a_name) {
    return (std::filesystem::temp_directory_path() / ("korvane-render-" + a_name)).string();
}

TEST(PngFile, SavedPictureReadsBackPixelForPixel) {
    Image image(5, 3);
    // No two pixels are alike, so swapped axes or flipped rows would show. The largest values are
    // 4 * 50 = 200 and 2 * 100 = 200, which still fit a byte, and the alpha below 255 shows that
    // transparency is kept.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.SetPixel(x, y, {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7, 200});
    const std::string path = TempPath("roundtrip.png");
    image.SavePng(path);
    const Image back = Image::LoadPng(path);
    // Removed before the checks, so that a failed ASSERT leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(back.GetWidth(), 5);
    ASSERT_EQ(back.GetHeight(), 3);
    EXPECT_EQ(back.GetBytes(), image.GetBytes());
}

TEST(PngFile, DamagedOrOversizedFilesAreErrorsThatNameTheFile) {
    Image small(4, 4, {1, 2, 3, 255});
    const std::string path = TempPath("valid.png");
    small.SavePng(path);
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> valid{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);

    std::vector<std::uint8_t> corrupted = valid;
    // The signature and header chunk fill the first 8 + 25 = 33 bytes and the closing chunk the
    // last 12. Both stay intact, so the damage can be noticed only in what lies between them.
    for (size_t i = 40; i < corrupted.size() - 12; ++i)
        corrupted[i] ^= 0x5a;
    // The huge header claims 20000 × 20000 pixels, 1.6 billion bytes at four a pixel, in a file of
    // only 33 bytes.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not a picture", Bytes("hello, this is text")},
        {"cut short", {valid.begin(), valid.begin() + static_cast<long>(valid.size() / 2)}},
        {"corrupted data", corrupted},
        {"huge header", PngHeader(20000, 20000)},
        {"zero width", PngHeader(0, 10)},
    };
    for (const auto& c : cases) {
        try {
            // The decoder sees only bytes, so the name for the message has to come from the
            // caller. An exception of another type is not caught here and fails the test.
            Image::DecodePng(c.bytes, "Sprites/hero.png");
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ResourceError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("Sprites/hero.png: ")) << error.what();
        }
    }
    EXPECT_THROW(Texture::LoadPng(TempPath("missing.png")), ResourceError);
}

TEST(PngFile, HalvedPictureAveragesEachTwoByTwo) {
    Image image(3, 2, {0, 0, 0, 255});
    image.SetPixel(0, 0, {200, 0, 0, 255});
    image.SetPixel(1, 1, {0, 100, 0, 255});
    image.SetPixel(2, 0, {9, 9, 9, 9});  // the odd column drops out
    const Image half = image.Halved();
    ASSERT_EQ(half.GetWidth(), 1);
    ASSERT_EQ(half.GetHeight(), 1);
    // Red is 200 / 4 = 50 and green 100 / 4 = 25. Had the third column been mixed in, alpha would
    // have fallen below 255.
    EXPECT_EQ(half.GetPixel(0, 0), glm::u8vec4(50, 25, 0, 255));
}

using MeshUpload = RenderTest;

TEST_F(MeshUpload, BadListsAreRefusedAndTheLastGoodMeshStillDraws) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Rock");
    // Only positions and indices are filled in, so the Apply below also shows that a mesh may go
    // without normals.
    mesh->positions = m_quad->positions;
    mesh->indices = m_quad->indices;
    mesh->Apply();
    const auto red = Colored("Unlit", {1, 0, 0, 1});
    DrawItem item = Quad(*red, {0, 0, 1});
    // Quad pointed the item at the fixture's own mesh. The item holds plain pointers, so mesh and
    // material must stay alive until the last Draw.
    item.mesh = mesh.get();

    // Each case breaks one rule: indices must name existing vertices and come in threes, normals
    // must match the vertices in number, sub-meshes must stay inside the index list, and positions
    // must be numbers.
    const struct {
        const char* what;
        void (*spoil)(Mesh&);
    } cases[] = {
        {"index past the vertices", [](Mesh& m) { m.indices[4] = 4; }},
        {"a broken triangle", [](Mesh& m) { m.indices.pop_back(); }},
        {"normals for fewer vertices", [](Mesh& m) { m.normals.resize(3); }},
        {"a sub-mesh past the indices",
         [](Mesh& m) {
             // Here 3 + 6 = 9 runs past the quad's six indices.
             m.subMeshes = {{3, 6}};
         }},
        {"a position that is not a number", [](Mesh& m) { m.positions[1].y = std::nanf(""); }},
    };
    for (const auto& c : cases) {
        // Every case starts from a fresh copy of the good lists, so no damage carries over to the
        // next.
        Mesh spoilt;
        spoilt.SetName("Rock");
        spoilt.positions = mesh->positions;
        spoilt.indices = mesh->indices;
        c.spoil(spoilt);
        try {
            spoilt.Apply();
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ResourceError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("Rock: ")) << error.what();
        }
    }
    // The lists now hold a bad index while the last accepted Apply is still in force. The draw
    // below must use what was uploaded then, not the lists.
    mesh->indices[0] = 99;
    EXPECT_THROW(mesh->Apply(), ResourceError);
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {255, 0, 0, 255}));
}

// Turns three bytes at a time into four digits of six bits, filling up with '=' at the end. The
// single byte 1 becomes "AQ==": its bits 00000001 and four zero bits give the digits 0 and 16.
std::string Base64(std::span<const std::uint8_t> a_bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < a_bytes.size(); i += 3) {
        // Bytes past the end count as zero bits here; the digits that would hold nothing else are
        // replaced by '=' below.
        const std::uint32_t chunk = (a_bytes[i] << 16) | (i + 1 < a_bytes.size() ? a_bytes[i + 1] << 8 : 0) |
                                    (i + 2 < a_bytes.size() ? a_bytes[i + 2] : 0);
        text += kDigits[(chunk >> 18) & 63];
        text += kDigits[(chunk >> 12) & 63];
        text += i + 1 < a_bytes.size() ? kDigits[(chunk >> 6) & 63] : '=';
        text += i + 2 < a_bytes.size() ? kDigits[chunk & 63] : '=';
    }
    return text;
}

// One triangle: three float positions (36 bytes), then three 16-bit indices.
nlohmann::json Triangle(std::array<std::uint16_t, 3> a_indices) {
    std::vector<std::uint8_t> buffer(42);
    const float positions[9] = {1, 0, 0, 0, 1, 0, 0, 0, 2};
    // Copies the floats as the machine stores them. glTF buffers are little-endian, so this holds
    // on little-endian machines.
    std::memcpy(buffer.data(), positions, sizeof positions);
    std::memcpy(buffer.data() + 36, a_indices.data(), 6);
    // The tests change this document by position, so the order matters: view and accessor 0 are
    // the positions, view and accessor 1 the indices. The JSON library reads a brace list of name
    // and value pairs as an object and other lists as arrays, hence the extra braces around single
    // elements.
    return {
        {"asset", {{"version", "2.0"}}},
        {"buffers",
         {{{"byteLength", buffer.size()}, {"uri", "data:application/octet-stream;base64," + Base64(buffer)}}}},
        {"bufferViews",
         {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 6}}}},
        {"accessors",
         {{{"bufferView", 0},
           {"componentType", 5126},
           {"count", 3},
           {"type", "VEC3"},
           {"min", {0, 0, 0}},
           {"max", {1, 1, 2}}},
          {{"bufferView", 1}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
        {"meshes", {{{"name", "Tri"}, {"primitives", {{{"attributes", {{"POSITION", 0}}}, {"indices", 1}}}}}}},
    };
}

std::vector<std::shared_ptr<Mesh>> Import(const nlohmann::json& a_gltf) {
    const std::string text = a_gltf.dump();
    // The path only names the model in messages; the buffer travels inside the document as a data
    // URI.
    return ImportGltf(Bytes(text), "Models/tri.gltf");
}

TEST_F(MeshUpload, GltfMeshComesInMirroredToThisEnginesSpace) {
    const auto meshes = Import(Triangle({0, 1, 2}));
    ASSERT_EQ(meshes.size(), 1u);
    const Mesh& mesh = *meshes[0];
    EXPECT_EQ(mesh.GetName(), "Tri");
    ASSERT_EQ(mesh.positions.size(), 3u);
    // Only x changes sign: (1, 0, 0) comes in as (-1, 0, 0), while (0, 0, 2) stays as it is. A
    // sign change is exact, so the values can be compared without tolerance.
    EXPECT_EQ(mesh.positions[0], glm::vec3(-1, 0, 0));
    EXPECT_EQ(mesh.positions[2], glm::vec3(0, 0, 2));
    EXPECT_EQ(mesh.GetSubMeshCount(), 1);
    EXPECT_EQ(mesh.GetSubMesh(0).indexCount, 3u);
}

// Mirroring one axis reverses the winding of a triangle, so the importer has to turn the index
// order round as well. Otherwise the two views below would swap their results.
TEST_F(MeshUpload, GltfFrontFacesStayFrontFacesAfterMirroring) {
    // Counter-clockwise seen from +z, the file's front side: a big triangle around the origin.
    auto gltf = Triangle({0, 1, 2});
    std::vector<std::uint8_t> buffer(42);
    const float positions[9] = {-2, -2, 0, 2, -2, 0, 0, 2, 0};
    const std::uint16_t indices[3] = {0, 1, 2};
    std::memcpy(buffer.data(), positions, sizeof positions);
    std::memcpy(buffer.data() + 36, indices, sizeof indices);
    // The new buffer has the same layout, 36 bytes and then 6, so the views still fit and only the
    // data and the bounds are replaced.
    gltf["buffers"][0]["uri"] = "data:application/octet-stream;base64," + Base64(buffer);
    gltf["accessors"][0]["min"] = {-2, -2, 0};
    gltf["accessors"][0]["max"] = {2, 2, 0};
    const auto meshes = Import(gltf);
    auto material = Colored("Unlit", {1, 0, 0, 1});
    DrawItem item = Quad(*material, {0, 0, 0}, 1.0f);
    item.mesh = meshes[0].get();

    // Seen from +z, looking back along -z: the front.
    m_camera.position = {0, 0, 10};
    m_camera.rotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {255, 0, 0, 255}));
    // From -z: the back, culled.
    m_camera.position = {0, 0, -10};
    m_camera.rotation = glm::quat(1, 0, 0, 0);
    EXPECT_TRUE(Near(At(Draw({&item, 1}), 0, 0), {0, 0, 0, 255}));
}

// The triangle on a skin of two bones: joints as bytes, weights as floats (one vertex's not adding up to one),
// and the bones' inverse bind matrices, the second moving everything one unit along +x.
nlohmann::json SkinnedTriangle(std::uint8_t a_lastJoint) {
    auto gltf = Triangle({0, 1, 2});
    std::vector<std::uint8_t> buffer(42);
    const float positions[9] = {1, 0, 0, 0, 1, 0, 0, 0, 2};
    const std::uint16_t indices[3] = {0, 1, 2};
    std::memcpy(buffer.data(), positions, sizeof positions);
    std::memcpy(buffer.data() + 36, indices, sizeof indices);
    buffer.resize(44);  // the joints start on a four-byte boundary
    // Four joint slots per vertex, 12 bytes from offset 44 to 56. These numbers are positions in
    // the skin's joint list, not node numbers.
    const std::uint8_t joints[12] = {0, 0, 0, 0, 1, 0, 0, 0, a_lastJoint, 0, 0, 0};
    buffer.insert(buffer.end(), joints, joints + 12);
    // The weights of vertices 1 and 2 add up to 0.5 and leave the importer something to scale.
    // They take 48 bytes, from 56 to 104.
    const float weights[12] = {1, 0, 0, 0, 0.5f, 0, 0, 0, 0.25f, 0.25f, 0, 0};
    const auto* weightBytes = reinterpret_cast<const std::uint8_t*>(weights);
    buffer.insert(buffer.end(), weightBytes, weightBytes + sizeof weights);
    // Matrices are stored column by column, so the move is in the last four numbers of each. Two
    // matrices of 64 bytes run from 104 to 232.
    float matrices[32] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1,
                          1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1};
    const auto* matrixBytes = reinterpret_cast<const std::uint8_t*>(matrices);
    buffer.insert(buffer.end(), matrixBytes, matrixBytes + sizeof matrices);
    gltf["buffers"][0] = {{"byteLength", buffer.size()},
                          {"uri", "data:application/octet-stream;base64," + Base64(buffer)}};
    // The new views become numbers 2, 3 and 4, and the accessors pushed after them get the same
    // numbers; the attributes and the skin below refer to those.
    gltf["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", 44}, {"byteLength", 12}});
    gltf["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", 56}, {"byteLength", 48}});
    gltf["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", 104}, {"byteLength", 128}});
    gltf["accessors"].push_back({{"bufferView", 2}, {"componentType", 5121}, {"count", 3}, {"type", "VEC4"}});
    gltf["accessors"].push_back({{"bufferView", 3}, {"componentType", 5126}, {"count", 3}, {"type", "VEC4"}});
    gltf["accessors"].push_back({{"bufferView", 4}, {"componentType", 5126}, {"count", 2}, {"type", "MAT4"}});
    gltf["meshes"][0]["primitives"][0]["attributes"]["JOINTS_0"] = 2;
    gltf["meshes"][0]["primitives"][0]["attributes"]["WEIGHTS_0"] = 3;
    gltf["nodes"] = {{{"mesh", 0}, {"skin", 0}}, {{"name", "Root"}}, {{"name", "Arm"}}};
    // Joint 0 is node 1, "Root", and joint 1 is node 2, "Arm". With two joints, a last joint of 1
    // is valid and 2 is one too many.
    gltf["skins"] = {{{"joints", {1, 2}}, {"inverseBindMatrices", 4}}};
    return gltf;
}

TEST_F(MeshUpload, GltfSkinsBringTheirBonesWeightsAndBindPosesMirroredLikeTheVertices) {
    const auto meshes = Import(SkinnedTriangle(1));
    ASSERT_EQ(meshes.size(), 1u);
    const Mesh& mesh = *meshes[0];
    ASSERT_EQ(mesh.boneIndices.size(), 3u);
    EXPECT_EQ(mesh.boneIndices[1], glm::u16vec4(1, 0, 0, 0));
    ASSERT_EQ(mesh.boneWeights.size(), 3u);
    EXPECT_EQ(mesh.boneWeights[1], glm::vec4(1, 0, 0, 0)) << "weights are made to add up to one";
    // Vertex 2 came with 0.25 and 0.25; divided by their sum of 0.5, both become 0.5.
    EXPECT_EQ(mesh.boneWeights[2], glm::vec4(0.5f, 0.5f, 0, 0));
    ASSERT_EQ(mesh.bindPoses.size(), 2u);
    // Moving the origin by the second bind pose reads its translation. Bind poses left unmirrored
    // would pull the skin away from its mirrored vertices.
    EXPECT_EQ(mesh.bindPoses[1] * glm::vec4(0, 0, 0, 1), glm::vec4(-1, 0, 0, 1)) << "+x in the file is -x here";

    EXPECT_TRUE(Import(Triangle({0, 1, 2}))[0]->boneIndices.empty()) << "a mesh without a skin has no bones";
    try {
        Import(SkinnedTriangle(2));
        ADD_FAILURE() << "a bone past the skin was accepted";
    } catch (const ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("bone 2"), std::string::npos) << error.what();
    }
}

TEST_F(MeshUpload, GltfWithIndicesOrAccessorsOutOfRangeIsAnErrorNamingTheFile) {
    // Each entry spoils one thing in an otherwise good triangle. A count of 4 needs 4 * 12 = 48
    // bytes from a view of 36, and a view of 600 bytes starting at 36 leaves the buffer of 42.
    const struct {
        const char* what;
        nlohmann::json gltf;
    } cases[] = {
        {"index past the vertices", Triangle({0, 1, 3})},
        {"accessor longer than its view",
         [] {
             auto g = Triangle({0, 1, 2});
             g["accessors"][0]["count"] = 4;
             return g;
         }()},
        {"view past its buffer",
         [] {
             auto g = Triangle({0, 1, 2});
             g["bufferViews"][1]["byteLength"] = 600;
             return g;
         }()},
        {"accessor that does not exist",
         [] {
             auto g = Triangle({0, 1, 2});
             g["meshes"][0]["primitives"][0]["indices"] = 7;
             return g;
         }()},
        {"lines instead of triangles",
         [] {
             auto g = Triangle({0, 1, 2});
             g["meshes"][0]["primitives"][0]["mode"] = 1;
             return g;
         }()},
        {"positions as scalars",
         [] {
             auto g = Triangle({0, 1, 2});
             g["accessors"][0]["type"] = "SCALAR";
             // The bounds have three components and would not fit a scalar, so they go too,
             // leaving the type as the only fault.
             g["accessors"][0].erase("min");
             g["accessors"][0].erase("max");
             return g;
         }()},
    };
    for (const auto& c : cases) {
        try {
            Import(c.gltf);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ResourceError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("Models/tri.gltf: ")) << c.what << ": " << error.what();
        }
    }
    // Text that does not parse must also arrive as a ResourceError, not as the JSON library's own
    // exception.
    EXPECT_THROW(ImportGltf(Bytes("{ not json"), "Models/bad.gltf"), ResourceError);
    EXPECT_THROW(ImportGltf(Bytes("glTF\x02\0\0\0garbage"), "Models/bad.glb"), ResourceError);
}

}  // namespace
}  // namespace korvane::test
