// Wheels of the digit locks.
#include "game/areas/DigitLock.h"

namespace areas {

// The labels set the number of rounds, so surplus digits are ignored. When labels outnumber
// digits, those before the gap are already filled in when the error is raised.
void showWheels(engine::Component& script, const WheelLabels& labels, const std::vector<int>& digits) {
    for (size_t i = 0; i < labels.size(); ++i) {
        if (i >= digits.size()) {
            script.contentError(&labels, "has more wheels than the lock stores (" + std::to_string(digits.size()) + ")");
            return;
        }
        script.setText(labels[i], std::to_string(digits[i]));
    }
}

bool turnWheel(engine::Component& script, const WheelLabels& labels, std::vector<int>& digits, int wheel) {
    if (wheel < 0 || size_t(wheel) >= labels.size() || size_t(wheel) >= digits.size()) {
        script.contentError(&labels, "has no wheel " + std::to_string(wheel));
        return false;
    }
    // A reference, so the turn is written straight into the caller's digits: 4 becomes 5, and 9
    // would become 10 and so goes to 0.
    int& digit = digits[size_t(wheel)];
    digit = digit + 1 > 9 ? 0 : digit + 1;
    script.setText(labels[size_t(wheel)], std::to_string(digit));
    return true;
}

// Stops at the first mismatch, so a missing label is reported only when every wheel before it
// reads correctly. Labels beyond the combination's length are not looked at.
bool wheelsRead(engine::Component& script, const WheelLabels& labels, const std::vector<std::string>& combination) {
    for (size_t i = 0; i < combination.size(); ++i) {
        if (i >= labels.size() || !labels[i]) {
            script.contentError(&labels, "has no label for wheel " + std::to_string(i));
            return false;
        }
        if (labels[i]->text() != combination[i]) return false;
    }
    return true;
}

}  // namespace areas
