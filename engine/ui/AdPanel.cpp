/*
 * Builds simulated ads as scene objects under the overlay root and carries the player's wish to
 * close one back to whoever shows it. A tap on the close button runs the panel's `close`
 * operation, which only sets a flag; the objects stay until `remove` destroys their root. The root
 * returned by a show call is the handle for the later calls: `setStatus` and `closeRequested` look
 * the AdPanel up on it each time.
 */
#include "engine/ui/AdPanel.h"

#include "engine/core/SceneHost.h"
#include "engine/ui/Blocker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace engine {

namespace {

constexpr float kAdaptiveBannerHeight = 110;
constexpr float kMediumRectangleWidth = 300;
constexpr float kMediumRectangleHeight = 250;

Ref<SceneObject> makeObject(SceneHost& host, SceneObject& parent, const std::string& name, RectF rect) {
    Ref<SceneObject> o = host.createObject(name, parent);
    o->setPosition({rect.x, rect.y, 0});
    o->setSize({rect.w, rect.h});
    return o;
}

void addPicture(SceneHost& host, SceneObject& o, Color color, const std::string& image = "") {
    if (auto p = host.addComponent<Picture>(o, "Picture")) {
        // A drawing is shown as drawn; without one, the plain colour.
        p->color_ = image.empty() ? color : Color{1, 1, 1, 1};
        p->image_ = image;
    }
}

// Hands the label back so that a caller can change its text later; null when the component could
// not be added.
Ref<Label> addLabel(SceneHost& host, SceneObject& o, const std::string& text, float size, Color color,
                    const std::string& textEn = "") {
    Ref<Label> l = host.addComponent<Label>(o, "Label");
    if (l) {
        l->text_ = text;
        l->textEn_ = textEn;
        l->size_ = size;
        l->color_ = color;
    }
    return l;
}

const Color kWhite{1, 1, 1, 1};
const Color kMarkerColor{1.0f, 0.85f, 0.2f, 1};

}  // namespace

void AdPanel::setStatus(const std::string& japanese, const std::string& english) {
    // Without a status label the countdown text is dropped and the ad carries on.
    if (!status_) return;
    status_->text_ = japanese;
    status_->textEn_ = english;
}

// This name must match the operation that the close button's binding names in showFullScreen().
void AdPanel::describe(TypeBuilder<AdPanel>& t) { t.op("close", &AdPanel::close); }

Ref<SceneObject> OverlayAdScreen::showFullScreen(const std::string& image) {
    SceneHost& host = host_;
    Ref<SceneObject> root = makeObject(host, host.overlayRoot(), "AdPanel", {0, 0, kCanvasWidth, kCanvasHeight});
    addPicture(host, *root, {0.08f, 0.08f, 0.12f, 0.96f}, image);
    host.addComponent(*root, "Blocker");
    Ref<AdPanel> panel = host.addComponent<AdPanel>(*root, "AdPanel");

    Ref<SceneObject> marker = makeObject(host, *root, "AdMarker", {40, 500, 640, 80});
    addLabel(host, *marker, kAdMarker, 44, kMarkerColor, kAdMarkerEn);
    Ref<SceneObject> status = makeObject(host, *root, "AdStatus", {40, 620, 640, 60});
    if (panel) panel->status_ = addLabel(host, *status, "", 32, kWhite);

    Ref<SceneObject> close = makeObject(host, *root, "AdClose", {552, 40, 128, 96});
    addPicture(host, *close, {0.85f, 0.85f, 0.88f, 1});
    if (auto p = close->getComponent<Picture>()) {
        p->caption_ = "閉じる";
        p->captionEn_ = "Close";
    }
    if (auto b = host.addComponent<Button>(*close, "Button")) {
        b->onTap_.typeName = "AdPanel";
        b->onTap_.operation = "close";
        // The operation lives on the root's AdPanel, not on the button's own object, so the
        // binding names its target explicitly.
        b->onTap_.target = root;
        b->onTap_.targetSet = true;
    }
    return root;
}

// A medium rectangle at the bottom gets x = (kCanvasWidth - 300) / 2 and y = kCanvasHeight - 250.
// Any other size spans the canvas, so x is 0; any position but Bottom gives y = 0.
RectF bannerRect(BannerSize size, AdPosition position) {
    float w = size == BannerSize::MediumRectangle ? kMediumRectangleWidth : kCanvasWidth;
    float h = size == BannerSize::MediumRectangle ? kMediumRectangleHeight : kAdaptiveBannerHeight;
    float y = position == AdPosition::Bottom ? kCanvasHeight - h : 0;
    return {(kCanvasWidth - w) / 2, y, w, h};
}

Ref<SceneObject> OverlayAdScreen::showBanner(BannerSize size, AdPosition position, const std::string& image) {
    SceneHost& host = host_;
    RectF r = bannerRect(size, position);
    Ref<SceneObject> root = makeObject(host, host.overlayRoot(), "AdBanner", r);
    addPicture(host, *root, {0.25f, 0.25f, 0.3f, 1}, image);
    // A banner takes the taps that land on it, as a real one does.
    host.addComponent(*root, "Blocker");
    // Child positions are relative to the banner, so the marker starts at 0, 0 and not at r.x,
    // r.y.
    Ref<SceneObject> marker = makeObject(host, *root, "AdMarker", {0, 0, r.w, r.h});
    addLabel(host, *marker, kAdMarker, 28, kMarkerColor, kAdMarkerEn);
    return root;
}

void OverlayAdScreen::setStatus(SceneObject& fullScreen, const std::string& japanese, const std::string& english) {
    if (Ref<AdPanel> panel = fullScreen.getComponent<AdPanel>()) panel->setStatus(japanese, english);
}

bool OverlayAdScreen::closeRequested(const SceneObject& fullScreen) const {
    Ref<AdPanel> panel = fullScreen.getComponent<AdPanel>();
    // A root without an AdPanel counts as closed, since no tap could ever set its flag.
    return !panel || panel->closeRequested();
}

void OverlayAdScreen::remove(const Ref<SceneObject>& panel) { host_.destroy(panel); }

}  // namespace engine
