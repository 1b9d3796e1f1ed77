// The tuning values of every component, from assets/settings.json and whatever is laid over it.
#pragma once

#include "ads/ad_controller.h"
#include "ads/ad_manager.h"
#include "ads/google_mobile_ads_controller.h"
#include "board/ball.h"
#include "board/board_manager.h"
#include "board/bomb_manager.h"
#include "board/drop_manager.h"
#include "board/gift_bomb.h"
#include "board/level_manager.h"
#include "board/match_finder_mv.h"
#include "board/mirvo_manager.h"
#include "board/score_manager.h"
#include "host/local/local_ad_network.h"
#include "host/local/local_app_update.h"
#include "host/local/local_consent.h"
#include "host/local/local_device.h"
#include "host/local/local_game_services.h"
#include "screens/orientation_manager.h"
#include "screens/popups_manager.h"
#include "screens/rate_manager.h"
#include "screens/x_slider.h"

namespace mirvo {

struct Settings {
  // Takes the values that the JSON gives and leaves the rest. Throws, naming the field, if one is
  // unknown, of the wrong type or out of range.
  void Overlay(const std::string& json);

  std::string keyPrefix;
  std::string eMailAddress, storePageAndroid, storePageIos;

  BoardManager::Settings board;
  Ball::Settings ball;
  MatchFinderMv::Settings matchFinder;
  MirvoManager::Settings mirvo;
  ScoreManager::Settings score;
  LevelManager::Settings level;
  BombManager::Settings bomb;
  DropManager::Settings drop;
  GiftBomb::Settings giftBomb;

  std::vector<int> startLevels;  // easy, hard, very hard
  PopupsManager::Settings popups;
  RateManager::Settings rate;
  OrientationManager::Settings orientation;
  XSlider::Settings slider;
  std::vector<int> sliderMultipliers;

  AdManager::Settings ads;
  GoogleMobileAdsController::Settings adStartUp;
  AdController::Settings banner, interstitial, rewarded, rewardedInterstitial;

  LocalDevice::Settings device;
  LocalAdNetwork::Settings adNetwork;
  LocalConsent::Settings consent;
  LocalGameServices::Settings gameServices;
  LocalAppUpdate::Settings appUpdate;
};

}  // namespace mirvo
