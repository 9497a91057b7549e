/*
 * Passes the component's url to the platform when the button is tapped.
 */
#include "ui/UIOpenUrl.h"

#include "platform/Application.h"

void UIOpenUrl::OnClick() {
    engine::Application::OpenURL(url);
}
