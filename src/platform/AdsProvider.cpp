/*
 * Maps each ad format to a readable lower-case name, with "?" for a value outside the enumerators.
 */
#include "platform/AdsProvider.h"

namespace engine {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::RewardedVideo:
            return "rewarded video";
    }
    return "?";
}

}  // namespace engine
