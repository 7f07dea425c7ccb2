#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ActivitiesFixture.hpp"
#include "activities/FarmingBatches.hpp"
#include "activities/FarmingHandler.hpp"
#include "platform/content/template_ref.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/UIHandler.hpp"

namespace activities_test {

// A field of a few batches with the HUD's progress widgets, the handler with its arrow and a
// tool particle. Each worked batch refreshes progress, as field levels are authored; the set's
// completion marks 1.
struct FarmingFixture : SceneFixture {
    FarmingFixture() {
        hud.HUDCanvas = object("HUDCanvas");
        hud.FarmingFill = object("FarmingFill").addComponent<engine::Image>();
        hud.FarmingText = object("FarmingText").addComponent<engine::Text>();
        engine::Object& arrow = world.createObject("Arrow", templates);
        arrow.setTag("Arrow");
        handler.ArrowBounce = engine::TemplateRef(arrow);
        particle.playOnAwake = false;
    }

    // A set of `count` batches; the batches are turned a quarter round, as a field may be.
    template <class Set>
    Set& makeSet(int count) {
        Set& set = object("Field").addComponent<Set>();
        std::vector<engine::Ref<engine::Object>> listed;
        for (int i = 0; i < count; ++i) {
            engine::Object& batch = object("Batch" + std::to_string(i));
            batch.transform().setPosition({static_cast<float>(i) * 5, 0, 0});
            batch.transform().setEulerAngles({0, 90, 0});
            batch.addComponent<engine::MeshRenderer>();
            batches.push_back(&batch);
            listed.push_back(batch);
        }
        set.Batches = listed;
        set.BatchParticle = particle;
        set.FarmEffect = engine::TemplateRef(world.createObject("Effect", templates));
        set.OnBatchTriggered =
            GameplayEvents{event(0, {bindAction(handler, "UpdateFarmingBatches")})};
        set.OnComplete = marking(1);
        return set;
    }

    // Works batch `i` and lets its refresh act.
    void work(FarmingBatches& set, int i) {
        set.CheckBatch(*batches[static_cast<std::size_t>(i)]);
        frames(1);
    }

    static std::vector<engine::Object*> arrowsOn(const engine::Object& batch) {
        std::vector<engine::Object*> arrows;
        for (engine::Object* child : batch.children())
            if (child->tag() == "Arrow" && !child->isDestroying())
                arrows.push_back(child);
        return arrows;
    }
    std::size_t arrowCount() const {
        std::size_t count = 0;
        for (engine::Object* batch : batches)
            count += arrowsOn(*batch).size();
        return count;
    }
    const std::string& label() const { return hud.FarmingText->text; }
    float fill() const { return hud.FarmingFill->fillAmount(); }

    engine::Scene& templates = world.createScene("Templates");  // never loaded: prototypes only
    UIHandler& hud = object("HUD").addComponent<UIHandler>();
    FarmingHandler& handler = object("Farming").addComponent<FarmingHandler>();
    engine::ParticleSystem& particle = object("Tool").addComponent<engine::ParticleSystem>();
    std::vector<engine::Object*> batches;
};

}  // namespace activities_test
