// The title screen: play, language, consent, privacy and terms, rating, sharing and quitting.
#pragma once

#include "core/game_state.h"
#include "platform/scene/scene_object.h"
#include "platform/text/localization.h"

namespace mirvo {

class BoardManager;
class Device;
class Label;
class MenuManager;
class PlayerPrefsManager;
class ScrollView;
class Store;

class MainMenuManager : public Component, public IGameStateListener {
 public:
  MainMenuManager(Device& device, const Store& store) : device(device), store(store) {}

  void PlayGameButton();
  void LanguageButton();
  void ExitGameButton();
  void GDPRButton();
  void GDPRCloseButton();
  void GDPRContiuneButton();
  void PrivacyPanelButton();
  // Both document buttons share one panel. They differ just in the title and content they hand to
  // ShowDocument, so a further document needs two more strings and one such line.
  void PrivacyButton() { ShowDocument(privacyPolicyString, privacyPolicyContentString); }
  void TermConditionsButton() { ShowDocument(termConditionsString, termConditionsContentString); }
  void PrivacyPanel_CloseButton();
  void RateGameButton();
  void ShareAppButton();
  void GameStateChangedCallBack(GameState gameState) override;

  // Set by the scene.
  SceneObject* mainMenu = nullptr;
  SceneObject* mainMenuPanel = nullptr;
  SceneObject* privacyPanel = nullptr;
  SceneObject* gDPRPanel = nullptr;
  Label* appVersiyonu = nullptr;  // "the app's version"
  ScrollView* privacyPanelContent = nullptr;
  // A plain label despite its name: the text to show comes from one of the LocalizedString pairs,
  // passed through ShowDocument.
  Label* privacyPanelTitleLocalizedStringEvent = nullptr;
  LocalizedString privacyPolicyString;
  LocalizedString termConditionsString;
  Label* privacyPanelContentTextLocalizedStringEvent = nullptr;
  LocalizedString privacyPolicyContentString;
  LocalizedString termConditionsContentString;

 private:
  void Created() override;
  void FirstFrame() override;
  Routine StartOfAll();
  void SetLocalization();
  void ChooseLanguage(int index);
  Routine PlayGameCo();
  // The strings are taken by value because a coroutine keeps its own copies of such parameters.
  // With references, a caller's temporary text could be gone by the time the routine resumes.
  Routine ShareAndroidText(std::string _shareSubject, std::string _shareText, std::string rateURL);
  void ShowDocument(const LocalizedString& title, const LocalizedString& content);
  void ShowVersion();

  // Both are held by reference and not owned, so the device and the store must outlive this
  // component.
  Device& device;
  const Store& store;
  bool isBoardCreated = false;
  // Null at construction, as are the two pointers below, so nothing may use them before they have
  // been assigned.
  PlayerPrefsManager* playerPrefsManager = nullptr;
  MenuManager* menuManager = nullptr;
  BoardManager* board = nullptr;
};

}  // namespace mirvo
