/*
 * Finds the first hero or kit in the player data that still needs a popup, and handles one entry
 * per call. The checks answer true when a popup is open, was just opened or waits for a server
 * answer, and false when nothing is left to do. The four reveals compare the player data with
 * lists kept through GameClient and write the list before they open the popup. The two conversions
 * keep no such list: they send a request, and its answer opens the popup or runs the chain again.
 */
#include "client/ui/lobby/avatar/AvatarAutoPopups.h"

#include <algorithm>

#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/CharacterCardButton.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/ConvertExcessPromotionPointPopup.h"
#include "client/ui/lobby/avatar/DisplayCharacterPopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

namespace GameConstants = Shared::GameConstants;

namespace {

const Shared::StaticDataRepository& Data() {
    return Shared::StaticDataRepository::Instance();
}

// The grade a hero has when first gained follows from its rarity; the promotion check uses it as
// the baseline for heroes without a stored grade.
Grade InitialGradeOf(HeroType hero) {
    return GameConstants::InitialGrade(Data().Heroes().Get(hero).Rarity);
}

// A kit without a static row counts as not default.
bool IsDefaultKit(Shared::DisguiseKitId id) {
    const Shared::DisguiseKitStaticData* row = Data().Disguises().FindDisguiseKit(id);
    return row && row->IsDefault;
}

bool IsDisplayCharacterPopupOpen(LobbySceneUIRoot& root) {
    return root.FindPopupOfKind(DisplayCharacterPopup::Kind) != nullptr;
}

// A refused conversion runs the chain again; it is not asked again in this visit, or the chain would ask forever.
bool MayAskConversion(LobbySceneUIRoot& root, const std::string& key) {
    return !root.IsAutoRequestSkipped(key);
}

}  // namespace

Shared::HeroData HeroOfKit(const Shared::UserGameData& data, Shared::DisguiseKitId kit) {
    const HeroType hero = Data().Disguises().FindDisguiseKit(kit)->TargetHero;
    // The map is keyed by instance, so the hero is looked for by its type and the first match is
    // returned.
    for (const auto& [id, owned] : data.Heroes)
        if (owned.HeroType == hero)
            return owned;
    return PlaceholderHero(hero, UIServices::Current().UtcNow());
}

bool CheckAndOpenNewCharacterPopup(LobbySceneUIRoot& root) {
    // An open reveal counts as handled, so a second one is not laid over it.
    if (IsDisplayCharacterPopupOpen(root))
        return true;
    std::vector<HeroType> shown = GameClient::ReadLastCheckedDistinctHeroList();
    for (const auto& [id, hero] : root.PlayerData().Heroes) {
        if (std::ranges::find(shown, hero.HeroType) != shown.end())
            continue;
        // Copied out, so that what goes to the popup is not a reference into the player data's
        // map.
        const Shared::HeroData newHero = hero;
        shown.push_back(newHero.HeroType);
        // Stored before the popup opens, so the next run passes this hero over. With three new
        // heroes it takes three calls to reveal them all, since each call returns after the first
        // one it finds.
        GameClient::WriteLastCheckedDistinctHeroList(shown);
        AddNewCharacterPopup(root, newHero);
        return true;
    }
    return false;
}

bool CheckAndOpenPromotedCharacterPopup(LobbySceneUIRoot& root) {
    if (IsDisplayCharacterPopupOpen(root))
        return true;
    std::map<HeroType, Grade> shown = GameClient::ReadLastCheckedHeroesGrades();
    for (const auto& [id, hero] : root.PlayerData().Heroes) {
        const Grade initial = InitialGradeOf(hero.HeroType);
        const auto last = shown.find(hero.HeroType);
        // Without a stored grade the initial one is the baseline, so a hero just gained at its
        // initial grade is not announced as promoted. The current grade is what gets stored, so
        // two promotions between two checks give a single reveal.
        if (hero.Grade <= (last == shown.end() ? initial : last->second))
            continue;
        const Shared::HeroData promoted = hero;
        shown[promoted.HeroType] = promoted.Grade;
        GameClient::WriteLastCheckedHeroesGrades(shown);
        // The points come from the row of the hero's initial grade, whichever grade was last
        // shown.
        AddPromotedCharacterPopup(root, promoted,
                                  Data().Heroes().GetHeroPromotionData(initial).CompensationPromotionPoint);
        return true;
    }
    return false;
}

bool CheckAndOpenConvertExcessCharacterPromotionPointPopup(LobbySceneUIRoot& root) {
    if (root.FindPopupOfKind(ConvertExcessPromotionPointPopup::Kind))
        return true;
    for (const auto& [id, hero] : root.PlayerData().Heroes) {
        // The key carries the hero's type, so a refusal for one hero leaves the conversions of the
        // others possible.
        const std::string key = Format("ConvertCharacterPieceIntoStarCandy.{0}", EnumName(hero.HeroType));
        // Below the top grade the points still serve promotion; with none left there is nothing to
        // convert; and a hero refused in this visit is passed over.
        if (hero.Grade < GameConstants::IMPLEMENTED_MAX_GRADE || hero.PromotionPoint <= 0 ||
            !MayAskConversion(root, key))
            continue;
        Shared::ConvertCharacterPieceIntoStarCandyRequest request;
        request.TargetHero = hero.HeroType;
        // The answer comes after this function has returned, so the closure keeps a handle to the
        // lobby, which may be gone by then, and its own copies of the type and the key instead of
        // the loop's reference.
        auto onAnswer = [lobby = Handle<LobbySceneUIRoot>(&root), hero = hero.HeroType,
                         key](Shared::ConvertCharacterPieceIntoStarCandyResponse& response) {
            LobbySceneUIRoot* current = lobby.Get();
            if (!current)
                return;
            if (response.ResultCode != Shared::ConvertCharacterPieceIntoStarCandyResultCode::Success) {
                // The skip must be noted before the chain runs again, or this check would find the
                // same hero and send the same request at once.
                current->SkipAutoRequestForThisVisit(key);
                current->CheckAndOpenAutoPopups();
                Log::I().Warn(Format("{0}의 초과 캐릭터 조각을 별사탕으로 전환하지 못했습니다. 결과 코드: [{1}]",
                                     EnumName(hero), EnumName(response.ResultCode)));
                return;
            }
            // If the answer names no hero, the requested one is shown; amounts that are absent
            // show as 0.
            AddConvertExcessCharacterPromotionPointPopup(
                *current, response.ResultHeroData ? response.ResultHeroData->HeroType : hero,
                response.ConvertedCharacterPieces.value_or(0), response.ConvertedStarCandies.value_or(0));
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onAnswer), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
        // Stops the chain while the request is under way; the answer carries on from here.
        return true;
    }
    return false;
}

bool CheckAndOpenNewDisguiseKitPopup(LobbySceneUIRoot& root) {
    if (IsDisplayCharacterPopupOpen(root))
        return true;
    std::set<Shared::DisguiseKitId> shown = GameClient::ReadLastCheckedDisguiseKitIds();
    const Shared::UserGameData& data = root.PlayerData();
    for (const auto& [id, kit] : data.DisguiseKits) {
        // Tests and records in one step: insert reports false for a kit that is already in the
        // set.
        if (!shown.insert(kit.Id).second)
            continue;
        // Written before the default test, so default kits are remembered as seen without a reveal
        // and the loop goes on to the next kit.
        GameClient::WriteLastCheckedDisguiseKitIds(shown);
        if (IsDefaultKit(kit.Id))
            continue;
        const Shared::DisguiseKitData newKit = kit;
        AddNewDisguiseKitPopup(root, newKit, HeroOfKit(data, newKit.Id));
        return true;
    }
    return false;
}

bool CheckAndOpenPromotedDisguiseKitPopup(LobbySceneUIRoot& root) {
    if (IsDisplayCharacterPopupOpen(root))
        return true;
    std::map<Shared::DisguiseKitId, Shared::DisguiseGrade> shown = GameClient::ReadLastCheckedDisguiseKitGrades();
    const Shared::UserGameData& data = root.PlayerData();
    for (const auto& [id, kit] : data.DisguiseKits) {
        const auto last = shown.find(kit.Id);
        // A kit without a stored grade is measured against C: at C it is passed over, above C it
        // is revealed as promoted.
        if (kit.Grade <= (last == shown.end() ? Shared::DisguiseGrade::C : last->second))
            continue;
        // Default kits have their new grade stored as well, though no popup follows, so they are
        // not taken up again until they rise further.
        shown[kit.Id] = kit.Grade;
        GameClient::WriteLastCheckedDisguiseKitGrades(shown);
        if (IsDefaultKit(kit.Id))
            continue;
        const Shared::DisguiseKitData promoted = kit;
        // The points shown come from the promotion row of grade C, whatever the kit's last grade
        // was; without such a row they are 0.
        const Shared::DisguiseKitPromotionStaticData* promotion =
            Data().Disguises().FindDisguiseKitPromotion(Shared::DisguiseGrade::C);
        AddPromotedDisguiseKitPopup(root, promoted, HeroOfKit(data, promoted.Id),
                                    promotion ? promotion->CompensationPromotionPoint : 0);
        return true;
    }
    return false;
}

bool CheckAndOpenConvertExcessDisguiseKitPromotionPointPopup(LobbySceneUIRoot& root) {
    if (root.FindPopupOfKind(ConvertExcessPromotionPointPopup::Kind))
        return true;
    for (const auto& [id, kit] : root.PlayerData().DisguiseKits) {
        // Its prefix differs from that of the hero conversion, so the two kinds of refusal do not
        // mix.
        const std::string key = Format("ConvertDisguiseKitPromotionPoint.{0}", EnumName(kit.Id));
        if (kit.Grade < GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE || kit.PromotionPoint <= 0 ||
            !MayAskConversion(root, key))
            continue;
        Shared::ConvertDisguiseKitPromotionPointRequest request;
        request.TargetDisguiseKitId = kit.Id;
        auto onAnswer = [lobby = Handle<LobbySceneUIRoot>(&root), kitId = kit.Id,
                         key](Shared::ConvertDisguiseKitPromotionPointResponse& response) {
            LobbySceneUIRoot* current = lobby.Get();
            if (!current)
                return;
            if (response.ResultCode != Shared::ConvertDisguiseKitPromotionPointResultCode::Success) {
                // As with heroes, the refusal is noted first so that the rerun of the chain moves
                // on to other work.
                current->SkipAutoRequestForThisVisit(key);
                current->CheckAndOpenAutoPopups();
                Log::I().Warn(Format("{0}의 초과 변장 숙련도를 별사탕으로 전환하지 못했습니다. 결과 코드: [{1}]",
                                     EnumName(kitId), EnumName(response.ResultCode)));
                return;
            }
            AddConvertExcessDisguiseKitPromotionPointPopup(*current, kitId,
                                                           response.ConvertedPromotionPoints.value_or(0),
                                                           response.ConvertedMoonCandies.value_or(0));
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onAnswer), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
        return true;
    }
    return false;
}

// The numbers put new entries before promoted ones, and both conversions after the four reveals.
void RegisterCharacterAutoPopups(LobbyFeatures& features) {
    features.RegisterAutoPopupCheck(4, &CheckAndOpenNewCharacterPopup);
    features.RegisterAutoPopupCheck(5, &CheckAndOpenPromotedCharacterPopup);
    features.RegisterAutoPopupCheck(8, &CheckAndOpenConvertExcessCharacterPromotionPointPopup);
}

void RegisterDisguiseKitAutoPopups(LobbyFeatures& features) {
    features.RegisterAutoPopupCheck(6, &CheckAndOpenNewDisguiseKitPopup);
    features.RegisterAutoPopupCheck(7, &CheckAndOpenPromotedDisguiseKitPopup);
    features.RegisterAutoPopupCheck(9, &CheckAndOpenConvertExcessDisguiseKitPromotionPointPopup);
}

}  // namespace Vexel
