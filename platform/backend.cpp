/*
 * A flag in each notice limits its line to one logging.
 */
#include "platform/backend.hpp"

#include "platform/log.hpp"

namespace engine {

void NoticeOnce::say() {
    if (said_)
        return;
    said_ = true;
    log::info(line_);
}

}  // namespace engine
