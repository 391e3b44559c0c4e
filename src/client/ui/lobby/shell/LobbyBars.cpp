#include "client/ui/lobby/shell/LobbyBars.h"

#include <algorithm>

#include "client/foundation/Localize.h"
#include "engine/ui/Theme.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Vexel {

namespace {

constexpr float CounterWidth = 300;
constexpr float BarWidth = 1040;
constexpr float ExpBarWidth = 420;

Label& Counter(Widget& row, std::string name, Color tint) {
    auto& pill = Theme::AddPanel(row, name + "Group");
    pill.SetSize({CounterWidth, 96});
    auto& text = Theme::AddText(pill, std::move(name), "", Theme::NumberText().Tinted(tint).OnOneLine());
    text.StretchOverParent();
    return text;
}

}  // namespace

LobbyWalletBarGroup::LobbyWalletBarGroup() {
    SetSize({BarWidth, 150});
    ChildLayout = {.Kind = LayoutKind::Row, .Spacing = Theme::Spacing, .Horizontal = Align::Center};
    _staminaAmountText = &Counter(*this, "_staminaAmountText", Theme::Colors::Positive);
    auto& staminaGroup = static_cast<Widget&>(*_staminaAmountText->Parent());
    _staminaFillImage = &staminaGroup.AddChild<Image>("_staminaFillImage", Theme::PillShape(Theme::Colors::Positive));
    _staminaFillImage->IgnoresLayout = true;
    _staminaFillImage->PinTo(Anchor::BottomLeft, {12, 8});
    _staminaRecoveryTime = &Theme::AddText(staminaGroup, "_staminaRecoveryTime", "",
                                           Theme::CaptionText().Tinted(Theme::Colors::TextDim).OnOneLine());
    _staminaRecoveryTime->IgnoresLayout = true;
    _staminaRecoveryTime->SetSize({CounterWidth, 44});
    _staminaRecoveryTime->PinTo(Anchor::Bottom, {0, -40});
    _gemAmountText = &Counter(*this, "_gemAmountText", Theme::Colors::Gem);
    _goldAmountText = &Counter(*this, "_goldAmountText", Theme::Colors::Gold);
}

void LobbyWalletBarGroup::UpdateLogic(const Shared::UserGameData& data, DateTime utcNow) {
    _goldAmountText->SetText(Shared::NumericText::ToShortNumericText(data.Gold));
    _gemAmountText->SetText(GemAmountText(data.GetTotalGemAmount()));
    const StaminaDisplay stamina = DescribeStamina(data, utcNow);
    _staminaAmountText->SetText(stamina.Amount);
    _staminaRecoveryTime->SetActive(!stamina.RecoveryTime.empty());
    _staminaRecoveryTime->SetText(stamina.RecoveryTime);
    _staminaFillImage->SetSize({(CounterWidth - 24) * stamina.Fill, 10});
}

StaminaDisplay DescribeStamina(const Shared::UserGameData& data, DateTime utcNow) {
    using namespace Shared::StaminaLogic;
    const int current = CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions, utcNow);
    const int max = CalculateMaxStamina(data.Subscriptions, utcNow);
    StaminaDisplay shown{.Amount = Format("{0}", current) + Format("/{0}", max),
                         .Fill = max > 0 ? std::clamp(static_cast<float>(current) / max, 0.0f, 1.0f) : 0};
    if (current >= max)
        return shown;
    const std::int64_t interval =
        Shared::StaticDataRepository::Instance().GameService().StaminaRecoveryInterval.Ticks() /
        TimeSpan::TicksPerSecond;
    if (interval <= 0)
        return shown;
    const std::int64_t since = (utcNow - data.StaminaLastUsedAt).Ticks() / TimeSpan::TicksPerSecond;
    const std::int64_t left = interval - ((since % interval) + interval) % interval;
    shown.RecoveryTime = Format("{0}:{1:D2}", left / 60, left % 60);
    return shown;
}

std::string GemAmountText(std::int64_t gems) {
    if (gems <= LobbyWalletBarGroup::GEM_THRESHOLD_TO_SHORTEN)
        return Format("{0}", gems);
    return Shared::NumericText::ToShortNumericText(gems);
}

LobbyUserInfoGroup::LobbyUserInfoGroup() {
    SetSize({BarWidth, 130});
    auto& panel = Theme::AddPanel(*this, "Panel");
    panel.StretchOverParent();
    TextStyle left = Theme::HeadingText().OnOneLine();
    left.Horizontal = TextAlign::Left;
    _nickname = &Theme::AddText(*this, "_nickname", "", left);
    _nickname->SetSize({560, 80});
    _nickname->PinTo(Anchor::Left, {30, 0});
    _level = &Theme::AddText(*this, "_level", "", Theme::HeadingText().Tinted(Theme::Colors::Gold).OnOneLine());
    _level->SetSize({200, 70});
    _level->PinTo(Anchor::Right, {-ExpBarWidth - 50, 12});
    auto& well = AddChild<Image>("ExpWell", Theme::InsetShape());
    well.SetSize({ExpBarWidth, 30});
    well.PinTo(Anchor::Right, {-30, 0});
    _expInImage = &well.AddChild<Image>("_expInImage", Theme::PillShape(Theme::Colors::Secondary));
    _expInImage->PinTo(Anchor::Left, {0, 0});
}

void LobbyUserInfoGroup::Initialize(const std::string& nickname, int accountLevel, std::int64_t accountExp) {
    UpdateNickname(nickname);
    UpdateAccountLevel(accountLevel, accountExp);
}

void LobbyUserInfoGroup::UpdateNickname(const std::string& nickname) {
    _nickname->SetPlainText(LocalizerExtensions::TrimAndLocalizeNickname(Localizer::Instance(), nickname));
}

void LobbyUserInfoGroup::UpdateAccountLevel(int accountLevel, std::int64_t currentExp) {
    _level->SetText(Format("Lv {0}", accountLevel));
    const std::int64_t need = Shared::StaticDataRepository::Instance().AccountLevels().GetExpForLevelUp(accountLevel);
    const float fill = need > 0 ? std::clamp(static_cast<float>(currentExp) / need, 0.0f, 1.0f) : 1.0f;
    _expInImage->SetSize({ExpBarWidth * fill, 30});
    _expInImage->SetActive(fill > 0);
}

}  // namespace Vexel
