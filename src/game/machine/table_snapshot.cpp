/*
 * Stores the pieces on the table as one text and puts them back from it. SaveGamePhysics turns the
 * live pieces of the pool into PieceRecords and joins them. rebuildTable splits the text again and
 * passes a record through three gates in turn: parse checks its form and value, isInCabinet its
 * place, and restore finds it a piece in the pool. A record that fails is skipped and counted, so
 * one damaged entry does not cost the rest of the table.
 */
#include "game/machine/table_snapshot.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/physics/body.h"
#include "game/machine/machine_table.h"
#include "game/machine/piece_pool.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/stored_keys.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

// Kind, value, colour, position, angles, velocity, shaked and sounded, in that order. appendTo and
// parse must agree on it; fields after the eighth are ignored.
constexpr size_t fieldCount = 8;
/// Enough to see what went wrong; a damaged snapshot can hold a great many records.
constexpr int recordsWarnedOf = 5;
/// No two real pieces have their centres this close.
constexpr float sameSpot = 0.03f;

// Reads "x&y&z". A missing, extra or unreadable part rejects the whole vector.
std::optional<Vec3> parseVector(std::string_view text) {
    const auto parts = split(text, '&');
    if (parts.size() != 3)
        return std::nullopt;
    const auto x = parseNumber<float>(parts[0]), y = parseNumber<float>(parts[1]), z = parseNumber<float>(parts[2]);
    return x && y && z ? std::optional(Vec3(*x, *y, *z)) : std::nullopt;
}

std::optional<bool> parseFlag(std::string_view text) {
    return text == "True" || text == "False" ? std::optional(text == "True") : std::nullopt;
}

std::string_view flagText(bool flag) {
    return flag ? "True" : "False";
}

// Gives the value to use, or none if it is out of range for the kind. restore casts it straight to
// an enum for special counters and hammers, so the range has to be kept here. A charm's 0 becomes
// 1, a hammer's -1 becomes 0, and for the remaining kinds any number becomes 0.
std::optional<int> usableValue(PieceKind kind, int value) {
    const auto within = [](int number, int min, int max) {
        return number >= min && number <= max ? std::optional(number) : std::nullopt;
    };
    switch (kind) {
    case PieceKind::Charm: return within(value == 0 ? 1 : value, 1, charmFamilyCount);
    case PieceKind::SpecialCounter: return within(value, 0, specialCounterKindCount - 1);
    case PieceKind::Hammer: return within(value == -1 ? 0 : value, 0, hammerColorCount - 1);
    default: return 0;
    }
}

bool isInCabinet(Vec3 at) {
    using namespace table;
    // Clamping leaves a point unchanged only if it lies within the box: x 3.82 to 7.18, y -1 to
    // 30, z -0.45 to 4.15. A height of 31 would be clamped to 30, differ, and be refused.
    return at == glm::clamp(at, {cabinetLeft, tray.min.y, boardZ}, {cabinetRight, ceiling, cabinetFront});
}

PieceRecord recordOf(const CoinScript& piece) {
    PieceRecord record{piece.kind,
                       0,
                       piece.charmColor,
                       piece.position(),
                       toEuler(piece.rb.rotation()),
                       piece.rb.velocity(),
                       piece.shaked,
                       piece.b_yaSonoAlCaer};
    if (piece.charm())
        record.value = piece.charmActivado;
    else if (piece.specialCounterActivado)
        record.value = indexOf(*piece.specialCounterActivado);
    else if (piece.martilloActivado)
        record.value = indexOf(*piece.martilloActivado);
    return record;
}

/// Tells whether its pool still held a piece.
bool restore(const PieceRecord& record) {
    // A pool that a remote value made smaller than the saved table grows back to its built-in size, which holds any
    // real table; a damaged one may hold a great many pieces in one spot.
    if (!_Pool.hasFree(record.kind) && !_Pool.grow(record.kind, PiecePool().sizeOf(record.kind)))
        return false;
    // Worked out before a piece is taken from the pool, so the place is compared only with pieces
    // already in play. Two records at x 5.25 and 5.27, otherwise alike, are 0.02 apart, so the
    // second goes to a clear spot.
    const bool isTaken = std::ranges::any_of(_Pool.ingameCoins, [&](const CoinScript* other) {
        return glm::distance(other->position(), record.position) < sameSpot;
    });
    CoinScript* piece = _Pool.GetFreeCoin(record.kind);
    if (piece->charm()) {
        piece->charmActivado = record.value;
        piece->charmColor = record.color;
    } else if (piece->specialCounter()) {
        piece->specialCounterActivado = SpecialCounterKind(record.value);
    } else if (piece->b_martillo()) {
        piece->martilloActivado = HammerColor(record.value);
    }
    piece->shaked = record.shaked;
    piece->b_yaSonoAlCaer = record.sounded;
    piece->enter(isTaken ? _Pool.clearSpotFor(*piece, record.position) : record.position, fromEuler(record.angles));
    return true;
}

} // namespace

std::optional<PieceRecord> PieceRecord::parse(std::string_view text) {
    const auto fields = split(text, '|');
    if (fields.size() < fieldCount)
        return std::nullopt;
    // An unknown kind or colour falls back to a default, whereas a bad number, vector or flag
    // costs the record. Field 5, the velocity, is not looked at.
    const PieceKind kind = fromWireText<PieceKind>(fields[0]).value_or(PieceKind::Counter);
    const auto number = parseNumber<int>(fields[1]);
    const auto value = number ? usableValue(kind, *number) : std::nullopt;
    const CharmColor color = fromWireText<CharmColor>(fields[2]).value_or(CharmColor::Blue);
    const auto position = parseVector(fields[3]);
    const auto angles = parseVector(fields[4]);
    const auto shaked = parseFlag(fields[6]);
    const auto sounded = parseFlag(fields[7]);
    if (!value || !position || !angles || !shaked || !sounded)
        return std::nullopt;
    return PieceRecord{kind, *value, color, *position, *angles, Vec3(0), *shaked, *sounded};
}

void PieceRecord::appendTo(std::string& text) const {
    text +=
        fmt::format("{}|{}|{}|{}&{}&{}|{}&{}&{}|{}&{}&{}|{}|{}", wireText(kind), value,
                    kind == PieceKind::Charm ? wireText(color) : "none", position.x, position.y, position.z, angles.x,
                    angles.y, angles.z, velocity.x, velocity.y, velocity.z, flagText(shaked), flagText(sounded));
}

void MachineTable::SaveGamePhysics() {
    tableToSave = false;
    std::string snapshot;
    for (const CoinScript* piece : _Pool.ingameCoins)
        if (piece->alive) {
            if (!snapshot.empty())
                snapshot += ';';
            recordOf(*piece).appendTo(snapshot);
        }
    // With no live piece the stored text stays as it was, yet tableStored still runs.
    if (!snapshot.empty())
        prefs().setString(keys::tableSnapshot, snapshot);
    tableStored();
}

void MachineTable::rebuildTable() {
    const auto snapshot = storedText(keys::tableSnapshot);
    if (!snapshot)
        return;
    logDebug("DEBUGZ - CHARMS PHYSICS {}", *snapshot);
    int unusable = 0;
    // A piece that was on its way in, a prize or a Counter in the slot, comes back where it was and falls again.
    for (const std::string_view text : split(*snapshot, ';')) {
        const auto record = PieceRecord::parse(text);
        // The order counts: the record is checked before it is dereferenced, and restore, which
        // puts the piece into play, comes last. The count goes on past the limit: of 12 bad
        // records, five are warned of one by one and the closing line reports 7 more.
        if ((!record || !isInCabinet(record->position) || !restore(*record)) && ++unusable <= recordsWarnedOf)
            warnOfBadValue(keys::tableSnapshot, text);
    }
    if (unusable > recordsWarnedOf)
        logWarning("The saved \"{}\" holds {} more records that cannot be used", keys::tableSnapshot,
                   unusable - recordsWarnedOf);
}

} // namespace brinkfall
