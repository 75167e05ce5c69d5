#include "engine/render/textures.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <malloc.h>

namespace brinkfall {
namespace {

/// Enough for a screen, the panels that it may open and the scene behind at 540 x 960, where levels of a picture that
/// the window never shows are left out.
constexpr size_t budgetBytes = 48 << 20;
/// Pictures drawn as recently as this, such as lights that blink, make room only after those wanted soon.
constexpr long framesSeenLately = 120;
/// More would crowd out the frame and the renderer's own threads when a panel brings many pictures at once.
constexpr int decodingThreads = 2;

std::vector<Bitmap> decodeLevels(const std::string& folder, Picture picture, glm::ivec2 finest) {
    std::vector<Bitmap> levels;
    levels.push_back(picture ? readPng(folder + '/' + std::string(picture.name) + ".png")
                             : Bitmap{{1, 1}, {glm::u8vec4(255)}});
    premultiply(levels.back());
    while (levels.back().size != glm::ivec2(1) && glm::any(glm::greaterThan(levels.back().size, finest)))
        levels.back() = halved(levels.back());
    while (levels.back().size != glm::ivec2(1))
        levels.push_back(halved(levels.back()));
    return levels;
}

constexpr glm::ivec2 everyLevel{std::numeric_limits<int>::max()};

bool covers(glm::ivec2 finest, glm::ivec2 wanted) {
    return glm::all(glm::greaterThanEqual(finest, wanted));
}

} // namespace

PictureDecoder::PictureDecoder(std::string folder, int threads) : folder_(std::move(folder)) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

PictureDecoder::~PictureDecoder() {
    for (std::jthread& thread : threads_)
        thread.request_stop();
    threads_.clear();
}

std::future<PictureDecoder::Levels> PictureDecoder::decode(Picture picture, glm::ivec2 finest, bool urgent) {
    Job job{picture, finest, {}};
    std::future<Levels> result = job.levels.get_future();
    {
        const std::scoped_lock lock(mutex_);
        queue_.insert(queue_.begin() + std::ptrdiff_t(urgent ? urgent_++ : queue_.size()), std::move(job));
    }
    wake_.notify_one();
    return result;
}

void PictureDecoder::hurry(Picture picture) {
    const std::scoped_lock lock(mutex_);
    const auto later = queue_.begin() + std::ptrdiff_t(urgent_);
    const auto job = std::find_if(later, queue_.end(), [&](const Job& each) { return each.picture == picture; });
    if (job != queue_.end()) {
        std::rotate(later, job, job + 1);
        ++urgent_;
    }
}

void PictureDecoder::work(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); }) || stop.stop_requested())
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        urgent_ -= urgent_ > 0;
        lock.unlock();
        try {
            job.levels.set_value(decodeLevels(folder_, job.picture, job.finest));
        } catch (...) {
            job.levels.set_exception(std::current_exception());
        }
    }
}

Textures::Textures(std::string folder) : decoder_(std::move(folder), decodingThreads) {
    // Decoded pictures are large and short-lived. Past the first few, malloc would otherwise keep them in its pools
    // once freed, and hold on to some hundred megabytes that nothing uses.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
}

bool Textures::prepare(const PicturesWanted& wanted, Deadline until) {
    ++frame_;
    std::vector<std::string_view> missing;
    // The scene's first, so that a picture drawn on both keeps all its levels.
    for (const Picture picture : wanted.scene)
        if (!want(picture, everyLevel))
            missing.push_back(picture.name);
    listAhead(wanted.ahead);
    for (const Picture picture : wanted.flat)
        if (!want(picture, finestFlat(picture, wanted.canvasScale)))
            missing.push_back(picture.name);

    // What the frame lacks comes in as soon as it is decoded: the frame is not drawn without it.
    bool complete = true;
    for (const std::string_view name : missing) {
        const auto pending = decoding_.find(name);
        if (pending == decoding_.end())
            continue;
        if (until && pending->second.levels.wait_until(*until) != std::future_status::ready) {
            complete = false;
            continue;
        }
        takeIn(name, pending->second);
        decoding_.erase(pending);
    }
    // The rest, finer levels of pictures in hand and those wanted soon, only in the time that is left; with no
    // deadline, the finer levels too, so that such a frame looks the same however long the decoding took.
    for (auto pending = decoding_.begin(); pending != decoding_.end();) {
        if (until && std::chrono::steady_clock::now() >= *until)
            break;
        if (!until && pending->second.urgent)
            pending->second.levels.wait();
        if (pending->second.levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++pending;
            continue;
        }
        takeIn(pending->first, pending->second);
        pending = decoding_.erase(pending);
    }
    makeRoom();
    decodeAhead(wanted);
    return complete;
}

bool Textures::want(Picture picture, glm::ivec2 finest) {
    const auto entry = loaded_.find(picture.name);
    const bool in = entry != loaded_.end();
    if (in)
        entry->second.lastFrame = frame_;
    if (const auto pending = decoding_.find(picture.name); pending != decoding_.end()) {
        if (!in && !pending->second.urgent) {
            decoder_.hurry(picture);
            pending->second.urgent = true;
        }
    } else if (!in || !covers(entry->second.finest, finest)) {
        // One that is only too coarse draws while its finer levels come.
        decoding_.emplace(picture.name, Pending{decoder_.decode(picture, finest, true), finest, true});
    }
    return in;
}

void Textures::takeIn(std::string_view name, Pending& pending) {
    const std::vector<Bitmap> levels = pending.levels.get();
    // A texture's size is fixed once stored, so finer levels take a new one.
    if (const auto old = loaded_.find(name); old != loaded_.end()) {
        bytes_ -= old->second.bytes;
        loaded_.erase(old);
    }
    Loaded& entry = loaded_[name];
    entry.finest = pending.finest;
    entry.lastFrame = frame_;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels.size()), GL_RGBA8, levels[0].size.x, levels[0].size.y);
    for (GLint index = 0; const Bitmap& level : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, index++, 0, 0, level.size.x, level.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
        entry.bytes += level.pixels.size() * 4;
    }
    gl::setSampling(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    entry.opaque = brinkfall::isOpaque(levels[0]);
    bytes_ += entry.bytes;
}

// One at a time, and only while nothing that a frame lacks is on its way: the threads then have nothing better to do,
// and a picture decoded ahead holds no memory until the card takes it.
void Textures::decodeAhead(const PicturesWanted& wanted) {
    if (bytes_ >= budgetBytes || !decoding_.empty())
        return;
    for (const PictureUse& use : std::span(ahead_).first(std::min(ahead_.size(), aheadRoom_)))
        if (!loaded_.contains(use.picture.name)) {
            const glm::ivec2 finest = finestFlat(use.picture, wanted.canvasScale);
            decoding_.emplace(use.picture.name, Pending{decoder_.decode(use.picture, finest, false), finest, false});
            return;
        }
}

void Textures::listAhead(std::span<const PictureUse> ahead) {
    if (std::ranges::equal(ahead, ahead_))
        return;
    ahead_.assign(ahead.begin(), ahead.end());
    aheadRoom_ = ahead_.size();
    aheadRank_.clear();
    for (size_t rank = 0; rank < ahead_.size(); ++rank)
        aheadRank_.emplace(ahead_[rank].picture.name, rank);
}

// The nearest level is shown at more than 1 / sqrt 2 of its size, so one up to sqrt 2 times the size laid out draws as
// the whole picture would, with room for the overshoot of a widget that springs in. Sizes too small to be sure of,
// as of a widget that is laid out only when it opens, keep every level.
glm::ivec2 Textures::finestFlat(Picture picture, float canvasScale) const {
    constexpr float overshoot = 1.2f;
    constexpr float smallestSure = 16;
    const auto rank = aheadRank_.find(picture.name);
    if (rank == aheadRank_.end())
        return everyLevel;
    const PictureUse& use = ahead_[rank->second];
    if (std::min(use.width, use.height) < smallestSure)
        return everyLevel;
    return glm::ivec2(glm::ceil(std::sqrt(2.f) * overshoot * canvasScale * Vec2(use.width, use.height)));
}

// Last the pictures wanted soon, the least likely first; the list then stops short of the one that made room.
void Textures::makeRoom() {
    const auto rankOf = [this](std::string_view name) {
        const auto rank = aheadRank_.find(name);
        return rank == aheadRank_.end() ? ahead_.size() : rank->second;
    };
    while (bytes_ > budgetBytes) {
        auto leaving = loaded_.end();
        std::pair<int, long> worst{0, 0};
        for (auto entry = loaded_.begin(); entry != loaded_.end(); ++entry) {
            if (entry->second.lastFrame == frame_)
                continue;
            // Those seen lately, such as lights that blink, are kept before any wanted soon.
            const size_t at = rankOf(entry->first);
            const bool lately = frame_ - entry->second.lastFrame < framesSeenLately;
            const int kind = at < ahead_.size() ? 1 : lately ? 0 : 2;
            const std::pair<int, long> key{kind, kind == 1 ? long(at) : -entry->second.lastFrame};
            if (leaving == loaded_.end() || key > worst) {
                leaving = entry;
                worst = key;
            }
        }
        if (leaving == loaded_.end())
            return;
        if (worst.first == 1)
            aheadRoom_ = std::min(aheadRoom_, size_t(worst.second));
        bytes_ -= leaving->second.bytes;
        loaded_.erase(leaving);
    }
}

bool Textures::bind(Picture picture, bool tiles) {
    const auto entry = loaded_.find(picture.name);
    if (entry == loaded_.end())
        return false;
    glBindTexture(GL_TEXTURE_2D, entry->second.texture);
    if (std::exchange(entry->second.tiles, tiles) != tiles)
        gl::setSampling(GL_LINEAR_MIPMAP_NEAREST, tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return true;
}

bool Textures::isOpaque(Picture picture) const {
    const auto entry = loaded_.find(picture.name);
    return entry != loaded_.end() && entry->second.opaque;
}

} // namespace brinkfall
