// Rasterising SVG images on a worker thread, so that the images of the
// scenes one move away are ready before the player gets there. Requests are
// served in the order they came; a picture that is needed now and is still
// waiting or being drawn is waited for, never drawn twice. Surfaces only:
// textures are made on the thread that owns the renderer.
#pragma once
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {
class ResourceIndex;
}

namespace desktop {

class SvgRasteriser {
public:
    using Key = std::tuple<std::string, int, int>;  // image, width, height in pixels

    explicit SvgRasteriser(const engine::ResourceIndex& resources);
    ~SvgRasteriser();
    SvgRasteriser(const SvgRasteriser&) = delete;
    SvgRasteriser& operator=(const SvgRasteriser&) = delete;

    // Queues `key` unless it is queued, being drawn or drawn already.
    void request(const Key& key);
    // Forgets the requests not started yet (the player went elsewhere).
    void dropWaiting();
    // Forgets everything: the requests not started yet, the picture being
    // drawn (waited for) and those drawn and not taken. The worker then reads
    // nothing from the pack until the next request, so the pack may change.
    void forget();
    // The drawn surface of `key` (the caller frees it; null when it cannot be
    // drawn) when it was requested; waits while it is queued or being drawn.
    // False when it was never requested.
    bool take(const Key& key, SDL_Surface*& out);
    // Every surface drawn since the last call (the caller frees them).
    std::vector<std::pair<Key, SDL_Surface*>> takeDrawn();

private:
    void run();

    const engine::ResourceIndex& resources_;
    std::mutex mutex_;
    std::condition_variable wake_, drawn_;
    std::deque<Key> waiting_;
    std::map<Key, bool> pending_;          // queued or being drawn: false; drawn: true
    std::map<Key, SDL_Surface*> done_;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace desktop
