#pragma once
#include "support/gameplay_scene.hpp"

namespace activities_test {

using testing_support::bindAction;
using testing_support::boolArgument;
using testing_support::event;
using testing_support::intArgument;
using testing_support::Probe;
using testing_support::referenceArgument;
using SceneFixture = testing_support::GameplayScene;

}  // namespace activities_test
