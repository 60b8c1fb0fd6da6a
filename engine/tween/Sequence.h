#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks on one timeline. Build it before its first update: a tween placed in a
// sequence leaves the manager and is moved only by the sequence (its own delay and loops count
// inside its slot, read when it is placed). Sequences play forward; a yoyo loop on a sequence
// restarts it instead. A nested tween whose target is destroyed simply stops changing it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the start of the last tween appended, joined, inserted or prepended.
    Sequence& Join(const Tween& tween);
    // At an absolute time on the timeline.
    Sequence& Insert(float atTime, const Tween& tween);
    // Before everything, which moves later by its length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);
    Sequence& PrependCallback(std::function<void()> fn);

private:
    detail::SequenceCore& Seq() const;
    void Place(double start, const Tween& tween, bool front = false);
};

}  // namespace engine
