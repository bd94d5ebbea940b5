// Opening the game's web pages (the store page, the maker's other apps, the
// privacy policy) in the system browser. Their addresses are configuration
// values under "urls."; the platform opens only addresses on its allow list,
// which is filled from those same values, so any other address is refused
// and logged.
#pragma once
#include <string>

#include "engine/runtime/World.h"

// The configuration keys of every page the game may open.
inline constexpr const char* kReviewPage = "urls.review";
inline constexpr const char* kOtherAppsPage = "urls.otherApps";
inline constexpr const char* kPrivacyPolicyPage = "urls.privacyPolicy";

// Puts the configured addresses on the platform's allow list.
void allowConfiguredPages(engine::World& world);

// Opens the page configured under `key`; false (and a logged error) when
// the key is missing or the platform refuses the address.
bool openConfiguredPage(engine::World& world, const std::string& key);
