/*
 * Runs the tractor screen around one index, currentVehicle. VehicleSelect sets it and redraws the
 * preview, the bars and the buttons; start, browsing and a purchase all go through it. Buying acts
 * on the tractor on show, and SelectVehicle stores its index before leaving for level selection.
 */
#include "menus/VehicleSelectHandler.hpp"

#include "core/Music.hpp"
#include "core/PrefsConstants.hpp"
#include "core/StaticVariables.hpp"
#include "menus/AdsCall.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "ui/SoundHandler.hpp"

void VehicleSelectHandler::start() {
    // The menu music goes on from the screen before; only a screen opened on its own starts it.
    if (SoundHandler* sound = SoundHandler::Instance(); sound && !sound->IsMusicPlaying())
        sound->PlayMusic(Music::MainMenu);
    paintPreview(entry(0));
    // The first tractor costs nothing. It must be unlocked before VehicleSelect reads the
    // ownership, or the screen would open with the buy button.
    StaticVariables::UnlockVehicle(0);
    // The first tractor is shown at once, so the bars, the price and the buttons never show
    // what the scene was authored with.
    VehicleSelect(0);
}

const Vehicle& VehicleSelectHandler::entry(int index) const {
    return engine::authoredAt(*Tractors, index, "VehicleSelectHandler.Tractors");
}

void VehicleSelectHandler::paintPreview(const Vehicle& vehicle) const {
    VehicleMaterial->properties().setMainTexture(vehicle.VehicleTexture.get());
}

void VehicleSelectHandler::VehicleSelect(int num) {
    // Looked up first, so an index outside the list leaves the screen as it was.
    const Vehicle& shown = entry(num);
    currentVehicle = num;
    paintPreview(shown);
    // Tractors without parts of their own share the painted model.
    for (std::size_t i = 0; i < Tractors->size(); ++i)
        if (engine::Object* parts = (*Tractors)[i].Model.get())
            parts->setActive(static_cast<int>(i) == num);
    // Bars and stats are paired by position, so a change of order in one list must be made in the
    // other.
    selection::tweenBars({HorsePowerBar, EngineBar, SpeedBar, SteeringBar},
                         {shown.HorsePower, shown.Engine, shown.Speed, shown.Steering});
    selection::showBrowseButtons(*PrevBtn, *NextBtn, num, Tractors->size());
    selection::showOwnership({*BuyBtn, *PriceBtn, *SelectBtn, *PriceText},
                             StaticVariables::VehicleUnlocked(num), shown.Price);
}

void VehicleSelectHandler::NextBtnClick() {
    // On the last tractor this asks for one past the end. showBrowseButtons hides the button
    // there, and any other call is left to the lookup in entry, which comes before currentVehicle
    // changes.
    VehicleSelect(currentVehicle + 1);
}

void VehicleSelectHandler::PrevBtnClick() {
    VehicleSelect(currentVehicle - 1);
}

void VehicleSelectHandler::BuyVehicle() {
    selection::playPurchaseSound();
    const int price = entry(currentVehicle).Price;
    if (!selection::canAfford(price)) {
        selection::refusePurchase();
        return;
    }
    // The order matters: the redraw must follow the unlock to swap buy for select, and the
    // announcement must follow the payment to show the reduced total. With 700 coins and a price
    // of 500, the coin box ends at 200.
    selection::payFor(price);
    StaticVariables::UnlockVehicle(currentVehicle);
    VehicleSelect(currentVehicle);
    selection::announcePurchase("CONGRATS! YOU HAVE UNLOCKED A VEHICLE");
}

void VehicleSelectHandler::SelectVehicle() {
    // Expects an owned tractor, which holds on screen because showOwnership shows the select
    // button only then.
    StaticVariables::CurrentVehicle(currentVehicle);
    selection::loadScene(world(), PrefsConstants::LevelSelection);
    // The callback captures nothing of this handler, so it does not need this screen to live on
    // after the scene change.
    callAds("ShowInterstitial", [](AdmobManager& ads) { ads.ShowInterstitial(); });
}

void VehicleSelectHandler::BackBtnClick() {
    selection::loadScene(world(), PrefsConstants::CharacterSelection);
}

void VehicleSelectHandler::describe(engine::TypeBuilder<VehicleSelectHandler>& t) {
    t.field("VehicleMaterial", &VehicleSelectHandler::VehicleMaterial);
    t.field("Tractors", &VehicleSelectHandler::Tractors);
    t.field("HorsePowerBar", &VehicleSelectHandler::HorsePowerBar);
    t.field("EngineBar", &VehicleSelectHandler::EngineBar);
    t.field("SpeedBar", &VehicleSelectHandler::SpeedBar);
    t.field("SteeringBar", &VehicleSelectHandler::SteeringBar);
    t.field("PrevBtn", &VehicleSelectHandler::PrevBtn);
    t.field("NextBtn", &VehicleSelectHandler::NextBtn);
    t.field("PriceText", &VehicleSelectHandler::PriceText);
    t.field("PriceBtn", &VehicleSelectHandler::PriceBtn);
    t.field("BuyBtn", &VehicleSelectHandler::BuyBtn);
    t.field("SelectBtn", &VehicleSelectHandler::SelectBtn);
    t.op<&VehicleSelectHandler::VehicleSelect>("VehicleSelect");
    t.op<&VehicleSelectHandler::NextBtnClick>("NextBtnClick");
    t.op<&VehicleSelectHandler::PrevBtnClick>("PrevBtnClick");
    t.op<&VehicleSelectHandler::BuyVehicle>("BuyVehicle");
    t.op<&VehicleSelectHandler::SelectVehicle>("SelectVehicle");
    t.op<&VehicleSelectHandler::BackBtnClick>("BackBtnClick");
}

static const engine::Registration<VehicleSelectHandler> registration("VehicleSelectHandler");
