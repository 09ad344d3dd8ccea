#pragma once

#include "engine/core/Cancellation.h"

namespace Utils {

/// Keeps a callback on a token for the length of a scope.
class CancelRegistration {
public:
    CancelRegistration(engine::CancelToken token, std::function<void()> callback)
        : _token(std::move(token)), _id(_token.OnCancel(std::move(callback))) {}
    CancelRegistration(const CancelRegistration&) = delete;
    ~CancelRegistration() { _token.RemoveCallback(_id); }

private:
    engine::CancelToken _token;
    engine::ListenerId _id;
};

}  // namespace Utils
