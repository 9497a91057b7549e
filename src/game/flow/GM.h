#pragma once

#include "platform/Component.h"

// A marker on the debug objects of the scene; it does nothing.
class GM : public engine::Component {};
