#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/Shape2D.h"

namespace engine {

// A uniform grid over a set of bounds, rebuilt whole (counting sort into cells, no hashing).
// Items are indices into the caller's list. Items spanning too many cells are kept apart and
// offered to every lookup. Candidates come back unique, in no particular order.
class SpatialGrid {
public:
    void Build(const std::vector<Bounds2D>& items, float cellSize);
    // Calls visit(index) once per item whose cells meet the area.
    template <class F>
    void ForEachCandidate(const Bounds2D& area, F&& visit) {
        int x0, y0, x1, y1;
        if (!BeginVisit(area, visit, x0, y0, x1, y1)) return;
        for (int y = y0; y <= y1; ++y) VisitRow(y, x0, x1, visit);
    }
    // The same for the area of item i of the last Build, whose cells are known already.
    template <class F>
    void ForEachCandidateOfItem(uint32_t i, const Bounds2D& area, F&& visit) {
        const int* r = &_range[static_cast<size_t>(i) * 4];
        if (r[0] > r[2]) {  // kept apart, or off the grid: look its area up
            ForEachCandidate(area, visit);
            return;
        }
        NextStamp();
        for (uint32_t k : _oversize) visit(k);
        for (int y = r[1]; y <= r[3]; ++y) VisitRow(y, r[0], r[2], visit);
    }
    // The same for a circle: rows skip the cells the circle cannot reach. area is its bounds.
    template <class F>
    void ForEachCandidateInCircle(Vector2 center, float radius, const Bounds2D& area, F&& visit) {
        int x0, y0, x1, y1;
        if (!BeginVisit(area, visit, x0, y0, x1, y1)) return;
        // Small circles cover their few cells nearly whole: not worth narrowing.
        if (x1 - x0 < 3 || y1 - y0 < 3) {
            for (int y = y0; y <= y1; ++y) VisitRow(y, x0, x1, visit);
            return;
        }
        const double slack = RowSlack(center, radius);
        for (int y = y0; y <= y1; ++y) {
            int rx0 = x0, rx1 = x1;
            RowSpan(center, radius, slack, y, rx0, rx1);
            VisitRow(y, rx0, rx1, visit);
        }
    }
    float EffectiveCellSize() const { return _cell; }
    size_t CellCount() const { return static_cast<size_t>(_nx) * static_cast<size_t>(_ny); }

    // Cells a grid may hold, and cells one item may span before it is kept apart.
    static constexpr size_t MaxCells = 1u << 16;
    static constexpr int MaxSpan = 64;

private:
    void CellRange(const Bounds2D& b, int& x0, int& y0, int& x1, int& y1) const;
    // Narrows [x0, x1] to the cells of row y that the circle may touch, widened by slack.
    void RowSpan(Vector2 center, float radius, double slack, int y, int& x0, int& x1) const;
    double RowSlack(Vector2 center, float radius) const;
    void NextStamp() {
        ++_stamp;
        if (_stamp == 0) {  // wrapped: clear the marks
            std::fill(_marks.begin(), _marks.end(), 0u);
            _stamp = 1;
        }
    }
    // A new visit: the oversize items, then the area's cell range; false when no cell is left.
    template <class F>
    bool BeginVisit(const Bounds2D& area, F& visit, int& x0, int& y0, int& x1, int& y1) {
        NextStamp();
        for (uint32_t i : _oversize) visit(i);
        if (_nx == 0) return false;
        CellRange(area, x0, y0, x1, y1);
        return x0 <= x1 && y0 <= y1;
    }
    // Visits never look the grid up themselves, so its arrays are read through locals: the
    // compiler need not reload them after each visit.
    template <class F>
    void VisitRow(int y, int x0, int x1, F& visit) {
        const uint32_t* start = _cellStart.data();
        const uint32_t* items = _cellItems.data();
        uint32_t* marks = _marks.data();
        const uint32_t stamp = _stamp;
        size_t row = static_cast<size_t>(y) * static_cast<size_t>(_nx);
        for (size_t cell = row + static_cast<size_t>(x0), end = row + static_cast<size_t>(x1); cell <= end;
             ++cell) {
            for (uint32_t k = start[cell], kEnd = start[cell + 1]; k < kEnd; ++k) {
                uint32_t item = items[k];
                if (marks[item] == stamp) continue;
                marks[item] = stamp;
                visit(item);
            }
        }
    }

    Vector2 _origin;
    float _cell = 1;
    float _inverseCell = 1;
    int _nx = 0, _ny = 0;
    std::vector<uint32_t> _cellStart;  // size cells + 1
    std::vector<uint32_t> _cellItems;
    std::vector<uint32_t> _oversize;
    std::vector<uint32_t> _marks;
    uint32_t _stamp = 0;
    std::vector<int> _range;  // each item's cells (x0, y0, x1, y1), empty when kept apart
    std::vector<uint32_t> _fill;
};

}  // namespace engine
