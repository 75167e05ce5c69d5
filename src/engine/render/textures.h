#pragma once

#include "engine/core/picture.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl.h"

#include <map>

namespace brinkfall {

/// The pictures on the graphics card. Each is loaded when it is first needed; when they grow too many, those unseen
/// for longest make room.
class Textures {
public:
    explicit Textures(std::string folder);

    /// Call once a frame with all that it will draw. Those not yet loaded are decoded side by side.
    void prepare(const std::vector<Picture>& pictures);
    /// These take only prepared pictures.
    void bind(Picture picture, bool tiles);
    bool isOpaque(Picture picture) const { return loaded_.at(picture.name).opaque; }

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
    size_t bytes_ = 0;
    long frame_ = 0;
};

} // namespace brinkfall
