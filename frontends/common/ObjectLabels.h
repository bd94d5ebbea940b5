// What a player hears or reads for an object: the words on it in the
// current language, for the numbered list of the text front end and for
// screen readers.
#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
class Locale;
class SceneObject;
class Picture;
class PictureLibrary;
}  // namespace engine

namespace frontend {

class ObjectLabels {
public:
    ObjectLabels(const engine::World& world, engine::PictureLibrary& pictures);

    // The button's caption; else the captions and texts shown in the object's
    // visible subtree; else the object's name.
    std::string label(const engine::SceneObject& object) const;
    // A picture's caption, or the caption of its picture resource.
    std::string caption(const engine::Picture& picture) const;
    // The captions and texts of the visible subtree, each once, in drawing order.
    std::vector<std::string> shownParts(const engine::SceneObject& object) const;
    // The same joined by spaces.
    std::string shownWords(const engine::SceneObject& object) const;

private:
    std::string pick(const std::string& japanese, const std::string& english) const;

    engine::PictureLibrary& pictures_;
    const engine::Locale& locale_;
};

}  // namespace frontend
