// The yardstick: the least that a window with a board of sprites and two labels can cost.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <initializer_list>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  TTF_Font* font = TTF_OpenFont(MIRVO_FONT_DIR "/Manrope-ExtraBold.ttf", 36);
  SDL_RWops* art = SDL_RWFromFile(MIRVO_ASSET_DIR "/art/ball_1.svg", "rb");
  SDL_Texture* ball = SDL_CreateTextureFromSurface(renderer, IMG_LoadSizedSVG_RW(art, 70, 70));

  SDL_RenderClear(renderer);
  for (int cell = 0; cell < 49; ++cell) {
    // Each 70-pixel sprite steps 73 pixels, which leaves a gap of 3. Cell 8 is column 1, row 1, so
    // it lands at 15 + 73 = 88 and 275 + 73 = 348; the last column ends at 523, inside the 540 of
    // the window.
    const SDL_Rect place{15 + cell % 7 * 73, 275 + cell / 7 * 73, 70, 70};
    SDL_RenderCopy(renderer, ball, nullptr, &place);
  }
  int x = 40;
  for (const char* text : {"Score 12,345", "Level 7"}) {
    SDL_Surface* label = TTF_RenderUTF8_Blended(font, text, {255, 255, 255, 255});
    const SDL_Rect place{x, 40, label->w, label->h};
    SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, label), nullptr, &place);
    x += 300;
  }
  SDL_RenderPresent(renderer);

  // The wait blocks inside SDL, so a still window draws nothing more. The process stays alive
  // until it is told to quit.
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
  }
}
