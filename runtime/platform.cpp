// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"

#include "look.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QInputDialog>
#include <QLineEdit>

namespace rt {

QString DesktopPlatform::prompt(QWidget* parent, const QString& text, const QString& title, int maxLength)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    look::dressPrompt(dialog);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

void DesktopPlatform::clearClipboard() { QApplication::clipboard()->clear(); }

void DesktopPlatform::setClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }

void Random::reseed()
{
    if (fixed_)
        return;
    engine_.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
}

double Random::next()
{
    if (!scripted_.empty()) {
        const double v = scripted_.front();
        scripted_.pop_front();
        return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int Random::draw(int n)
{
    const int r = int(next() * n);
    return r < 0 ? 0 : r >= n ? n - 1 : r;
}

void Random::fixSeed(quint32 seed)
{
    fixed_ = true;
    engine_.seed(seed);
}

} // namespace rt
