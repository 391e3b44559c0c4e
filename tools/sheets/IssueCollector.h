// Gathers what is wrong with the sheets, so that a designer sees every bad cell in one run.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "sheets/Namespace.h"

namespace SheetTooling {

struct Issue {
    std::string IssueMessage;
    std::exception_ptr Exception;
    // What to do about it, and the action that does it, if there is one.
    std::string ResolveMessage;
    std::function<void()> Resovle;
};

class IssueCollector {
public:
    void AddIssue(Issue issue) { _issueList.push_back(std::move(issue)); }
    const std::vector<Issue>& GetIssues() const { return _issueList; }

    static void TryResolve(const Issue& issue) {
        if (issue.Resovle)
            issue.Resovle();
    }

private:
    std::vector<Issue> _issueList;
};

}  // namespace SheetTooling
