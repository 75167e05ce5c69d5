#pragma once

namespace brinkfall {

/// What lies on the table. Each kind has a pool of its own.
enum class PieceKind { Counter, Giant, Charm, SpecialCounter, Hammer };

} // namespace brinkfall
