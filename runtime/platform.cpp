// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"

#include "look.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QInputDialog>
#include <QLineEdit>
#include <QValidator>

namespace rt {

namespace {

// Judged by Unicode category, so a lone surrogate half counts as invisible, while spaces and
// unassigned characters still take room.
bool takesNoRoom(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

// Sets units to 1 or 2, which the callers' loops use as their step. An unpaired surrogate comes
// back as its own value, one unit long.
char32_t codePointAt(QStringView s, qsizetype i, qsizetype* units)
{
    *units = 1;
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(s[i], s[i + 1]);
    }
    return s[i].unicode();
}

// The units of the text that take room in the field.
qsizetype room(QStringView s)
{
    qsizetype taken = 0, units = 0;
    for (qsizetype i = 0; i < s.size(); i += units)
        if (!takesNoRoom(codePointAt(s, i, &units)))
            taken += units;
    return taken;
}

// Holds the field to maxLength units of what shows. Like a field's own limit, it keeps what the field
// held and takes of the text typed or pasted into it as much as fits.
class FieldLimit : public QValidator {
public:
    FieldLimit(int maxLength, QObject* parent) : QValidator(parent), max_(maxLength) {}

    // Compares the new text with the last one let through: what both share at the start and the
    // end stays, and only the middle is cut. With a limit of 5, "XYZ" pasted into the middle of
    // "abcd" gives "abXYZcd": head 2, tail 2, left 1, so the field becomes "abXcd" with the cursor
    // at 3.
    State validate(QString& input, int& pos) const override
    {
        if (room(input) > max_) {
            const QString& held = held_;
            qsizetype head = 0, tail = 0;
            while (head < held.size() && head < input.size() && held[head] == input[head])
                ++head;
            // Stops short of the head, so that no unit is counted in both parts when characters
            // repeat.
            while (tail < held.size() - head && tail < input.size() - head
                   && held[held.size() - 1 - tail] == input[input.size() - 1 - tail])
                ++tail;
            if (head > 0 && input[head - 1].isHighSurrogate())
                --head; // whole characters on either side of what is new
            if (tail > 0 && input[input.size() - tail].isLowSurrogate())
                --tail;
            const QString before = input.left(head), after = input.right(tail);
            const qsizetype left = max_ - room(before) - room(after);
            if (left < 0) { // the field did not hold this text before: cut it at the limit
                input = fitPromptField(input, max_);
                pos = qMin(pos, int(input.size()));
            } else {
                const QString added = fitPromptField(input.mid(head, input.size() - head - tail), int(left));
                input = before + added + after;
                pos = int(head + added.size());
            }
        }
        // Kept on each call, shortened or not, as the next edit is measured against it.
        held_ = input;
        return Acceptable;
    }

private:
    int max_;
    mutable QString held_;
};

} // namespace

QString fitPromptField(const QString& typed, int maxLength)
{
    qsizetype taken = 0, units = 0, i = 0;
    for (; i < typed.size(); i += units) {
        if (!takesNoRoom(codePointAt(typed, i, &units)))
            taken += units;
        // Leaves before i moves on, so the character that overflows is dropped whole: at a limit
        // of 3, "ab" and a surrogate pair make 4, and "ab" remains. Invisible characters just
        // after a full text are still kept.
        if (taken > maxLength)
            break;
    }
    return typed.left(i);
}

QString DesktopPlatform::prompt(QWidget* parent, const QString& text, const QString& title, int maxLength)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    look::dressPrompt(dialog);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("Platform", "キャンセル"));
    // A validator, since the field's own maxLength would count invisible units too. The field owns
    // it.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setValidator(new FieldLimit(maxLength, edit));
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
    // The low 32 bits of the clock: two calls within one millisecond start the same sequence.
    engine_.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
}

double Random::next()
{
    // Scripted values come first, as given, and leave the engine where it was.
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
    // Needs n of at least 1. A scripted 1.0 with n = 6 gives 6, held to 5.
    return r < 0 ? 0 : r >= n ? n - 1 : r;
}

void Random::fixSeed(quint32 seed)
{
    // Makes later reseed() calls do nothing.
    fixed_ = true;
    engine_.seed(seed);
}

} // namespace rt
