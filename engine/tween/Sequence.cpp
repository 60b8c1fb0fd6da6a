#include "engine/tween/Sequence.h"

#include <stdexcept>

namespace engine {

detail::SequenceCore& Sequence::Seq() const {
    if (!_core) throw std::logic_error("This sequence handle is empty");
    auto* s = dynamic_cast<detail::SequenceCore*>(_core.get());
    if (!s) throw std::logic_error("This handle is not a sequence");
    if (s->started || s->killed) throw std::logic_error("A sequence cannot change once it has started");
    return *s;
}

void Sequence::Place(double start, const Tween& tween, bool front) {
    auto& s = Seq();
    auto core = tween.CorePtr();
    if (!core) throw std::logic_error("Cannot place an empty tween in a sequence");
    if (core.get() == _core.get()) throw std::logic_error("A sequence cannot contain itself");
    if (core->nested) throw std::logic_error("This tween is already in a sequence");
    if (core->started || core->killed)
        throw std::logic_error("Only a tween that has not started can join a sequence");
    if (core->Infinite()) throw std::logic_error("A tween in a sequence cannot loop forever");
    if (core->speedBased) throw std::logic_error("A speed-based tween cannot be placed in a sequence");
    core->nested = true;
    // Ties on the timeline run in placement order; prepended things go first.
    if (front)
        s.items.insert(s.items.begin(), {start, core});
    else
        s.items.push_back({start, core});
    s.lastStart = start;
    s.duration = std::max(s.duration, start + core->FullDuration());
}

Sequence& Sequence::Append(const Tween& tween) {
    Place(Seq().duration, tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Place(Seq().lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    Place(atTime < 0 ? 0.0 : atTime, tween);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    auto& s = Seq();
    double shift = tween.CorePtr() ? tween.CorePtr()->FullDuration() : 0.0;
    for (auto& item : s.items) item.start += shift;
    s.duration += shift;
    Place(0.0, tween, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (seconds > 0) Seq().duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto& s = Seq();
    if (seconds <= 0) return *this;
    for (auto& item : s.items) item.start += seconds;
    s.lastStart += seconds;
    s.duration += seconds;
    return *this;
}

namespace {
Tween MakeCallback(std::function<void()> fn) {
    auto core = std::make_shared<detail::CallbackCore>();
    core->callback = std::move(fn);
    return Tween(core);
}
}  // namespace

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto& s = Seq();
    double at = s.duration;
    double keep = s.lastStart;
    Place(at, MakeCallback(std::move(fn)));
    s.lastStart = keep;  // a callback is not something to join
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    auto& s = Seq();
    double keep = s.lastStart;
    Place(atTime < 0 ? 0.0 : atTime, MakeCallback(std::move(fn)));
    s.lastStart = keep;
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> fn) {
    auto& s = Seq();
    double keep = s.lastStart;
    Place(0.0, MakeCallback(std::move(fn)), true);
    s.lastStart = keep;
    return *this;
}

}  // namespace engine
