#pragma once

#include <functional>
#include <string>

#include "app/screen.h"
#include "kit/dialog_plate.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_popup.h"
#include "screens/account/fields.h"
#include "screens/account/overlays.h"

namespace vemora::account {

/// An overlay that sends a form in one request and tells the outcome in a popup.
/// Positions are from the centre of its plate.
class FormOverlay : public Screen {
public:
    void hide(Phase phase) override;

protected:
    struct Frame {
        std::string title;
        Transition closeButtonEffect = overlayFade;
        Audience audience = Audience::anyScene;
    };
    /// A label at the plate's left edge and a field that ends at its right edge.
    struct Row {
        std::string label;
        double y = 0;
        double fieldWidth = 0;
        double labelSize = smallFontSize;
    };

    FormOverlay(App& app, Frame frame);

    void addLabel(const Row& row);
    kavo_textfield& addRow(const Row& row, kavo_textfield::Options field);
    /// In the plate's bottom right corner.
    void addSubmitButton(std::string text, std::function<void()> onRelease);

    /// Says why nothing was sent; then the form goes on.
    void refuse(std::string_view textKey, kavo_popup::Card card = kavo_popup::Card::small);
    /// For the time that a request is under way.
    void wait();
    /// Ends the wait with a popup.
    void tell(std::string text, std::function<void()> onClosed, kavo_popup::Card card = kavo_popup::Card::small);
    void tellAndClose(std::string text);
    void close();

    DialogPlate& plate_;
    Fields fields_;

private:
    Audience audience_;
    Loading loading_{*this, app_};
    Weak<kavo_popup> popup_;
};

}  // namespace vemora::account
