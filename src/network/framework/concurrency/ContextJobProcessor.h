// Posts jobs to a dispatcher's queue. Another thread may keep one: once the dispatcher is gone, jobs are dropped.
#pragma once

#include "base/async/IJobProcessor.h"

namespace Tessel {

class ContextJobProcessor : public IJobProcessor {
public:
    using IJobProcessor::RunOrReserveJob;

    explicit ContextJobProcessor(std::weak_ptr<SynchronizationContext> context) : _context(std::move(context)) {}

    void RunOrReserveAsyncJob(AsyncJob asyncJob) override {
        RunOrReserveJob([asyncJob = std::move(asyncJob)]() mutable { RunToEnd(std::move(asyncJob)); });
    }

    void RunOrReserveJob(Job job) override {
        if (const auto context = _context.lock())
            context->Post(std::move(job));
    }

private:
    std::weak_ptr<SynchronizationContext> _context;
};

}  // namespace Tessel
