#pragma once
#include "platform/app/live_list.hpp"

namespace engine {

class AudioSource;

// The audio sources that are live (active and enabled), for the backend that plays them.
class Audio {
public:
    void add(AudioSource& source);
    void remove(AudioSource& source);
    std::size_t sourceCount() const { return sources_.size(); }
    template <class Fn>
    void forEachSource(Fn&& fn) {
        sources_.forEach(fn);
    }

private:
    LiveList<AudioSource> sources_;
};

}  // namespace engine
