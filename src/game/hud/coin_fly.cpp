/*
 * Flies prize icons to their bank and pays for each on landing. EfectoCoinsCanvas first records
 * the whole amount as owed, then queues one launch per icon from a reused pool. Each landing takes
 * one off the owed record, adds it to the machine and saves. creditFlyingPrizes settles the rest
 * early by clearing the record ids, which is how icons still in the air know to pay nothing.
 */
#include "game/hud/coin_fly.h"

#include "game/audio/sound_player.h"
#include "game/kit/kit.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "game/state/owed.h"
#include "game/state/services.h"

#include <algorithm>

namespace brinkfall {
namespace {

/// The more there are, the faster they go.
struct Pace {
    int fromCount;
    float interval;
    float speedFactor;
};
// Ordered from the highest count down, because the first match wins. The last band starts at 1, so
// any count that gets past the check in EfectoCoinsCanvas finds one.
constexpr std::array<Pace, 4> paces{{{91, 0.04f, 1.75f}, {61, 0.06f, 1.4f}, {30, 0.075f, 1.25f}, {1, 0.1f, 1}}};

constexpr float launchSize = 110;
constexpr float arrivalSize = 66;
constexpr float imageLingers = 0.055f;
constexpr float sparklesLinger = 0.33f;

/// Adds to the owed record of a flight, or owes a new one.
void oweInFlight(int& owedId, OwedKind kind, int count) {
    // A flight that starts while another is in the air joins its record, so one id for each
    // currency is enough.
    if (const Owed* record = _Owed.find(owedId))
        _Owed.setAmount(owedId, record->amount + count);
    else
        owedId = _Owed.owe({.kind = kind, .amount = count});
}

int amountOf(int owedId) {
    const Owed* record = _Owed.find(owedId);
    return record ? record->amount : 0;
}

/// Pays one that arrived, and tells whether it was still owed.
bool payArrival(int owedId) {
    // Nothing is left once creditFlyingPrizes has paid; without this check a late icon would pay a
    // second time.
    if (amountOf(owedId) == 0)
        return false;
    _Owed.pay(owedId, 1);
    return true;
}

} // namespace

void CoinFly::buildCoinFly() {
    coinsCanvas = &layer(Layer::Effects).add();
    provisionalCoin_ = &coinsCanvas->add(Place::centre(0, 0, 0, 0));
    int number = 0;
    for (Icon& icon : coinsEfectos) {
        icon.root = &coinsCanvas->add(Place::centre(0, 0, launchSize, launchSize));
        icon.root->active = false;
        icon.image = &icon.root->add<Image>(Place::fill(), coinNormalMaterial);
        icon.tipSparkles = &icon.root->add<Confetti>(Place::fill(), sparkleBurst(palette::blue));
        icon.tipSparkles->particles.style.lifetime = sparklesLinger;
        // A tag for each icon, so that killing one icon's hiding jobs leaves the others' alone.
        icon.hideTag = "flyingCoin" + std::to_string(number++);
    }
}

void CoinFly::EfectoCoinsCanvas(int count, Vec2 start, Vec2 end, Picture sprite, float speed, Widget* endObject) {
    if (count < 1)
        return;
    // Owed in the commit that took what they pay for: a kill before they land pays them at the next start.
    if (sprite == coinNormalMaterial)
        oweInFlight(countersOwed_, OwedKind::Counters, count);
    else if (sprite == tipNormalMaterial)
        oweInFlight(tipsOwed_, OwedKind::Tips, count);

    // For 40 icons the band from 30 applies: one every 0.075 s at 1.25 times the speed. At the
    // default 2500 that is 3125 a second, so a distance of 1000 takes 0.32 s.
    const Pace& pace = *std::ranges::find_if(paces, [count](const Pace& band) { return count >= band.fromCount; });
    const float seconds = glm::distance(start, end) / (speed * pace.speedFactor);
    for (int i = 0; i < count; ++i) {
        // Picked now, not at launch, so icons still flying from an earlier prize land and pay at
        // once.
        Icon* icon = &GetFreeEfectoCoin(i);
        Widget* toHide = i == count - 1 ? endObject : nullptr;
        jobs().after(float(i) * pace.interval, [=, this] {
            if (toHide)
                toHide->active = false;
            launch(*icon, start, end, sprite, seconds);
        });
    }
}

void CoinFly::creditFlyingPrizes() {
    // The amounts must be read before the ids are set to 0 below, or they would come out as 0.
    machine().AddCounters(countersInFlight());
    machine().AddTips(tipsInFlight());
    _Owed.pay(std::exchange(countersOwed_, 0));
    _Owed.pay(std::exchange(tipsOwed_, 0));
}

int CoinFly::countersInFlight() const {
    return amountOf(countersOwed_);
}

int CoinFly::tipsInFlight() const {
    return amountOf(tipsOwed_);
}

CoinFly::Icon& CoinFly::GetFreeEfectoCoin(int index) {
    // The pool wraps around: launch 20 uses icon 0 again.
    Icon& icon = coinsEfectos[size_t(index) % coinsEfectos.size()];
    tweens().complete(&icon);
    return icon;
}

void CoinFly::launch(Icon& icon, Vec2 start, Vec2 end, Picture sprite, float seconds) {
    _Sound.PlayOneShot(Sound::CoinFlyLaunch);
    // Hiding jobs left from the icon's last arrival would otherwise make it vanish in mid-flight.
    jobs().kill(icon.hideTag);
    icon.root->active = true;
    icon.image->active = true;
    icon.image->picture = sprite;
    const auto fly = [&icon, start, end](float progress) {
        icon.root->position = blend(start, end, progress);
        icon.root->size = Vec2(blend(launchSize, arrivalSize, progress));
    };
    // Puts the icon at its start before the first tween update; until then it would show where it
    // last landed.
    fly(0);
    const auto arrive = [this, sprite, &icon] { coinAnim1Complete(sprite, icon); };
    tweens().run(&icon, seconds, fly, {.ease = Ease::InSine, .onComplete = arrive});
}

void CoinFly::coinAnim1Complete(Picture sprite, Icon& icon) {
    if (sprite == coinNormalMaterial && payArrival(countersOwed_)) {
        machine().AddCounters(1);
    } else if (sprite == tipNormalMaterial && payArrival(tipsOwed_)) {
        machine().AddTips(1);
        icon.tipSparkles->particles.play();
    }
    // Saved as each coin lands: while a side game has the screen, the machine that would save it is paused.
    machine().SaveGame();
    _Sound.PlayOneShot(Sound::CoinFlyArrive);
    // The image goes at 0.055 s but the root, which also holds the sparkles, only at 0.385, so
    // that they can burn out.
    jobs().timeline({{imageLingers, [&icon] { icon.image->active = false; }},
                     {imageLingers + sparklesLinger, [&icon] { icon.root->active = false; }}},
                    icon.hideTag);
}

Vec2 CoinFly::SwitchToRectTransform(const Widget& from, const Widget& to) {
    return to.fromCanvas(from.toCanvas());
}

// There is a single marker, and the next call moves it: use its position before asking for
// another.
Widget& CoinFly::GetProvisionalRectTransformWithScreenToWorld(Vec3 point, const Camera& camera) {
    provisionalCoin_->position = coinsCanvas->fromCanvas(camera.project(point));
    return *provisionalCoin_;
}

} // namespace brinkfall
