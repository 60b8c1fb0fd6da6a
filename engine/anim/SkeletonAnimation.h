#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/TrackEntry.h"
#include "engine/scene/Component.h"

namespace engine {

// A skeleton-animated figure, in the world or on a canvas: clips from its skeleton id's table
// played on numbered tracks, with event and completion callbacks. Advances every frame by the
// frame time (scaled, or unscaled with unscaledTime) times timeScale; a paused game freezes it.
//
// Within one frame a track reports, in time order, the events it passes and each completion
// (every pass of a looping clip completes). A clip the table lacks logs a warning and completes
// at the next advance, so nothing waits for it forever.
class SkeletonAnimation : public Component {
public:
    // ---- editor fields
    std::string skeletonDataId;
    std::string startingAnimation;  // played by Initialize; the table's default when empty
    bool startingLoop = true;
    float timeScale = 1;
    bool unscaledTime = false;
    // The skeleton's own scale; a negative x faces it the other way.
    float scaleX = 1;
    float scaleY = 1;

    // Takes another clip table and rebuilds the state (tracks cleared, starting clip played).
    bool SetSkeletonData(const std::string& id);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return _data.get(); }
    // Loads skeletonDataId when no data is set yet (or always, with overwrite), clears the
    // tracks and plays the starting animation.
    void Initialize(bool overwrite = false);
    bool IsValid() const { return _data != nullptr; }
    bool HasAnimation(const std::string& name) const { return _data && _data->FindClip(name); }

    // Replaces whatever plays on the track; the new entry begins at time 0.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues a clip after the track's last entry. delay <= 0 starts it when the last entry's
    // clip ends (for a loop, at the end of its current pass) plus delay.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTracks();
    void ClearTrack(int track);
    // Bones and attachments back to the set-up pose; the timeline keeps nothing else.
    void SetToSetupPose() {}

    // Moves every track on by seconds (scaled by timeScale); the frame hook calls it.
    void Advance(float seconds);

    // Listeners for every entry of every track.
    int AddCompleteListener(TrackCompleteHandler fn, Object* owner = nullptr) {
        return _complete.Add(std::move(fn), owner);
    }
    bool RemoveCompleteListener(int id) { return _complete.Remove(id); }
    int AddEventListener(TrackEventHandler fn, Object* owner = nullptr) {
        return _event.Add(std::move(fn), owner);
    }
    bool RemoveEventListener(int id) { return _event.Remove(id); }

    void Awake() override;
    void Update() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop);
    Track& TrackAt(int track);
    // Plays entry from time `from` to its current time; false when the track changed meanwhile
    // or this component died.
    bool Play(int track, const std::shared_ptr<TrackEntry>& entry, double from);
    // True when playing entry from `from` to its current time would pass no moment of its clip.
    static bool Quiet(const TrackEntry& entry, double from);
    bool Fire(int track, const std::shared_ptr<TrackEntry>& entry, const SkeletonEventData& ev);
    bool Complete(int track, const std::shared_ptr<TrackEntry>& entry);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    static constexpr size_t kEntryPoolSize = 4;
    std::vector<std::shared_ptr<TrackEntry>> _entryPool;
    detail::ListenerList<TrackCompleteHandler> _complete;
    detail::ListenerList<TrackEventHandler> _event;
};

}  // namespace engine
