#pragma once

#include "engine/core/picture.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl.h"

#include <chrono>
#include <future>
#include <map>
#include <optional>

namespace brinkfall {

/// The pictures on the graphics card. Each is decoded in the background when it is first needed; when they grow too
/// many, those unseen for longest make room.
class Textures {
public:
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    explicit Textures(std::string folder);

    /// Call once a frame with all that it will draw. Waits for the decoding of new ones until the deadline, or with
    /// none until all are there.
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

    std::string folder_;
    std::map<std::string_view, Loaded> loaded_;
    std::map<std::string_view, std::future<std::vector<Bitmap>>> decoding_;
    size_t bytes_ = 0;
    long frame_ = 0;
};

} // namespace brinkfall
