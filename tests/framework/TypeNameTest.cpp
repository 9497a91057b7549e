#include "framework/TypeName.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/ActivePoolManager.h"
#include "game/player/PlayerData.h"

namespace {
struct Local {};
}  // namespace

// Type names are keys: the profile's record is stored under its class's short name, tables load by theirs,
// instances find their templates by their full names. They are read from the compiler's own spelling.
TEST(TypeNameTest, NamesReadAsTheirDeclarationsSpellThem) {
    EXPECT_EQ(QxTool::FullTypeName<QxTool::ActivePoolManager>(), "QxTool::ActivePoolManager");
    EXPECT_EQ(QxTool::ShortTypeName<QxTool::ActivePoolManager>(), "ActivePoolManager");
    EXPECT_EQ(QxTool::FullTypeName<PlayerData>(), "PlayerData");
    EXPECT_EQ(QxTool::ShortTypeName<PlayerData>(), "PlayerData");
    EXPECT_EQ(QxTool::FullTypeName<Local>(), "(anonymous namespace)::Local");
    EXPECT_EQ(QxTool::ShortTypeName<Local>(), "Local");
    EXPECT_EQ(QxTool::FullTypeName<std::vector<int>>().rfind("std::", 0), 0u);
}
