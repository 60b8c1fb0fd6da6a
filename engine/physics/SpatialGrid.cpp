#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The same mapping for every item and query, so it needs only to be monotonic: a product by the
// inverse cell size does, at a quarter of a division's cost.
// The floor of t is below 0 exactly when t is, and at least n - 1 exactly when t is; in between,
// truncation is the floor. So no floor is taken.
int CellOf(float v, float origin, float inverseCell, int n) {
    float t = (v - origin) * inverseCell;
    if (!(t >= 0)) return 0;  // also NaN
    if (t >= static_cast<float>(n - 1)) return n - 1;
    return static_cast<int>(t);
}
}  // namespace

void SpatialGrid::CellRange(const Bounds2D& b, int& x0, int& y0, int& x1, int& y1) const {
    // Areas off the grid cover no cell; areas partly off it are clipped.
    float w = _cell * static_cast<float>(_nx), h = _cell * static_cast<float>(_ny);
    if (b.max.x < _origin.x || b.max.y < _origin.y || b.min.x > _origin.x + w || b.min.y > _origin.y + h) {
        x0 = y0 = 1;
        x1 = y1 = 0;
        return;
    }
    x0 = CellOf(b.min.x, _origin.x, _inverseCell, _nx);
    x1 = CellOf(b.max.x, _origin.x, _inverseCell, _nx);
    y0 = CellOf(b.min.y, _origin.y, _inverseCell, _ny);
    y1 = CellOf(b.max.y, _origin.y, _inverseCell, _ny);
}

double SpatialGrid::RowSlack(Vector2 center, float radius) const {
    // Some slack on every edge, so the rounding of the cell lookups never drops a cell that the
    // circle touches.
    return _cell * 1e-3 +
           (std::abs(center.x) + std::abs(center.y) + std::abs(_origin.x) + std::abs(_origin.y) + radius) *
               1e-6;
}

void SpatialGrid::RowSpan(Vector2 center, float radius, double slack, int y, int& x0, int& x1) const {
    // The first and last rows also hold whatever lies beyond the grid: they reach out forever.
    double lo = y == 0 ? -INFINITY : _origin.y + static_cast<double>(_cell) * y - slack;
    double hi = y == _ny - 1 ? INFINITY : _origin.y + static_cast<double>(_cell) * (y + 1) + slack;
    double dy = center.y < lo ? lo - center.y : center.y > hi ? center.y - hi : 0.0;
    double r = radius;
    if (dy >= r) return;  // touching at most: keep the full span, the exact tests decide
    double half = std::sqrt(r * r - dy * dy) + slack;
    int a = CellOf(static_cast<float>(center.x - half), _origin.x, _inverseCell, _nx);
    int b = CellOf(static_cast<float>(center.x + half), _origin.x, _inverseCell, _nx);
    x0 = std::max(x0, a);
    x1 = std::min(x1, b);
}

void SpatialGrid::Build(const std::vector<Bounds2D>& items, float cellSize) {
    _oversize.clear();
    _cellItems.clear();
    _marks.assign(items.size(), 0u);
    _stamp = 0;
    _nx = _ny = 0;
    if (items.empty()) {
        _cellStart.assign(1, 0u);
        return;
    }
    Bounds2D all = items[0];
    for (const auto& b : items) {
        all.min.x = std::min(all.min.x, b.min.x);
        all.min.y = std::min(all.min.y, b.min.y);
        all.max.x = std::max(all.max.x, b.max.x);
        all.max.y = std::max(all.max.y, b.max.y);
    }
    _cell = cellSize > 0 ? cellSize : 1.0f;
    double spanX = static_cast<double>(all.max.x) - all.min.x,
           spanY = static_cast<double>(all.max.y) - all.min.y;
    double cells = (std::floor(spanX / _cell) + 1) * (std::floor(spanY / _cell) + 1);
    if (cells > static_cast<double>(MaxCells))
        _cell = static_cast<float>(_cell * std::sqrt(cells / MaxCells) * 1.01);
    _inverseCell = 1.0f / _cell;
    _origin = all.min;
    _nx = static_cast<int>(std::floor(spanX / _cell)) + 1;
    _ny = static_cast<int>(std::floor(spanY / _cell)) + 1;
    size_t ncells = static_cast<size_t>(_nx) * static_cast<size_t>(_ny);
    _cellStart.assign(ncells + 1, 0u);

    std::vector<int>& range = _range;
    range.resize(items.size() * 4);
    for (size_t i = 0; i < items.size(); ++i) {
        int* r = &range[i * 4];
        CellRange(items[i], r[0], r[1], r[2], r[3]);
        if (r[2] - r[0] + 1 > MaxSpan || r[3] - r[1] + 1 > MaxSpan ||
            (r[2] - r[0] + 1) * (r[3] - r[1] + 1) > MaxSpan) {
            _oversize.push_back(static_cast<uint32_t>(i));
            r[0] = 1;
            r[2] = 0;
            continue;
        }
        for (int y = r[1]; y <= r[3]; ++y)
            for (int x = r[0]; x <= r[2]; ++x) ++_cellStart[static_cast<size_t>(y) * _nx + x + 1];
    }
    for (size_t c = 0; c < ncells; ++c) _cellStart[c + 1] += _cellStart[c];
    _cellItems.resize(_cellStart[ncells]);
    std::vector<uint32_t>& fill = _fill;
    fill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (size_t i = 0; i < items.size(); ++i) {
        const int* r = &range[i * 4];
        for (int y = r[1]; y <= r[3]; ++y)
            for (int x = r[0]; x <= r[2]; ++x)
                _cellItems[fill[static_cast<size_t>(y) * _nx + x]++] = static_cast<uint32_t>(i);
    }
}

}  // namespace engine
