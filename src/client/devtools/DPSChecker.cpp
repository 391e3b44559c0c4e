/*
 * Logs hits while recording is on, cuts the log into equal time windows and shows one window's
 * hits as markers in the scene. The windows are index ranges into the hit log, so a new recording
 * drops both together. Totals and markers read the log through these ranges, which exist only
 * after slicing. Markers are kept and reused from one display to the next.
 */
#include "client/devtools/DPSChecker.h"

#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "engine/render/ShapeRenderers.h"

namespace Vexel {

void DPSChecker::Initialize() {
    _dpsDatas.clear();
    _sliceDpsIndex.clear();
    _graphObjects.clear();
    _isDPSRecrod = false;
    _graphRoot = &Node::Create("GraphRoot");
    _graphRoot->SetPosition({0, 0});
}

void DPSChecker::StartDPSRecrod() {
    _isDPSRecrod = true;
    _dpsDatas.clear();
    _sliceDpsIndex.clear();
}

void DPSChecker::StopDPSRecord() {
    _isDPSRecrod = false;
}

void DPSChecker::MonsterHitted(float now, float damage, Vec2 hitPoint) {
    if (_isDPSRecrod)
        _dpsDatas.push_back({now, damage, hitPoint});
}

// Relies on hits being logged in time order. Windows are half-open index pairs counted from the
// first hit, and a hit exactly on a boundary stays in the earlier one. With hits at 0, 1, 4 and 9
// and a length of 3, the hit at 4 closes (0, 2) and the hit at 9 closes (2, 3).
bool DPSChecker::SliceData(float sliceSecond) {
    if (_dpsDatas.empty())
        return true;
    // Such a length would never move the window's end, and the cutting would not finish.
    // The window's end grows up to past the last hit; where adding the length no longer moves it there, refuse.
    const float farthest = _dpsDatas.back().HitTime + sliceSecond;
    if (!(sliceSecond > 0) || !(farthest + sliceSecond > farthest))
        return false;
    std::vector<std::pair<int, int>> windows;
    float boundary = _dpsDatas.front().HitTime + sliceSecond;
    int start = 0;
    for (int i = 0; i < static_cast<int>(_dpsDatas.size());) {
        // The index stays put when a window closes, so the same hit is tried against the next one.
        // A long gap thus yields empty windows, which total 0.
        if (_dpsDatas[static_cast<std::size_t>(i)].HitTime > boundary) {
            windows.emplace_back(start, i);
            start = i;
            const float next = boundary + sliceSecond;
            if (!(next > boundary))
                return false;
            boundary = next;
        } else {
            ++i;
        }
    }
    // Stored only once the whole cut has succeeded, so a refused length leaves the former windows
    // in force.
    _sliceSecond = sliceSecond;
    _sliceDpsIndex = std::move(windows);
    return true;
}

bool DPSChecker::IsSliceIndex(int sliceIndex) const {
    if (sliceIndex >= 0 && sliceIndex < GetSliceDataCount())
        return true;
    Log::I().Error("잘못된 sliceIndex가 들어왔습니다. 확인이 필요합니다.");
    return false;
}

float DPSChecker::GetSliceTotalDamage(int sliceIndex) const {
    if (!IsSliceIndex(sliceIndex))
        return 0;
    const auto [start, end] = _sliceDpsIndex[static_cast<std::size_t>(sliceIndex)];
    float total = 0;
    for (int i = start; i < end; ++i)
        total += _dpsDatas[static_cast<std::size_t>(i)].HitDamage;
    return total;
}

void DPSChecker::ShowDPSGraph(int sliceIndex) {
    if (_sliceDpsIndex.empty())
        return;
    // Clears markers left from a larger window, which the loop below would not reach.
    HideDPSGraph();
    if (!IsSliceIndex(sliceIndex))
        return;
    const auto [start, end] = _sliceDpsIndex[static_cast<std::size_t>(sliceIndex)];
    while (static_cast<int>(_graphObjects.size()) <= end - start) {
        Node& marker = ResourcePool::Instance().InstantiateFromResource(GRAPH_OBJECT_PATH);
        marker.SetActive(false);
        marker.SetParent(_graphRoot, Engine::Keep::Local);
        marker.SetLocalScale({1, 1});
        _graphObjects.push_back(&marker);
    }
    for (int i = start; i < end; ++i) {
        Node& marker = *_graphObjects[static_cast<std::size_t>(i - start)];
        marker.SetPosition(_dpsDatas[static_cast<std::size_t>(i)].HitPoint);
        marker.SetActive(true);
    }
}

void DPSChecker::HideDPSGraph() {
    for (Node* marker : _graphObjects)
        marker->SetActive(false);
}

// Needs the clock that stamped the hits: a first hit at 12 and now at 20 give 8.
float DPSChecker::GetRecordTime(float now) const {
    return _dpsDatas.empty() ? 0 : now - _dpsDatas.front().HitTime;
}

void RegisterDPSGraphObjectTemplate(ResourcePool& pool) {
    pool.RegisterTemplate(DPSChecker::GRAPH_OBJECT_PATH, []() -> Node& {
        Node& marker = Node::Create({});
        auto& disc = marker.AddComponent<Engine::FanRenderer>();
        disc.Radius = 0.2f;
        disc.SetColor(Color{1, 0.2f, 0.2f, 1});
        return marker;
    });
}

}  // namespace Vexel
