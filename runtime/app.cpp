// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app.h"

#include "controls.h"
#include "look.h"
#include "window_watch.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#define explicit explicit_ // a field name in this C header
#include <xcb/xkb.h>
#undef explicit

// The font's resource is an object file of its own in the game's library: this pulls it in.
static void initFontResource() { Q_INIT_RESOURCE(font); }

namespace rt {

namespace {
const QString bundledFamily = QStringLiteral("IPAPGothic");
int bundledGothicId = -1;

// Registers the gothic bundled with the program, unless the system has it installed. Stored uncompressed,
// the font is read in place from the program's file: only the pages of the glyphs drawn are read in.
int registerBundledGothic()
{
    if (QFontDatabase::hasFamily(bundledFamily))
        return -1;
    initFontResource();
    const QResource file(QStringLiteral(":/font/ipagp.ttf"));
    const QByteArray data = file.compressionAlgorithm() == QResource::NoCompression
        ? QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()))
        : file.uncompressedData();
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0)
        qWarning("The bundled %s could not be registered: Japanese text may show as boxes", qPrintable(bundledFamily));
    return id;
}

// Fontconfig's settings decide how letters are drawn, and its hinting moves their advances, so what fits a
// label: an empty set-up hints fully and draws the gothic wider than Debian's, which hints slightly. The
// layouts are made under Debian's defaults, and the game asks for those itself, for every font and after
// any rule of the system's or the user's, so that its text is laid out and drawn the same under any set-up.
// (Above 100 % Qt does not hint, whatever the set-up says.)
void settleFontRendering()
{
    static const char rules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>
)";
    if (!FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(rules), FcTrue))
        qWarning("The font settings could not be set: text may be laid out differently");
}

// On X11 a held key repeats as a release followed by a press with the same time stamp. Qt tells such a
// release from a real one by looking for that press among the events it has already read, and its
// reader thread often has not read it yet: then the repeat arrives as a real release. Asked for
// detectable auto-repeat, the server repeats the press alone, so every release that arrives is real.
void requestDetectableKeyRepeat()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return; // elsewhere Qt repeats keys itself and marks the repeats
    xcb_connection_t* connection = x11->connection();
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const auto cookie = xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0);
    std::free(xcb_xkb_per_client_flags_reply(connection, cookie, nullptr));
}

} // namespace

int bundledGothic() { return bundledGothicId; }

void setUpApplication(QApplication& app)
{
    settleFontRendering(); // before any text is measured
    // The gothic has no bold face: Qt draws bold by thickening the regular letters, by default only below
    // 64 pixels, so that the largest captions came out regular. Before any text is drawn at that size:
    if (!qEnvironmentVariableIsSet("QT_NO_SYNTHESIZED_BOLD_LIMIT"))
        qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "100000");
    QApplication::setApplicationName(QStringLiteral("taskstopper"));
    QApplication::setOrganizationName(QStringLiteral("taskstopper")); // settings in ~/.config/taskstopper/
    QGuiApplication::setDesktopFileName(QStringLiteral(GAME_APP_ID)); // the installed .desktop entry
    // Every window's icon, one drawing per small size (menus take the large ones from the icon theme). Read
    // as PNG without probing the format, which would first load every installed image plugin.
    QIcon icon;
    for (const QString& file : QDir(QStringLiteral(":/icon")).entryList(QDir::Files)) {
        QImageReader reader(QStringLiteral(":/icon/") + file, "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
    app.setStyle(new look::GameStyle); // Fusion, with the game's buttons
    // A screen looks the same whether its window is active or not, so that it is whole in its first frame,
    // drawn before the window system makes it the active window (which would otherwise paint it again).
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Highlight, look::kFocus); // the choices' focus frame, as the buttons' ring
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        palette.setBrush(QPalette::Inactive, QPalette::ColorRole(role),
                         palette.brush(QPalette::Active, QPalette::ColorRole(role)));
    QApplication::setPalette(palette);
    // Qt's pixmap cache now holds little but what the style draws for a screen's few buttons: far less than
    // its 10 MiB default, which would keep the buttons of every screen ever shown.
    QPixmapCache::setCacheLimit(256); // KiB
    // The layouts are designed for a Japanese proportional gothic; without a substitution Qt would draw
    // Japanese in a fixed-width face. The program carries the first, so that they read the same everywhere.
    bundledGothicId = registerBundledGothic();
    const QStringList gothic = {bundledFamily, QStringLiteral("IPA Pゴシック"), QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("VL PGothic"), QStringLiteral("IPAGothic")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), gothic);
    QFont base(fontFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    base.setPixelSize(12);
    QApplication::setFont(base);
    app.setQuitOnLastWindowClosed(false); // the game ends itself, screens change windows
    requestDetectableKeyRepeat();
    closeWindowsDestroyedElsewhere();
}

} // namespace rt
