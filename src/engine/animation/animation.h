#pragma once

#include "engine/animation/clip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brinkfall {

/// An object's named clips, of which one plays at a time. Asking for a clip that was never added throws.
class Animation {
public:
    /// The first clip added is the default one. Adding a name again replaces its clip.
    void add(std::string_view name, Clip clip);
    /// Adds a clip that starts by itself whenever the object comes into view with no other clip just started.
    void addOnShow(std::string_view name, Clip clip);

    /// Plays from the start, shows the first moment at once and empties the queue.
    void play(std::string_view name);
    void play();
    /// Plays after the clips now playing and queued; at once if there are none.
    void queue(std::string_view name);
    /// Leaves everything as it stands.
    void stop();

    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(std::string_view name) const;
    float length(std::string_view name) const;

    void cameIntoView();
    void advance(float seconds);

private:
    struct NamedClip {
        std::string name;
        Clip clip;
    };
    // Shared, so that a clip's own action may replace it.
    using Entry = std::shared_ptr<const NamedClip>;

    const Entry& find(std::string_view name) const;
    void start(Entry entry);

    std::vector<Entry> clips_;
    std::vector<Entry> queued_;
    Entry playing_;
    Entry onShow_;
    float time_ = 0;
};

} // namespace brinkfall
