#include "game/hud/pictures_ahead.h"

#include "engine/ui/image.h"
#include "game/kit/layers.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

/// Screens change their pictures as they open, but not often.
constexpr float secondsBetweenLists = 2;

/// What comes unasked first, then what a tap opens; the album, the largest, among the last.
constexpr Layer likeliest[] = {
    Layer::Curtains,  Layer::Effects, Layer::Dialogs,    Layer::Shop,   Layer::SubMenus, Layer::Toasts,
    Layer::SideGames, Layer::Hud,     Layer::MainMenu,   Layer::Panels, Layer::Tutorial, Layer::Info,
    Layer::Purchase,  Layer::System,  Layer::TableMarks, Layer::Banner, Layer::Loader,   Layer::Debug,
};

} // namespace

std::vector<PictureUse> picturesAhead() {
    std::vector<PictureUse> pictures;
    for (const Layer each : likeliest)
        listEveryPicture(layer(each), pictures);
    // Then the 3D of the side games, the wheels and the trophy room.
    for (const auto& scene : stage().scenes())
        listEveryPicture(*scene, pictures);
    return pictures;
}

void keepPicturesAhead() {
    stage().picturesAhead = picturesAhead();
    stage().eachFrame([sinceList = 0.f](float seconds) mutable {
        sinceList += seconds;
        if (sinceList >= secondsBetweenLists) {
            sinceList = 0;
            stage().picturesAhead = picturesAhead();
        }
    });
}

} // namespace brinkfall
