// A short scripted game with one content file replaced by the input: by default a liquid that
// the game buys, sees in the 3D view, inspects on the shelf and may sell; MISTMARKET_FUZZ_FILE in
// the environment names another file under the assets folder. Commands may fail (the content
// may lack what they tap); the game must not crash.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "ContentFolder.h"
#include "FuzzGame.h"
#include "FuzzSupport.h"
#include "app/ScriptDriver.h"

// About 12 s of scene time: the shop, its cards, the 3D view, an organization, a seller, the
// shelf and its inspection, a few seconds of selling.
static const char* const kScript = R"(wait 4
tap ShopMenu
wait 0.4
tap CardInfo#0.button
tap CardInfo#1.button
tap CardInfo#0.viewButton
press 540 1000
move 700 1000
release 700 1000
tap Canvas/ShopPanel/ItemView/CloseButton
tap OrganizationInfo#0
tap Canvas/ShopPanel/OrganizationBackButton
tap Canvas/ShopPanel/Sellers/Content/#0
tap Canvas/ShopPanel/SellerPreview/BackButton
tap Canvas/ShopPanel/BackButton
wait 0.4
tap LiquidShelf
wait 0.5
tap LiquidShelf/LiquidSlot0/#0/#0
wait 0.5
press 540 900
move 700 900
move 800 1000
release 800 1000
tap ShelfController.closeButton
wait 5
save
)";

static const ContentFolder& Content() {
  const char* chosen = std::getenv("MISTMARKET_FUZZ_FILE");
  static const ContentFolder content("game", chosen ? chosen : MISTMARKET_FUZZ_FILE,
                                     MISTMARKET_FUZZ_DATA);
  return content;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Content();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ContentFolder& content = Content();
  content.Prepare(InputText(data, size));
  FuzzGame game(content);
  std::ostringstream out;
  ScriptDriver driver(game.engine, game.platform.log(), content.data(), out,
                      {.saveRecord = SaveRecordOf});
  std::istringstream script(kScript);
  driver.Run(script);
  return 0;
}
