#include "art/machine.h"
#include "game/kit/theme.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

Vec3 colourOf(Picture strip) {
    const std::array<std::pair<Picture, Color>, 4> colours{{{art::machine::strip_blue, palette::blue},
                                                            {art::machine::strip_green, palette::green},
                                                            {art::machine::strip_pink, palette::pink},
                                                            {art::machine::strip_purple, palette::purple}}};
    const auto found = std::ranges::find(colours, strip, &std::pair<Picture, Color>::first);
    EXPECT_NE(found, colours.end()) << strip.name;
    return found == colours.end() ? Vec3(0) : Vec3(found->second);
}

/// What a board shows: its panel, and the colour that may be fading in over it.
Vec3 shownColour(const StripView& strip) {
    const Vec3 under = colourOf(strip.panel.material.picture);
    if (!strip.nextPanel.active)
        return under;
    return glm::mix(under, colourOf(strip.nextPanel.material.picture), strip.nextPanel.material.color.a);
}

using PinStrips = Journey;

TEST_F(PinStrips, RollTheirColoursAtTheStartOfPlayWithoutFlashing) {
    constexpr int framesPerSecond = 60;
    // A change this large within one frame is a cut: the closest colours of the roll lie 0.5 apart.
    constexpr float cut = 0.3f;
    saveVeteran(2);
    boot();

    std::array<std::vector<int>, 2> cutFrames;
    std::array<float, 2> travelled{};
    std::array<std::optional<Vec3>, 2> last;
    int frame = 0;
    for (int framesLeft = 10 * framesPerSecond; framesLeft > 0; ++frame) {
        wait(1.0 / framesPerSecond);
        if (!Estatica._machine || !machine().cabinet)
            continue;
        for (size_t strip = 0; strip < 2; ++strip) {
            const Vec3 colour = shownColour(machine().cabinet->strips[strip]);
            if (last[strip]) {
                const float change = glm::distance(colour, *last[strip]);
                travelled[strip] += change;
                if (change > cut)
                    cutFrames[strip].push_back(frame);
            }
            last[strip] = colour;
        }
        framesLeft -= int(state().started);
    }

    for (size_t strip = 0; strip < 2; ++strip) {
        // The roll passes through the four colours five times.
        EXPECT_GT(travelled[strip], 8) << "strip " << strip + 1;
        const auto& cuts = cutFrames[strip];
        long mostInASecond = 0;
        for (auto first = cuts.begin(); first != cuts.end(); ++first)
            mostInASecond =
                std::max(mostInASecond, std::lower_bound(first, cuts.end(), *first + framesPerSecond) - first);
        EXPECT_LE(mostInASecond, 3) << "strip " << strip + 1;
    }
}

} // namespace
} // namespace brinkfall
