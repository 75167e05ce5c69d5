#include "engine/render/textures.h"

#include <algorithm>
#include <future>
#include <malloc.h>

namespace brinkfall {
namespace {

constexpr size_t budgetBytes = 32 << 20;
/// More would crowd out the frame and the renderer's own threads when a panel brings many pictures at once.
constexpr int decodingThreads = 2;

std::vector<Bitmap> decodeLevels(const std::string& folder, Picture picture) {
    std::vector<Bitmap> levels;
    levels.push_back(picture ? readPng(folder + '/' + std::string(picture.name) + ".png")
                             : Bitmap{{1, 1}, {glm::u8vec4(255)}});
    premultiply(levels.back());
    while (levels.back().size != glm::ivec2(1))
        levels.push_back(halved(levels.back()));
    return levels;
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

std::future<PictureDecoder::Levels> PictureDecoder::decode(Picture picture) {
    std::promise<Levels> levels;
    std::future<Levels> result = levels.get_future();
    {
        const std::scoped_lock lock(mutex_);
        queue_.emplace_back(picture, std::move(levels));
    }
    wake_.notify_one();
    return result;
}

void PictureDecoder::work(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); }) || stop.stop_requested())
            return;
        auto [picture, levels] = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        try {
            levels.set_value(decodeLevels(folder_, picture));
        } catch (...) {
            levels.set_exception(std::current_exception());
        }
    }
}

Textures::Textures(std::string folder) : decoder_(std::move(folder), decodingThreads) {
    // Decoded pictures are large and short-lived. Past the first few, malloc would otherwise keep them in its pools
    // once freed, and hold on to some hundred megabytes that nothing uses.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
}

void Textures::prepare(const std::vector<Picture>& pictures, Deadline until) {
    ++frame_;
    for (const Picture picture : pictures) {
        if (const auto entry = loaded_.find(picture.name); entry != loaded_.end())
            entry->second.lastFrame = frame_;
        else if (!decoding_.contains(picture.name))
            decoding_.emplace(picture.name, decoder_.decode(picture));
    }
    // A big picture takes milliseconds to reach the card, so the rest of a panel's many may come in later frames.
    bool tookOne = false;
    for (auto pending = decoding_.begin(); pending != decoding_.end();) {
        std::future<PictureDecoder::Levels>& levels = pending->second;
        if (!until) {
            levels.wait();
        } else if (tookOne && std::chrono::steady_clock::now() >= *until) {
            break;
        } else if (levels.wait_until(*until) != std::future_status::ready) {
            ++pending;
            continue;
        }
        tookOne = true;
        Loaded& entry = loaded_[pending->first];
        entry.lastFrame = frame_;
        upload(entry, levels.get());
        pending = decoding_.erase(pending);
    }
    makeRoom();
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

void Textures::upload(Loaded& entry, const std::vector<Bitmap>& levels) {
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

void Textures::makeRoom() {
    while (bytes_ > budgetBytes) {
        const auto oldest = std::ranges::min_element(loaded_, {}, [](auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame_)
            return;
        bytes_ -= oldest->second.bytes;
        loaded_.erase(oldest);
    }
}

} // namespace brinkfall
