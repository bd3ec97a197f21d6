#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/TypeInfo.h"

namespace korvane {

/// Turns a reference `{"ref": "id"}` into the object it names, fitted to the field's shape.
using RefResolver = std::function<Object*(const std::string& a_id, const FieldShape& a_shape)>;

/// A JSON value as a field of this shape holds it: numbers, strings, enum names or integers,
/// arrays for the value types ([x, y, z], [r, g, b, a], [x, y, width, height]), objects for structs,
/// arrays for lists, and `{"ref": id}` or null for references. Throws `FieldError`.
FieldValue FieldFromJson(const nlohmann::json& a_value, const FieldShape& a_shape, const RefResolver& a_resolve);

/// A data asset file: `{"type": "Name", "fields": {...}}`. Throws `AssetError` naming the file and field.
std::unique_ptr<Asset> LoadDataAsset(const std::string& a_path, const std::string& a_bytes);

}  // namespace korvane
