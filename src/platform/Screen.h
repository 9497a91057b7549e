#pragma once

namespace engine {

// The drawable size in pixels (the renderer's output size on high-density screens) and its density.
class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
