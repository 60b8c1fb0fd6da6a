#include "JQ/Expansion/Expansion_AES.h"

#include <future>
#include <map>
#include <mutex>
#include <stdexcept>

#include "JQ/Constants/GameSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/CpuPlacement.h"
#include "engine/core/World.h"
#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"

namespace JQ {
namespace Expansion {
namespace {

constexpr int64_t KeyLifetimeTicks = 30 * 60 * engine::TicksPerSecond;

struct CachedKey {
    engine::SecureBytes key;
    int64_t utcTicks = 0;
};

struct PendingKey {
    std::shared_future<engine::SecureBytes> key;
    int64_t utcTicks = 0;  // when it was asked for
};

using CacheKey = std::pair<std::string, std::string>;

struct KeyCache {
    std::mutex mutex;
    // By (password, Base64 of the salt). Kept as a pair, not glued into one text: "a" with salt
    // text "AAAABBBB" and "aAAAA" with "BBBB" would share one entry and get the wrong key.
    std::map<CacheKey, CachedKey> entries;
    // Derivations started by PrepareKey and not yet taken; dropping one waits for its thread.
    std::map<CacheKey, PendingKey> pending;
    int64_t derivations = 0;
};

KeyCache& Cache() {
    static KeyCache cache;
    return cache;
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string DEFAULT_SALT() {
    return GameSettings::DefaultSalt();
}

engine::Bytes GetSaltBytes(std::string_view salt) {
    if (salt.empty()) {
        std::string fallback = DEFAULT_SALT();
        return engine::Bytes(fallback.begin(), fallback.end());
    }
    return engine::Bytes(salt.begin(), salt.end());
}

engine::SecureBytes GetKeyBytes(std::string_view password, std::span<const uint8_t> saltBytes) {
    KeyCache& cache = Cache();
    std::unique_lock lock(cache.mutex);
    CacheKey cacheKey{std::string(password), engine::Base64::Encode(saltBytes)};
    const int64_t now = engine::Clock::Get().UtcTicks();
    auto it = cache.entries.find(cacheKey);
    if (it != cache.entries.end() && now - it->second.utcTicks < KeyLifetimeTicks)
        return it->second.key.Clone();

    if (auto p = cache.pending.find(cacheKey); p != cache.pending.end()) {
        PendingKey prepared = std::move(p->second);
        cache.pending.erase(p);
        if (now - prepared.utcTicks < KeyLifetimeTicks) {
            lock.unlock();
            engine::SecureBytes key = prepared.key.get().Clone();  // rethrows a failed derivation
            lock.lock();
            CachedKey& entry = cache.entries[std::move(cacheKey)];
            entry.key = key.Clone();
            entry.utcTicks = prepared.utcTicks;
            return key;
        }
    }

    engine::SecureBytes key = engine::Pbkdf2::DeriveSha256(password, saltBytes, ITERATIONS, KEY_SIZE / 8);
    ++cache.derivations;
    CachedKey& entry = cache.entries[std::move(cacheKey)];
    entry.key = key.Clone();
    entry.utcTicks = now;
    return key;
}

// False when the key is cached or already under way.
static bool StartDerivation(std::string_view password, std::string_view salt) {
    KeyCache& cache = Cache();
    engine::Bytes saltBytes = GetSaltBytes(salt);
    std::lock_guard lock(cache.mutex);
    CacheKey cacheKey{std::string(password), engine::Base64::Encode(saltBytes)};
    const int64_t now = engine::Clock::Get().UtcTicks();
    auto it = cache.entries.find(cacheKey);
    if (it != cache.entries.end() && now - it->second.utcTicks < KeyLifetimeTicks) return false;
    if (cache.pending.count(cacheKey)) return false;
    // The worker only derives: it touches no cache, clock or setting. A new thread starts on its
    // caller's CPU and waits there for the caller's turn to end, which a busy start-up can make
    // milliseconds; so the caller waits until the worker has moved to another CPU.
    std::promise<void> moved;
    std::future<void> workerMoved = moved.get_future();
    std::shared_future<engine::SecureBytes> key =
        std::async(std::launch::async, [pass = std::string(password), saltBytes = std::move(saltBytes),
                                        callerCpu = engine::CpuPlacement::Current(),
                                        moved = std::move(moved)]() mutable {
            engine::CpuPlacement::Avoid(callerCpu);
            moved.set_value();
            return engine::Pbkdf2::DeriveSha256(pass, saltBytes, ITERATIONS, KEY_SIZE / 8);
        }).share();
    workerMoved.wait();
    ++cache.derivations;
    cache.pending[std::move(cacheKey)] = {std::move(key), now};
    return true;
}

void PrepareKey(std::string_view password, std::string_view salt) {
    if (StartDerivation(password, salt))
        // The save's first decryption then finds the cipher set up.
        engine::AesCbc::Warm();
}

engine::Bytes GenerateRandomIV() {
    return engine::SecureRandom::Generate(IV_SIZE);
}

engine::Bytes EncryptToBytes(std::span<const uint8_t> plainTextBytes, std::string_view password,
                             std::string_view salt) {
    engine::Bytes iv = GenerateRandomIV();
    engine::Bytes saltBytes = GetSaltBytes(salt);
    engine::SecureBytes key = GetKeyBytes(password, saltBytes);
    engine::Bytes cipher = engine::AesCbc::Encrypt(key.Span(), iv, plainTextBytes);
    engine::Bytes out;
    out.reserve(iv.size() + cipher.size());
    out.insert(out.end(), iv.begin(), iv.end());
    out.insert(out.end(), cipher.begin(), cipher.end());
    return out;
}

engine::Bytes EncryptToBytes(std::string_view plainText, std::string_view password, std::string_view salt) {
    return EncryptToBytes(AsBytes(plainText), password, salt);
}

std::string Encrypt(std::string_view plainText, std::string_view password, std::string_view salt) {
    return engine::Base64::Encode(EncryptToBytes(plainText, password, salt));
}

std::string Decrypt(std::span<const uint8_t> cipherTextBytes, std::string_view password,
                    std::string_view salt) {
    if (cipherTextBytes.size() < static_cast<size_t>(IV_SIZE))
        throw std::invalid_argument("Invalid cipher text length");
    auto iv = cipherTextBytes.first(IV_SIZE);
    auto cipher = cipherTextBytes.subspan(IV_SIZE);
    engine::Bytes saltBytes = GetSaltBytes(salt);
    engine::SecureBytes key = GetKeyBytes(password, saltBytes);
    engine::SecureBytes plain = engine::AesCbc::Decrypt(key.Span(), iv, cipher);
    std::string text(reinterpret_cast<const char*>(plain.data()), plain.size());
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

std::string Decrypt(std::string_view cipherText, std::string_view password, std::string_view salt) {
    // A "+" that went through a URL or form encoding comes back as a space.
    std::string text(cipherText);
    for (char& c : text)
        if (c == ' ') c = '+';
    engine::Bytes bytes = engine::Base64::Decode(text);
    return Decrypt(std::span<const uint8_t>(bytes), password, salt);
}

void DomainCleanup() {}

void ResetKeyCache() {
    KeyCache& cache = Cache();
    std::map<CacheKey, PendingKey> pending;
    {
        std::lock_guard lock(cache.mutex);
        cache.entries.clear();  // each key's bytes are wiped as its entry goes
        pending.swap(cache.pending);
        cache.derivations = 0;
    }
    pending.clear();  // waits for derivations still running, outside the lock
}

int64_t KeyDerivationCount() {
    KeyCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    return cache.derivations;
}

}  // namespace Expansion
}  // namespace JQ

namespace JQ {
namespace {
[[maybe_unused]] const bool kResetRegistered = engine::World::OnReset(
    "JQ::Expansion::ResetKeyCache", engine::World::Layer::Game, [] { Expansion::ResetKeyCache(); });
}  // namespace
}  // namespace JQ
