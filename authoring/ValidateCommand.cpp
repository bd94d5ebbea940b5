/*
 * Opens the content in a session, passes its resources and types to validateContent, and turns the
 * two lists that come back into printed lines and an exit status that depends on the problems
 * alone.
 */
#include "authoring/ValidateCommand.h"

#include <ostream>
#include <string>
#include <vector>

#include "authoring/Validate.h"

namespace authoring {

int validateCommand(const SessionOptions& options, std::ostream& out, std::ostream& err) {
    Session session;
    if (!session.openContent(options, err)) return 1;
    std::vector<std::string> warnings;
    auto problems = validateContent(session.resources(), session.types(), &warnings);
    for (auto& p : problems) out << p << "\n";
    for (auto& w : warnings) out << "warning: " << w << "\n";
    // Two warnings and no problem give "validate: ok (2 warnings)".
    if (problems.empty()) out << "validate: ok" << (warnings.empty() ? "" : " (" + std::to_string(warnings.size()) + " warnings)") << "\n";
    else out << "validate: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << "\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace authoring
