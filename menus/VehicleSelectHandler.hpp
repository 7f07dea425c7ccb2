#pragma once
#include <vector>

#include "menus/SelectionScreen.hpp"
#include "menus/Vehicle.hpp"
#include "platform/component.hpp"
#include "platform/content/asset.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/render/material.hpp"
#include "platform/singleton.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

// The vehicle screen ("VehicleSelection"), the character screen's twin for tractors: one
// preview model repainted per entry, the select button goes on to level selection.
class VehicleSelectHandler : public engine::ComponentOf<VehicleSelectHandler>,
                             public engine::Singleton<VehicleSelectHandler> {
public:
    const char* typeName() const override { return "VehicleSelectHandler"; }
    void awake() override { registerInstance(*this); }
    void start() override;

    engine::AssetRef<engine::Material> VehicleMaterial;  // the preview model's
    engine::Authored<std::vector<Vehicle>> Tractors;
    engine::Ref<engine::Image> HorsePowerBar;
    engine::Ref<engine::Image> EngineBar;
    engine::Ref<engine::Image> SpeedBar;
    engine::Ref<engine::Image> SteeringBar;
    engine::Ref<engine::Object> PrevBtn;
    engine::Ref<engine::Object> NextBtn;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Object> PriceBtn;  // with BuyBtn, for a tractor not owned
    engine::Ref<engine::Object> BuyBtn;
    engine::Ref<engine::Object> SelectBtn;  // for an owned tractor

    // Shows tractor `num`. An index outside Tractors changes nothing (one error line).
    void VehicleSelect(int num);
    void NextBtnClick();
    void PrevBtnClick();
    // Buys the tractor shown, when the saved coins cover the price; the coin sound plays
    // either way and the top bar says how it went.
    void BuyVehicle();
    // Saves the tractor shown as the choice, opens level selection and asks for an
    // interstitial ad.
    void SelectVehicle();
    void BackBtnClick();

    static void describe(engine::TypeBuilder<VehicleSelectHandler>& t);

private:
    const Vehicle& entry(int index) const;
    void paintPreview(const Vehicle& vehicle) const;

    int currentVehicle = 0;
};
