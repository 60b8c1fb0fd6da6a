#pragma once

namespace JQ {

// A value for the selected and one for the unselected look, set with the widget.
template <class T, class K = void>
struct SwitchT {
    T Select0{};
    K Select1{};
    T Unselect0{};
    K Unselect1{};
};

template <class T>
struct SwitchT<T, void> {
    T Select{};
    T Unselect{};
};

}  // namespace JQ
