/*
 * Keeps a column of text lines in a dark box, where the list of lines mirrors the children of the
 * box. Lines come from the resource pool and leave either by being destroyed in Initialize or by
 * going back to the pool in Clear, and both empty the list so that no pointer to a departed line
 * stays.
 */
#include "client/ui/common/DebugInfoScreen.h"

#include "client/foundation/ResourcePool.h"
#include "engine/ui/Theme.h"

namespace Vexel {

DebugInfoText::DebugInfoText() {
    Text = &AddChild<Label>("Text", "",
                            Theme::CaptionText().Tinted(Theme::Colors::Positive).Aligned(TextAlign::Left).OnOneLine());
    Text->StretchOverParent();
    SetHeight(44);
    SetWidthMode(Sizing::Fill);
}

DebugInfoScreen::DebugInfoScreen() {
    StretchOverParent();
    ReceivesInput = false;
    _baseRect = &AddChild<Image>("_baseRect", Shape{.Top = Color::Black.WithAlpha(0.45f), .Radius = 16});
    _baseRect->PinTo(Anchor::TopLeft, {24, -140});
    _baseRect->SetWidth(620);
    // The height follows the content, so the box grows with each line added.
    _baseRect->SetHeightMode(Sizing::Hug);
    _baseRect->SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 4, .Padding = 16});
}

void DebugInfoScreen::Initialize() {
    for (DebugInfoText* line : DebugInfoTexts)
        line->Destroy();
    DebugInfoTexts.clear();
}

void DebugInfoScreen::Clear() {
    for (DebugInfoText* line : DebugInfoTexts) {
        // Detached first, so that a line held by the pool no longer takes up a row here.
        line->SetParent(nullptr, Keep::Local);
        ResourcePool::Instance().PutBackInstance(DebugInfoText::TEMPLATE_PATH, *line);
    }
    DebugInfoTexts.clear();
}

DebugInfoText& DebugInfoScreen::AddDebugInfoTextLine() {
    auto& line = ResourcePool::Instance().InstantiateFromResource<DebugInfoText>(DebugInfoText::TEMPLATE_PATH);
    line.SetParent(_baseRect, Keep::Local);
    // Keep::Local keeps the line's own scale, which is therefore set afresh.
    line.SetLocalScale(1);
    DebugInfoTexts.push_back(&line);
    return line;
}

DebugInfoText* DebugInfoScreen::GetDebugInfoText(int index) const {
    // Indices start at 0: with three lines, 2 gives the last and 3 gives null. A negative index is
    // not allowed.
    if (index >= static_cast<int>(DebugInfoTexts.size()))
        return nullptr;
    return DebugInfoTexts.at(static_cast<std::size_t>(index));
}

}  // namespace Vexel
