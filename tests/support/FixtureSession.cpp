/*
 * Opens the caller's session on a pack, then boots one scene, returning at the first step that
 * fails as a gtest result to assert on.
 */
#include "tests/support/FixtureSession.h"

namespace testing_support {

testing::AssertionResult openSession(frontend::GameSession& session, const std::string& contentDir,
                                     const std::string& scene, const std::string& language) {
    frontend::SessionOptions options;
    options.contentDir = contentDir;
    options.language = language;
    std::string error;
    if (!session.open(options, error)) return testing::AssertionFailure() << contentDir << ": " << error;
    // boot() takes no error string, so the message names the scene instead.
    if (!session.boot(scene)) return testing::AssertionFailure() << contentDir << ": cannot boot " << scene;
    return testing::AssertionSuccess();
}

}  // namespace testing_support
