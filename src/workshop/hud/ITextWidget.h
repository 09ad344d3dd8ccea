#pragma once

#include <string>

namespace Tavrin::UI {

/// A line of text that can be shown and cleared.
class ITextWidget {
public:
    virtual ~ITextWidget() = default;

    virtual void ShowText(const std::string& text) = 0;
    virtual void HideText() = 0;
};

}  // namespace Tavrin::UI
