/*
 * Picks the Chinese or the English text of a message by the current language; a value outside the
 * enum gives an empty string.
 */
#include "ui/UIMessages.h"

#include "game/data/StaticLanguage.h"

std::string UIMessageText(UIMessage message) {
    const bool cn = StaticLanguage::IsCn();
    switch (message) {
        case UIMessage::LevelUnreadable:
            return cn ? "第<level>关无法载入" : "Level <level> cannot be loaded";
        case UIMessage::SaveFailed:
            return cn ? "无法保存进度" : "Your progress cannot be saved";
    }
    return {};
}
