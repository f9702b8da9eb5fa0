// The maker's addresses and notice, and the commands that open them.
#include "about/links.h"

#include "about/maker.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace about {

namespace {

constexpr const char *Domain = MakerDomain;
constexpr const char *Mailbox = MakerMailbox;
constexpr const char *Notice = MakerNoticeLine;

// The one way out to the platform layer for help, web page and mail alike; toStdString hands the
// address over as UTF-8.
void open(platform::Platform &platform, const QString &url)
{
    platform.openUrl(url.toStdString());
}

} // namespace

QString WebAddress()
{
    return QString::fromLatin1(Domain);
}

// Built on the address the label and the menu show, so the shown and the opened address can't
// drift apart.
QString WebUrl()
{
    return QStringLiteral("https://") + WebAddress();
}

QString MailAddress()
{
    return QString::fromLatin1(Mailbox);
}

QString MailUrl()
{
    return QStringLiteral("mailto:") + MailAddress();
}

QString MakerNotice()
{
    return QString::fromLatin1(Notice);
}

QString WebMenuCaption()
{
    return QLatin1Char('&') + WebAddress();
}

QString HelpFileUrl()
{
    // Needs the application object to exist, since the executable's directory is asked of it.
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("readme.htm"));
    // Encoding turns a space in the path into %20 and other special characters into escapes,
    // leaving plain ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded());
}

void OpenHelp(platform::Platform &platform)
{
    open(platform, HelpFileUrl());
}

void OpenWebPage(platform::Platform &platform)
{
    open(platform, WebUrl());
}

void OpenMail(platform::Platform &platform)
{
    open(platform, MailUrl());
}

} // namespace about
