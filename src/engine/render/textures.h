#pragma once

#include "engine/core/action.h"
#include "engine/core/picture.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace brinkfall {

/// Decodes pictures, with their smaller levels, on a few threads of its own.
class PictureDecoder : Pinned {
public:
    using Levels = std::vector<Bitmap>;

    PictureDecoder(std::string folder, int threads);
    /// Finishes only the pictures in hand.
    ~PictureDecoder();

    /// Urgent ones before the rest, each kind in the order asked for, with no level larger than `finest`.
    std::future<Levels> decode(Picture picture, glm::ivec2 finest, bool urgent);
    /// Moves a picture that was asked for as not urgent ahead of those.
    void hurry(Picture picture);

private:
    struct Job {
        Picture picture;
        glm::ivec2 finest{0};
        std::promise<Levels> levels;
    };

    void work(const std::stop_token& stop);

    std::string folder_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> queue_;
    size_t urgent_ = 0; ///< How many at the queue's front are urgent.
    std::vector<std::jthread> threads_;
};

/// What a frame draws, and what it may draw soon.
struct PicturesWanted {
    /// Drawn flat over the window.
    std::vector<Picture> flat;
    /// Drawn on the 3D scene, at any size.
    std::vector<Picture> scene;
    /// Wanted soon, the likeliest first, all drawn flat. A flat picture not among them keeps every level.
    std::span<const PictureUse> ahead;
    /// Window pixels to one of the canvas.
    float canvasScale = 1;
};

/// The pictures on the graphics card. Each is decoded in the background when it is first needed, or before, while the
/// decoding threads have nothing more pressing, if it may be needed soon; when they grow too many, those unseen for
/// longest and not wanted soon make room.
class Textures {
public:
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    explicit Textures(std::string folder);

    /// Call once a frame. Waits for the decoding of new pictures until the deadline and takes in those that came, or
    /// with no deadline until all are there. False if any that the frame draws is missing, so that it is not drawn.
    bool prepare(const PicturesWanted& wanted, Deadline until);
    /// False, and binds nothing, for a picture that is not there yet.
    bool bind(Picture picture, bool tiles);
    bool isOpaque(Picture picture) const;

private:
    struct Loaded {
        gl::Texture texture;
        bool opaque = false;
        bool tiles = false;
        glm::ivec2 finest{0}; ///< The largest level kept.
        size_t bytes = 0;
        long lastFrame = 0;
    };
    struct Pending {
        std::future<PictureDecoder::Levels> levels;
        glm::ivec2 finest{0};
        bool urgent = false;
    };

    /// Whether it is in, even if too coarse.
    bool want(Picture picture, glm::ivec2 finest);
    void takeIn(std::string_view name, Pending& pending);
    void decodeAhead(const PicturesWanted& wanted);
    void listAhead(std::span<const PictureUse> ahead);
    /// The largest level worth keeping.
    glm::ivec2 finestFlat(Picture picture, float canvasScale) const;
    void makeRoom();

    std::map<std::string_view, Loaded> loaded_;
    std::map<std::string_view, Pending> decoding_;
    std::vector<PictureUse> ahead_;
    std::map<std::string_view, size_t> aheadRank_;
    size_t aheadRoom_ = 0; ///< How many of those wanted soon fit.
    size_t bytes_ = 0;
    long frame_ = 0;
    PictureDecoder decoder_; ///< Last, so that it stops before the rest goes.
};

} // namespace brinkfall
