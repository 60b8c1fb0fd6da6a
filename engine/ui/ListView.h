#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class ScrollRect;
class RectTransform;

// A long list shown through a scroll view with only as many row objects as fit in the view (and
// a spare each side). Rows that scroll out are taken for the ones that scroll in and bound again
// to their new index, so a list of a thousand entries costs a dozen objects.
class ListView : public Component {
public:
    Ref<ScrollRect> scrollRect;  // the scroll view on the same object when unset
    Template rowTemplate;
    bool vertical = true;
    float rowSize = 100;  // height of a row (width when horizontal)
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;
    int spareRows = 1;
    // Fills a row for an entry; called whenever a row takes a new index or is refreshed.
    std::function<void(SceneObject* row, int index)> onBindRow;

    void SetItemCount(int count, bool resetPosition = false);
    int ItemCount() const { return _count; }
    // Binds every shown row again (the data changed, not the count).
    void RefreshAll();
    void RefreshItem(int index);
    // Moves the list so the row of index is at the view's start.
    void ScrollToIndex(int index);
    // The row showing index, or null when it is not in view.
    SceneObject* GetRow(int index) const;
    int CreatedRowCount() const { return static_cast<int>(_rows.size()); }
    // The range of indexes shown, first..last inclusive; first > last when none.
    std::pair<int, int> VisibleRange();

    void LateUpdate() override;
    // Places and binds rows for the current scroll position.
    void UpdateRows();

private:
    struct Row {
        Ref<SceneObject> object;
        int index = -1;
    };
    ScrollRect* Scroll() const;
    RectTransform* Content() const;
    float ViewLength() const;
    void PlaceRow(Row& row, int index);
    void Bind(Row& row);
    void SetContentSize();

    std::vector<Row> _rows;
    int _count = 0;
};

}  // namespace engine
