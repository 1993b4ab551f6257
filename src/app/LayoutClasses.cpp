#include "app/LayoutClasses.h"

#include "engine/layout/LayoutReader.h"
#include "korvlib/text/StringHelper.h"
#include "screens/boot/GameHelperScene.h"
#include "screens/shop/CurrencyBars.h"
#include "screens/shop/DiamondLayer.h"
#include "screens/shop/DiamondTable.h"
#include "ui/animation/Decorations.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/tables/Tables.h"
#include "ui/touch/Clickables.h"
#include "ui/widgets/Avatars.h"
#include "ui/widgets/Badges.h"

using namespace UI;

void registerLayoutClasses() {
    engine::LayoutReader& reader = engine::LayoutReader::shared();
    reader.setTextLookup([](std::string_view key) { return localized(key); });

    // The toolkit.
    reader.registerClass<AlertLayer>("AlertLayer");
    reader.registerClass<ClickedSprite>("ClickedSprite");
    reader.registerClass<ConfirmLayer>("ConfirmLayer");
    reader.registerClass<FlashLightSprite>("FlashLightSprite");
    reader.registerClass<PetAvatarSprite>("PetAvatarSprite");
    reader.registerClass<PlayerAvatarSprite>("PlayerAvatarSprite");
    reader.registerClass<PopUpButton>("PopUpButton");
    reader.registerClass<PopUpLabel>("PopUpLabel");
    reader.registerClass<RedDotButton>("RedDotButton");
    reader.registerClass<RichTextLabelCell>("RichTextLabelCell");
    reader.registerClass<RotatingSprite>("RotatingSprite");
    reader.registerClass<TabItem>("TabItem");
    reader.registerClass<TableCellButton>("TableCellButton");
    reader.registerClass<TouchSprite>("TouchSprite");

    // Start-up and menus.
    reader.registerClass<GestureTipLayer>("GestureTipLayer");

    // The stage map.

    // The stage.

    // Mini-games.

    // Shops.
    reader.registerClass<CoinBarLayer>("CoinBarLayer");
    reader.registerClass<DiamondBarLayer>("DiamondBarLayer");
    reader.registerClass<DiamondLayer>("DiamondLayer");
    reader.registerClass<DiamondTableCell>("DiamondTableCell");
    reader.registerClass<DiamondTableLayer>("DiamondTableLayer");
    reader.registerClass<SoapBarLayer>("SoapBarLayer");

    // Pets.

    // Friends, mail and rewards.

    // Ranks, leagues and tasks.
}
