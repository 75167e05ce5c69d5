#pragma once

#include "engine/core/math.h"
#include "game/state/kinds.h"

#include <string>

namespace brinkfall {

/// One piece in the stored snapshot of the table, which joins such records with ";":
///
///     charm|3|azul|5.25&1.1&0.4|90&12.5&0|0&0&0|True|True
struct PieceRecord {
    /// None if a field is missing, or holds what no piece can be.
    static std::optional<PieceRecord> parse(std::string_view text);
    void appendTo(std::string& text) const;

    PieceKind kind = PieceKind::Counter;
    int value = 0; ///< A charm's family id, a special counter's kind or a hammer's colour.
    CharmColor color = CharmColor::Blue;
    Vec3 position{0};
    Vec3 angles{0};
    Vec3 velocity{0}; ///< Written, never read.
    bool shaked = false;
    bool sounded = false;
};

} // namespace brinkfall
