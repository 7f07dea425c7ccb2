#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/world.hpp"

namespace testing_support {

// Notes the frame in which each of its marks was made, in one journal shared by all probes, so a
// test can bind "Note" into content and see when (and whether) the content acted.
class Probe : public engine::ComponentOf<Probe> {
public:
    struct Mark {
        std::uint64_t frame;
        int value;
        friend bool operator==(const Mark&, const Mark&) = default;
    };

    explicit Probe(std::vector<Mark>* journal = nullptr) : journal_(journal) {}
    const char* typeName() const override { return "Probe"; }

    void Note(int value) { journal_->push_back({world().time().frameCount, value}); }

    static void describe(engine::TypeBuilder<Probe>& t) { t.op<&Probe::Note>("Note"); }

private:
    std::vector<Mark>* journal_;
};

// One registration per test program, whichever of its files include this.
inline const engine::Registration<Probe> probeRegistration("Probe");

}  // namespace testing_support
