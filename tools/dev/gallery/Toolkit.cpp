#include "dev/gallery/Gallery.h"
#include "korvlib/text/StringHelper.h"
#include "ui/animation/Decorations.h"
#include "ui/popups/PopUpLayers.h"

namespace dev {

using namespace UI;

Exhibits toolkitExhibits() {
    return {
        {"AlertLayer",
         [](Game& game, auto&) {
             game.show(AlertLayer::createFromLayout(localized("buy_tips"), "::coin::1200  ::diamond::30\n::soap::5"));
         }},
        {"ConfirmLayer", [](Game& game, auto&) { game.scene().showNotEnoughDiamond(25); }},
        {"ToolTipLayer", [](Game& game, auto&) { game.scene().showNetworkRequestFailTip(); }},
    };
}

} // namespace dev
