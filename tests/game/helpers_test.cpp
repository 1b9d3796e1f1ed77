/*
 * Checks small helpers that need no running game: conversions of colours, enumerations and
 * vectors, delayed calls on scene objects, and images written to and read from files. Plain
 * functions are called directly, the delayed call runs in a bare engine stepped frame by frame,
 * and the image test works in a temporary folder and compares the captured log at the end.
 */
#include <SDL_image.h>

#include "_Qz_/Extensions/color_extensions.h"
#include "_Qz_/Extensions/transform_extensions.h"
#include "_Qz_/Extensions/vector_extensions.h"
#include "_Qz_/Utilities/image_utilities.h"
#include "_Qz_/Utilities/vector_utilities.h"
#include "_Qz_/qz_helper.h"
#include "host/sdl/sdl_image_codec.h"
#include "platform/files.h"
#include "support/rig.h"

namespace mirvo {
namespace {

TEST(Helpers, ColoursEnumerationsAndVectors) {
  EXPECT_EQ(ColorExtensions::ToHex({2, -1, 0.5f, 0.5f}), "#FF0080");
  EXPECT_EQ(ColorExtensions::ToHex({0.5f / 255, 2.5f / 255, 10.f / 255}), "#00020A");

  EXPECT_EQ(EnumHelper::ToEnum<PivotPositions>("center"), PivotPositions::CENTER);
  EXPECT_EQ(EnumHelper::ToEnum<PivotPositions>(1), PivotPositions::RIGHT);
  EXPECT_ANY_THROW(EnumHelper::ToEnum<PivotPositions>("middle"));
  EXPECT_ANY_THROW(EnumHelper::ToEnum<PivotPositions>(-1));

  EXPECT_EQ(VectorExtensions::With(Vec3(1, 2, 3), {.x = 5}), Vec3(5, 2, 3));
  EXPECT_EQ(VectorExtensions::With(Vec2(1, 2), {.y = 0}), Vec2(1, 0));
  const Vec3 points[]{{0, 0, 0}, {2, 4, 6}};
  EXPECT_EQ(VectorUtilities::GetCenterOfMass(points),
            VectorUtilities::GetCenter(points[0], points[1]));
  EXPECT_EQ(VectorUtilities::GetCenterOfMass(points), Vec3(1, 2, 3));
  // With no points the result is not a number, so a caller with a possibly empty list has to check
  // first.
  EXPECT_TRUE(std::isnan(VectorUtilities::GetCenterOfMass({}).y));
}

TEST(Helpers, ClearEmptiesAtOnceAndDelayCallWaits) {
  BareEngine bare;
  SceneObject& parent = bare.scene.Create("Parent");
  const Handle<SceneObject> child = &parent.AddChild("A");
  parent.AddChild("B");
  parent.Add<QzHelper>();
  bare.scene.Wake();

  // An empty callback must be accepted without a crash.
  QzHelper::instance->DelayCall({}, 0);
  QzHelper::instance->DelayCall(
      [&] {
        TransformExtensions::Clear(parent);
        EXPECT_EQ(parent.ChildCount(), 0);
      },
      0.5f);
  // Half a second is 30 frames: after 29 the child is still there, and the next frame runs the
  // callback. Inside it the count must already be 0, not only once the frame is over.
  bare.Frames(29);
  EXPECT_TRUE(child);
  bare.Frames();
  EXPECT_FALSE(child);
}

TEST(Helpers, ImagesGoToFilesAndComeBackOrFailPlainly) {
  using namespace ImageUtilities;
  const LogCapture log;
  const TempDir dir;
  const SdlImageCodec codec;
  const Texture texture{2, 1, {0xFFFF0000, 0x8000FF00}};
  SaveTextureToPath(codec, texture, dir / "a.png");
  const auto sprite = SpriteFromTexture(GetTextureAtPath(codec, dir / "a.png"));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(*sprite->texture, texture);
  EXPECT_EQ(sprite->rect.size, Vec2(2, 1));

  IMG_SaveJPG(NewSurface(8, 4).get(), (dir / "b.jpg").c_str(), 80);
  // JPEG is lossy, so the width is compared and not the pixels as for the PNG.
  EXPECT_EQ(GetTextureAtPath(codec, dir / "b.jpg")->width, 8);

  // Thirty bytes keep the PNG signature but end inside the header chunk. A failed load gives an
  // empty result, which SpriteFromTexture passes on, and none of the failures throws.
  WriteFile(dir / "cut.png", ReadFile(dir / "a.png").substr(0, 30));
  EXPECT_FALSE(GetTextureAtPath(codec, dir / "cut.png"));
  EXPECT_FALSE(SpriteFromTexture(GetTextureAtPath(codec, dir / "missing.png")));
  SaveTextureToPath(codec, texture, dir / "no/such/folder.png");
  EXPECT_THAT(log.lines, ElementsAre("Image saved successfully!", HasSubstr("is not a PNG"),
                                     HasSubstr("Error saving image: ")));
}

}  // namespace
}  // namespace mirvo
