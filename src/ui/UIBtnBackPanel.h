#pragma once

#include "ui/UIButtonBase.h"

// Marks a back button; what it does is wired in the scene to a panel's back operation.
class UIBtnBackPanel : public UIButtonBase {};
