// The language the player reads: bilingual labels, the captions a front end
// reads out and its own notices all follow this one setting. The game sets
// it (from the saved game, the system language, the settings window); until
// it does, it is Japanese, the language every text of the content has first.
#pragma once
#include <string>

namespace engine {

enum class Language { Japanese, English };

// The language of a system language code: "ja" is Japanese, any other English.
inline Language languageOfCode(const std::string& code) { return code == "ja" ? Language::Japanese : Language::English; }

class Locale {
public:
    Language language() const { return language_; }
    void setLanguage(Language language) { language_ = language; }
    bool japanese() const { return language_ == Language::Japanese; }

    // Which text of a pair is shown: the English one in English, when there
    // is one; else the Japanese one.
    const std::string& pick(const std::string& japanese, const std::string& english) const {
        return language_ == Language::English && !english.empty() ? english : japanese;
    }

private:
    Language language_ = Language::Japanese;
};

}  // namespace engine
