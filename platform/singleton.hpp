#pragma once
#include "platform/ref.hpp"

namespace engine {

// The `Instance` of a manager class: the first live component of the class that wakes. An
// instance destroyed with its scene reads as unset, so the next scene's manager takes over.
//
//   class GameManager : public ComponentOf<GameManager>, public Singleton<GameManager> {
//       void awake() override { registerInstance(*this); ... }
//   };
template <class T>
class Singleton {
public:
    static T* Instance() { return instance_.get(); }

protected:
    // True when this component became the instance.
    static bool registerInstance(T& self) {
        if (instance_)
            return instance_.get() == &self;
        instance_ = Ref<T>(self);
        return true;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace engine
