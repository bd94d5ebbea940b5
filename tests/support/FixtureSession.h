// A front end's game session on a fixture pack, opened and booted as the
// front ends do; the failure says why (the pack's error, or the scene).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "frontends/common/GameSession.h"

namespace testing_support {

testing::AssertionResult openSession(frontend::GameSession& session, const std::string& contentDir,
                                     const std::string& scene, const std::string& language = "en");

}  // namespace testing_support
