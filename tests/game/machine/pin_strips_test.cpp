#include "art/machine.h"
#include "game/kit/theme.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

constexpr int framesPerSecond = 60;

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

/// Follows one colour on screen, a sample each frame, and counts its hard cuts.
class Flashes {
public:
    void sample(Vec3 colour) {
        // A change this large within one frame is a cut: the closest colours of a roll lie 0.5 apart.
        constexpr float cut = 0.3f;
        if (last_) {
            const float change = glm::distance(colour, *last_);
            travelled += change;
            if (change > cut)
                cutFrames_.push_back(frame_);
        }
        last_ = colour;
        ++frame_;
    }

    long mostInASecond() const {
        long most = 0;
        for (auto first = cutFrames_.begin(); first != cutFrames_.end(); ++first)
            most = std::max(most, std::lower_bound(first, cutFrames_.end(), *first + framesPerSecond) - first);
        return most;
    }

    float travelled = 0;

private:
    std::optional<Vec3> last_;
    std::vector<int> cutFrames_;
    int frame_ = 0;
};

using PinStrips = Journey;

TEST_F(PinStrips, RollTheirColoursAtTheStartOfPlayWithoutFlashing) {
    saveVeteran(2);
    boot();
    std::array<Flashes, 2> boards;
    for (int framesLeft = 10 * framesPerSecond; framesLeft > 0; framesLeft -= int(state().started)) {
        wait(1.0 / framesPerSecond);
        if (Estatica._machine && machine().cabinet)
            for (size_t strip = 0; strip < 2; ++strip)
                boards[strip].sample(shownColour(machine().cabinet->strips[strip]));
    }
    for (size_t strip = 0; strip < 2; ++strip) {
        // The roll passes through the four colours five times.
        EXPECT_GT(boards[strip].travelled, 8) << "strip " << strip + 1;
        EXPECT_LE(boards[strip].mostInASecond(), 3) << "strip " << strip + 1;
    }
}

TEST_F(PinStrips, KnockedPinsFollowTheRollWithoutFlashing) {
    saveVeteran(2);
    start();
    wait(3);
    // A pin lit in full shows white whatever its strip's colour; one knock shows the colour itself.
    PinScript& pin = machine().franja1Pins[0];
    pin.knock();
    const Color& bulb = machine().cabinet->strips[0].pins[0].bulb.material.color;
    machine().SetFranja(1, false);
    Flashes flashes;
    for (int frame = 0; frame < 3 * framesPerSecond; ++frame) {
        wait(1.0 / framesPerSecond);
        flashes.sample(Vec3(bulb));
    }
    EXPECT_GT(flashes.travelled, 8);
    EXPECT_LE(flashes.mostInASecond(), 3);
    EXPECT_EQ(pin.ledTouchFase, 1);
}

} // namespace
} // namespace brinkfall
