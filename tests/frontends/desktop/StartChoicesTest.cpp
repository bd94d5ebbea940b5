// What the window's start decides from the machine it runs on: SDL's own
// software renderer where OpenGL could only be software, no D-Bus session bus
// launched where none runs, and a folder for libX11's compose cache where the
// player has none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "frontends/desktop/RendererChoice.h"
#include "frontends/desktop/StartEnvironment.h"

namespace {

namespace fs = std::filesystem;

class StartChoices : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        // Two random numbers in the name keep test runs going on at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("escape-start-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        // With an error code given, a failed removal is ignored instead of throwing out of the
        // clean-up.
        fs::remove_all(dir, ignored);
    }
    // A folder holding these (empty) entries, as /dev or a runtime folder would.
    std::string folderWith(const std::string& name, std::initializer_list<const char*> entries) {
        fs::path folder = dir / name;
        fs::create_directories(folder);
        for (const char* e : entries) {
            // An entry may hold a slash: "dri/renderD128" needs "dri" made before the file can be
            // opened. For a plain name the parent is the folder itself, which is there already.
            fs::create_directories((folder / e).parent_path());
            // Each entry is a regular file of one zero byte, not a device or a socket, so the
            // checks under test have to go by names and not by file types.
            std::ofstream(folder / e).put('\0');
        }
        return folder.string();
    }
    fs::path dir;
};

TEST_F(StartChoices, OpenGlIsSoftwareOnlyWithoutAGraphicsDevice) {
    struct Case {
        const char* what;
        // The list only points at its elements, which live as long as the array of cases. A Case
        // copied out to outlive that array would be left pointing at nothing.
        std::initializer_list<const char*> devices;
        // Null stands for a variable that is not set, as getenv reports it. Of the values tried,
        // "1" overrules the render node while "0" leaves the decision to the devices.
        const char* alwaysSoftware;
        bool softwareOnly;
    } cases[] = {
        {"no devices at all", {"null", "tty0"}, nullptr, true},
        {"a DRM folder with no render or card node", {"dri/by-path/placeholder"}, nullptr, true},
        {"a render node", {"dri/renderD128"}, nullptr, false},
        {"a card node only", {"dri/card0"}, nullptr, false},
        {"NVIDIA's driver", {"nvidiactl", "nvidia0"}, nullptr, false},
        {"WSL's GPU", {"dxg"}, nullptr, false},
        {"a render node, LIBGL_ALWAYS_SOFTWARE=1", {"dri/renderD128"}, "1", true},
        {"a render node, LIBGL_ALWAYS_SOFTWARE=0", {"dri/renderD128"}, "0", false},
        {"a render node, LIBGL_ALWAYS_SOFTWARE empty", {"dri/renderD128"}, "", false},
    };
    // Numbering the folders dev0 to dev8 gives each case its own, so a device made for one case is
    // not found by the next.
    int n = 0;
    for (const Case& c : cases)
        EXPECT_EQ(desktop::openGlIsSoftwareOnly(folderWith("dev" + std::to_string(n++), c.devices), c.alwaysSoftware),
                  c.softwareOnly)
            << c.what;
    EXPECT_TRUE(desktop::openGlIsSoftwareOnly((dir / "missing").string(), nullptr)) << "no /dev to look in";
}

TEST_F(StartChoices, SessionBusRunsWhenNamedOrItsSocketIsThere) {
    // The second folder exists and has something in it, so a false answer for it comes from the
    // missing "bus" and not from a missing or bare folder.
    std::string withBus = folderWith("run-with-bus", {"bus"}), without = folderWith("run-without", {"pulse/native"});
    EXPECT_TRUE(desktop::sessionBusRunning("unix:abstract=escape-test-bus", nullptr));
    EXPECT_TRUE(desktop::sessionBusRunning("", without.c_str())) << "set, even if empty: libdbus is told";
    EXPECT_TRUE(desktop::sessionBusRunning(nullptr, withBus.c_str()));
    EXPECT_FALSE(desktop::sessionBusRunning(nullptr, without.c_str()));
    EXPECT_FALSE(desktop::sessionBusRunning(nullptr, ""));
    EXPECT_FALSE(desktop::sessionBusRunning(nullptr, nullptr));
}

TEST_F(StartChoices, ComposeCacheGoesToTheGamesCacheUnlessThePlayerHasOne) {
    // The two homes differ in .compose-cache alone, which is what makes the same cache variable
    // give a folder for one and none for the other.
    std::string home = folderWith("home", {}), homeWithCache = folderWith("home-with-cache", {".compose-cache/x"});
    struct Case {
        const char* what;
        const char* composeCache;
        const char* cacheHome;
        const char* home;
        std::string folder;
    } cases[] = {
        {"the cache folder of XDG", nullptr, "/somewhere/cache", home.c_str(), "/somewhere/cache/escape-game/compose"},
        {"the home's .cache", nullptr, "", home.c_str(), home + "/.cache/escape-game/compose"},
        {"XCOMPOSECACHE given", "/own", "/somewhere/cache", home.c_str(), ""},
        {"~/.compose-cache there", nullptr, "/somewhere/cache", homeWithCache.c_str(), ""},
        {"no home at all", nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(desktop::composeCacheFolder(c.composeCache, c.cacheHome, c.home), c.folder) << c.what;
}

// The variables the guard reads, as they were before the test, put back after it.
class SavedVariable {
public:
    // Only the pointer to the name is kept, so the name must outlive this object, as a string
    // literal does. The value is copied, because a later setenv may invalidate what getenv
    // returned.
    explicit SavedVariable(const char* name) : name_(name) {
        // The comma puts both assignments under the if. The separate flag tells a variable that
        // was set but empty from one that was not set at all.
        if (const char* v = std::getenv(name)) value_ = v, set_ = true;
    }
    // Being a destructor, this also runs when a failed ASSERT leaves the test early, so the tests
    // that follow see the old environment.
    ~SavedVariable() {
        if (set_) setenv(name_, value_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::string value_;
    bool set_ = false;
};

TEST_F(StartChoices, NoBusIsLaunchedWhileTheStartLastsAndTheEnvironmentComesBack) {
    // Saved before the first setenv, and declared outside the inner blocks, so these are put back
    // after each StartEnvironment has finished its own restoring.
    SavedVariable address("DBUS_SESSION_BUS_ADDRESS"), runtime("XDG_RUNTIME_DIR"), compose("XCOMPOSECACHE"),
        cache("XDG_CACHE_HOME");
    setenv("XDG_RUNTIME_DIR", folderWith("run", {}).c_str(), 1);
    // The cache lies inside the test's folder, so whatever is made for libX11 goes away in
    // TearDown and the player's real cache is not touched.
    setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XCOMPOSECACHE");
    {
        // The block is the length of the start: the guard's destructor runs at its closing brace,
        // and the checks after it see what was restored.
        desktop::StartEnvironment start;
        ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
        EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
        // The compose folder is checked only for an ordinary user; the check after the block that
        // the variable is unset again holds for root too.
        if (geteuid() != 0) {
            // Fatal, because the next line builds a path from the value and a null pointer must
            // not reach it.
            ASSERT_NE(std::getenv("XCOMPOSECACHE"), nullptr);
            EXPECT_TRUE(fs::is_directory(std::getenv("XCOMPOSECACHE"))) << "made for libX11";
        }
    }
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
    EXPECT_EQ(std::getenv("XCOMPOSECACHE"), nullptr);

    // An address that is already given has to stay as it is, both during the start and after it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:abstract=escape-test-bus", 1);
    {
        desktop::StartEnvironment start;
        EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:abstract=escape-test-bus");
    }
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:abstract=escape-test-bus");
}

}  // namespace
