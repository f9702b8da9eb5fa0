// kwin's fake-input Wayland protocol, the one remote-input tools use. kwin
// offers it only to clients it trusts (a desktop file that asks for it), or to
// all when started with KWIN_WAYLAND_NO_PERMISSION_CHECKS, as scripts/with-desktop does.
#include "compositor_pointer.h"

#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace e2e {

namespace {

// Absolute motion came with version 3.
constexpr quint32 AbsoluteMotionVersion = 3;

// kwin handles a client's requests in order: once a round trip's answer is
// back, those sent before it have taken effect.
bool roundTrip(wl_display *display)
{
    if (wl_display_roundtrip(display) >= 0)
        return true;
    qWarning("kwin's Wayland connection failed: %s", std::strerror(wl_display_get_error(display)));
    return false;
}

class KwinPointer final : public CompositorPointer {
public:
    KwinPointer(wl_display *display, org_kde_kwin_fake_input *fakeInput) : display_(display), fakeInput_(fakeInput) {}

    // The pointer goes there as a hand moves a mouse, in short steps.
    bool moveTo(QPoint screenPosition) override
    {
        for (const QPoint at : stepsOfAHand(position_.value_or(screenPosition), screenPosition)) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fakeInput_, wl_fixed_from_int(at.x()),
                                                            wl_fixed_from_int(at.y()));
        }
        position_ = screenPosition;
        return roundTrip(display_);
    }

    bool moveLikeADevice(QPoint screenPosition) override
    {
        if (!position_)
            return false;
        const QPoint distance = screenPosition - *position_;
        org_kde_kwin_fake_input_pointer_motion(fakeInput_, wl_fixed_from_int(distance.x()),
                                               wl_fixed_from_int(distance.y()));
        position_ = screenPosition;
        return roundTrip(display_);
    }

    bool press(quint32 button, bool pressed) override
    {
        org_kde_kwin_fake_input_button(
            fakeInput_, button, pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        return roundTrip(display_);
    }

private:
    wl_display *display_;
    org_kde_kwin_fake_input *fakeInput_;
    std::optional<QPoint> position_; // unknown before the first move
};

struct Found {
    org_kde_kwin_fake_input *fakeInput = nullptr;
    quint32 version = 0;
};

void announced(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) != 0)
        return;
    auto *found = static_cast<Found *>(data);
    found->version = std::min<quint32>(version, org_kde_kwin_fake_input_interface.version);
    found->fakeInput = static_cast<org_kde_kwin_fake_input *>(
        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, found->version));
}

void withdrawn(void *, wl_registry *, uint32_t) {}

const wl_registry_listener RegistryListener{announced, withdrawn};

} // namespace

CompositorPointer *kwinPointer()
{
    static CompositorPointer *const connected = []() -> CompositorPointer * {
        wl_display *display = wl_display_connect(nullptr);
        if (!display) {
            qWarning("no Wayland connection: %s", std::strerror(errno));
            return nullptr;
        }
        Found found;
        wl_registry *registry = wl_display_get_registry(display);
        wl_registry_add_listener(registry, &RegistryListener, &found);
        if (!roundTrip(display))
            return nullptr;
        if (!found.fakeInput) {
            qWarning("kwin offers no org_kde_kwin_fake_input to this client");
            return nullptr;
        }
        if (found.version < AbsoluteMotionVersion) {
            qWarning("kwin's fake input is version %u, without absolute motion", found.version);
            return nullptr;
        }
        // kwin ignores every request of a device that has not asked first.
        org_kde_kwin_fake_input_authenticate(found.fakeInput, "Tamblor tests", "to move the pointer");
        if (!roundTrip(display))
            return nullptr;
        return new KwinPointer(display, found.fakeInput);
    }();
    return connected;
}

} // namespace e2e
