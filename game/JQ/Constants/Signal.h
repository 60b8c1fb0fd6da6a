#pragma once

namespace JQ {

// Base of every signal (Signal<>) and of signals carrying one payload (Signal<T>).
template <class T = void>
class Signal;

template <>
class Signal<void> {
public:
    virtual ~Signal() = default;

protected:
    Signal() = default;
};

template <class T>
class Signal : public Signal<void> {
public:
    T value;

protected:
    explicit Signal(T v) : value(std::move(v)) {}
};

}  // namespace JQ
