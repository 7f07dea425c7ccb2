#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of subscribers called together when the event is raised. Subscribing hands back a
// token that unsubscribes; a subscriber may unsubscribe (itself or another) while the event is
// being raised, and then is not called again.
template <class... Args>
class Event {
public:
    using Token = std::uint64_t;

    Token subscribe(std::function<void(Args...)> fn) {
        subscribers_.push_back({++lastToken_, std::move(fn)});
        return lastToken_;
    }
    void unsubscribe(Token token) {
        for (auto it = subscribers_.begin(); it != subscribers_.end(); ++it)
            if (it->token == token) {
                subscribers_.erase(it);
                return;
            }
    }
    bool hasSubscribers() const { return !subscribers_.empty(); }

    void raise(Args... args) const {
        // Called from a copy: a subscriber may change the list under the loop.
        const std::vector<Subscriber> now = subscribers_;
        for (const Subscriber& s : now)
            if (isSubscribed(s.token))
                s.fn(args...);
    }

private:
    struct Subscriber {
        Token token;
        std::function<void(Args...)> fn;
    };
    bool isSubscribed(Token token) const {
        for (const Subscriber& s : subscribers_)
            if (s.token == token)
                return true;
        return false;
    }

    std::vector<Subscriber> subscribers_;
    Token lastToken_ = 0;
};

}  // namespace engine
