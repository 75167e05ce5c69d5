/*
 * Builds the tutorial's marks, arrows and two messages once, then only switches, moves and fills
 * them. Marks that point at the machine sit mostly under the shade, while the messages, pin arrows
 * and glass button sit under the cover that catches taps. The lesson code places a message, turns
 * its pages and switches marks on; hideLesson returns the parts to rest between lessons. The clips
 * registered here under shared names are the ones the lesson code plays.
 */
#include "game/tutorial/tutorial_view.h"

#include "art/tutorial.h"
#include "game/kit/kit.h"
#include "game/kit/neon_frame.h"
#include "game/machine/pin_script.h"
#include "game/tutorial/tutorial_clips.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

using table::Block;
using Phase = Tutorial_Manager::Phase;

constexpr float exitSeconds = 0.28f;
constexpr Vec2 messageSize{940, 350};
/// Where each phase's message stands, from the middle of the screen.
constexpr float messageY[] = {130, -210, 200, 0, 60, -380, -170, 60, 170};

/// The tray, with the sign in front of it.
constexpr Block winZone{{table::cabinetLeft + 0.1f, table::tray.max.y, table::brinkZ - 0.5f},
                        {table::cabinetRight - 0.1f, table::tray.max.y, table::cabinetFront - 0.1f}};
/// The part of the glass that the marquee leaves in view.
constexpr Block dropZone{{table::stripPanel.min.x, table::glassBottom, table::boardZ},
                         table::mirrored(table::stripPanel).max};

// A mark starts switched off, and whoever points at its block has to switch it on.
SceneMark& addMark(Widget& spotlight, const Camera& camera, Block block) {
    SceneMark& mark = spotlight.add<SceneMark>(camera, block);
    mark.active = false;
    return mark;
}

SceneMark& addFramedMark(Widget& spotlight, const Camera& camera, Block block) {
    SceneMark& mark = addMark(spotlight, camera, block);
    Widget& frame = addNeonFrame(mark, Place::fill(-6), palette::gold);
    playOnShow(frame, pulse(frame, 1.025f));
    return mark;
}

/// Once it has been read, a message's button asks for a tap. The other clips put it back to rest.
Clip resting(Clip clip, Widget& button) {
    // The single key at time 0 holds the scale at 1, which clears whatever size the idle pulse had
    // reached.
    return clip.track(button.scale, {{0, 1}});
}

/// A tap that missed the button: it shakes its head at it, and swells.
Clip nudging(Widget& button) {
    // The swell uses stretch and not scale, which the idle clip's pulse works on, so a nudge can
    // play over the pulse. Rotation and stretch both end at rest after half a second.
    return Clip(0.5f)
        .track(button.rotation, {{0, 0}, {0.08f, -8}, {0.2f, 7}, {0.32f, -5}, {0.42f, 3}, {0.5f, 0}})
        .track(button.stretch, {{0, Vec2(1)}, {0.12f, Vec2(1.16f)}, {0.5f, Vec2(1), Ease::OutCubic}});
}

} // namespace

TutorialView::TutorialView(const Camera& camera) {
    tapadorALL = &addCover(layer(Layer::TableMarks));
    objetoTutorial3D = &layer(Layer::TableMarks).add<Spotlight>();
    objetoTutorial3D->active = false;
    playOnShow(*objetoTutorial3D, fadeIn(*objetoTutorial3D));
    objectoTutorial2D = &addCover(layer(Layer::Tutorial));
    coverButton = &objectoTutorial2D->add<Button>(Place::fill(), "tutorialCover");
    coverButton->sinks = false;

    buildMarks(camera);
    buildPinArrows(camera);
    buildDashedLine();
    buildMessage();
    buildTipsMessage();
    // The builders leave several parts switched on, so this call brings the whole view to its
    // hidden starting state.
    hideLesson();
}

void TutorialView::buildMarks(const Camera& camera) {
    Widget& shade = *objetoTutorial3D;
    resalta_winZone = &addFramedMark(shade, camera, winZone);
    for (const float x : {-350.f, 350.f})
        addTutorialArrow(*resalta_winZone, Place::top(x, 50, 0, 0)).active = true;

    resalta_clickCounters = &addFramedMark(shade, camera, dropZone);
    addTutorialHand(*resalta_clickCounters, Place::centre(0, -20, 0, 0)).active = true;

    // The glass covers the same block as the drop zone's frame but belongs to the cover and not
    // the shade, because its button has to take taps while the cover is up.
    glass_ = &addMark(*objectoTutorial2D, camera, dropZone);
    glassButton = &glass_->add<Button>(Place::fill(), "tutorialGlassButton");

    const Block rightStrip = table::mirrored(table::stripPanel);
    resalta_pinesA = &addFramedMark(shade, camera, table::stripPanel);
    resalta_pinesB = &addFramedMark(shade, camera, rightStrip);
    // The block runs from the first corner of the left strip to the last corner of the right one,
    // so the frame also takes in what lies between them.
    resalta_pinesAB = &addFramedMark(shade, camera, {table::stripPanel.min, rightStrip.max});

    // The block is empty until poneResaltaCounter sets it, which must come before the ring is
    // shown.
    resalta_counter = &addMark(shade, camera, {});
    Image& ring = resalta_counter->add<Image>(Place::fill(), art::kit::ring, palette::ink);
    ring.add<Image>(Place::fill(3), art::kit::ring, palette::teal);
    addSparkles(ring, Place::fill(-16), 4);
    playOnShow(ring, pulse(ring, 1.12f));
}

void TutorialView::buildPinArrows(const Camera& camera) {
    for (int strip = 1; strip <= 2; ++strip)
        for (int index = 0; index < table::pinsPerStrip; ++index) {
            const Vec3 pin = table::pinPosition(strip, index);
            // Both corners are the same point, so the mark has no extent and the arrow is placed
            // by its offset from the pin alone.
            Widget& mark = addMark(*objectoTutorial2D, camera, {pin, pin});
            Widget& arrow = addTutorialArrow(mark, Place::centre(-16, 0, 0, 0), -90);
            arrow.active = true;
            arrow.scale = 0.28f;
            // Strips count from 1 and the array from 0.
            pinLighters_flechas[strip - 1][index] = &mark;
        }
}

void TutorialView::buildDashedLine() {
    static constexpr Vec2 dash{24, 48};
    Image& line = objectoTutorial2D->add<Image>(Place::centre(0, 0, dash.x, 0), art::tutorial::dash);
    line.tiles = true;
    // The message panel does not exist yet when this is built, so the lambda goes through this and
    // reads the pointer only once the line is running. It works out the line anew on each call, so
    // the line follows both the panel and the ring.
    const auto march = [this, &line](float time) {
        // The line starts one dash inside the message's lower edge and ends at the ring's upper
        // edge. For a message at -380, top is -380 + 175 - 48 = -253; a ring at 100 with height 80
        // gives a foot of 60, so the line is 313 long and centred on -96.5.
        const float top = objeto_mensajes_tutorial->position.y + messageSize.y / 2 - dash.y;
        // The foot never rises above the top, so a ring close to the message or behind it gives a
        // length of 0 and not a negative one.
        const float foot = std::max(resalta_counter->position.y - resalta_counter->size.y / 2, top);
        line.position = {resalta_counter->position.x, (top + foot) / 2};
        line.size.y = foot - top;
        // Both ends shift by the same amount, so the dashes slide without stretching, and one tile
        // covers 48 units: a line of 313 shows about 6.5. The one-second loop moves them by two
        // whole tiles, so its restart does not show.
        line.uv = {{0, -2 * time}, {1, line.size.y / dash.y - 2 * time}};
        line.alpha = objeto_mensajes_tutorial->alpha;
    };
    playOnShow(line, Clip(1).drive(march).looping());
    lineaSegmentada_counter = &line;
}

void TutorialView::buildMessage() {
    // The host leans out of the frame and the button rides on its foot; the words keep inside it.
    Widget& panel = objectoTutorial2D->add(Place::centre(0, 0, messageSize.x, messageSize.y));
    objeto_mensajes_tutorial = &panel;
    Widget& inside = addPanel(panel, Place::fill()).content;
    addGlow(panel, Place::left(150, -20, 420, 420), withAlpha(palette::pink, 0.45f));
    Image& host = panel.add<Image>(Place::left(140, -36, 350, 350), art::tutorial::host);
    playOnShow(host, sway(host, 3, 2.4f));
    text_ = &inside.add<Label>(Place::fill(300, 14, 24, 52), "", type::message.sized(54));

    const TextButton button = addTextButton(panel, Place::bottomRight(-190, -8, 300, 120), "tutorialButton", "");
    messageButton = &button.button;
    buttonCaption_ = &button.label;
    // The two dots stand 20 units to either side of the centre line: page 0 at -20 and page 1 at
    // 20.
    for (size_t page = 0; page < pageDots_.size(); ++page)
        pageDots_[page] = &inside.add<Image>(Place::bottom(40.f * float(page) - 20, -26, 22, 22), art::kit::disc);

    Animation& clips = panel.animation;
    // Alpha is held at 1, so a page turned during the entrance is not left half faded.
    const Clip pageTurn = pop(panel, 1.05f).track(panel.alpha, {{0, 1}});
    clips.add(tutorial_clips::entrance, resting(springIn(panel), *messageButton));
    clips.add(tutorial_clips::nextPage, resting(pageTurn, *messageButton));
    // The pulse belongs to the panel's animation although it moves the button, while the nudge
    // belongs to the button's own. Playing a nudge therefore does not replace the idle clip.
    clips.add(tutorial_clips::idle, pulse(*messageButton, 1.1f));
    clips.add(tutorial_clips::exit, springOut(panel, exitSeconds));
    messageButton->animation.add(tutorial_clips::nudge, nudging(*messageButton));
}

void TutorialView::buildTipsMessage() {
    const Dialog dialog = addDialog(*objectoTutorial2D, {.title = "WELL DONE!", .size = {860, 960}, .hue = Hue::Green});
    objecto_mensajes2_tutorial = &dialog.root;
    addRays(dialog.content, Place::top(0, 210, 640, 640), withAlpha(palette::teal, 0.6f));
    Image& pile = dialog.content.add<Image>(Place::top(0, 210, 340, 340), art::icons::tip_pile);
    playOnShow(pile, bob(pile));
    addSparkles(pile, Place::fill(-50));
    tipsText_ = &dialog.content.add<Label>(Place::top(0, 450, 740, 110), "", type::prize.sized(92));
    dialog.content.add<Label>(Place::top(0, 570, 740, 130),
                              "There is a new question every day.\nSpend your Tips on Boosters!",
                              type::message.sized(44));
    tipsButton = &addTextButton(dialog.content, Place::bottom(0, -66, 420, 132), "tutorialTipsButton", "Great!").button;

    Animation& clips = dialog.root.animation;
    clips.add(tutorial_clips::tipsEntrance, resting(dialog.entrance(), *tipsButton));
    clips.add(tutorial_clips::tipsIdle, pulse(*tipsButton, 1.1f));
    tipsButton->animation.add(tutorial_clips::nudge, nudging(*tipsButton));
    // The shade fades over the same time as the card leaves, so the two finish together.
    clips.add(tutorial_clips::tipsExit,
              springOut(dialog.card, exitSeconds).track(dialog.shade.alpha, {{0, 1}, {exitSeconds, 0}}));
}

void TutorialView::poneResaltaCounter(Vec3 centre, float radius) {
    // The reach differs by axis. A radius of 2 gives 3.4, 1.8 and 2.8, so the block measures 6.8
    // by 3.6 by 5.6 around the centre.
    const Vec3 reach = radius * Vec3(1.7f, 0.9f, 1.4f);
    resalta_counter->block = {centre - reach, centre + reach};
    resalta_counter->active = lineaSegmentada_counter->active = true;
}

bool TutorialView::pointAtDarkPins(std::span<const PinScript> strip) {
    bool any = false;
    // The loop goes on after the first dark pin, because the arrows of lit pins have to be
    // switched off as well.
    for (const PinScript& pin : strip) {
        pinLighters_flechas[pin.numeroFranja - 1][pin.index]->active = !pin.ledOn;
        any = any || !pin.ledOn;
    }
    return any;
}

void TutorialView::placeMessage(Phase phase) {
    // The phase's value is the index into messageY, so the table must follow the order of the
    // phases and have an entry for each one passed in.
    objeto_mensajes_tutorial->position.y = messageY[size_t(phase)];
    glass_->active = phase == Phase::click_counters || phase == Phase::pinLightUp;
}

void TutorialView::showPage(std::string text, int page, int pages) {
    text_->text = std::move(text);
    // Page 0 of 2 reads "Next"; on page 1, 1 + 1 is no longer below 2, so it reads "Got it!". A
    // single page gets "Got it!" at once, without dots.
    buttonCaption_->text = page + 1 < pages ? "Next" : "Got it!";
    for (int i = 0; i < std::ssize(pageDots_); ++i) {
        pageDots_[i]->active = pages > 1;
        pageDots_[i]->color = i == page ? palette::gold : withAlpha(palette::lilac, 0.4f);
    }
}

void TutorialView::showTipsWon(int tips) {
    tipsText_->text = "You won " + counted(tips, "Tip", "Tips") + "!";
}

void TutorialView::hideLesson() {
    objectoTutorial2D->active = false;
    // Only direct children are switched off. Parts deeper down, such as the arrows inside a mark,
    // keep their own flag and come back with their mark. The shade itself is left to ApagaResalte.
    for (const Widget* holder : {objetoTutorial3D, objectoTutorial2D})
        for (const auto& part : holder->children())
            part->active = false;
    // The loop has just switched the cover's button off too, and the next lesson needs it to catch
    // stray taps.
    coverButton->active = true;
}

void TutorialView::nudge() {
    Button& button = objecto_mensajes2_tutorial->active ? *tipsButton : *messageButton;
    button.animation.play(tutorial_clips::nudge);
}

} // namespace brinkfall
