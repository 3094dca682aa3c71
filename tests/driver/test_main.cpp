// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/app.h"
#include "runtime/language.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// The offscreen platform cannot raise windows; saying so on every screen change only buries real output.
QtMessageHandler previous = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    previous(type, context, message);
}
} // namespace

int main(int argc, char** argv)
{
    previous = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::setUpApplication(app);
    // The tests read the Japanese edition, whatever the locale they run in; those of the English one
    // choose it themselves.
    rt::useLanguage(rt::Language::Japanese);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
