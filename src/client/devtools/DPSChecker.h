// Records every hit that the damage viewer's dummies take and cuts the recording into windows of a few seconds, each
// with its total damage and a marker at every hit's position.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Vec2.h"
#include "engine/scene/Node.h"

namespace Vexel {

using Engine::Node;

struct DPSCheckingData {
    float HitTime = 0;  // game time, in seconds
    float HitDamage = 0;
    Vec2 HitPoint;
};

class DPSChecker final {
public:
    static constexpr const char* GRAPH_OBJECT_PATH = "DevTool/DPSGraphObject";

    // Makes the markers' parent "GraphRoot" at the top of the active scene; recording is off.
    void Initialize();
    void StartDPSRecrod();
    void StopDPSRecord();
    void MonsterHitted(float now, float damage, Vec2 hitPoint);

    // Rebuilds the windows; without recorded hits nothing changes. Returns false, changing nothing, for a length that
    // is not above 0 or too small to move a window's end past the recorded times.
    bool SliceData(float sliceSecond);
    int GetSliceDataCount() const { return static_cast<int>(_sliceDpsIndex.size()); }
    // 0, with an error logged, for an index outside the windows.
    float GetSliceTotalDamage(int sliceIndex) const;
    void ShowDPSGraph(int sliceIndex);
    void HideDPSGraph();
    // From the first hit to now; 0 without hits.
    float GetRecordTime(float now) const;

    const std::vector<DPSCheckingData>& Hits() const { return _dpsDatas; }
    float SliceSecond() const { return _sliceSecond; }
    const std::vector<Node*>& GraphObjects() const { return _graphObjects; }

private:
    bool IsSliceIndex(int sliceIndex) const;

    std::vector<DPSCheckingData> _dpsDatas;
    std::vector<std::pair<int, int>> _sliceDpsIndex;
    bool _isDPSRecrod = false;
    float _sliceSecond = 3;
    Node* _graphRoot = nullptr;
    std::vector<Node*> _graphObjects;
};

class ResourcePool;

// The hit marker: a small red disc.
void RegisterDPSGraphObjectTemplate(ResourcePool& pool);

}  // namespace Vexel
