// AudioManager: the one sound component. Owns the main and second music
// sources and the effects source, the table of 26 effect clips indexed by
// sound number, and the `se` / `bgm` switches.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/AudioSource.h"

class AudioManager : public engine::Component {
public:
    static thread_local engine::Ref<AudioManager> instance;  // one per thread, as Global's

    engine::Ref<engine::AudioSource> bgmSource;   // main music
    engine::Ref<engine::AudioSource> bgm2Source;  // second music (cube rooms)
    engine::Ref<engine::AudioSource> seSource;    // effects, one-shot
    std::vector<std::string> clip;               // effect clip ids by sound number
    bool se = true;
    bool bgm = true;

    void onCreate() override;
    void onDestroy() override;

    void PlaySE(int soundNumber);
    void PlayBGM();
    void PlayBGM2();
    void StopBGM();
    void StopBGM2();
    void SetVolume(float vol);

    // PlaySE on the live instance, when there is one.
    static void play(int soundNumber);

    static void describe(engine::TypeBuilder<AudioManager>& t);
};
