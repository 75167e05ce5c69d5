#pragma once

#include "engine/scene/node.h"

#include <array>

namespace brinkfall {

enum class CharmColor;
enum class HammerColor;
enum class SpecialCounterKind;

/// Gives a node the mesh and material of a piece. Each model has the size of its kind in the table's layout at scale
/// 1, with its axis along z.
class PieceModels {
public:
    PieceModels();

    void dressCounter(Node& node, bool silver) const;
    void dressGiant(Node& node) const;
    void dressSpecial(Node& node, SpecialCounterKind kind) const;
    void dressCharm(Node& node, int familyId, CharmColor color) const;
    /// A charm as a prize in the claw's case: its back is wrapped, so that one lying face down still reads as a prize.
    void dressPrize(Node& node, int familyId, CharmColor color) const;
    void dressHammer(Node& node, HammerColor color) const;

private:
    SharedMesh counter_;
    SharedMesh giant_;
    SharedMesh charm_;
    SharedMesh prize_;
    std::array<SharedMesh, 4> hammers_;
};

} // namespace brinkfall
