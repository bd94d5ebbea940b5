// A world on test doubles: in-memory store, recording audio, captured log,
// a headless platform, and resources given inline or read from fixtures.
#pragma once
#include <memory>
#include <string>

#include "engine/content/ResourceIndex.h"
#include "engine/runtime/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RegisterUi.h"
#include "engine/services/Locale.h"
#include "engine/core/Log.h"
#include "engine/services/audio/RecordingAudio.h"
#include "engine/services/platform/Platform.h"
#include "engine/services/prefs/MemoryPreferences.h"

namespace testing_support {

struct TestWorld {
    TestWorld() { engine::registerUiTypes(types); }

    engine::TypeRegistry types;
    engine::ResourceIndex resources;
    engine::Log log;
    engine::MemoryPreferences prefs;
    engine::RecordingAudio audio;
    engine::Platform platform;
    engine::Locale locale;
    std::unique_ptr<engine::World> world;

    // Adds a resource by file name ("gameScenes/room1.json").
    TestWorld& add(const std::string& file, const std::string& contents) {
        resources.add(file, contents);
        return *this;
    }
    // Adds every file under tests/fixtures/<folder> with its path relative to it.
    TestWorld& addFixtures(const std::string& folder);

    engine::World& make(engine::AdNetwork* ads = nullptr) {
        world = std::make_unique<engine::World>(types, resources, engine::Services{&log, &prefs, &audio, ads, &platform, &locale});
        return *world;
    }
    engine::World& operator*() { return *world; }
    engine::World* operator->() { return world.get(); }

    // Taps the named object through the hit test and runs one frame; false
    // when the object cannot be tapped (hidden, covered, or no control).
    bool tap(const std::string& name, double frame = 1.0 / 60.0);
};

}  // namespace testing_support
