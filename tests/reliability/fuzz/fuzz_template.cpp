// libFuzzer target: the content template loader, with every game type
// registered and the built-in content as the resources references resolve
// against. Any text must load or be refused with errors, never crash.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/ResourceIndex.h"
#include "engine/content/TemplateParser.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RegisterUi.h"
#include "game/GameTypes.h"
#include "game/navigation/NavigationTable.h"
#include "tools/embed/EmbeddedContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::ResourceIndex resources = embeddedContent();
    static engine::TypeRegistry types = [] {
        engine::TypeRegistry t;
        NavigationTable navigation;
        std::string error;
        NavigationTable::read(resources, navigation, error);
        engine::registerUiTypes(t);
        registerGameTypes(t, navigation);
        return t;
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    engine::parseTemplate("gameScenes/fuzzed", text, types, resources, errors);
    return 0;
}
