/*
 * Fills a test world's resources from fixture folders, and turns an object's name into a tap at a
 * point followed by one frame.
 */
#include "tests/support/TestWorld.h"

#include "engine/ui/HitTest.h"

namespace testing_support {

TestWorld& TestWorld::addFixtures(const std::string& folder) {
    std::string error;
    auto index = engine::ResourceIndex::fromDirectory(std::string(ESCAPE_FIXTURES) + "/" + folder, error);
    for (auto& name : index.namesUnder("")) resources.add(index.fileOf(name), *index.find(name));
    return *this;
}

bool TestWorld::tap(const std::string& name, double frame) {
    auto object = world->find(name);
    // Engine overlays (advertisement panels) are outside the loaded scenes.
    if (!object) object = world->findAny(name);
    if (!object) return false;
    auto point = engine::tapPointFor(*world, *object);
    // With no tappable point the call returns before queueing, so a false result means that no
    // frame was run.
    if (!point) return false;
    world->queueTap(point->x, point->y);
    world->step(frame);
    return true;
}

}  // namespace testing_support
