// The maker's addresses and notice, and the commands that open the help page,
// the web page and a new mail through the platform layer without waiting.
#pragma once

#include <QString>

namespace platform {
class Platform;
}

namespace about {

// The maker's web address as shown ("tamblor.example.org") and as opened.
QString WebAddress();
QString WebUrl();
QString MailAddress();
QString MailUrl();
QString MakerNotice();
// The Help menu item for the web page, its first letter as accelerator.
QString WebMenuCaption();

// "readme.htm" beside the executable, whatever the current directory, as a file URL.
QString HelpFileUrl();

void OpenHelp(platform::Platform &platform);
void OpenWebPage(platform::Platform &platform);
void OpenMail(platform::Platform &platform);

} // namespace about
