/*
 * Serves several collaboration books with one popup class, driven by a constant table entry that
 * names the event, texts and template path. Registration ties each path to a factory passing its
 * entry to the constructor, which builds only the parts that book has. The long Initialize sets
 * texts, closing and portrait once per opening and then calls the short one, which fills the day
 * rows. After that the displayers call the short one themselves with a newer status.
 */
#include "client/ui/lobby/events/attendances/CollaborationAttendancePopup.h"

#include <algorithm>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/attendances/AttendanceState.h"
#include "engine/scene/GameTime.h"
#include "engine/text/TextLayout.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

// The book is kept by reference, so it must outlive the popup; entries of the constant table do.
CollaborationAttendancePopup::CollaborationAttendancePopup(const CollaborationAttendanceBook& book) : _book(book) {
    auto frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 980);
    _titleText = &frame.Title;
    // A book's title is a whole sentence ("Attend every day with the Cindergrave expedition."), so it takes two lines
    // at the heading's size rather than shrink to small print on one.
    _titleText->SetStyle(HeadingText());
    _titleText->SetHeight(2 * LineHeightPerSize * HeadingText().Size);
    _closeButton = &frame.CloseButton;
    // The portrait widget stays null for a book without one, and Initialize tests the same flag
    // before using it.
    if (book.HasPortrait)
        _portraitGraphic = &Place(frame.Panel.AddChild<RigView>("_portraitGraphic"), {.Size = {420, 420}});
    Widget* row = nullptr;
    for (int day = 1; day <= DisplayerCount; ++day) {
        if (day == 1 || day == 4)
            row = &Theme::AddRow(frame.Panel, Format("_displayerRow{0}", day));
        _displayers.push_back(&row->AddChild<OstrelAttendanceRewardDisplayer>(Format("_rewardDisplayer{0}", day)));
    }
    // The first text about the last reward exists for every book, the second only where its key is
    // set. Its pointer otherwise stays null, which Initialize uses as the test.
    _lastRewardDescriptionText1 =
        &AddText(frame.Panel, "_lastRewardDescriptionText1", "", BodyText().Tinted(Colors::Gold), {.Size = {900, 80}});
    if (book.LastRewardKey2)
        _lastRewardDescriptionText2 =
            &AddText(frame.Panel, "_lastRewardDescriptionText2", "", BodyText(), {.Size = {900, 80}});
}

void CollaborationAttendancePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                              const Shared::AttendanceStatus& status) {
    // Texts and closing are set up before the rows, so the popup can still be closed if the
    // event's static data turns out to be missing.
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(Localize(_book.TitleKey));
    _lastRewardDescriptionText1->SetText(Localize(_book.LastRewardKey1));
    if (_lastRewardDescriptionText2)
        _lastRewardDescriptionText2->SetText(Localize(_book.LastRewardKey2));
    _closeButton->SetInteractable(true);
    CloseOnClick(*_closeButton, true);
    if (_book.HasPortrait)
        ShowPortrait();
    Initialize(status);
}

// The loop starts at a phase given by the clock, so that two openings seldom look alike.
void CollaborationAttendancePopup::ShowPortrait() {
    // With no random source the index is 0 and the first kit in the list is shown, which makes the
    // choice repeatable.
    Random* draw = UIServices::Current().Draw;
    const int index = draw ? draw->Range(0, static_cast<int>(DISGUISE_KIT_IDS.size())) : 0;
    // The kit is remembered so that PortraitKit can tell which one was drawn; it stays empty for
    // books without a portrait.
    _portraitKit = DISGUISE_KIT_IDS[static_cast<std::size_t>(index)];
    const auto& paths = Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKitImagePath(*_portraitKit);
    // The rig is loaded before Play, which needs the animation it names to be there.
    _portraitGraphic->Load(paths.LD_AnimationPath);
    _portraitGraphic->Play("illust_idle", true).TrackTime = GameTime::Now();
}

// Runs again after a claim, so it leaves the portrait alone: drawing here would swap the kit while
// the player is looking at it.
void CollaborationAttendancePopup::Initialize(const Shared::AttendanceStatus& status) {
    const Shared::AttendanceEventStaticData* event = FindAttendanceEvent(_book.Event);
    if (!event)
        return;
    // The callback holds a handle in place of a bare pointer, since a displayer may call it after
    // the popup is gone. Get then returns null and the new status is dropped.
    const auto refresh = [handle = Handle<CollaborationAttendancePopup>(this)](const Shared::AttendanceStatus& next) {
        if (CollaborationAttendancePopup* popup = handle.Get())
            popup->Initialize(next);
    };
    for (std::size_t i = 0; i < _displayers.size(); ++i) {
        const int index = static_cast<int>(i);
        // The book's length decides how many displayers show: with five days, indexes 0 to 4 are
        // filled and the last two hidden. Days past DisplayerCount have no displayer and are not
        // shown.
        _displayers[i]->SetActive(index < event->DayCount());
        if (index < event->DayCount())
            _displayers[i]->Initialize(event->GetReward(index + 1), AttendanceStateOf(index, status), refresh);
    }
}

void AddCollaborationAttendancePopup(LobbySceneUIRoot& root, const CollaborationAttendanceBook& book,
                                     const Shared::AttendanceStatus& status) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<CollaborationAttendancePopup>(book.Kind, close))
        popup->Initialize(close, true, status);
}

// The result points into the constant table, so it may be kept for as long as the program runs.
// Null tells the caller that the event is not a collaboration book.
const CollaborationAttendanceBook* FindCollaborationAttendanceBook(Shared::AttendanceEventId id) {
    const auto& books = CollaborationAttendanceBooks::All;
    const auto found = std::ranges::find(books, id, &CollaborationAttendanceBook::Event);
    return found == books.end() ? nullptr : &*found;
}

// All the paths build the same class, so the factory has to carry the book; the reference it
// captures is to the static table, not to the loop.
void RegisterCollaborationAttendanceTemplates(ResourcePool& pool) {
    for (const CollaborationAttendanceBook& book : CollaborationAttendanceBooks::All)
        pool.RegisterTemplate(book.Kind.TemplatePath,
                              [&book]() -> Node& { return Node::Create<CollaborationAttendancePopup>({}, book); });
}

}  // namespace Vexel
