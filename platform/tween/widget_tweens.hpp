/*
 * Starts tweens of an image's fill, a slider's value or an object's local rotation in the tween
 * set of the target's own world, and returns the id by which that set can stop or query them. The
 * setter named here also identifies the property, so a second call on the same widget replaces a
 * tween still running.
 */
#pragma once
#include "platform/object.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/world.hpp"

namespace engine {

// The tweens the game's widgets use, on the world of their target.
inline TweenId tweenFillAmount(Image& image, float to, double seconds,
                               TweenClock clock = TweenClock::Scaled) {
    return image.world().tweens().to<&Image::fillAmount, &Image::setFillAmount>(image, to, seconds,
                                                                                clock);
}

inline TweenId tweenValue(Slider& slider, float to, double seconds,
                          TweenClock clock = TweenClock::Scaled) {
    return slider.world().tweens().to<&Slider::value, &Slider::setValue>(slider, to, seconds,
                                                                         clock);
}

inline TweenId tweenLocalRotation(Object& object, Quat to, double seconds,
                                  TweenClock clock = TweenClock::Scaled) {
    return object.world().tweens().localRotationTo(object, to, seconds, clock);
}

}  // namespace engine
