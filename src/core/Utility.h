#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Vector3.h"

namespace korvane {

/// Small services shared by the host and the script module: the battle-to-view scale, paths,
/// angles, random numbers, preferences, the click-sound table, clocks, digests, device queries and
/// the sensitive-word filter. The widget and UI-camera helpers are declared with the widgets.
/// Main thread only.
namespace Utility {

/// Integer thousandths per view unit; equal to the fixed-point scale of the battle maths.
inline int intRate = 1000;
inline float floatRate = 1000.0f;
inline std::string bundleNameSuffix = ".bundle";
inline std::string ip;
inline std::string ms_strChannelName;
/// Kept for the script module; the filter writes "*" itself.
inline std::string ReplaceValue = "*";

/// A click sound: the button widget plays `path` when pressed.
struct voiceTableData {
    int id = 0;
    int type = 0;
    std::string path;
    bool loop = false;
    int volume = 0;
};

// Angles and numbers.

/// The compass angle of (x, y) in degrees: 0 along +y, growing clockwise, truncated to hundredths.
float GetAngle(float a_x, float a_y);
/// `GetAngle` of the x and z of the direction from `a_to` to `a_from`.
float GetAngle2Point(const Vector3& a_from, const Vector3& a_to);
/// The angle of (x, z) from +x toward +z in degrees, in [0, 360).
float GetAngleZ(float a_x, float a_z);
float Get2PointDistance(const Vector3& a_point1, const Vector3& a_point2);
/// Truncated toward zero to hundredths.
float GetFloat2(float a_f);
/// 1 when `maxValue` is at most 1, else uniform in 1 .. maxValue - 1.
int GetRandomValue(int a_maxValue);
/// 0 when `maxValue` < `minValue`, `minValue` when they are equal, else uniform in min .. max - 1.
int GetRandomValueRange(int a_minValue, int a_maxValue);
int OROperation(int a_nLeft, int a_nRight);
/// Counts code points; the start and length are clamped to the text.
std::string SubString(std::string_view a_str, int a_startIndex, int a_length);
/// True when the screen's width divided by its height, in whole numbers, is below 2.
bool IsPad();

// Paths. The media folder name is empty; the data path is the environment's.

std::string MediaPathToFullPath(std::string_view a_strMediaPath);
std::string MediaFullPath();
std::string MediaPathToAssetPath(std::string_view a_strMediaPath);
std::string MediaAssetPath();
std::string VoiceAssetPath();
std::string AssetPathToMediaPath(std::string_view a_strAssetPath);
std::string FullPathToAssetPath(std::string_view a_strFullPath);
std::string AssetPathToFullPath(std::string_view a_strAssetPath);
std::string GetFileName(std::string_view a_strPath, bool a_bWithSuffix);
std::string GetFolderPath(std::string_view a_strPath);
std::string GetFolderName(std::string_view a_strPath);
/// Moves a folder tree by copying it, then deleting the source. Refused, with nothing changed and
/// false returned, when the source is missing, the destination is missing or lies inside the
/// source, or the destination already holds one of the files. `a_bSkipMeta` leaves out the
/// editor's ".meta" description files. The source is deleted only once every copy succeeded.
bool DirMove(const std::string& a_strSource, const std::string& a_strDest, bool a_bSkipMeta);

// Platform and build.

/// "OSX", "Win", "iOS", "Android" or "WebGL"; null for any other platform.
const char* GetPlatformName();
inline bool IsEditor() {
    return false;
}
inline bool IsHttps() {
    return false;
}
inline bool IsDevelop() {
    return true;
}
inline std::string GetChannelName(bool) {
    return "develop";
}
/// The game server's address, a deployment setting.
std::string GetAppTag();
int GetQualityLevel();
void SetQualityLevel(int a_index, bool a_applyExpensiveChanges);
inline void Vibrate() {}
inline void GoToAppStore(std::string_view, std::string_view) {}
std::string GetDeviceInfo();

// Preferences: one file in the data path, rewritten whole on each save.

void SaveData(const std::string& a_key, const std::string& a_value);
/// "" when absent.
std::string GetData(const std::string& a_key);
void SaveIntData(const std::string& a_key, int a_value);
/// 0 when absent.
int GetIntData(const std::string& a_key);

// Clocks and identifiers.

int GetRealtimeSinceStartup();
int GetCurrentSecondTime();
std::int64_t GetCurrentMillisecondTime();
/// A new random id: 32 lower-case hexadecimal digits.
std::string GetNUUID();
/// The device id that the game's activity reports, else the platform's device identifier.
std::string GetUUID();
/// The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
std::string GetMD5Hash(std::string_view a_input);

// Device queries, answered by the game's activity; neutral values where there is none.

bool IsNotchEnable();
int GetNotchHeight();
int GetNotchWidth();
std::string GetManufacturer();
std::string GetUniqueId();

// The click-sound table.

/// Keeps the first record stored under an id.
void SaveVoiceTableData(int a_id, int a_type, const std::string& a_path, bool a_loop, int a_volume);
/// The record, or an all-zero one.
voiceTableData GetVoiceTableData(int a_id);

// The sensitive-word filter.

/// The raw lines of the word list; unset until a non-empty list was loaded (the filter is off).
inline std::optional<std::vector<std::string>> sensitiveWordsArray;
/// Loads the text resource "sensitivewords", one word per line; again rebuilds the filter. A
/// missing or empty list leaves the filter as it was.
void InitializeSensitiveWords();
/// The same, from the list's text.
void InitializeSensitiveWordsFromText(std::string_view a_text);
/// The text with every listed word masked by one "*" per character. Where several words start at
/// one place the first listed wins. Text that is not valid UTF-8 is walked byte by byte where it
/// is broken, and passes through.
std::string IsContainSensitiveWords(const std::string& a_text);

}  // namespace Utility

}  // namespace korvane
