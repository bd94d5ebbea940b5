// The platform services one world is given; the front end (or the test)
// owns them and they outlive the world.
#pragma once

namespace engine {

class Log;
class Preferences;
class Audio;
class AdNetwork;
class Platform;
class Locale;

struct Services {
    Log* log = nullptr;
    Preferences* prefs = nullptr;
    Audio* audio = nullptr;
    AdNetwork* ads = nullptr;  // optional
    Platform* platform = nullptr;
    Locale* locale = nullptr;
};

}  // namespace engine
