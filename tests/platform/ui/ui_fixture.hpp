/*
 * Lets UI tests build a small widget tree, feed it pointer input and read back what the widgets
 * heard. UiFixture owns a world on a virtual clock; canvas() makes a root, panel() hangs widgets
 * below it, and press, move and release queue input that frame() delivers. A PointerJournal added
 * to a widget records events in a vector that the test owns.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_layout.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace testing_support {

// Writes "<object>.<event>" for every pointer event its widget hears.
class PointerJournal : public engine::ComponentOf<PointerJournal>, public engine::PointerHandler {
public:
    // The journal is borrowed, so the vector must live as long as events can reach the widget.
    // With null, nothing is recorded.
    explicit PointerJournal(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
    void onPointerDown(const engine::PointerEvent&) override { note("down"); }
    void onPointerExit(const engine::PointerEvent&) override { note("exit"); }
    void onPointerUp(const engine::PointerEvent&) override { note("up"); }
    void onPointerClick(const engine::PointerEvent&) override { note("click"); }

private:
    void note(const char* what) {
        if (journal_)
            journal_->push_back(object().name() + "." + what);
    }
    std::vector<std::string>* journal_;
};

// A widget's place in pixels: its bottom-left corner relative to its parent's, and its size.
struct Box {
    float x, y, w, h;
};

// A loaded scene on the default 1280 x 720 screen, with helpers that build widget trees.
struct UiFixture {
    // Must stay ahead of the scene, whose initializer uses it.
    engine::World world{std::make_unique<engine::VirtualClock>(0.25)};
    engine::Scene& scene = world.createScene("Ui");

    UiFixture() { world.activateScene(scene); }

    engine::Object& canvas(const std::string& name, int sortOrder = 0) {
        engine::Object& o = world.createObject(name, scene);
        o.addComponent<engine::Canvas>().sortOrder = sortOrder;
        return o;
    }

    engine::Object& panel(engine::Object& parent, const std::string& name, Box box) {
        engine::Object& o = world.createObject(name, parent);
        auto& layout = o.addComponent<engine::RectLayout>();
        // With anchors and pivot all on the parent's bottom-left corner, the anchor span is zero,
        // so sizeDelta is the full size and anchoredPosition the corner's offset.
        layout.anchorMin = layout.anchorMax = layout.pivot = {0, 0};
        layout.anchoredPosition = {box.x, box.y};
        layout.sizeDelta = {box.w, box.h};
        // The image is what a press hits; a test can clear its raycastTarget to let presses
        // through.
        o.addComponent<engine::Image>();
        return o;
    }

    void press(engine::Vec2 at, int finger = 0) { world.ui().pointer().press(finger, at); }
    void move(engine::Vec2 at, int finger = 0) { world.ui().pointer().move(finger, at); }
    void release(engine::Vec2 at, int finger = 0) { world.ui().pointer().release(finger, at); }
    void frame() { world.runFrame(); }
    // Press and release arrive in the same frame, which is enough for a click.
    void tap(engine::Vec2 at) {
        press(at);
        release(at);
        frame();
    }
};

}  // namespace testing_support
