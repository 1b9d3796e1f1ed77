/*
 * Puts the game together in the constructor and then runs it one frame at a time. The device and
 * the screen's orientation come first, because the layout depends on them. Managers, audio and
 * services follow, and then the board and canvas, whose builders look those managers up and store
 * objects in their fields. A last `Wake` starts the assembled scene. `Frame` advances the engine
 * and then commits both stores.
 */
#include "app/game.h"

#include "_Qz_/qz_helper.h"
#include "ads/banner_view_controller.h"
#include "ads/full_screen_ad_controller.h"
#include "ads/google_mobile_ads_consent_controller.h"
#include "app/board_scene.h"
#include "app/panels/panels.h"
#include "core/constant_values.h"
#include "core/game_manager.h"
#include "core/player_prefs_manager.h"
#include "input/keyboard_and_gamepad_controller.h"
#include "platform/scene/audio_source.h"
#include "screens/audio_manager.h"
#include "screens/game_over_manager.h"
#include "screens/main_menu_manager.h"
#include "screens/menu_manager.h"
#include "screens/screen_shotter.h"
#include "screens/ui_manager.h"
#include "services/gpgs_controller.h"
#include "services/gpgs_ids.h"
#include "services/in_app_updates.h"
#include "services/leader_board_and_achievent_controller.h"
#include "tutorial/tutorial_manager.h"

namespace mirvo {
namespace {

// The screen's height in canvas units.
constexpr float kPortraitCanvas = 1920;
// Fewer units over the height make the same control larger on screen: 480 units are a third of
// 1440, but a quarter of 1920.
constexpr float kLandscapeCanvas = 1440;

// Each on an object of its own, as one that is not wanted takes its object with it.
template <class T, class... Args>
T& Add(Scene& scene, Args&&... args) {
  // Returns the component, not its object, so that a caller can set fields on it before the scene
  // wakes.
  return scene.Create("Manager").Add<T>(std::forward<Args>(args)...);
}

// Two lists, whose order counts: the four leaderboards, then the ten achievements.
LocalGameServices::Catalogue GameServicesCatalogue() {
  using namespace GPGSIds;
  return {{leaderboard_mirvo__high_score, leaderboard_mirvo__high_level,
           leaderboard_mirvo__high_score__rush, leaderboard_mirvo__high_level__rush},
          {achievement_mirvo__score_100000, achievement_mirvo__score_250000,
           achievement_mirvo__score_1000000, achievement_mirvo__score_10000000,
           achievement_mirvo__lv_25, achievement_mirvo__lv_50, achievement_mirvo__lv_25__rush_mode,
           achievement_mirvo__lv_50__rush_mode, achievement_mirvo__x10_combos,
           achievement_mirvo__combo_master}};
}

// `Into` stores a panel in a manager's field, so the managers and local services must be in the
// scene by now. The full-screen ad is last and so lies over everything else, the consent form
// included.
void BuildCanvas(const GameKit& kit, View canvas, View scoreGroup, const Settings& settings) {
  auto& ui = kit.Find<UIManager>();
  canvas.Holding({
      // From the back to the front.
      ScorePanel(kit, scoreGroup),
      PlayPanel(kit).Hidden().Into(ui.gamePanel),
      TitlePanel(kit).Into(ui.mainMenuPanel),
      MenuPanel(kit, settings).Hidden().Into(ui.menuPanel),
      GameOverPanel(kit).Hidden().Into(ui.gameOverPanel),
      LevelUpPanel(kit, settings).Hidden().Into(ui.levelUp),
      RatePanel(kit).Hidden().Into(ui.rate),
      WatchAdPanel(kit).Hidden().Into(ui.watchAd),
      kit.Find<LocalAdNetwork>().BuildBanner(kit),
      UpdatePanel(kit).Hidden(),
      kit.Find<LocalAppUpdate>().BuildNotice(kit),
      kit.Find<LocalGameServices>().BuildLeaderboards(kit),
      kit.Find<LocalDevice>().BuildShareChooser(kit),
      kit.Find<LocalConsent>().BuildForm(kit),
      kit.Find<LocalAdNetwork>().BuildFullScreen(kit),
  });
}

}  // namespace

// `host` in these initializers is the parameter. That matters because `engine` is declared, and so
// built, before the member `host`.
Game::Game(const Content& content, const Options& options, Host host)
    : engine(host.metrics, Localization(content.locales), host.random), host(host) {
  const Settings& settings = content.settings;
  // Shared by the whole process, so they are written before any manager or panel is made.
  ConstantValues::SendEMailAdress = settings.eMailAddress;
  ConstantValues::RateURLAndroid = settings.storePageAndroid;
  ConstantValues::RateURLIOS = settings.storePageIos;

  Scene& scene = engine.scene;
  const GameKit kit(scene);
  // Kept as a pointer because the later steps and `HasQuit` need the device. `at` throws for a
  // name that is not among the known profiles.
  device = &Add<LocalDevice>(scene, settings.device, DeviceProfile::Known().at(options.device),
                             options.dataDir, host.desktop);
  // Created ahead of its panel, since the orientation manager must be given this object before it
  // wakes; `BuildCanvas` fills it later.
  const View scoreGroup = kit.Row();
  FitScreen(settings, scoreGroup.Object());

  AddManagers(content);
  AddAudio(content);
  AddServices(settings);
  BuildBoardScene(scene, settings);
  engine.ui.UseActions(PlayerInputActions::kDescription);
  // The height can be chosen only now that `FitScreen` has settled the orientation.
  SceneObject& canvas =
      engine.ui.CreateCanvas(scene, kit.IsLandscape() ? kLandscapeCanvas : kPortraitCanvas);
  BuildCanvas(kit, View(canvas), scoreGroup, settings);
  // Comes last, so that the managers wake with their panels, templates and parents in place.
  scene.Wake();
}

// Both commits follow the frame, so they take in all that it wrote. If the frame throws, neither
// runs.
void Game::Frame(double seconds) {
  engine.Frame(seconds);
  host.prefs.Commit();
  host.services.Commit();
}

// The orientation is decided before anything else, since the panels are laid out for it.
void Game::FitScreen(const Settings& settings, SceneObject& scoreGroup) {
  // `scoreGroup` is set before the `Wake`, and the screen is read after it, so that the camera
  // gets the size that holds once the orientation is decided.
  Add<OrientationManager>(engine.scene, settings.orientation, *device).scoreGroup = &scoreGroup;
  engine.scene.Wake();
  const Screen screen = device->GetScreen();
  engine.camera.screenSize = {screen.width, screen.height};
}

void Game::AddManagers(const Content& content) {
  Scene& scene = engine.scene;
  const Settings& settings = content.settings;
  Add<GameManager>(scene, device->Platform());  // first: the others read its mode as they wake
  Add<PlayerPrefsManager>(scene, host.prefs, settings.keyPrefix);
  Add<QzHelper>(scene);

  Add<BoardManager>(scene, settings.board);
  Add<MirvoManager>(scene, settings.mirvo);
  Add<MatchFinderMv>(scene, settings.matchFinder);
  Add<ScoreManager>(scene, settings.score);
  Add<LevelManager>(scene, settings.level);
  Add<BombManager>(scene, settings.bomb);
  Add<DropManager>(scene, settings.drop);
  Add<TutorialManager>(scene).tutorialSteps = content.tutorialSteps;
  // Points into `engine`, whose scene holds this controller, so the camera is there as long as the
  // game is.
  Add<KeyboardAndGamepadController>(scene).mainCamera = &engine.camera;

  Add<UIManager>(scene);
  Add<MainMenuManager>(scene, *device, host.prefs);
  Add<MenuManager>(scene, *device);
  Add<GameOverManager>(scene);
  Add<RateManager>(scene, settings.rate, *device);
  Add<PopupsManager>(scene, settings.popups);
  Add<ScreenShotter>(scene);
}

void Game::AddAudio(const Content& content) {
  // Reachable from the whole process, and points at this game's device.
  Vibration::vibrator = device;
  auto& audio = Add<AudioManager>(engine.scene);
  // Goes on the audio manager's own object, not on one of its own as `Add` would do.
  audio.Object().Add<AudioSource>(host.speaker);
  // `at` throws if sounds.json lacks a name, so a missing sound stops the start of the game rather
  // than the first attempt to play it.
  audio.EarnCoin = content.sounds.at("EarnCoin");
  audio.GameFailed = content.sounds.at("GameFailed");
  audio.GameOver = content.sounds.at("GameOver");
  audio.AllPops = content.sounds.at("AllPops");
  audio.BallDrop = content.sounds.at("BallDrop");
  audio.BallPop = content.sounds.at("BallPop");
  audio.BallCrack = content.sounds.at("BallCrack");
  audio.BombPop = content.sounds.at("BombPop");
}

void Game::AddServices(const Settings& settings) {
  Scene& scene = engine.scene;
  // The four outside services. A real one takes its place here.
  Consent& consent = Add<LocalConsent>(scene, settings.consent, host.services);
  // Needs `consent`, so it is added after it. `BuildCanvas` also looks the local services up by
  // their concrete types to build their views, so replacing one means changing that function too.
  AdNetwork& network = Add<LocalAdNetwork>(scene, settings.adNetwork, consent);
  // Shares the `services` store with the consent service, apart from the player's `prefs`.
  GameServices& gameServices =
      Add<LocalGameServices>(scene, settings.gameServices, GameServicesCatalogue(), host.services);
  AppUpdate& appUpdate = Add<LocalAppUpdate>(scene, settings.appUpdate);

  Add<AdManager>(scene, settings.ads);
  Add<GoogleMobileAdsController>(scene, settings.adStartUp, network, consent);
  Add<GoogleMobileAdsConsentController>(scene, consent);
  Add<BannerViewController>(scene, settings.banner, network);
  Add<InterstitialAdController>(scene, settings.interstitial, network);
  Add<RewardedAdController>(scene, settings.rewarded, network);
  Add<RewardedInterstitialAdController>(scene, settings.rewardedInterstitial, network);
  Add<AppOpenAdController>(scene);

  Add<GPGSController>(scene, gameServices);
  Add<IOSGameCenterController>(scene);
  Add<LeaderBoardAndAchieventController>(scene);
  Add<InAppUpdates>(scene, appUpdate, host.prefs);
}

}  // namespace mirvo
