#include "frontends/web/LocalStorageSlot.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// A malloc'd copy of the stored text prefixed with "v", of the browser's
// reason prefixed with "e" when storage refused to be read, or null when
// there is no value.
EM_JS(char*, jsStorageRead, (const char* key), {
    var value = null;
    try {
        value = window.localStorage.getItem(UTF8ToString(key));
        if (value !== null) value = "v" + value;
    } catch (e) {
        value = "e" + String(e && e.name ? e.name : e);
    }
    if (value === null) return 0;
    var bytes = lengthBytesUTF8(value) + 1;
    var copy = _malloc(bytes);
    stringToUTF8(value, copy, bytes);
    return copy;
});

// Null when stored, else a malloc'd description of why the browser refused.
EM_JS(char*, jsStorageWrite, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 0;
    } catch (e) {
        var text = String(e && e.name ? e.name : e);
        var bytes = lengthBytesUTF8(text) + 1;
        var copy = _malloc(bytes);
        stringToUTF8(text, copy, bytes);
        return copy;
    }
});

std::string takeString(char* text) {
    std::string out = text;
    std::free(text);
    return out;
}

}  // namespace

namespace web {

engine::ReadResult LocalStorageSlot::read(std::string& value, std::string& error) {
    char* answer = jsStorageRead(key_.c_str());
    if (!answer) return engine::ReadResult::Missing;
    std::string text = takeString(answer);
    if (text[0] == 'e') {
        error = "browser storage: " + text.substr(1);
        return engine::ReadResult::Failed;
    }
    value = text.substr(1);
    return engine::ReadResult::Ok;
}

bool LocalStorageSlot::write(const std::string& value, std::string& error) {
    char* refused = jsStorageWrite(key_.c_str(), value.c_str());
    if (!refused) return true;
    error = "browser storage: " + takeString(refused);
    return false;
}

bool LocalStorageSlot::keepAside(const std::string& value, std::string& where, std::string& error) {
    where = key_ + ".damaged";
    char* refused = jsStorageWrite(where.c_str(), value.c_str());
    if (!refused) return true;
    error = "browser storage: " + takeString(refused);
    return false;
}

}  // namespace web
