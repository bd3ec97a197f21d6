/*
 * Provides angle, distance, random-number, clock, id and digest helpers as free functions. The
 * angle functions work in float degrees, and the compass angle is cut to hundredths. The two
 * random functions draw from one shared generator, while the id maker has its own. Elapsed seconds
 * come from the current World, or from a start time taken at static initialisation when there is
 * none.
 */
#include <chrono>
#include <cmath>
#include <random>

#include "base/Digest.h"
#include "base/Format.h"
#include "base/Utf8.h"
#include "core/AppEnvironment.h"
#include "core/Utility.h"
#include "engine/scene/World.h"

namespace korvane::Utility {

namespace {

constexpr float kRad2Deg = 57.29578f;

// Seeded from the clock on the first draw and then kept, so both random functions advance the same
// sequence.
std::mt19937& Random() {
    static std::mt19937 random(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}

const std::chrono::steady_clock::time_point kStartup = std::chrono::steady_clock::now();

// As a cast to int would cut it, without the cast's undefined result for a value past the int
// range or not a number (a script may pass 0/0).
float TruncateHundredths(float a_value) {
    // 1.239 becomes 123.9, then 123, then 1.23; -1.239 gives -1.23, as trunc cuts toward zero.
    return std::trunc(a_value * 100.f) / 100.f;
}

}  // namespace

float GetAngle(float a_x, float a_y) {
    // atan2 lies in -180 to 180, so adding 360 keeps the value positive for fmod, which would
    // otherwise keep a minus sign. For (1, 0) this is 450 and gives 90; for (-1, 0) it is 270.
    const float angle = std::fmod(90.f - std::atan2(a_y, a_x) * kRad2Deg + 360.f, 360.f);
    return TruncateHundredths(angle);
}

float GetAngle2Point(const Vector3& a_from, const Vector3& a_to) {
    float x = a_from.x - a_to.x;
    const float y = a_from.y - a_to.y;
    float z = a_from.z - a_to.z;
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length > 1e-5f) {
        x /= length;
        z /= length;
    } else {
        // Points that nearly coincide have no direction; GetAngle(0, 0) then yields 90, not 0.
        x = z = 0;
    }
    return GetAngle(x, z);
}

float GetAngleZ(float a_x, float a_z) {
    // With x at 0, a z of 0 counts as pointing down and gives 270.
    if (a_x == 0)
        return a_z > 0 ? 90.f : 270.f;
    float angle = std::atan2(a_z, a_x) * kRad2Deg;
    if (angle < 0)
        angle += 360.f;
    // A tiny negative angle rounds up to 360 once it is moved into range.
    return angle >= 360.f ? 0.f : angle;
}

float Get2PointDistance(const Vector3& a_point1, const Vector3& a_point2) {
    const float x = a_point1.x - a_point2.x;
    const float y = a_point1.y - a_point2.y;
    const float z = a_point1.z - a_point2.z;
    return std::sqrt(x * x + y * y + z * z);
}

float GetFloat2(float a_f) {
    return TruncateHundredths(a_f);
}

int GetRandomValue(int a_maxValue) {
    if (a_maxValue <= 1)
        return 1;
    // The distribution includes both ends, hence the -1. It also needs its lower end not above its
    // upper one, which the early return ensures.
    return std::uniform_int_distribution<int>(1, a_maxValue - 1)(Random());
}

int GetRandomValueRange(int a_minValue, int a_maxValue) {
    if (a_maxValue < a_minValue)
        return 0;
    if (a_maxValue == a_minValue)
        return a_minValue;
    // For 5 and 8 this draws 5, 6 or 7.
    return std::uniform_int_distribution<int>(a_minValue, a_maxValue - 1)(Random());
}

int OROperation(int a_nLeft, int a_nRight) {
    return a_nLeft | a_nRight;
}

std::string SubString(std::string_view a_str, int a_startIndex, int a_length) {
    // A negative start moves to 0 without shortening the length: start -2 and length 3 give the
    // first three characters.
    if (a_startIndex < 0)
        a_startIndex = 0;
    if (a_length <= 0)
        return {};
    return std::string(
        Utf8::Substring(a_str, static_cast<std::size_t>(a_startIndex), static_cast<std::size_t>(a_length)));
}

bool IsPad() {
    const AppEnvironment& environment = AppEnvironment::Current();
    if (environment.screenHeight <= 0)
        return false;
    // Integer division: 1920 by 1080 gives 1 and counts as a pad, 2400 by 1080 gives 2 and does
    // not.
    return environment.screenWidth / environment.screenHeight < 2;
}

int GetRealtimeSinceStartup() {
    // The world's clock, so that a run stepped frame by frame reads the same seconds every time.
    if (const World* world = World::TryCurrent())
        return static_cast<int>(world->GetTime().GetRealtimeSinceStartup());
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - kStartup).count());
}

int GetCurrentSecondTime() {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

std::int64_t GetCurrentMillisecondTime() {
    const auto micro =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    // Adding 500 rounds to the nearest millisecond: 1499 microseconds give 1, 1500 give 2.
    return (micro.count() + 500) / 1000;
}

std::string GetNUUID() {
    static std::random_device device;
    static std::mt19937_64 random(
        (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uint64_t high = random();
    std::uint64_t low = random();
    // A random (version 4, variant 1) id, as GUIDs are made.
    high = (high & ~0xF000ull) | 0x4000ull;
    // The 13th digit is now 4 and the 17th is 8, 9, a or b; a random f there becomes b. The
    // padding to 16 digits for each half keeps the length at 32.
    low = (low & ~(3ull << 62)) | (2ull << 62);
    return Format("{0:x16}{1:x16}", high, low);
}

std::string GetMD5Hash(std::string_view a_input) {
    return Digest::Md5Hex(AsBytes(a_input));
}

}  // namespace korvane::Utility
