#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "menus/CharacterSelectHandler.hpp"
#include "menus/VehicleSelectHandler.hpp"
#include "platform/anim/animator.hpp"
#include "platform/render/material.hpp"
#include "platform/render/texture.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace menus_test {

// A content folder of its own whose build list names the scenes the selection screens lead
// to, each holding one object named after it.
class SceneFolder {
public:
    SceneFolder();
    ~SceneFolder();
    SceneFolder(const SceneFolder&) = delete;
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// The widgets both screens drive.
struct SelectionWidgets {
    SelectionWidgets(MenuScreen& screen, engine::Object& root);

    std::vector<engine::Image*> bars;  // in the order of the screen's stats
    engine::Object& prev;
    engine::Object& next;
    engine::Object& select;
    engine::Object& buy;
    engine::Object& price;
    engine::Text& priceText;

    std::vector<float> fills() const;

    // Hands the buttons and the price, which both screens' handlers have, to `handler`.
    template <class Handler>
    void wireButtons(Handler& handler) const {
        handler.PrevBtn = prev;
        handler.NextBtn = next;
        handler.SelectBtn = select;
        handler.BuyBtn = buy;
        handler.PriceBtn = price;
        handler.PriceText = priceText;
    }
};

// Prices of the three entries of both screens.
inline constexpr int kPrices[] = {0, 300, 900};

struct SelectionScreen : MenuScreen {
    explicit SelectionScreen(Managers with) : MenuScreen(with) {}
    std::string activeSceneName() const;

    SceneFolder folder;
    engine::SceneManager scenes{world, folder.path()};
};

// The character screen with three farmers: stats (10, 20, 30, 40), (50, 60, 70, 80) and
// (100, 90, 0, 25).
struct CharacterScreen : SelectionScreen {
    explicit CharacterScreen(Managers with = {});

    engine::Object& root = object("Screen");
    CharacterSelectHandler& handler = root.addComponent<CharacterSelectHandler>();
    SelectionWidgets widgets{*this, root};
    engine::Animator& preview = child(root, "Stand").addComponent<engine::Animator>();
    std::vector<engine::Object*> models;
    engine::Avatar avatars[3];
};

// The vehicle screen with three tractors, each with a texture of its own; tractor 1 has parts
// of its own, the others share the painted model.
struct VehicleScreen : SelectionScreen {
    explicit VehicleScreen(Managers with = {});

    engine::Object& root = object("Screen");
    VehicleSelectHandler& handler = root.addComponent<VehicleSelectHandler>();
    SelectionWidgets widgets{*this, root};
    engine::Material material{engine::MaterialProperties{}};
    engine::Texture textures[3];
    engine::Object& cab = child(root, "Cab", false);
};

}  // namespace menus_test
