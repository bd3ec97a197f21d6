/*
 * Stores a rectangle as its low and high edges and works out width, height and centre on demand.
 * The constructors take a position and a size and turn them into edges, and the factories reduce
 * their input to that form. Setters that move one edge therefore change the size, while SetCenter
 * moves all four edges to keep it. Nothing forces the edges into order: a negative size gives an
 * inverted rectangle, which OrderMinMax can straighten.
 */
#pragma once

#include <string>

#include "math/LVector2.h"

namespace korvane::QMath {

/// An axis-aligned rectangle spanning x … xMax and y … yMax; width and height are derived.
struct LRect {
    // The low edges, unless the rectangle is inverted; all four values are absolute coordinates.
    LFloat x;
    LFloat y;
    LFloat xMax;
    LFloat yMax;

    static const LRect zero;

    constexpr LRect() noexcept = default;
    constexpr LRect(LFloat a_x, LFloat a_y, LFloat a_width, LFloat a_heigh) noexcept
        : x(a_x), y(a_y), xMax(a_x + a_width), yMax(a_y + a_heigh) {}
    constexpr LRect(const LVector2& a_position, const LVector2& a_size) noexcept
        : LRect(a_position.GetX(), a_position.GetY(), a_size.GetX(), a_size.GetY()) {}

    // A centre of (5, 5) with half size (2, 1) gives x 3 … 7 and y 4 … 6.
    [[nodiscard]] static constexpr LRect CreateRect(const LVector2& a_center, const LVector2& a_halfSize) noexcept {
        return {a_center - a_halfSize, a_halfSize * 2};
    }
    [[nodiscard]] static constexpr LRect MinMaxRect(LFloat a_xmin, LFloat a_ymin, LFloat a_xmax, LFloat a_ymax) noexcept {
        // The constructor expects sizes, so the low edges are subtracted here and added back
        // there.
        return {a_xmin, a_ymin, a_xmax - a_xmin, a_ymax - a_ymin};
    }
    constexpr void Set(LFloat a_x, LFloat a_y, LFloat a_width, LFloat a_height) noexcept {
        *this = LRect(a_x, a_y, a_width, a_height);
    }

    [[nodiscard]] constexpr LFloat GetWidth() const noexcept { return xMax - x; }
    [[nodiscard]] constexpr LFloat GetHeight() const noexcept { return yMax - y; }
    // Moves the high edge and keeps x; a negative width puts xMax below x.
    constexpr void SetWidth(LFloat a_value) noexcept { xMax = x + a_value; }
    constexpr void SetHeight(LFloat a_value) noexcept { yMax = y + a_value; }
    [[nodiscard]] constexpr LVector2 GetPosition() const noexcept { return {x, y}; }
    /// Moves the low corner only, so the size changes.
    constexpr void SetPosition(const LVector2& a_value) noexcept {
        x = a_value.GetX();
        y = a_value.GetY();
    }
    [[nodiscard]] constexpr LVector2 GetMin() const noexcept { return GetPosition(); }
    // Keeps the high corner: on x 0 … 4, a new minimum of 1 leaves a width of 3.
    constexpr void SetMin(const LVector2& a_value) noexcept { SetPosition(a_value); }
    [[nodiscard]] constexpr LVector2 GetMax() const noexcept { return {xMax, yMax}; }
    constexpr void SetMax(const LVector2& a_value) noexcept {
        xMax = a_value.GetX();
        yMax = a_value.GetY();
    }
    [[nodiscard]] constexpr LVector2 GetSize() const noexcept { return {GetWidth(), GetHeight()}; }
    // The low corner stays put, so the rectangle grows or shrinks at its high edges.
    constexpr void SetSize(const LVector2& a_value) noexcept {
        xMax = x + a_value.GetX();
        yMax = y + a_value.GetY();
    }
    [[nodiscard]] constexpr LVector2 GetHalfSize() const { return GetSize() / 2; }
    [[nodiscard]] constexpr LVector2 GetCenter() const noexcept { return {(x + xMax) / 2, (y + yMax) / 2}; }
    constexpr void SetCenter(const LVector2& a_value) noexcept {
        // The size is derived from the edges, so it must be read before x and y are overwritten.
        const LFloat w = GetWidth();
        const LFloat h = GetHeight();
        x = a_value.GetX() - w / 2;
        y = a_value.GetY() - h / 2;
        // Adding the full width, not a second half, keeps the size exact even when w / 2 is not.
        xMax = x + w;
        yMax = y + h;
    }

    /// Half-open: the low edges are inside, the high edges outside.
    [[nodiscard]] constexpr bool Contains(const LVector2& a_point) const noexcept {
        // Rectangles sharing an edge never both claim a point on it. An empty or inverted
        // rectangle contains no point, since no value is both at least x and below xMax.
        return a_point._x >= x._val && a_point._x < xMax._val && a_point._y >= y._val && a_point._y < yMax._val;
    }
    /// The point's z is not used.
    [[nodiscard]] constexpr bool Contains(const LVector3& a_point) const noexcept {
        // The explicit conversion selects the 2D overload; passing the LVector3 on directly would
        // call this method again without end.
        return Contains(LVector2(a_point));
    }
    // Works on a copy, so the caller's rectangle keeps its edges. Each axis is swapped on its own:
    // x = 4 with xMax = 1 becomes 1 … 4.
    [[nodiscard]] static constexpr LRect OrderMinMax(LRect a_rect) noexcept {
        if (a_rect.xMax._val < a_rect.x._val) {
            const LFloat swap = a_rect.x;
            a_rect.x = a_rect.xMax;
            a_rect.xMax = swap;
        }
        if (a_rect.yMax._val < a_rect.y._val) {
            const LFloat swap = a_rect.y;
            a_rect.y = a_rect.yMax;
            a_rect.yMax = swap;
        }
        return a_rect;
    }
    /// Strict: rectangles that only touch do not overlap.
    [[nodiscard]] constexpr bool Overlaps(const LRect& a_other) const noexcept {
        // The edges are taken as ordered. A zero-width rectangle strictly inside still counts: at
        // 2 within 1 … 4, both 2 > 1 and 2 < 4 hold.
        return a_other.xMax._val > x._val && a_other.x._val < xMax._val && a_other.yMax._val > y._val &&
               a_other.y._val < yMax._val;
    }
    [[nodiscard]] constexpr bool Overlaps(const LRect& a_other, bool a_allowInverse) const noexcept {
        if (!a_allowInverse) {
            return Overlaps(a_other);
        }
        // Ordering matters for an inverted span: 4 … 1 against 2 … 3 fails the plain test, as 3 >
        // 4 is false, but passes once it reads 1 … 4.
        return OrderMinMax(*this).Overlaps(OrderMinMax(a_other));
    }
    /// The coordinates are not clamped.
    [[nodiscard]] static constexpr LVector2 NormalizedToPoint(const LRect& a_rectangle,
                                                              const LVector2& a_normalizedRectCoordinates) noexcept {
        // On an x span of 2 … 10, 0.25 gives 2 + 0.25 × 8 = 4; a value above 1 lands beyond xMax.
        return {a_rectangle.x + a_normalizedRectCoordinates.GetX() * a_rectangle.GetWidth(),
                a_rectangle.y + a_normalizedRectCoordinates.GetY() * a_rectangle.GetHeight()};
    }

    [[nodiscard]] constexpr bool Equals(const LRect& a_other) const noexcept { return *this == a_other; }
    [[nodiscard]] constexpr int32_t GetHashCode() const noexcept {
        // Shifts unsigned bits, so the high ones simply drop off.
        const auto shl = [](int32_t a_v, int a_n) { return static_cast<int32_t>(static_cast<uint32_t>(a_v) << a_n); };
        return x._val ^ shl(xMax._val, 2) ^ (y._val >> 2) ^ (yMax._val >> 1);
    }
    [[nodiscard]] std::string ToString() const {
        // Prints the derived size, not the stored high edges.
        return "(x:" + x.ToString() + ", y:" + y.ToString() + ", width:" + GetWidth().ToString() +
               ", height:" + GetHeight().ToString() + ")";
    }

    friend constexpr bool operator==(const LRect& a, const LRect& b) noexcept {
        return a.x._val == b.x._val && a.y._val == b.y._val && a.xMax._val == b.xMax._val && a.yMax._val == b.yMax._val;
    }
};

inline constexpr LRect LRect::zero{};

}  // namespace korvane::QMath
