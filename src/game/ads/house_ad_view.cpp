/*
 * Draws banners and full-screen ads from the same posters, with a separate turn for each so that
 * neither disturbs the other's order. The widgets are built once, and showing an ad fills in a
 * poster and replays the entrance. `showFullScreen` stores the listener and the seconds to watch,
 * `runCountdown` reports when they are up, and `close` reports the end. A rewarded ad closed early
 * therefore ends without `watchedToEnd`. The object is the platform's ad screen from its
 * construction to its destruction.
 */
#include "game/ads/house_ad_view.h"

#include "art/ads.h"
#include "game/ads/banner_layout.h"
#include "game/kit/kit.h"
#include "game/state/services.h"
#include "platform/platform.h"

#include <fmt/core.h>

#include <cmath>

namespace brinkfall {
namespace {

constexpr float bannerSeconds = 20;
constexpr std::string_view entranceClip = "entrance";
// Offsets from the scene's centre, in mirrored pairs. They match the poster's prizes by index, so
// both need the same count.
constexpr std::array<Vec2, 6> prizePoints{
    {{-290, -250}, {290, -250}, {-395, -30}, {395, -30}, {-350, 190}, {350, 190}}};

} // namespace

// The members are built in the order they are declared, and later ones are added to earlier ones,
// so `root` and `art` must stay ahead of their children.
struct HouseAdView::Banner {
    Button& root = layer(Layer::Banner).add<Button>(Place::bottom(0, 0, 1056, 120), "adBanner");
    Image& face = root.add<Image>(Place::fill(), skin::tile(Hue::Blue));
    Widget& art = root.add();
    Image& hero = art.add<Image>(Place::left(80, -2, 104, 104), Picture());
    Label& title = art.add<Label>(Place::left(400, -24, 500, 52), "", type::button.sized(46), Align::Left);
    Label& slogan = art.add<Label>(Place::left(400, 24, 500, 40), "", type::label.sized(30), Align::Left);
    std::array<Image*, 2> prizes{&art.add<Image>(Place::right(-360, -2, 84, 84), Picture()),
                                 &art.add<Image>(Place::right(-270, -2, 84, 84), Picture())};

    Banner() {
        root.active = root.sinks = false;
        Image& mark = root.add<Image>(Place::right(-80, -2, 120, 64), skin::pill(60));
        mark.add<Label>(Place::fill(6), "Ad", type::label.sized(34));
        playOnShow(hero, sway(hero));
        art.animation.add(entranceClip, fadeIn(art).track(art.offset.x, {{0, -60}, {0.25f, 0, Ease::OutQuad}}));
    }

    void show(const HousePoster& poster) {
        root.active = true;
        // Keeps the banner's centre 2 below the middle of the strip's top 136 pixels. Without a
        // notch that is 68 - 136 + 2 = -66; with one, 68 - 242 + 2 = -172, which leaves the space
        // for the home bar beneath it.
        root.position.y = BannerBehaviourManager::bannerHeight / 2 - BannerBehaviourManager::GetBannerHeight() + 2;
        face.setSlices(skin::tile(poster.ribbon));
        hero.picture = poster.hero;
        title.text = poster.title;
        slogan.text = poster.slogan;
        for (size_t i = 0; i < prizes.size(); ++i)
            prizes[i]->picture = poster.prizes[i];
        art.animation.play(entranceClip);
    }
};

struct HouseAdView::FullScreen {
    Image& root = layer(Layer::System).add<Image>(Place::fill(), Picture());
    Widget& scene = root.add(Place::centre(0, -110, 1000, 760));
    Image& rays = addRays(scene, Place::centre(0, -20, 1500, 1500));
    Image& podium = scene.add<Image>(Place::centre(0, 290, 760, 280), art::ads::podium);
    Button& poster = scene.add<Button>(Place::centre(0, -10, 460, 460), "adPoster");
    Image& hero = poster.add<Image>(Place::fill(), Picture());
    std::array<Image*, 6> prizes{};
    Captioned ribbon = addRibbon(root, Place::centre(0, 410, 1020, 255), "");
    Label& slogan = root.add<Label>(Place::centre(0, 535, 980, 70), "", type::button.sized(52));

    Widget& countdown = root.add(Place::bottom(0, -190, 760, 200));
    ProgressBar bar = addProgressBar(countdown, Place::top(0, 60, 760, 92), Hue::Blue);
    TextButton leave = addTextButton(root, Place::bottom(0, -200, 680, 144), "adContinue", "");
    Confetti& confetti = root.add<Confetti>(Place::bottom(0, -240, 0, 0), confettiBurst());
    Button* close = nullptr;

    FullScreen() {
        root.active = false;
        root.blocksPointer = true;
        addBulbString(root, 150);
        root.add<Image>(Place::centre(0, -590, 600, 276), art::kit::logo);
        addPill(root, Place::top(-70, 84, 860, 76), "Ad: there's more to play in this game!", art::icons::info);
        close = &addCloseButton(root, Place::top(450, 84, 104, 104), "adClose");
        countdown.add<Label>(Place::bottom(0, -50, 760, 50), "Closing early gives no reward", type::body);
        addPrizes();
        addSparkles(scene, Place::centre(0, -20, 600, 600), 7);
        playOnShow(hero, bob(hero, 22, 2));
        playOnShow(leave.button, springIn(leave.button));
    }

    /// They burst out from behind the hero, one after another, and hang around it.
    void addPrizes() {
        // The clip must outlast the last prize: number 5 starts at 0.65 and lands at 1.15, within
        // 1.2 seconds. A seventh would land at 1.25, so it would need a longer clip.
        Clip entrance = Clip(1.2f).track(poster.scale, {{0, 0.4f}, {0.45f, 1, Ease::OutBack}});
        for (size_t i = 0; i < prizes.size(); ++i) {
            const Vec2 point = prizePoints[i];
            const float start = 0.15f + 0.1f * float(i);
            Widget& holder = scene.add(Place::centre(point.x, point.y, 180, 180));
            prizes[i] = &holder.add<Image>(Place::fill(), Picture());
            // The sway moves the picture while the entrance moves its holder, so the two
            // animations don't overwrite each other.
            playOnShow(*prizes[i], sway(*prizes[i], 9, 1.8f + 0.25f * float(i)));
            // An offset of `-point` cancels the holder's own place, so each prize begins at the
            // scene's centre at scale 0.
            entrance.track(holder.offset, {{start, -point}, {start + 0.5f, Vec2(0), Ease::OutBack}})
                .track(holder.scale, {{start, 0}, {start + 0.4f, 1, Ease::OutQuad}});
        }
        scene.animation.add(entranceClip, entrance);
    }

    void show(const HousePoster& shown) {
        root.active = true;
        root.picture = shown.backdrop;
        hero.picture = shown.hero;
        for (size_t i = 0; i < prizes.size(); ++i)
            prizes[i]->picture = shown.prizes[i];
        ribbon.root.picture = skin::ribbon(shown.ribbon);
        ribbon.label.text = shown.title;
        slogan.text = shown.slogan;
        scene.animation.play(entranceClip);
    }

    // With 5 seconds left the bar is empty and reads "Reward in 5"; with 1.2 it is 0.76 full and,
    // rounded up, reads 2. At zero or just below, the countdown gives way to the leave button.
    void showSecondsLeft(float seconds) {
        countdown.active = seconds > 0;
        leave.button.active = !countdown.active;
        bar.fill.fillAmount = 1 - seconds / videoSeconds;
        bar.label.text = fmt::format("Reward in {}", int(std::ceil(seconds)));
    }
};

HouseAdView::HouseAdView() : banner_(std::make_unique<Banner>()), fullScreen_(std::make_unique<FullScreen>()) {
    platform().adScreen = this;
    // The looping clip brings the next poster every 20 seconds while the banner is on show.
    playOnShow(banner_->root,
               Clip(bannerSeconds).at(bannerSeconds, [this] { banner_->show(nextPoster(bannerTurn_)); }).looping());

    fullScreen_->root.onFrame = [this](float seconds) { runCountdown(seconds); };
    for (Button* wayOut : {fullScreen_->close, &fullScreen_->leave.button})
        TarvoMono::SetButtonEvent(*wayOut, [this] { close(); });
    // Pressing the poster moves on to another one and reports a click, but neither closes the ad
    // nor restarts the countdown.
    TarvoMono::SetButtonEvent(fullScreen_->poster, [this] {
        fullScreen_->show(nextPoster(fullScreenTurn_));
        listener_.clicked();
    });
}

HouseAdView::~HouseAdView() {
    platform().adScreen = nullptr;
}

void HouseAdView::showBanner(Action clicked) {
    banner_->show(nextPoster(bannerTurn_));
    TarvoMono::SetButtonEvent(banner_->root, [this, clicked] {
        banner_->show(nextPoster(bannerTurn_));
        clicked();
    });
}

void HouseAdView::hideBanner() {
    banner_->root.active = false;
}

void HouseAdView::showFullScreen(AdFormat format, Listener listener) {
    const bool pays = format == AdFormat::Rewarded;
    listener_ = std::move(listener);
    // An interstitial starts at 0, so its leave button is there from the outset and `runCountdown`
    // never reports it as watched.
    secondsLeft_ = pays ? videoSeconds : 0;
    fullScreen_->show(nextPoster(fullScreenTurn_));
    fullScreen_->leave.label.text = pays ? "Collect reward" : "Back to the game";
    // Sets the bar and buttons for this ad now; otherwise they would still show how the last one
    // ended.
    fullScreen_->showSecondsLeft(secondsLeft_);
}

void HouseAdView::runCountdown(float seconds) {
    // Once the time is used up this returns on each later frame, so `watchedToEnd` is reported
    // once per ad. A last frame may overshoot, say from 0.01 to -0.006, hence tests against zero
    // and not for equality.
    if (secondsLeft_ <= 0)
        return;
    secondsLeft_ -= seconds;
    fullScreen_->showSecondsLeft(secondsLeft_);
    if (secondsLeft_ > 0)
        return;
    fullScreen_->confetti.particles.play();
    listener_.watchedToEnd();
}

void HouseAdView::close() {
    // Two buttons lead here; whichever comes second finds the ad already closed and reports
    // nothing.
    if (!std::exchange(fullScreen_->root.active, false))
        return;
    fullScreen_->confetti.particles.clear();
    // The listener is taken out before it is called, so `closed` may open another ad at once and
    // the new listener is not wiped.
    std::exchange(listener_, {}).closed();
}

Widget& addBannerStrip() {
    // The strip has no height until `BannerBehaviourManager::layOut` gives it one.
    Image& strip = layer(Layer::Banner).add<Image>(Place::bottomStrip(0, 0), palette::night);
    strip.active = false;
    strip.blocksPointer = true;
    strip.add<Image>(Place::topStrip(2, 4), palette::brass);
    // Placed by the banner's height and not the strip's, so on a notched screen the bulbs stay
    // level with the banner.
    addBulbRow(strip, Place::top(0, BannerBehaviourManager::bannerHeight / 2, 960, 80), 11);
    return strip;
}

} // namespace brinkfall
