/*
 * Checks an image name segment by segment and appends .svg to a good one; a refused name yields an
 * empty string and, if the caller passed error, the reason.
 */
#include "engine/ui/ImageName.h"

namespace engine {

namespace {

bool nameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

}  // namespace

std::string imageResource(const std::string& image, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "image \"" + image + "\": " + why;
        return std::string();
    };
    const std::string folder = "art/";
    if (image.compare(0, folder.size(), folder) != 0) return fail("an image name starts with art/");
    // Segments between slashes: none empty, none "." or "..", only name characters.
    size_t start = 0;
    // The <= lets a trailing slash be seen: for "art/" start reaches 4, the size, and the empty
    // last segment is refused.
    while (start <= image.size()) {
        size_t end = image.find('/', start);
        if (end == std::string::npos) end = image.size();
        std::string segment = image.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..")
            return fail("is named like a path; write a resource name such as art/kit/snow");
        for (char c : segment)
            if (!nameCharacter(c)) return fail(std::string("has the character '") + c + "'; use letters, digits, _ and -");
        start = end + 1;
    }
    // Dots are allowed inside names, so without this test art/a.svg would become art/a.svg.svg.
    if (image.size() > 4 && image.compare(image.size() - 4, 4, ".svg") == 0)
        return fail("is named without its .svg extension");
    return image + ".svg";
}

}  // namespace engine
