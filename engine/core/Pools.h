#pragma once
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

// Blocks of one size, freed into a list and handed out again: the nodes of a map whose entries
// come and go every frame cost no heap traffic once the map has been as large as it gets.
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() {
        for (void* p : _free) ::operator delete(p);
    }

    void* Allocate(std::size_t bytes) {
        if (_blockSize == 0) _blockSize = bytes;
        if (bytes != _blockSize) return ::operator new(bytes);
        if (_free.empty()) return ::operator new(bytes);
        void* p = _free.back();
        _free.pop_back();
        return p;
    }
    void Deallocate(void* p, std::size_t bytes) {
        if (bytes != _blockSize) {
            ::operator delete(p);
            return;
        }
        _free.push_back(p);
    }

private:
    std::size_t _blockSize = 0;
    std::vector<void*> _free;
};

// A standard allocator over a NodePool; single objects come from the pool, arrays from the heap.
template <class T>
class PoolAllocator {
public:
    using value_type = T;
    explicit PoolAllocator(NodePool* pool) : _pool(pool) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) : _pool(other.Pool()) {}

    T* allocate(std::size_t n) {
        if (n == 1) return static_cast<T*>(_pool->Allocate(sizeof(T)));
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) {
        if (n == 1)
            _pool->Deallocate(p, sizeof(T));
        else
            ::operator delete(p);
    }
    NodePool* Pool() const { return _pool; }
    template <class U>
    bool operator==(const PoolAllocator<U>& o) const {
        return _pool == o.Pool();
    }

private:
    NodePool* _pool;
};

// Spare vectors for work that may run inside itself (a callback starting the same work again):
// each run takes one, and gives it back with its capacity when done.
template <class T>
class ScratchLists {
public:
    std::vector<T> Take() {
        if (_spare.empty()) return {};
        std::vector<T> v = std::move(_spare.back());
        _spare.pop_back();
        return v;
    }
    void Give(std::vector<T>&& v) {
        v.clear();
        _spare.push_back(std::move(v));
    }

private:
    std::vector<std::vector<T>> _spare;
};

}  // namespace engine
