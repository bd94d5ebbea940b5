// The persistent key-value preferences store: text and integer values by
// key, read with a default, and an explicit save to permanent storage.
// Keys keep the order in which they were first written.
#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int, std::string>;

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    // A missing key, or a key holding the other kind of value, reads as `fallback`.
    virtual std::string getString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    // Requests that the current values reach permanent storage.
    virtual void save() = 0;
    // Every key and value in the store's order.
    virtual std::vector<std::pair<std::string, PrefValue>> entries() const = 0;

    // How the permanent copy stands, for the title screen and the front ends.
    // True while a saved game exists that could not be read (a read error, not
    // damage): it is left as it is, never written over, and read again by
    // retryRead().
    virtual bool unreadable() const { return false; }
    // Reads the saved game again after a read error; true once nothing is
    // left unread (its values are then the store's).
    virtual bool retryRead() { return true; }
    // True from a failed write until the next write that succeeds.
    virtual bool saveFailing() const { return false; }
    // Called once a frame on the main thread: a store that writes in the
    // background logs here what its writes have to report.
    virtual void poll() {}
    // True while a save is still on its way to permanent storage: how it
    // went is told at a later poll(), so the frames must keep coming.
    virtual bool writing() const { return false; }
};

}  // namespace engine
