#pragma once

#include <string>
#include <vector>

/// A component that can tell whoever authors a scene what is wrong with its set-up. The game never asks.
class IPelto_CheckEditorError {
public:
    /// One message for each problem.
    virtual std::vector<std::string> CheckErrors() = 0;

protected:
    ~IPelto_CheckEditorError() = default;
};
