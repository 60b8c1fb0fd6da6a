/*
 * Keeps a pool of row objects under the scroll content and maps them to the indexes near the view.
 * SetItemCount sizes the content, and UpdateRows then frees rows outside VisibleRange and places,
 * activates and binds one for each index not yet shown. LateUpdate repeats UpdateRows, so rows
 * follow the content however it was moved. A row with index -1 is free: its object is inactive and
 * waits to be reused.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* ListView::Scroll() const {
    if (ScrollRect* s = scrollRect.Get()) return s;
    return GetSceneObject()->GetComponent<ScrollRect>();
}

RectTransform* ListView::Content() const {
    ScrollRect* s = Scroll();
    return s ? s->content.Get() : nullptr;
}

float ListView::ViewLength() const {
    ScrollRect* s = Scroll();
    if (!s) return 0;
    Rect v = s->ViewBounds();
    return vertical ? v.height : v.width;
}

void ListView::SetContentSize() {
    RectTransform* c = Content();
    if (!c) return;
    // Spacing lies only between rows: 10 rows of 100 with spacing 10 and no padding take 1000 + 90
    // = 1090. In a view of 400 that leaves 690 to scroll.
    float total = paddingStart + paddingEnd + static_cast<float>(_count) * rowSize +
                  static_cast<float>(std::max(0, _count - 1)) * spacing;
    // The content hangs from the view's start; its scroll offset stays within the new length.
    float room = std::max(0.0f, total - ViewLength());
    Vector2 ap = c->AnchoredPosition();
    // A vertical list hangs from the top and scrolls by raising y from 0 to room; a horizontal one
    // hangs from the left and scrolls by lowering x from 0 to -room.
    if (vertical) {
        c->SetAnchors({0, 1}, {1, 1});
        c->SetPivot({0.5f, 1});
        c->SetSizeDelta({0, total});
        c->SetAnchoredPosition({0, std::clamp(ap.y, 0.0f, room)});
    } else {
        c->SetAnchors({0, 0}, {0, 1});
        c->SetPivot({0, 0.5f});
        c->SetSizeDelta({total, 0});
        c->SetAnchoredPosition({std::clamp(ap.x, -room, 0.0f), 0});
    }
}

void ListView::SetItemCount(int count, bool resetPosition) {
    _count = std::max(0, count);
    SetContentSize();
    if (RectTransform* c = Content(); c && resetPosition) c->SetAnchoredPosition({0, 0});
    // Indexes past the end go back to the spare rows.
    for (auto& r : _rows)
        if (r.index >= _count) {
            r.index = -1;
            if (SceneObject* o = r.object.Get()) o->SetActive(false);
        }
    // UpdateRows binds only rows that take a new index. Rows keeping theirs get the new data from
    // RefreshAll.
    UpdateRows();
    RefreshAll();
}

std::pair<int, int> ListView::VisibleRange() {
    RectTransform* c = Content();
    // The empty range makes UpdateRows free every row and create none. The step test also keeps
    // the divisions below from dividing by zero.
    if (!c || _count == 0 || rowSize + spacing <= 0) return {0, -1};
    Vector2 ap = c->AnchoredPosition();
    float offset = vertical ? ap.y : -ap.x;
    float step = rowSize + spacing;
    // With step 110, offset 250, a view of 400, no padding and one spare, first is 2 - 1 = 1 and
    // last is 5 + 1 = 6. Floor rather than a plain cast keeps offsets before the first row
    // rounding downward.
    int first = static_cast<int>(std::floor((offset - paddingStart) / step)) - spareRows;
    int last = static_cast<int>(std::floor((offset + ViewLength() - paddingStart) / step)) + spareRows;
    first = std::clamp(first, 0, _count - 1);
    last = std::clamp(last, 0, _count - 1);
    return {first, last};
}

void ListView::PlaceRow(Row& row, int index) {
    SceneObject* o = row.object.Get();
    if (!o) return;
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) rt = o->AddComponent<RectTransform>();
    float pos = paddingStart + static_cast<float>(index) * (rowSize + spacing);
    if (vertical) {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, rowSize});
        // The anchor is the content's top edge and y grows upward, so later rows need a more
        // negative y.
        rt->SetAnchoredPosition({0, -pos});
    } else {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({rowSize, 0});
        rt->SetAnchoredPosition({pos, 0});
    }
    row.index = index;
}

void ListView::Bind(Row& row) {
    SceneObject* o = row.object.Get();
    if (o && row.index >= 0 && onBindRow) onBindRow(o, row.index);
}

void ListView::UpdateRows() {
    RectTransform* content = Content();
    if (!content) return;
    // Drops rows whose object is gone; the loops below use the object without testing it.
    std::erase_if(_rows, [](const Row& r) { return !r.object; });
    auto [first, last] = VisibleRange();
    // Rows out of range become free.
    for (auto& r : _rows)
        if (r.index >= 0 && (r.index < first || r.index > last)) {
            r.index = -1;
            r.object->SetActive(false);
        }
    for (int i = first; i <= last; ++i) {
        bool shown = std::any_of(_rows.begin(), _rows.end(), [&](const Row& r) { return r.index == i; });
        if (shown) continue;
        Row* slot = nullptr;
        for (auto& r : _rows)
            if (r.index < 0) {
                slot = &r;
                break;
            }
        if (!slot) {
            Runtime* rt = GetSceneObject()->GetRuntime();
            SceneObject* o = rowTemplate.build ? rt->Instantiate(rowTemplate, content->GetSceneObject())
                                               : CreateUIObject("Row", content->GetSceneObject());
            _rows.push_back({Ref<SceneObject>(o), -1});
            // Taken after push_back, which may move the vector's storage.
            slot = &_rows.back();
        }
        // The callback comes last, so it sees the row active, in position and carrying its new
        // index.
        PlaceRow(*slot, i);
        slot->object->SetActive(true);
        Bind(*slot);
    }
}

void ListView::RefreshAll() {
    for (auto& r : _rows) Bind(r);
}

void ListView::RefreshItem(int index) {
    for (auto& r : _rows)
        if (r.index == index) Bind(r);
}

void ListView::ScrollToIndex(int index) {
    RectTransform* c = Content();
    if (!c || _count == 0) return;
    index = std::clamp(index, 0, _count - 1);
    float total = paddingStart + paddingEnd + static_cast<float>(_count) * rowSize +
                  static_cast<float>(std::max(0, _count - 1)) * spacing;
    float pos = paddingStart + static_cast<float>(index) * (rowSize + spacing);
    // Near the end the row cannot reach the view's start: with total 1090 and view 400, a position
    // of 990 becomes 690.
    pos = std::clamp(pos, 0.0f, std::max(0.0f, total - ViewLength()));
    if (ScrollRect* s = Scroll()) s->StopMovement();
    Vector2 ap = c->AnchoredPosition();
    c->SetAnchoredPosition(vertical ? Vector2{ap.x, pos} : Vector2{-pos, ap.y});
    // Done at once rather than at LateUpdate, so GetRow finds the row right after this call.
    UpdateRows();
}

SceneObject* ListView::GetRow(int index) const {
    // Spare rows just outside the view hold an index too, so they are found as well.
    for (auto& r : _rows)
        if (r.index == index) return r.object.Get();
    return nullptr;
}

void ListView::LateUpdate() {
    UpdateRows();
}

}  // namespace engine
