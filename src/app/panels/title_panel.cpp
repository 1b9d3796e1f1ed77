// The title screen, with its consent and privacy panels.
#include "ads/google_mobile_ads_consent_controller.h"
#include "app/panels/panels.h"
#include "screens/main_menu_manager.h"

namespace mirvo {
namespace {

// The row shows one ball for each number from 1 to kHighestBall, so raising that constant calls
// for another picture: number 3, for example, asks for "ball_3".
View Logo(const GameKit& kit) {
  const View balls = kit.Row().Gap(14);
  for (int number = 1; number <= kHighestBall; ++number) {
    balls.Holding({kit.Icon("ball_" + std::to_string(number), 104)});
  }
  return kit.Column({kit.Icon("wordmark").Size(840, 280), balls, kit.Body(UiText("Tagline"))})
      .Gap(44)
      .Width(900);
}

// Two buttons share each row below Play. Every button made by `half` grows, so the pair divides
// the width between them.
View Home(const GameKit& kit) {
  auto& title = kit.Find<MainMenuManager>();
  const View play =
      kit.MainButton(UiText("Play"), OPERATION(MainMenuManager, PlayGameButton), "play");
  const auto half = [&](const char* entry, const char* icon, Operation operation) {
    return kit.TextButton(UiText(entry), std::move(operation), icon).Padding(24, 0).Grow();
  };
  const View language = half("Language Name", "globe", OPERATION(MainMenuManager, LanguageButton));
  const View share = half("Share", "share", OPERATION(MainMenuManager, ShareAppButton));
  const View consent = half("Consent", "shield", OPERATION(MainMenuManager, GDPRButton));
  const View rate = half("Rate", "star", OPERATION(MainMenuManager, RateGameButton));
  const View privacy =
      half("Privacy And Terms", "page", OPERATION(MainMenuManager, PrivacyPanelButton));
  const View quit = half("Quit", "power", OPERATION(MainMenuManager, ExitGameButton));
  const View buttons = kit.Column({
      play.Height(176),
      kit.Row({language, share}),
      kit.Row({consent, rate}),
      kit.Row({privacy, quit}),
  });

  // The same two halves serve both orientations: side by side in landscape, one above the other
  // otherwise. Only the container and its gap differ.
  const Views halves{Logo(kit), buttons.Width(920)};
  const View home = kit.Screen({
      kit.IsLandscape() ? kit.Row(halves).Gap(220) : kit.Column(halves).Gap(190),
      kit.Caption().AlignY(Align::End).Into(title.appVersiyonu),
  });
  // Into stores this screen alone as mainMenuPanel. TitlePanel stores the whole stack as mainMenu,
  // so the home screen can be switched without touching the consent and privacy panels.
  return kit.Focusing(home.Padding(40, 48).Named("Title"), play).Into(title.mainMenuPanel);
}

// Starts hidden; MainMenuManager gets the pointer to show it. The button that leads on takes the
// focus, not the one that closes.
View ConsentPanel(const GameKit& kit) {
  const View review =
      kit.MainButton(UiText("Review Consent"), OPERATION(MainMenuManager, GDPRContiuneButton));
  const View panel = kit.Dialog({
      kit.TitleBar(kit.Heading(UiText("Consent")), OPERATION(MainMenuManager, GDPRCloseButton)),
      kit.Body(UiText("Consent Text")).Aligned(TextAlign::Left),
      review,
  });
  return kit.Focusing(panel.Named("Consent"), review)
      .Hidden()
      .Into(kit.Find<MainMenuManager>().gDPRPanel);
}

// One panel serves two documents. The manager receives both titles and both texts here, along with
// the empty heading and body to write them into, so its tab operations can change the document
// without a second panel.
View PrivacyPanel(const GameKit& kit) {
  auto& title = kit.Find<MainMenuManager>();
  title.privacyPolicyString = UiText("Privacy Policy");
  title.privacyPolicyContentString = UiText("Privacy Policy Text");
  title.termConditionsString = UiText("Terms");
  title.termConditionsContentString = UiText("Terms Text");

  // The body goes inside a scroll view of fixed height, so a long text cannot stretch the dialog.
  // The manager gets the body for its text and the scroll view separately, as privacyPanelContent.
  const View body = kit.Body().FontSize(40).Aligned(TextAlign::Left);
  const View document = kit.Scroll(body.Into(title.privacyPanelContentTextLocalizedStringEvent));
  const View panel = kit.Dialog({
      kit.TitleBar(kit.Heading().Into(title.privacyPanelTitleLocalizedStringEvent),
                   OPERATION(MainMenuManager, PrivacyPanel_CloseButton)),
      kit.Row({
          kit.TextButton(UiText("Privacy Tab"), OPERATION(MainMenuManager, PrivacyButton)).Grow(),
          kit.TextButton(UiText("Terms Tab"), OPERATION(MainMenuManager, TermConditionsButton))
              .Grow(),
      }),
      document.Set(&Control::id, "Privacy.Scroll")
          .Height(kit.IsLandscape() ? 620 : 880)
          .Into(title.privacyPanelContent),
      kit.TextButton(UiText("Privacy Options"),
                     OPERATION(GoogleMobileAdsController, OpenPrivacyOptions), "shield")
          .Into(kit.Find<GoogleMobileAdsConsentController>()._privacyButton),
  });
  // The focus goes to the scroll view instead of a button, so that the document is what the player
  // controls first.
  return kit.Focusing(panel.Named("Privacy"), document).Hidden().Into(title.privacyPanel);
}

}  // namespace

// Home stays visible while the other two start hidden. All three lie in one stack over a shared
// gradient, so the consent and privacy panels open on top of the title screen.
View TitlePanel(const GameKit& kit) {
  return kit.Stack({Home(kit), ConsentPanel(kit), PrivacyPanel(kit)})
      .Set(&Panel::gradient, theme::kGround)
      .Into(kit.Find<MainMenuManager>().mainMenu);
}

}  // namespace mirvo
