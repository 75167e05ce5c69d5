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
#include <thread>

namespace brinkfall {

/// Decodes pictures, with their smaller levels, on a few threads of its own.
class PictureDecoder : Pinned {
public:
    using Levels = std::vector<Bitmap>;

    PictureDecoder(std::string folder, int threads);
    /// Finishes only the pictures in hand.
    ~PictureDecoder();

    /// In the order asked for.
    std::future<Levels> decode(Picture picture);

private:
    void work(const std::stop_token& stop);

    std::string folder_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::pair<Picture, std::promise<Levels>>> queue_;
    std::vector<std::jthread> threads_;
};

/// The pictures on the graphics card. Each is decoded in the background when it is first needed; when they grow too
/// many, those unseen for longest make room.
class Textures {
public:
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    explicit Textures(std::string folder);

    /// Call once a frame with all that it will draw. Waits for the decoding of new ones until the deadline, and past
    /// it takes in at most one; with no deadline, waits until all are there.
    void prepare(const std::vector<Picture>& pictures, Deadline until);
    /// False, and binds nothing, for a picture that is not there yet.
    bool bind(Picture picture, bool tiles);
    bool isOpaque(Picture picture) const;

private:
    struct Loaded {
        gl::Texture texture;
        bool opaque = false;
        bool tiles = false;
        size_t bytes = 0;
        long lastFrame = 0;
    };

    void upload(Loaded& entry, const std::vector<Bitmap>& levels);
    void makeRoom();

    std::map<std::string_view, Loaded> loaded_;
    std::map<std::string_view, std::future<PictureDecoder::Levels>> decoding_;
    size_t bytes_ = 0;
    long frame_ = 0;
    PictureDecoder decoder_; ///< Last, so that it stops before the rest goes.
};

} // namespace brinkfall
