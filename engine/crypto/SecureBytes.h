#pragma once
#include <openssl/crypto.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

// Bytes of key material: wiped when destroyed or overwritten, never copied implicitly.
class SecureBytes {
public:
    SecureBytes() = default;
    explicit SecureBytes(size_t size) : _data(size) {}
    explicit SecureBytes(std::span<const uint8_t> bytes) : _data(bytes.begin(), bytes.end()) {}
    SecureBytes(const SecureBytes&) = delete;
    SecureBytes& operator=(const SecureBytes&) = delete;
    SecureBytes(SecureBytes&& other) noexcept : _data(std::move(other._data)) { other._data.clear(); }
    SecureBytes& operator=(SecureBytes&& other) noexcept {
        if (this != &other) {
            Wipe();
            _data = std::move(other._data);
            other._data.clear();
        }
        return *this;
    }
    ~SecureBytes() { Wipe(); }

    SecureBytes Clone() const { return SecureBytes(std::span<const uint8_t>(_data)); }
    uint8_t* data() { return _data.data(); }
    const uint8_t* data() const { return _data.data(); }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    std::span<const uint8_t> Span() const { return _data; }
    bool operator==(const SecureBytes& o) const { return _data == o._data; }

    void Wipe() {
        if (!_data.empty()) OPENSSL_cleanse(_data.data(), _data.size());
        _data.clear();
    }

private:
    std::vector<uint8_t> _data;
};

}  // namespace engine
