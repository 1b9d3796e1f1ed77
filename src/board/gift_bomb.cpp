/*
 * Eases the gift from its cell toward the target, then turns it into one bomb coin and removes it.
 * SetTarget has to come before MoveToTarget, since the routine reads the target without a null
 * test.
 */
#include "board/gift_bomb.h"

#include <algorithm>
#include <glm/common.hpp>

#include "board/bomb_manager.h"
#include "platform/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "screens/audio_manager.h"

namespace mirvo {
namespace {

// It is collected this far below the target, wherever it is across.
constexpr float kCollectDistance = 0.6f;

}  // namespace

void GiftBomb::FirstFrame() {
  bombManager = GetScene().Find<BombManager>();
  audioManager = GetScene().Find<AudioManager>();
  audioManager->PlaySoundAndVibrate("DropItem", true, VibrationType::Short);
}

Routine GiftBomb::MoveToTargetCo() {
  const Vec3 pixel = target->Position();
  // Converted once, so the flight doesn't follow a target that moves later.
  const Vec2 toPos = MainCamera().ScreenToWorld(pixel);
  Log::Info("Target = {0} (SceneObject)", target->name);
  Log::Info("target.position = ({0:.2f}, {1:.2f}, {2:.2f})", pixel.x, pixel.y, pixel.z);
  Log::Info("toPos = ({0:.2f}, {1:.2f})", toPos.x, toPos.y);

  while (Object().Position().y < toPos.y - kCollectDistance) {
    // At speed 5 and a 0.02 s step the share is 0.1; the clamp keeps a long frame from
    // overshooting.
    const float share = std::clamp(settings.moveSpeed * Time().Step(), 0.f, 1.f);
    Object().SetPosition(glm::mix(Object().Position(), Vec3(toPos, 0), share));
    co_await EndOfGameFrame{};
  }
  DestroyObj();
}

void GiftBomb::DestroyObj() {
  bombManager->AddBombCoin(1);
  Object().Destroy();
}

}  // namespace mirvo
