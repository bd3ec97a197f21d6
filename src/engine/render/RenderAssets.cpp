/*
 * Turns the bytes of pictures, glTF files, materials and sprite atlases into assets, through one
 * function per kind registered with the asset loader. Materials, atlases and single sprites ask
 * the same loader for their textures, so loading one of them runs a texture load inside it. The
 * asset keeps the texture's request beside the finished object. Bad input ends in an `AssetError`
 * whose text leads from the file's path to the entry at fault, and the half-built asset is dropped
 * as the error leaves the function.
 */
#include "engine/render/RenderAssets.h"
#include "engine/assets/JsonObject.h"

#include "engine/assets/AssetLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/GltfImport.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"

#include <nlohmann/json.hpp>

namespace korvane {
namespace {

using Json = nlohmann::json;

// A null result is the sign of failure, with the reason in `why`; callers can rely on getting a
// value that is not null.
Json ParseJson(const std::string& a_path, const std::string& a_bytes) {
    std::string why;
    Json json = ParseJsonObject(a_bytes, why);
    if (json.is_null())
        throw AssetError(a_path + ": " + why);
    return json;
}

// Checks the length before reading, so callers may index up to `a_min` entries without a test of
// their own. The message gives one count when both limits agree ("expected 4 numbers") and a range
// otherwise ("expected 3 to 4 numbers").
std::vector<float> Numbers(const Json& a_value, size_t a_min, size_t a_max, const std::string& a_where) {
    if (!a_value.is_array() || a_value.size() < a_min || a_value.size() > a_max)
        throw AssetError(a_where + ": expected " + std::to_string(a_min) +
                         (a_min == a_max ? "" : " to " + std::to_string(a_max)) + " numbers");
    std::vector<float> numbers;
    for (const Json& item : a_value) {
        if (!item.is_number())
            throw AssetError(a_where + ": expected numbers");
        numbers.push_back(item.get<float>());
    }
    return numbers;
}

// Returns the request rather than the texture, so that the asset can hold on to it. A request
// without a texture becomes an error that names the place in the file that asked, so callers may
// use `GetAsset` on the result without a check.
std::shared_ptr<AssetRequest> LoadTexture(AssetLoader& a_loader, const std::string& a_path,
                                          const std::string& a_where) {
    auto request = a_loader.Load(a_path, TextureAsset::kAssetKind);
    if (!request->GetAsset<TextureAsset>())
        throw AssetError(a_where + ": " + request->GetError());
    return request;
}

// Every key is optional, and one left out keeps what the new `Material` starts with. Each lookup
// follows a `contains` test, because `[]` on a constant JSON object must not be given a missing
// key.
std::unique_ptr<Asset> LoadMaterial(const std::string& a_path, const std::string& a_bytes, AssetLoader& a_loader) {
    const Json json = ParseJson(a_path, a_bytes);
    auto asset = std::make_unique<MaterialAsset>();
    std::shared_ptr<Shader> shader = Shader::Find("Standard");
    if (json.contains("shader")) {
        // The type is tested first, since `get` would throw the JSON library's own error for
        // anything but a string. The assignment inside the condition both fetches the shader and
        // tests that it exists.
        if (!json["shader"].is_string() || !(shader = Shader::Find(json["shader"].get<std::string>())))
            throw AssetError(a_path + ": shader: " + json["shader"].dump() + " is no shader");
    }
    auto material = std::make_shared<Material>(shader);
    material->SetName(a_path);
    if (json.contains("queue")) {
        // Only a JSON integer passes: 3000 is taken, 3000.0 is refused. A negative number leaves
        // the shader's queue in force, as `GetRenderQueue` ignores values below 0.
        if (!json["queue"].is_number_integer())
            throw AssetError(a_path + ": queue: expected a whole number");
        material->SetRenderQueue(json["queue"].get<int>());
    }
    // Left out, the material's blend stays unset and `GetBlendMode` goes on following the shader.
    if (json.contains("blend")) {
        const std::string blend = json["blend"].is_string() ? json["blend"].get<std::string>() : "";
        if (blend == "opaque")
            material->SetBlendMode(EBlendMode::Opaque);
        else if (blend == "alpha")
            material->SetBlendMode(EBlendMode::Alpha);
        else if (blend == "additive")
            material->SetBlendMode(EBlendMode::Additive);
        else
            throw AssetError(a_path + ": blend: expected \"opaque\", \"alpha\" or \"additive\"");
    }
    // Unlike the blend, culling has no shader value to fall back on: left out, it stays at `Back`.
    if (json.contains("cull")) {
        const std::string cull = json["cull"].is_string() ? json["cull"].get<std::string>() : "";
        if (cull == "back")
            material->SetCullMode(ECullMode::Back);
        else if (cull == "front")
            material->SetCullMode(ECullMode::Front);
        else if (cull == "off")
            material->SetCullMode(ECullMode::Off);
        else
            throw AssetError(a_path + ": cull: expected \"back\", \"front\" or \"off\"");
    }
    if (json.contains("keywords")) {
        if (!json["keywords"].is_array())
            throw AssetError(a_path + ": keywords: expected a list of names");
        // A keyword listed twice counts once, as the material keeps them in a set.
        for (const Json& keyword : json["keywords"]) {
            if (!keyword.is_string())
                throw AssetError(a_path + ": keywords: expected a list of names");
            material->EnableKeyword(keyword.get<std::string>());
        }
    }
    if (json.contains("properties")) {
        if (!json["properties"].is_object())
            throw AssetError(a_path + ": properties: expected an object");
        // The form of the JSON value decides the kind, not the shader: 2 becomes a float, a string
        // is a texture path, and an object names its kind by its key.
        for (const auto& [name, value] : json["properties"].items()) {
            const std::string where = a_path + ": properties." + name;
            if (value.is_number()) {
                material->SetFloat(name, value.get<float>());
            } else if (value.is_string()) {
                // The request is stored before the texture is read from it, so the asset holds one
                // request for each texture property, even when two properties name the same path.
                asset->textures.push_back(LoadTexture(a_loader, value.get<std::string>(), where));
                material->SetTexture(name, asset->textures.back()->GetAsset<TextureAsset>()->texture);
            } else if (value.is_object() && value.contains("color")) {
                // Tested before "vector", so an object with both keys is taken as a colour. Three
                // numbers get alpha 1: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
                const std::vector<float> c = Numbers(value["color"], 3, 4, where + ".color");
                material->SetColor(name, {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f});
            } else if (value.is_object() && value.contains("vector")) {
                const std::vector<float> v = Numbers(value["vector"], 1, 4, where + ".vector");
                // Components that the file leaves out stay 0: [2, 3] becomes (2, 3, 0, 0).
                glm::vec4 vector(0.0f);
                for (size_t i = 0; i < v.size(); ++i)
                    vector[static_cast<int>(i)] = v[i];
                material->SetVector(name, vector);
            } else {
                throw AssetError(where +
                                 ": expected a number, a texture path, {\"color\": [...]} or {\"vector\": [...]}");
            }
        }
    }
    asset->material = std::move(material);
    return asset;
}

// The texture is loaded before the sprites are read, because checking and turning over their
// rectangles needs its size. All sprites of the atlas share that one texture and one
// `pixelsPerUnit`.
std::unique_ptr<Asset> LoadAtlas(const std::string& a_path, const std::string& a_bytes, AssetLoader& a_loader) {
    const Json json = ParseJson(a_path, a_bytes);
    if (!json.contains("texture") || !json["texture"].is_string())
        throw AssetError(a_path + ": texture: expected the path of a picture");
    auto asset = std::make_unique<SpriteAtlasAsset>();
    asset->textureRequest = LoadTexture(a_loader, json["texture"].get<std::string>(), a_path + ": texture");
    const std::shared_ptr<Texture> texture = asset->textureRequest->GetAsset<TextureAsset>()->texture;
    // Used when the file gives no value. Zero and negative values are refused below.
    float pixelsPerUnit = 100.0f;
    if (json.contains("pixelsPerUnit")) {
        if (!json["pixelsPerUnit"].is_number() || json["pixelsPerUnit"].get<float>() <= 0.0f)
            throw AssetError(a_path + ": pixelsPerUnit: expected a positive number");
        pixelsPerUnit = json["pixelsPerUnit"].get<float>();
    }
    if (!json.contains("sprites") || !json["sprites"].is_object())
        throw AssetError(a_path + ": sprites: expected an object of sprites by name");
    for (const auto& [name, value] : json["sprites"].items()) {
        const std::string where = a_path + ": sprites." + name;
        if (!value.is_object() || !value.contains("rect"))
            throw AssetError(where + ": expected {\"rect\": [x, y, width, height]}");
        // Exactly four numbers: x, y, width and height. A rectangle may touch the picture's edge:
        // x 192 with width 64 fits a width of 256, while x 193 does not.
        const std::vector<float> rect = Numbers(value["rect"], 4, 4, where + ".rect");
        // The file counts from the picture's top-left corner, as picture editors do.
        if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 ||
            rect[0] + rect[2] > static_cast<float>(texture->GetWidth()) ||
            rect[1] + rect[3] > static_cast<float>(texture->GetHeight()))
            throw AssetError(where + ".rect: lies outside the " + std::to_string(texture->GetWidth()) + "x" +
                             std::to_string(texture->GetHeight()) + " picture");
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = texture;
        // `Sprite::rect` counts y from the bottom edge to the sprite's lower edge, so the file's y
        // is turned over. In a texture 256 high, y 32 with height 32 gives 256 - 32 - 32 = 192.
        sprite->rect = {rect[0], static_cast<float>(texture->GetHeight()) - rect[1] - rect[3], rect[2], rect[3]};
        sprite->pixelsPerUnit = pixelsPerUnit;
        if (value.contains("pivot")) {
            // Taken as given, with no check of its range; without the key the sprite keeps its
            // default pivot.
            const std::vector<float> pivot = Numbers(value["pivot"], 2, 2, where + ".pivot");
            sprite->pivot = {pivot[0], pivot[1]};
        }
        if (value.contains("border")) {
            const std::vector<float> border = Numbers(value["border"], 4, 4, where + ".border");
            // The first and third numbers lie along the width, the second and fourth along the
            // height. Two facing borders may meet but not overlap: 16 and 16 fit a sprite 32 wide,
            // 20 and 16 do not.
            if (border[0] < 0 || border[1] < 0 || border[2] < 0 || border[3] < 0 || border[0] + border[2] > rect[2] ||
                border[1] + border[3] > rect[3])
                throw AssetError(where + ".border: wider than the sprite");
            sprite->border = {border[0], border[1], border[2], border[3]};
        }
        asset->sprites.emplace(name, std::move(sprite));
    }
    return asset;
}

}  // namespace

// Gives the corner and the size as fractions of the texture, so `z` and `w` are a width and a
// height, not the opposite corner. The rectangle (64, 192, 32, 32) in a 256 by 256 texture becomes
// (0.25, 0.75, 0.125, 0.125). Without a texture it is the whole unit square, which also avoids
// reading a size from null.
glm::vec4 Sprite::GetUvRect() const {
    if (!texture)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const glm::vec2 size(texture->GetWidth(), texture->GetHeight());
    return {rect.x / size.x, rect.y / size.y, rect.z / size.x, rect.w / size.y};
}

// Null means that the atlas has no sprite of that name.
std::shared_ptr<Sprite> SpriteAtlasAsset::GetSprite(std::string_view a_name) const {
    const auto found = sprites.find(a_name);
    return found == sprites.end() ? nullptr : found->second;
}

// Must run before the loader is asked for any of these kinds. The kind for textures is needed by
// three others, which look it up only when they load, so the order of the registrations does not
// matter to them.
void RegisterRenderAssets(AssetLoader& a_loader) {
    SetRenderAssetLoader(&a_loader);
    // Templates name these components before any code has touched them.
    TypeOf<Camera>();
    TypeOf<Light>();
    TypeOf<MeshFilter>();
    TypeOf<MeshRenderer>();
    TypeOf<SkinnedMeshRenderer>();
    TypeOf<SpriteRenderer>();
    a_loader.RegisterKind(TextureAsset::kAssetKind, {".png"},
                          [](const std::string& a_path, std::string a_bytes, AssetLoader&) -> std::unique_ptr<Asset> {
                              auto asset = std::make_unique<TextureAsset>();
                              try {
                                  // The image decoder works on unsigned bytes, so the string's
                                  // data is viewed as such without a copy; `a_bytes` lives until
                                  // the function returns.
                                  const auto* data = reinterpret_cast<const std::uint8_t*>(a_bytes.data());
                                  Image image = Image::DecodePng({data, a_bytes.size()}, a_path);
                                  // The quality level's texture limit drops the finest levels of detail.
                                  for (int i = 0; i < QualitySettings::GetCurrent().masterTextureLimit; ++i)
                                      image = image.Halved();
                                  // With a limit of 2, a 512 by 256 picture arrives here as 128 by
                                  // 64. The limit is read at each load, so changing it later
                                  // leaves this texture as it is.
                                  asset->texture = Texture::FromImage(image, a_path);
                              } catch (const ResourceError& error) {
                                  // Turned into the error type that the other kinds throw. The
                                  // path is not added, as the message of a `ResourceError` already
                                  // starts with the file's name.
                                  throw AssetError(error.what());
                              }
                              return asset;
                          });
    a_loader.RegisterKind(MeshAsset::kAssetKind, {".gltf", ".glb"},
                          [](const std::string& a_path, std::string a_bytes, AssetLoader&) -> std::unique_ptr<Asset> {
                              auto asset = std::make_unique<MeshAsset>();
                              try {
                                  const auto* data = reinterpret_cast<const std::uint8_t*>(a_bytes.data());
                                  // One file can give several meshes, so the asset holds whatever
                                  // the import returns as a whole.
                                  asset->meshes = ImportGltf({data, a_bytes.size()}, a_path);
                              } catch (const ResourceError& error) {
                                  throw AssetError(error.what());
                              }
                              return asset;
                          });
    // Shares ".png" with the texture kind, so the kind asked for decides which function runs. The
    // bytes passed in are ignored: the same path is requested again as a texture, which keeps
    // decoding and the texture limit in one place.
    a_loader.RegisterKind(SpriteAsset::kAssetKind, {".png"},
                          [](const std::string& a_path, std::string, AssetLoader& a_loader) -> std::unique_ptr<Asset> {
                              auto asset = std::make_unique<SpriteAsset>();
                              asset->textureRequest = a_loader.Load(a_path, TextureAsset::kAssetKind);
                              if (!asset->textureRequest->GetAsset<TextureAsset>())
                                  throw AssetError(asset->textureRequest->GetError());
                              auto sprite = std::make_shared<Sprite>();
                              sprite->name = a_path;
                              sprite->texture = asset->textureRequest->GetAsset<TextureAsset>()->texture;
                              // The sprite covers the whole texture, so there is no y to turn over
                              // as in `LoadAtlas`. Its pivot, border and `pixelsPerUnit` keep
                              // their defaults.
                              sprite->rect = {0.0f, 0.0f, static_cast<float>(sprite->texture->GetWidth()),
                                              static_cast<float>(sprite->texture->GetHeight())};
                              asset->sprite = std::move(sprite);
                              return asset;
                          });
    a_loader.RegisterKind(MaterialAsset::kAssetKind, {".mat"}, &LoadMaterial);
    a_loader.RegisterKind(SpriteAtlasAsset::kAssetKind, {".atlas"}, &LoadAtlas);
}

}  // namespace korvane
