/*
 * Runs the main menu: chooses the language at the start, switches between the main, GDPR and
 * privacy panels, and leads into the game. Created looks up the components that the later steps
 * use. Work that must wait for the end of a frame runs in routines, which the button handlers
 * start and leave. Entering the MAINMENU state restores the main panel whatever was open before.
 */
#include "screens/main_menu_manager.h"

#include "ads/ad_manager.h"
#include "board/board_manager.h"
#include "core/constant_values.h"
#include "core/player_prefs_manager.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "screens/menu_manager.h"

namespace mirvo {

void MainMenuManager::Created() {
  playerPrefsManager = GetScene().Find<PlayerPrefsManager>();
  menuManager = GetScene().Find<MenuManager>();
  board = GetScene().Find<BoardManager>();
}

void MainMenuManager::FirstFrame() {
  ShowVersion();
  StartRoutine(StartOfAll());
}

Routine MainMenuManager::StartOfAll() {
  co_await EndOfFrame{};
  SetLocalization();
}

void MainMenuManager::SetLocalization() {
  // Tests that the key exists rather than its value, because index 0 is a valid choice.
  if (store.FindInt(PlayerPrefsManager::kLanguageKey)) {
    const int saved = playerPrefsManager->GetLanguage();
    // With five locales, 0 to 4 are accepted; -1 or 5 is logged and the device's language decides
    // instead.
    if (saved >= 0 && saved < std::ssize(Texts().AvailableLocales())) return Texts().Select(saved);
    Log::Warning("The saved language {0} is not one of ours; ignoring it.", saved);
  }
  // The locales stand in the order of the system languages.
  const SystemLanguage language = device.Language();
  // Other keeps the current locale and saves nothing, so the next start asks the device again.
  if (language != SystemLanguage::Other) ChooseLanguage(static_cast<int>(language));
}

void MainMenuManager::LanguageButton() {
  // The remainder wraps from the last locale to the first: with three, index 2 leads to 0.
  ChooseLanguage((Texts().SelectedIndex() + 1) %
                 static_cast<int>(Texts().AvailableLocales().size()));
}

void MainMenuManager::ChooseLanguage(int index) {
  Texts().Select(index);
  // The language taken from the device is saved too, so from then on it counts as the choice and a
  // change on the device has no effect.
  playerPrefsManager->SetLanguage(index);
}

void MainMenuManager::PlayGameButton() {
  mainMenu->SetActive(false);
  StartRoutine(PlayGameCo());
}

Routine MainMenuManager::PlayGameCo() {
  // The board is created on the first play only, with a wait until the end of that frame before
  // the game begins. Later plays go straight to PlayGame.
  if (!isBoardCreated) {
    board->CreateBoard();
    isBoardCreated = true;
    co_await EndOfFrame{};
  }
  menuManager->PlayGame();
}

void MainMenuManager::ExitGameButton() { device.Quit(); }

void MainMenuManager::GDPRButton() {
  gDPRPanel->SetActive(true);
  mainMenuPanel->SetActive(false);
}

void MainMenuManager::GDPRCloseButton() {
  gDPRPanel->SetActive(false);
  mainMenuPanel->SetActive(true);
}

void MainMenuManager::GDPRContiuneButton() {
  GDPRCloseButton();
  AdManager::Instance->GDPRContiuneButton();
}

void MainMenuManager::PrivacyPanelButton() {
  privacyPanel->SetActive(true);
  mainMenuPanel->SetActive(false);
  PrivacyButton();
}

void MainMenuManager::ShowDocument(const LocalizedString& title, const LocalizedString& content) {
  privacyPanelTitleLocalizedStringEvent->SetEntry(title);
  privacyPanelContentTextLocalizedStringEvent->SetEntry(content);
  // Both documents share one scrolling area, so without this a new one would open where the last
  // was left.
  privacyPanelContent->contentPosition = {0, 0};
}

void MainMenuManager::PrivacyPanel_CloseButton() {
  mainMenuPanel->SetActive(true);
  privacyPanel->SetActive(false);
}

void MainMenuManager::RateGameButton() { device.OpenUrl(ConstantValues::RateURLAndroid); }

void MainMenuManager::ShareAppButton() {
  const std::string subject = Texts().Get({"AppSettings", "ShareSubject"});
  const std::string text = Texts().Get({"AppSettings", "ShareText"});
  Log::Info("ShareSubject = {0}", subject);
  Log::Info("ShareText = {0} {1}", text, ConstantValues::RateURLAndroid);
  StartRoutine(ShareAndroidText(subject, text, ConstantValues::RateURLAndroid));
}

// The strings are taken by value because the routine goes on after ShareAppButton has returned,
// when references to its local strings would dangle.
Routine MainMenuManager::ShareAndroidText(std::string _shareSubject, std::string _shareText,
                                          std::string rateURL) {
  co_await EndOfFrame{};
  device.Share({"Share Via", "text/plain", _shareSubject, _shareText + " " + rateURL});
}

void MainMenuManager::GameStateChangedCallBack(GameState gameState) {
  // Other states leave the panels as they are.
  if (gameState != GameState::MAINMENU) return;
  mainMenuPanel->SetActive(true);
  privacyPanel->SetActive(false);
  gDPRPanel->SetActive(false);
  ShowVersion();
}

void MainMenuManager::ShowVersion() { appVersiyonu->SetText("v" + device.AppVersion()); }

}  // namespace mirvo
