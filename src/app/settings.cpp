/*
 * Lays a JSON text over the tuning values, one component at a time. Overlay makes a single
 * SettingsReader and passes it through the Read functions, which name a component with Of and then
 * chain a Read for each field, with its limits. What no Read has claimed is an error, so a new
 * setting needs a line here before it may appear in the JSON. Finish has to come last, as it
 * checks for components that were never asked for.
 */
#include "app/settings.h"

#include "app/settings_reader.h"

namespace mirvo {

// The names under which the JSON gives the platform. The specialization has to stand before
// ReadLocalServices, which reads a PlatformKind.
template <>
constexpr std::array kEnumNames<PlatformKind>{"Desktop", "Android", "IPhone"};

namespace {

// A round limit just under the largest 32-bit int, 2,147,483,647. It leaves about 147 million of
// room for sums on top of a setting.
constexpr int kMost = 2'000'000'000;
constexpr int kFieldCells = 49;

// The field's name in the JSON is its name in the code.
#define FIELD(owner, name) #name, owner.name

// FIELD(s.board, XMax) becomes "XMax", s.board.XMax. Renaming a member therefore renames its JSON
// key as well, and existing settings with the old key are refused as unknown. Equal limits, as in
// 7 to 7, pin a value: the JSON may state it but not change it.
void ReadBoard(SettingsReader& reader, Settings& s) {
  reader.Of("BoardManager")
      .Read(FIELD(s.board, XMax), 7, 7)  // the balls, the tutorial and the saved game rely on these
      .Read(FIELD(s.board, YMax), 9, 9)
      .Read(FIELD(s.board, boardYScreenRate), 0.1, 1)
      .Read(FIELD(s.board, borderSpace), 0, 0.1)
      .Read(FIELD(s.board, tileSizeRate), 0.9, 1)
      .Read(FIELD(s.board, isCellsSquare))
      .Read(FIELD(s.board, tilesTexturePivotPos));
  reader.Of("Ball")
      .Read(FIELD(s.ball, ballSpeed), 1, 1000)
      .Read(FIELD(s.ball, poppingBallZoomSize), 0.1, 4)
      .Read(FIELD(s.ball, poppingBallDuration), 0, 5);
  reader.Of("MatchFinderMv").Read(FIELD(s.matchFinder, waitTimeAfterDestroyBalls), 0, 1);
  // The limit for the bomb goes one past the number of cells, to 50, while the one for extra
  // points ends at 49. The last field must name a ball from kGrayBall to kHighestBall.
  reader.Of("MirvoManager")
      .Read(FIELD(s.mirvo, nullCellsCountForBombActive), 0, kFieldCells + 1)
      .Read(FIELD(s.mirvo, nullCellsCountForExtraPoint), 0, kFieldCells)
      .Read(FIELD(s.mirvo, numberOfRowsToPopWithBombCoin), 1, 8)
      .Read(FIELD(s.mirvo, numberOfRowsToPopWithAdWatch), 1, 8)
      .Read(FIELD(s.mirvo, reScaleValue), 0.1, 1)
      .Read(FIELD(s.mirvo, lastSpawnedBall), kGrayBall, kHighestBall);
  reader.Of("ScoreManager")
      .Read(FIELD(s.score, extraPointsForUnderLv25), 0, kMost)
      .Read(FIELD(s.score, extraPointsForUnderLv50), 0, kMost)
      .Read(FIELD(s.score, extraPointsForLv50Above), 0, kMost);
  reader.Of("LevelManager")
      .Read(FIELD(s.level, levelPopupChecker), 1, kMost)
      .Read(FIELD(s.level, levelUpStateChecker), 1, kMost);
  reader.Of("BombManager")
      .Read(FIELD(s.bomb, rateReward_BombCoin), 0, kMost)
      .Read(FIELD(s.bomb, adReward_BombCoin), 0, kMost)
      .Read(FIELD(s.bomb, comboReward_BombCoin), 0, kMost);
  reader.Of("DropManager").Read(FIELD(s.drop, giftBombRate), 0, 1000);
  reader.Of("GiftBomb").Read(FIELD(s.giftBomb, moveSpeed), 0.1, 1000);
}

// All the fields of a component must be read in one chain, because the next Of rejects whatever is
// left of the current one.
void ReadScreens(SettingsReader& reader, Settings& s) {
  // The 3 is the exact length, which DifficultyPanel relies on when it takes indexes 0 to 2. Each
  // level is checked alone; their order is not.
  reader.Of("MenuManager").Read(FIELD(s, startLevels), 1, kMost, 3);
  reader.Of("PopupsManager")
      .Read(FIELD(s.popups, comboCountForShow), 0, kMost)
      .Read(FIELD(s.popups, comboMultiplesForShow), 0, kMost);
  reader.Of("RateManager")
      .Read(FIELD(s.rate, rateCountArtirmakIcinGerekenScore), 0, kMost)
      .Read(FIELD(s.rate, rateCountArtirmakIcinGerekenScoreRUSHMode), 0, kMost)
      .Read(FIELD(s.rate, ratePanelIcinGerekenCount), 0, kMost)
      .Read(FIELD(s.rate, rateMaxCount), 0, kMost)
      .Read(FIELD(s.rate, iDontWantMaxTryMax), 0, kMost);
  reader.Of("OrientationManager")
      .Read(FIELD(s.orientation, scoreGroupPortraitPhoneWidth), 500, 10000)
      .Read(FIELD(s.orientation, scoreGroupPortraitTabletWidth), 500, 10000)
      .Read(FIELD(s.orientation, scoreGroupLandscapeWidth), 500, 10000);
  // The multipliers get their key by hand because the member has another name, sliderMultipliers.
  // The list must hold exactly 7 whole numbers from 1 to 99.
  reader.Of("XSlider")
      .Read(FIELD(s.slider, _speedIndicator), 0.1, 1000)
      .Read("multipliers", s.sliderMultipliers, 1, 99, 7);
}

void ReadAds(SettingsReader& reader, Settings& s) {
  reader.Of("AdManager").Read(FIELD(s.ads, waitingTimeforAd), 0, kMost);
  reader.Of("GoogleMobileAdsController")
      .Read(FIELD(s.adStartUp, testModu))
      .Read(FIELD(s.adStartUp, testDeviceId));
  // The four ad controllers share one settings type, so one lambda reads them all and only the
  // component's name and the target differ.
  const auto readUnits = [&](const char* controller, AdController::Settings& units) {
    reader.Of(controller).Read(FIELD(units, _adUnitId)).Read(FIELD(units, _adUnitIdIOS));
  };
  readUnits("BannerViewController", s.banner);
  readUnits("InterstitialAdController", s.interstitial);
  readUnits("RewardedAdController", s.rewarded);
  readUnits("RewardedInterstitialAdController", s.rewardedInterstitial);
}

void ReadLocalServices(SettingsReader& reader, Settings& s) {
  reader.Of("LocalDevice").Read(FIELD(s.device, platformKind));
  reader.Of("LocalAdNetwork")
      .Read(FIELD(s.adNetwork, rewardSeconds), 1, 60)
      .Read(FIELD(s.adNetwork, failInitialization))
      .Read(FIELD(s.adNetwork, noFill))
      .Read(FIELD(s.adNetwork, failOpen));
  reader.Of("LocalConsent")
      .Read(FIELD(s.consent, notRequired))
      .Read(FIELD(s.consent, updateError))
      .Read(FIELD(s.consent, formError));
  reader.Of("LocalGameServices")
      .Read(FIELD(s.gameServices, refuseSilentSignIn))
      .Read(FIELD(s.gameServices, refuseManualSignIn))
      .Read(FIELD(s.gameServices, refuseReports))
      .Read(FIELD(s.gameServices, failLoads));
  reader.Of("LocalAppUpdate")
      .Read(FIELD(s.appUpdate, updateAvailable))
      .Read(FIELD(s.appUpdate, availableVersionCode), 0, kMost)
      .Read(FIELD(s.appUpdate, updateError));
}

}  // namespace

// Values are written as soon as they are read. If a later field is refused, the earlier ones have
// already been replaced, so a caller that catches the exception holds a mixture of old and new.
void Settings::Overlay(const std::string& json) {
  SettingsReader reader(json);
  reader.Of("PlayerPrefsManager").Read("game", keyPrefix);
  // These keys differ from the member names, so FIELD cannot be used for them.
  reader.Of("ConstantValues")
      .Read("SendEMailAdress", eMailAddress)
      .Read("RateURLAndroid", storePageAndroid)
      .Read("RateURLIOS", storePageIos);
  ReadBoard(reader, *this);
  ReadScreens(reader, *this);
  ReadAds(reader, *this);
  ReadLocalServices(reader, *this);
  reader.Finish();
}

}  // namespace mirvo
