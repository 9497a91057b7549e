/*
 * Maps a fail reason to two independent strings, a report name and a language key; None leaves its
 * switch by break and, like a value outside the enum, ends at the empty string.
 */
#include "game/flow/E_FailReason.h"

const char* ToString(E_FailReason reason) {
    switch (reason) {
        case E_FailReason::Brick:
            return "brick";
        case E_FailReason::Body:
            return "body";
        case E_FailReason::Edge:
            return "edge";
        case E_FailReason::None:
            break;
    }
    return "";
}

const char* LanguageKey(E_FailReason reason) {
    switch (reason) {
        case E_FailReason::Brick:
            return "failBrick";
        case E_FailReason::Body:
            return "failBody";
        case E_FailReason::Edge:
            return "failEdge";
        case E_FailReason::None:
            break;
    }
    return "";
}
