// The picture library: refused with an error naming the file, or accepted with every picture found and every
// part given at least one brick colour scheme with a finite step.

#include <cmath>

#include "FuzzSupport.h"
#include "game/board/ResManager.h"
#include "platform/Log.h"
#include "scene/pictures/Pictures.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterPictures();  // the names a library may use
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::Clear();
    ResManager lib;
    std::string error;
    if (!lib.LoadFrom(InputText(data, size), kSource, error)) {
        Require(StartsWith(error, std::string("picture library ") + kSource + ": "),
                "a refused library names its file: " + error);
        return 0;
    }
    for (const auto* list : {&lib.sprsChar, &lib.sprsBg, &lib.sprsBigIcon, &lib.sprsItems})
        for (const engine::Sprite* s : *list)
            Require(s != nullptr, "every listed picture is found");
    for (const engine::Sprite* s : {lib.sprFood, lib.sprDoor, lib.sprBrick, lib.sprStone, lib.sprItem,
                                    lib.sprItemLevelOn, lib.sprItemLevelOff})
        Require(s != nullptr, "every named picture is found");
    for (int part = 1; part <= 5; ++part) {
        Require(!lib.Schemes(part).empty(), "every part has a brick colour scheme");
        for (const auto& scheme : lib.Schemes(part))
            Require(std::isfinite(scheme.addValueS), "a scheme's step is finite");
    }
    return 0;
}
