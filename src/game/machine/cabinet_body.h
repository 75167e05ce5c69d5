#pragma once

#include "game/kit/scenery.h"
#include "game/machine/table_layout.h"

// The parts of the cabinet that never change.
namespace brinkfall {

/// The height to which the marquee rises when play starts.
inline constexpr float marqueePlayY = 6.15f;

/// The board, the bed, the pits and the lacquered shell around them.
void addCabinetBody(Node& root, const Lamps& lamps);
/// The face of the marquee, which carries the game's name.
inline constexpr Vec2 marqueeSize{4.1f, 0.854f};
/// The lit sign over the board. The node is built at its play height; its grandchild is the face, upright.
Node& addMarquee(Node& root, const Lamps& lamps);
/// The sloping sign at the machine's front. The node's x and y run along its face.
Node& addFascia(Node& root, const Lamps& lamps);

/// How far a pin stands out of the board, and how thick its shaft looks: slimmer than its body, which the head hides.
inline constexpr float pinShaftLength = 0.13f;
inline constexpr float pinShaftRadius = 0.018f;
/// The round head of a lit pin, facing +z from its foot.
Mesh pinHead();

/// A box with rounded edges that fills a block.
Mesh slab(table::Block block, float radius);
/// The mesh of a thing on the machine's left, and its twin on the right.
Mesh onBothSides(Mesh left);
/// The upper face of a block, with the picture's top at the back.
Mesh topOf(table::Block block);

} // namespace brinkfall
