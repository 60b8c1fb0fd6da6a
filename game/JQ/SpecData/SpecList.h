#pragma once
#include <vector>

namespace JQ {

// A configuration list that remembers whether the document held it at all: an absent or null
// member reads as an empty list with isNull set, and is written back as null. Pushing elements
// makes it a real list again.
template <class T>
struct SpecList : std::vector<T> {
    using std::vector<T>::vector;
    bool isNull = true;

    bool IsNull() const { return isNull && this->empty(); }
};

}  // namespace JQ
