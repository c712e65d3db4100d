// SPDX-License-Identifier: MIT

#include "picture/QuadrantRows.h"

#include "picture/Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace picture::raster {

namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr std::uint64_t largestWord = std::numeric_limits<std::uint64_t>::max();

// floor(sqrt(n)). Below 2^104 the double estimate is off by a unit or two at most; beyond, it
// may be off by thousands, and Newton's steps from above, x -> (x + n/x) / 2, close that first.
std::uint64_t squareRoot(UInt128 n)
{
    const double estimate = std::sqrt(static_cast<double>(n));
    std::uint64_t x = estimate >= 0x1p64 ? largestWord : static_cast<std::uint64_t>(estimate);
    if ((n >> 104) != 0) {
        x = x > largestWord - 8192 ? largestWord : x + 8192;
        for (UInt128 next = (x + n / x) / 2; next < x; next = (x + n / x) / 2)
            x = static_cast<std::uint64_t>(next);
    }
    while (UInt128 { x } * x > n)
        --x;
    while (x < largestWord && UInt128 { x + 1 } * (x + 1) <= n)
        ++x;
    return x;
}

// The largest x >= 0 with (d x)^2 <= n, for d > 0.
std::int64_t largestRoot(UInt128 n, std::int64_t d)
{
    return static_cast<std::int64_t>(squareRoot(n) / static_cast<std::uint64_t>(d));
}

// The largest value <= x that has the parity of `parity`.
std::int64_t onLattice(std::int64_t x, std::int64_t parity)
{
    return x - ((x - parity) & 1);
}

UInt128 square(std::int64_t x)
{
    return UInt128 { static_cast<std::uint64_t>(x) } * static_cast<std::uint64_t>(x);
}

} // namespace

// With F(u,v) = B²u² + A²v² - A²B², the walk's choice of the smallest |F| comes down to two
// tests of the diagonal neighbour (u-2, v+2): it steps left while M(u-2, v+1) = F + A² > 0 and
// up while N(u-1, v+2) = F + B² < 0 (both never hold at once). So row v is left at
// min(its first pixel, X(v+1) + 2), and row v+2 is entered at that pixel, or the next one in
// when Y(v+2) lies further in; X and Y are the outermost pixels passing each test. The exit of
// every row is then min(X(v+1) + 2, Y(v)): no row depends on the rows before the one below it.
QuadrantRows::QuadrantRows(std::int64_t a, std::int64_t b)
    : m_a(a)
    , m_b(b)
    , m_centre(a & 1)
{
    const UInt128 aa = square(a);
    const UInt128 bb = square(b);
    const std::int64_t v0 = b & 1;
    // The walk leaves row v for the next one while X(v+1) and Y(v) are beyond the centre.
    const std::int64_t lastX = largestRoot(aa * (bb - 1) - bb * static_cast<std::uint64_t>(m_centre), a);
    const std::int64_t lastY = largestRoot(aa * bb - bb * (m_centre == 0 ? 2 : 5) - 1, a);
    const std::int64_t end = std::min(lastX - 1, lastY) + 1;
    m_lastWalkedV = std::max(v0, end + ((end - v0) & 1));
    std::int64_t top = m_lastWalkedV;
    // An even width climbs its two centre columns while F(1, v) <= 0.
    if (m_centre == 1)
        top = std::max(top, onLattice(largestRoot(bb * (aa - 1), a), v0));
    m_rowCount = (top - v0) / 2 + 1;
}

// X(w): the outermost pixel with M(X, w) <= 0, i.e. B²X² <= A²(B² - w² - 1); centre - 2 if none.
std::int64_t QuadrantRows::lastColumnIn(std::int64_t w) const
{
    const Int128 room = Int128 { m_b } * m_b - Int128 { w } * w - 1;
    if (room < 0)
        return m_centre - 2;
    const std::int64_t x = onLattice(largestRoot(square(m_a) * static_cast<UInt128>(room), m_b), m_centre);
    return x >= m_centre ? x : m_centre - 2;
}

// Y(v): the outermost pixel with N(Y-1, v) < 0, i.e. B²(Y-1)² < A²(B² - v²) - B²; centre - 2 if none.
std::int64_t QuadrantRows::lastColumnNearer(std::int64_t v) const
{
    const UInt128 bb = square(m_b);
    const UInt128 room = square(m_a) * (bb - square(v));
    if (room <= bb)
        return m_centre - 2;
    const std::int64_t x = onLattice(largestRoot(room - bb - 1, m_b), 1 - m_centre);
    return x >= 0 ? x + 1 : m_centre - 2;
}

std::int64_t QuadrantRows::exit(std::int64_t v) const
{
    return std::max(m_centre, std::min(lastColumnIn(v + 1) + 2, lastColumnNearer(v)));
}

QuadrantRow QuadrantRows::row(std::int64_t k) const
{
    const std::int64_t v = (m_b & 1) + 2 * k;
    if (v > m_lastWalkedV)
        return { 1, 1 };
    std::int64_t high = m_a;
    if (k > 0) {
        const std::int64_t below = exit(v - 2);
        high = lastColumnNearer(v) >= below ? below : below - 2;
    }
    if (v == m_lastWalkedV)
        return { high, m_centre };
    return { high, std::min(high, lastColumnIn(v + 1) + 2) };
}

} // namespace picture::raster
