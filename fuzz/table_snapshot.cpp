// The stored pieces on the table: "charm|3|azul|5.25&1.1&0.4|90&12.5&0|0&0&0|True|True", joined with ";".
#include "harness.h"

#include "game/machine/table_snapshot.h"
#include "game/state/parsing.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brinkfall;
    for (const std::string_view text : split(fuzz::asText(data, size), ';')) {
        const auto record = PieceRecord::parse(text);
        // A refused piece is skipped and the rest are still tried: in "x;y", y is checked even
        // when x does not parse.
        if (!record)
            continue;
        // Checked before the comparison below, because a NaN never equals itself and would fail
        // there under the wrong message.
        for (const Vec3& vector : {record->position, record->angles})
            fuzz::require(std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z),
                          "a piece read has finite numbers");
        std::string written;
        record->appendTo(written);
        const auto again = PieceRecord::parse(written);
        // The parse is tested first, as the other terms read through `again`. Colour counts only
        // for a charm; another kind may come back with a different one.
        fuzz::require(again && again->kind == record->kind && again->value == record->value &&
                          (record->kind != PieceKind::Charm || again->color == record->color) &&
                          again->position == record->position && again->angles == record->angles &&
                          again->shaked == record->shaked && again->sounded == record->sounded,
                      "a piece reads back as it is written");
    }
    return 0;
}
