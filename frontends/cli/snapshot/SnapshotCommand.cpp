// `escape snapshot`: one screen to a PNG, or contact sheets of every game
// scene (one sheet per region), every close-up, every icon, the screens
// around the game and every SVG of the art (one sheet per folder), drawn by
// the desktop renderer without a display.
#include "frontends/cli/SnapshotCommand.h"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <system_error>

#include "engine/core/Geometry.h"
#include "engine/runtime/World.h"
#include "engine/ui/CanvasTransform.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/PictureLibrary.h"
#include "frontends/cli/snapshot/ContactSheet.h"
#include "frontends/cli/snapshot/Shots.h"
#include "frontends/common/CommandLine.h"
#include "frontends/desktop/Offscreen.h"
#include "frontends/desktop/SvgImages.h"
#include "game/navigation/NavigationTable.h"

namespace cli {

namespace {

// Printed after a message for a wrong command line or for one with nothing to draw; both cases end
// with exit code 2. Failures while opening, staging or writing print no usage and end with 1.
const char* const kUsage =
    "usage: escape [--content DIR] [--save FILE] [--lang ja|en] snapshot WHAT [--out FILE.png] [--width PX]\n"
    "       [--font FILE]\n"
    "  WHAT: --scene NAME | --closeup N | --title | --ending | --settings (the screen --save FILE continues on\n"
    "        when none is given)\n"
    "       escape snapshot --contact-sheet DIR [--font FILE]\n";

// Width in pixels of a single picture when --width is not given. Contact sheets take kCellWidth
// instead.
constexpr int kDefaultWidth = 720;
// Contact sheets: cells a third of the canvas wide.
constexpr int kCellWidth = 240;
// Sheets with half-size cells use twice as many columns, so the cells of a row add up to the same
// width: 6 x 240 or 12 x 120, both 1440 pixels.
constexpr int kColumns = 6;
// Item numbers run from 0 to kItems - 1, both for --closeup and for the sheet of close-ups. The
// text "from 0 to 19" in parse() is written out by hand and has to change together with this.
constexpr int kItems = 20;
// Where a new game starts: the stage of every scene shot is laid out there first.
const char* const kFirstScene = "room1";

// shotsGiven counts the options that name a shot: 0 leaves the choice to --save or
// --contact-sheet, and more than 1 is refused by parse().
struct Request {
    Shot shot;
    int shotsGiven = 0;
    std::string out = "snapshot.png", sheets, font;
    int width = kDefaultWidth;
};

// Fills `r` from the words. The result is read off `error`, so the caller has to pass it in empty.
bool parse(const std::vector<std::string>& words, Request& r, std::string& error) {
    // A later shot option overwrites the kind of an earlier one, which does no harm because the
    // count then makes parse() fail.
    auto shot = [&r](Shot::Kind kind) {
        r.shot.kind = kind;
        ++r.shotsGiven;
    };
    frontend::OptionTable table;
    table.value("--scene",
                [&](const std::string& scene, std::string&) {
                    // The name is taken as given; a scene that cannot be reached is reported
                    // later, by stageShot().
                    shot(Shot::Kind::Scene);
                    r.shot.scene = scene;
                    return true;
                })
        .integer("--closeup", 0, kItems - 1, "an item number from 0 to 19",
                 [&](long item) {
                     shot(Shot::Kind::CloseUp);
                     r.shot.item = int(item);
                 })
        .flag("--title", [&] { shot(Shot::Kind::Title); })
        .flag("--ending", [&] { shot(Shot::Kind::Ending); })
        .flag("--settings", [&] { shot(Shot::Kind::Settings); })
        .text("--out", r.out)
        .text("--contact-sheet", r.sheets)
        .text("--font", r.font)
        .integer("--width", 90, 4320, "pixels from 90 to 4320", [&](long pixels) { r.width = int(pixels); });
    bool parsed = table.parse(words, 1, [](const std::string& word, std::string& failure) {
        failure = "unexpected argument " + word;
        return false;
    }, error);
    // Tested only after a successful parse, so that the first message is kept. Repeating one
    // option counts too: "--title --title" gives 2 and is refused.
    if (parsed && r.shotsGiven > 1) error = "only one of --scene, --closeup, --title, --ending, --settings";
    return error.empty();
}

// The pixels of the main screen's stage, where game scenes and close-ups sit.
SDL_Rect stageBand(Session& session, const desktop::OffscreenCanvas& canvas) {
    // Pixels per canvas unit. The same factor serves both axes, since the canvas is scaled evenly
    // by its width.
    float scale = canvas.width() / engine::kCanvasWidth;
    engine::Ref<engine::SceneObject> stage = session.world().findAny("stage");
    // With no stage in the world the band is the whole picture.
    if (!stage) return {0, 0, canvas.width(), canvas.height()};
    engine::RectF r = engine::canvasRect(*stage);
    return {int(std::lround(r.x * scale)), int(std::lround(r.y * scale)), int(std::lround(r.w * scale)),
            int(std::lround(r.h * scale))};
}

// A picture resource alone, filling a square cell: its image, or its shape and caption.
engine::DisplayList pictureAlone(const engine::PictureDef& def, bool japanese) {
    engine::DisplayList list;
    engine::DrawCommand c;
    // A square as wide as the canvas, at its top left. icons() cuts out the same square in pixels,
    // so the two have to stay in step.
    c.rect = {0, 0, engine::kCanvasWidth, engine::kCanvasWidth};
    c.color = {1, 1, 1, 1};
    // An image wins over shape and caption, which are then left out.
    if (!def.image.empty()) {
        c.kind = engine::DrawCommand::Kind::Image;
        c.image = def.image;
        list.commands.push_back(c);
        return list;
    }
    // "frame" is the outline of a "rect"; other shapes are filled under their own name.
    c.kind = def.shape == "frame" ? engine::DrawCommand::Kind::Outline : engine::DrawCommand::Kind::Fill;
    c.shape = def.shape == "frame" ? "rect" : def.shape;
    c.color = def.color;
    if (def.shape != "none") list.commands.push_back(c);
    // The command already in the list is a copy, so `c` can be turned into the caption, keeping
    // the same rectangle. It goes in second and lies over the shape.
    c.kind = engine::DrawCommand::Kind::Text;
    // English is used only if asked for and present; an empty captionEn falls back to the caption.
    c.text = japanese || def.captionEn.empty() ? def.caption : def.captionEn;
    c.color = def.captionColor;
    c.size = 120;
    c.align = "center";
    list.commands.push_back(c);
    return list;
}

// Keeps references to the options, the art session, the canvas and the output stream, so these
// must outlive it. The art session supplies resources and pictures; screens are staged in other
// sessions.
class Snapshots {
public:
    Snapshots(const SessionOptions& options, Session& art, desktop::OffscreenCanvas& canvas, std::ostream& out)
        : options_(options), art_(art), canvas_(canvas), out_(out) {}

    // The screen of `shot`, whole, as it is after a frame.
    SDL_Surface* draw(Session& session) {
        // Text is measured by the canvas that will draw it, so layout and drawing agree. The
        // caller frees the surface and has to expect null.
        return canvas_.draw(engine::buildDisplayList(session.world(), session.pictures(), canvas_.measure()));
    }

    bool one(const Shot& shot, const std::string& file, std::string& error) {
        Session session;
        if (!stageShot(session, options_, shot, error)) return false;
        SDL_Surface* picture = draw(session);
        // A null picture and a failed write are treated alike; IMG_SavePNG returns 0 on success.
        bool ok = picture && IMG_SavePNG(picture, file.c_str()) == 0;
        if (!ok) error = "cannot write " + file + ": " + SDL_GetError();
        // Comes after the error text is built, so that SDL_GetError() is read straight after the
        // failure. SDL accepts null here.
        SDL_FreeSurface(picture);
        if (ok) out_ << file << "\n";
        return ok;
    }

    // Writes the groups of sheets one after another and stops at the first failure; sheets saved
    // before it stay in the directory.
    bool sheets(const std::string& dir, std::string& error) {
        // With an error code the call reports failure instead of throwing, and a directory that
        // already exists is no error.
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            error = "cannot create " + dir + ": " + ec.message();
            return false;
        }
        return scenes(dir, error) && closeUps(dir, error) && icons(dir, error) && screens(dir, error) &&
               art(dir, error);
    }

private:
    // The path is printed after the sheet is written, so the output lists finished files.
    bool save(const ContactSheet& sheet, const std::string& file, std::string& error) {
        if (!sheet.save(file, canvas_.renderer(), error)) return false;
        out_ << file << "\n";
        return true;
    }

    // One session walks through the scenes of all regions. It has to be staged on a scene first,
    // because moveToScene() starts from the main screen.
    bool scenes(const std::string& dir, std::string& error) {
        Session session;
        Shot start;
        start.kind = Shot::Kind::Scene;
        start.scene = kFirstScene;
        if (!stageShot(session, options_, start, error)) return false;
        // Measured once on the first scene and used as the cell size and cut-out for all that
        // follow.
        SDL_Rect band = stageBand(session, canvas_);
        for (const SceneRegion& region : session.navigation().regions()) {
            ContactSheet sheet(band.w, band.h, kColumns);
            for (const std::string& scene : region.scenes) {
                if (!moveToScene(session, scene, error)) return false;
                SDL_Surface* picture = draw(session);
                // A scene that gives no picture is missing from the sheet without failing the
                // command. The surface is freed right after, so the sheet must not hold on to it.
                if (picture) sheet.add(picture, band, scene);
                SDL_FreeSurface(picture);
            }
            if (!save(sheet, dir + "/scenes-" + region.prefix + ".png", error)) return false;
        }
        return true;
    }

    // Stages each item in a new session, so that no close-up starts from the state another one
    // left behind.
    bool closeUps(const std::string& dir, std::string& error) {
        std::unique_ptr<ContactSheet> sheet;
        for (int item = 0; item < kItems; ++item) {
            Session session;
            Shot shot;
            shot.kind = Shot::Kind::CloseUp;
            shot.item = item;
            if (!stageShot(session, options_, shot, error)) return false;
            SDL_Rect band = stageBand(session, canvas_);
            // The cell size is known only once a session is staged, so the sheet is made in the
            // first round. As kItems is above zero, it exists by the time it is saved.
            if (!sheet) sheet = std::make_unique<ContactSheet>(band.w, band.h, kColumns);
            SDL_Surface* picture = draw(session);
            if (picture) sheet->add(picture, band, "about/Item" + std::to_string(item));
            SDL_FreeSurface(picture);
        }
        return save(*sheet, dir + "/closeups.png", error);
    }

    bool icons(const std::string& dir, std::string& error) {
        Session& session = art_;
        // Any language other than "en" counts as Japanese here, an empty one included.
        bool japanese = options_.language != "en";
        SDL_Rect square{0, 0, canvas_.width(), canvas_.width()};
        // Cells are half the square: a canvas 240 pixels wide gives cells of 120.
        ContactSheet sheet(square.w / 2, square.h / 2, kColumns * 2);
        for (const char* folder : {"icons/", "pictures/"})
            for (const std::string& name : session.resources().namesUnder(folder)) {
                const engine::PictureDef* def = session.pictures().find(name);
                // Names under the two folders that have no picture definition are passed over.
                if (!def) continue;
                SDL_Surface* picture = canvas_.draw(pictureAlone(*def, japanese));
                if (!picture) continue;
                SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, square.w / 2, square.h / 2, 32, SDL_PIXELFORMAT_ARGB8888);
                SDL_Rect to{0, 0, square.w / 2, square.h / 2};
                // Drawn at full size and then scaled down to half; if the surface or the scaling
                // fails, this picture is left out and the loop goes on.
                if (half && SDL_BlitScaled(picture, &square, half, &to) == 0) sheet.add(half, to, name);
                SDL_FreeSurface(half);
                SDL_FreeSurface(picture);
            }
        return save(sheet, dir + "/icons.png", error);
    }

    // Every SVG of the pack, folder by folder, as drawn: its own shape inside a square cell.
    bool art(const std::string& dir, std::string& error) {
        const int side = kCellWidth / 2;
        // One sheet per folder, made when its first SVG turns up, so a folder without SVGs gets no
        // file. The map also puts the folders in name order.
        std::map<std::string, std::unique_ptr<ContactSheet>> sheets;
        for (const std::string& file : art_.resources().namesUnder("art/")) {
            // The search starts behind "art/". For "art/rooms/door.svg" the slash is at 9, the
            // folder is "rooms" and the label "door"; files directly under art/ have no second
            // slash and are skipped.
            size_t slash = file.find('/', 4);
            if (slash == std::string::npos || file.size() < 4 || file.compare(file.size() - 4, 4, ".svg") != 0) continue;
            std::string image = file.substr(0, file.size() - 4);
            auto& sheet = sheets[file.substr(4, slash - 4)];
            if (!sheet) sheet = std::make_unique<ContactSheet>(side, side, kColumns * 2);
            SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!cell) continue;
            // The grey shows wherever the drawing does not reach, and an SVG that cannot be
            // rasterised still gets a plain cell with its name.
            SDL_FillRect(cell, nullptr, SDL_MapRGB(cell->format, 96, 96, 104));
            if (SDL_Surface* drawn = desktop::rasteriseSvg(art_.resources(), image, side, side)) {
                // Centres the drawing: one of 120 x 80 in a cell of 120 lands at 0, 20.
                SDL_Rect to{(side - drawn->w) / 2, (side - drawn->h) / 2, drawn->w, drawn->h};
                SDL_BlitSurface(drawn, nullptr, cell, &to);
                SDL_FreeSurface(drawn);
            }
            SDL_Rect whole{0, 0, side, side};
            sheet->add(cell, whole, image.substr(slash + 1));
            SDL_FreeSurface(cell);
        }
        for (auto& [folder, sheet] : sheets)
            if (!save(*sheet, dir + "/art-" + folder + ".png", error)) return false;
        return true;
    }

    bool screens(const std::string& dir, std::string& error) {
        SDL_Rect whole{0, 0, canvas_.width(), canvas_.height()};
        ContactSheet sheet(whole.w, whole.h, kColumns);
        // Base for the four shots below. The copies for the other kinds keep the scene name too,
        // but their kind decides what is staged.
        Shot main;
        main.kind = Shot::Kind::Scene;
        main.scene = kFirstScene;
        for (Shot::Kind kind : {Shot::Kind::Title, Shot::Kind::Scene, Shot::Kind::Settings, Shot::Kind::Ending}) {
            Shot shot = main;
            shot.kind = kind;
            // A new session for each screen, so the settings window or the ending cannot affect
            // the next picture.
            Session session;
            if (!stageShot(session, options_, shot, error)) return false;
            SDL_Surface* picture = draw(session);
            if (picture) sheet.add(picture, whole, kind == Shot::Kind::Scene ? "main" : shotName(shot));
            SDL_FreeSurface(picture);
        }
        return save(sheet, dir + "/screens.png", error);
    }

    const SessionOptions& options_;
    Session& art_;
    desktop::OffscreenCanvas& canvas_;
    std::ostream& out_;
};

}  // namespace

// Returns 0 when everything was written, 1 when opening, staging or writing failed, and 2 for a
// wrong command line. File names go to `out`, messages to `err`.
int snapshotCommand(const SessionOptions& session, const std::vector<std::string>& words, std::ostream& out,
                    std::ostream& err) {
    Request r;
    std::string error;
    if (!parse(words, r, error)) {
        err << "escape: snapshot: " << error << "\n" << kUsage;
        return 2;
    }
    // --contact-sheet takes precedence: a shot, --out and --width given beside it have no effect.
    bool sheets = !r.sheets.empty();
    // Without a shot or a sheet directory, a saved game is the only thing left to draw.
    if (!sheets && !r.shotsGiven) {
        if (session.savePath.empty()) {
            err << "escape: snapshot needs what to draw\n" << kUsage;
            return 2;
        }
        r.shot.kind = Shot::Kind::Saved;
    }
    SessionOptions options = session;
    options.out = nullptr;
    // The pack as the renderer's source of art; each picture plays in a session of its own.
    SessionOptions content = options;
    // Cleared for the art session alone; `options` keeps the save path for the sessions that are
    // staged.
    content.savePath.clear();
    Session art;
    if (!art.open(content, error)) {
        err << "escape: " << error << "\n";
        return 1;
    }
    // The canvas draws with the art session's resources, so `art` is declared before it and is
    // destroyed after it.
    auto canvas = desktop::OffscreenCanvas::open(sheets ? kCellWidth : r.width, r.font, art.resources(), error);
    if (!canvas) {
        err << "escape: " << error << "\n";
        return 1;
    }
    Snapshots snapshots(options, art, *canvas, out);
    bool ok = sheets ? snapshots.sheets(r.sheets, error) : snapshots.one(r.shot, r.out, error);
    if (!ok) {
        err << "escape: snapshot: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace cli
