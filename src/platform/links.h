#pragma once

#include "engine/core/picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace brinkfall {

/// Something that the player must be told.
struct Notice {
    std::string title;
    std::string text;
    std::string address; ///< An address or a file for the player to copy, shown apart from the text.
};

struct Invitation {
    std::string_view title;
    std::string_view subject;
    std::string_view text;
    Picture picture;
    /// What the copy of the picture in the cache folder is called.
    std::string_view fileName;
};

/// Hands things to other programs. What came of it, if the player needs to know, arrives as a notice.
class Links {
public:
    virtual ~Links() = default;

    /// A web or mailto address.
    virtual void open(const std::string& address) = 0;
    /// One of the pages that ship with the game, by its file name.
    virtual void openPage(std::string_view name) = 0;
    virtual void share(const Invitation& invitation) = 0;
    /// Call it every frame.
    virtual std::optional<Notice> takeNotice() = 0;
};

} // namespace brinkfall
