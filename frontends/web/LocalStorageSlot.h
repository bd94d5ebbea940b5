// The saved game's slot in the browser's localStorage: one key holds the
// whole store, and a damaged value moves to "<key>.damaged".
#pragma once
#include <string>

#include "frontends/common/SlotPreferences.h"

namespace web {

class LocalStorageSlot : public frontend::TextSlot {
public:
    explicit LocalStorageSlot(std::string key) : key_(std::move(key)) {}
    engine::ReadResult read(std::string& value, std::string& error) override;
    bool write(const std::string& value, std::string& error) override;
    bool keepAside(const std::string& value, std::string& where, std::string& error) override;

private:
    std::string key_;
};

}  // namespace web
