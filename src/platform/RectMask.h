#pragma once

#include "platform/Component.h"

namespace engine {

// Clips its object and everything under it to the object's rectangle (upright, as laid out), as the view of
// a scrolling list does: what lies outside it is neither drawn nor reached by a tap, so rows scrolled out of
// the view cannot be seen or tapped where something else stands.
class RectMask : public Component {};

}  // namespace engine
