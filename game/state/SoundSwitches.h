// The sound switches the saved game writes beside the record of the player.
// The sound component lends its `se` / `bgm` switches here while it is the
// live one; with none, the saved game keeps the stored switches as they are.
// Lets the saved game carry them without knowing the sound component.
#pragma once

struct SoundSwitches {
    const bool* se = nullptr;
    const bool* bgm = nullptr;

    static thread_local SoundSwitches live;  // one per thread, as Global's
};
