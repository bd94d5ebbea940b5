// `run --snapshots DIR`: the screen of a running script drawn to PNG files
// at 720 x 1280, by the renderer of the window.
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "engine/ui/DisplayList.h"
#include "frontends/cli/SnapshotCommand.h"
#include "frontends/common/FramePacer.h"  // sameDisplayList
#include "frontends/desktop/Offscreen.h"

namespace cli {

namespace {

// Writes pictures into one folder and remembers the display list of the latest, so that
// writeIfChanged can compare before anything is drawn. write skips the comparison but updates the
// same memory through save.
class PngSnapshots : public ScriptSnapshots {
public:
    PngSnapshots(std::string dir, std::unique_ptr<desktop::OffscreenCanvas> canvas)
        : dir_(std::move(dir)), canvas_(std::move(canvas)) {}

    bool write(Session& session, const std::string& name, std::string& error) override {
        return save(engine::buildDisplayList(session.world(), session.pictures(), canvas_->measure()), name, error);
    }

    bool writeIfChanged(Session& session, const std::string& name, std::string& error) override {
        engine::DisplayList list = engine::buildDisplayList(session.world(), session.pictures(), canvas_->measure());
        // An unchanged screen counts as success, so true does not mean that a file was written.
        if (frontend::sameDisplayList(list, last_)) return true;
        return save(list, name, error);
    }

private:
    bool save(const engine::DisplayList& list, const std::string& name, std::string& error) {
        std::string file = dir_ + "/" + name + ".png";
        // The surface belongs to this method once drawn and is freed below; SDL_FreeSurface
        // accepts null, so a failed draw needs no branch of its own.
        SDL_Surface* picture = canvas_->draw(list);
        last_ = list;
        bool ok = picture && IMG_SavePNG(picture, file.c_str()) == 0;
        if (!ok) error = "cannot write " + file + ": " + SDL_GetError();
        SDL_FreeSurface(picture);
        return ok;
    }

    std::string dir_;
    std::unique_ptr<desktop::OffscreenCanvas> canvas_;
    engine::DisplayList last_;  // the screen of the last picture
};

}  // namespace

// Makes the folder first, parents included; one that already exists is no error. Returns null with
// error set when the folder cannot be made, and null as well when the canvas cannot be opened.
std::unique_ptr<ScriptSnapshots> scriptSnapshots(const std::string& dir, const Session& session, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir + ": " + ec.message();
        return nullptr;
    }
    auto canvas = desktop::OffscreenCanvas::open(int(engine::kCanvasWidth), "", session.resources(), error);
    if (!canvas) return nullptr;
    return std::make_unique<PngSnapshots>(dir, std::move(canvas));
}

}  // namespace cli
