// The art's worker: what is asked for ahead is drawn once and handed over
// whole, waited for when it is needed before it is done; a broken image is
// handed over as nothing rather than tried again.
#include <gtest/gtest.h>

#include "engine/content/ResourceIndex.h"
#include "frontends/desktop/SvgRasteriser.h"

namespace {

const char* const kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)";

TEST(SvgRasteriser, DrawsWhatWasAskedForAndHandsItOverOnce) {
    engine::ResourceIndex resources;
    resources.add("art/kit/square.svg", kSquare);
    resources.add("art/kit/broken.svg", "<svg");
    desktop::SvgRasteriser worker(resources);
    SDL_Surface* surface = nullptr;
    // A key that was not requested returns false at once; waiting for it would never end.
    EXPECT_FALSE(worker.take({"art/kit/square", 40, 40}, surface)) << "never asked for";

    worker.request({"art/kit/square", 40, 40});
    // The repeated request must not lead to a second drawing: after one successful take, the next
    // take of the same key has to fail.
    worker.request({"art/kit/square", 40, 40});
    worker.request({"art/kit/broken", 40, 40});
    // No pause is needed before this, since `take` waits for a drawing still under way. The
    // surface then belongs to the caller, who frees it.
    ASSERT_TRUE(worker.take({"art/kit/square", 40, 40}, surface));
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 40);
    EXPECT_EQ(surface->h, 40);
    SDL_FreeSurface(surface);
    EXPECT_FALSE(worker.take({"art/kit/square", 40, 40}, surface)) << "handed over twice";

    // True with a null surface means tried and failed, which a caller can tell from the false of a
    // key never requested.
    ASSERT_TRUE(worker.take({"art/kit/broken", 40, 40}, surface));
    EXPECT_EQ(surface, nullptr);
}

TEST(SvgRasteriser, TakesEverythingDrawnAndForgetsWhatWasNotStarted) {
    engine::ResourceIndex resources;
    resources.add("art/kit/square.svg", kSquare);
    desktop::SvgRasteriser worker(resources);
    // A big picture first keeps the worker busy for far longer than queueing
    // and dropping the small ones takes, however loaded the machine is.
    worker.request({"art/kit/square", 4000, 4000});
    for (int size = 10; size < 200; size += 10) worker.request({"art/kit/square", size, size});
    worker.dropWaiting();
    SDL_Surface* surface = nullptr;
    for (int size = 10; size < 200; size += 10)
        EXPECT_FALSE(worker.take({"art/kit/square", size, size}, surface)) << size << " dropped, yet drawn";
    // Started before the drop (and then handed over), or dropped with the rest.
    if (worker.take({"art/kit/square", 4000, 4000}, surface)) SDL_FreeSurface(surface);

    worker.request({"art/kit/square", 30, 30});
    ASSERT_TRUE(worker.take({"art/kit/square", 30, 30}, surface));
    SDL_FreeSurface(surface);
    EXPECT_TRUE(worker.takeDrawn().empty());
}

// Before the pack changes (a reload): nothing queued, drawing or drawn is kept,
// and the worker draws from the new pack afterwards.
TEST(SvgRasteriser, ForgetsEverythingBeforeThePackChanges) {
    engine::ResourceIndex resources;
    resources.add("art/kit/square.svg", kSquare);
    desktop::SvgRasteriser worker(resources);
    for (int size = 10; size < 200; size += 10) worker.request({"art/kit/square", size, size});
    worker.forget();
    SDL_Surface* surface = nullptr;
    for (int size = 10; size < 200; size += 10)
        EXPECT_FALSE(worker.take({"art/kit/square", size, size}, surface)) << size;
    EXPECT_TRUE(worker.takeDrawn().empty());

    resources.add("art/kit/square.svg", "<svg");
    worker.request({"art/kit/square", 10, 10});
    ASSERT_TRUE(worker.take({"art/kit/square", 10, 10}, surface));
    EXPECT_EQ(surface, nullptr) << "drawn from the pack as it is now";
}

}  // namespace
