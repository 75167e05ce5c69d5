/*
 * Shows the progress of a purchase on one dialog that is reused for each piece of news, and
 * announces what was won in a message of its own. buildPurchasePanel has to run first, since
 * showPurchasePanel only repaints the widgets it made. While the panel waits, a tagged job counts
 * down to the close button; showing other news or closing the panel kills that job. callBackStore
 * does not touch the dialog: it plays a message for a fixed time and then runs its action.
 */
#include "game/shop/purchase_panel.h"

#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/kit.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr std::string_view waitingClip = "waiting";
constexpr std::string_view answerClip = "answer";

/// How long "Connecting..." holds the player before it offers a way out. A deferred payment may answer days later.
constexpr float patienceSeconds = 20;
constexpr std::string_view patienceTag = "purchasePatience";

constexpr float countersSeconds = 2.9f;
constexpr float tipsSeconds = 3.2f;
constexpr float bothSeconds = 5.5f;
constexpr float chimeSeconds = 2.8f;

std::pair<std::string_view, Picture> wordsAndIcon(PurchaseNews news) {
    switch (news) {
    case PurchaseNews::Connecting: return {Estatica.puchase_connecting_txt, art::icons::counter};
    case PurchaseNews::Complete: return {Estatica.puchase_complete_txt, art::icons::check};
    case PurchaseNews::Restored: return {Estatica.puchase_restored_txt, art::icons::check};
    case PurchaseNews::Failed: return {Estatica.puchase_failed_txt, art::icons::cross};
    case PurchaseNews::NothingToRestore: return {"Nothing to restore", art::icons::info};
    }
    return {};
}

// Amounts fill the message's texts in order: {100, 5} writes "+100" into text 0 and "+5" into text
// 1. The job that hides the message also runs `done`, so whatever follows starts when the message
// is gone.
void announce(WonMessage& message, std::initializer_list<int> amounts, float seconds, Action done) {
    canvas().wonMessages->active = true;
    _Sound.PlayOneShot(Sound::Reward);
    size_t index = 0;
    for (const int amount : amounts)
        message.setText(index++, "+" + withThousands(amount));
    message.root->animation.play();
    jobs().after(seconds, [done = std::move(done)]() mutable {
        canvas().wonMessages->active = false;
        runOnce(done);
    });
}

} // namespace

void PurchasePanel::buildPurchasePanel() {
    const Dialog dialog =
        addDialog(layer(Layer::Purchase), {.title = "PURCHASE", .size = {820, 780}, .closeName = "panelIA1Close"});
    Widget& hero = dialog.content.add(Place::top(0, 180, 240, 240));
    addRays(hero, Place::fill(-110), withAlpha(palette::bulb, 0.3f));
    Image& icon = hero.add<Image>(Place::fill(), art::icons::counter);
    // Shrinking to a tenth of the width and back makes the icon seem to turn. It starts and ends
    // at full width, so the loop has no jump.
    icon.animation.add(waitingClip,
                       Clip(1).track(icon.stretch, {{0, {1, 1}}, {0.5f, {0.1f, 1}}, {1, {1, 1}}}).looping());
    icon.animation.add(answerClip, Clip(0.5f).track(icon.stretch, {{0, Vec2(0)}, {0.5f, Vec2(1), Ease::OutBack}}));

    newsIcon_ = &icon;
    panelIA1Loading = &dialog.root;
    panelIA1LoadingText = &dialog.content.add<Label>(Place::top(0, 385, 700, 90), "", type::title.sized(62));
    panelIA1Button = &addTextButton(dialog.content, Place::bottom(0, -72, 420, 136), "panelIA1Button", "OK").button;
    panelIA1Close = dialog.close;
    panelIA1Close->active = false;
}

void PurchasePanel::showPurchasePanel(PurchaseNews news, Action ok) {
    const auto [words, icon] = wordsAndIcon(news);
    const bool waiting = news == PurchaseNews::Connecting;
    panelIA1Loading->active = true;
    panelIA1LoadingText->text = words;
    newsIcon_->picture = icon;
    newsIcon_->animation.play(waiting ? waitingClip : answerClip);
    panelIA1Button->active = !waiting;
    panelIA1Close->active = false;
    // Without this, a panel that connects at 0 s and completes at 5 s would get a close button at
    // 20 s, on top of the answer.
    jobs().kill(patienceTag);
    // The panel is hidden before `ok` runs, so `ok` may show it again with other news.
    const Action close = [this, ok = std::move(ok)] {
        CloseIA1Loading();
        if (ok)
            ok();
    };
    if (waiting) {
        TarvoMono::SetButtonEventOnce(*panelIA1Close, [close] {
            _Sound.SonidoClickBoton();
            close();
        });
        jobs().after(
            patienceSeconds, [this] { panelIA1Close->active = true; }, patienceTag);
    }
    TarvoMono::SetButtonEventOnce(*panelIA1Button, close);
}

void PurchasePanel::CloseIA1Loading() {
    jobs().kill(patienceTag);
    panelIA1Loading->active = false;
}

// Only the amounts that the gain names are shown; the other argument is ignored.
void PurchasePanel::callBackStore(Gain gain, int counters, int tips, Action done) {
    switch (gain) {
    case Gain::Counters: return announce(canvas().countersMSG, {counters}, countersSeconds, std::move(done));
    case Gain::Tips: return announce(canvas().tipsMSG, {tips}, tipsSeconds, std::move(done));
    case Gain::CountersAndTips:
        // Sounds 2.8 s in, about halfway through the 5.5 s message.
        jobs().after(chimeSeconds, [] { _Sound.PlayOneShot(Sound::Chime); });
        return announce(canvas().countersYTipsMSG, {counters, tips}, bothSeconds, std::move(done));
    case Gain::NoAds: canvas().aplicarRemoveAds(); return runOnce(done);
    }
}

} // namespace brinkfall
