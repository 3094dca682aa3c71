// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enlistment/enlistment_application.h"

#include "runtime/language.h"
#include "runtime/twips.h"

namespace game {

using namespace rt;

Screen::Form EnlistmentApplication::form() const { return {bgr(0xFFFFFF), 5010, 1935, 5850, 6585}; }

// clang-format off
Layout EnlistmentApplication::layout()
{
    // The keyboard goes down the form: the name row, the face row and its faces (the arrow keys move
    // among them), then 完了.
    return {
        button(doneButton, "Command4", tr("完了"), 4920, 4680, 735, 375).tab(5).click([this] { show(ScreenId::ExamBriefing); }),
        button(faceButton, "Command3", tr("記入"), 4080, 3600, 735, 375).tab(1).click([this] { onFaceButtonClicked(); }),
        button(nameButton, "Command1", tr("記入"), 4200, 1440, 735, 375).tab(0).click([this] { onNameClicked(); }),
        image(chosenFace, "face", {}, 1800, 3120, 1095, 1215),
        label(nameField, "Label6", {}, 1320, 1440, 2655, 375).font(18).ruledField().shrinkToFit(),
        // As wide as the substituted gothic sets the hint: 15 twips less and its last character wraps out of sight.
        label(faceHint, "Label4", tr("顔を選んでください"), 1200, 4680, 2550, 375).hidden().font(15.75).foreColor(look::kAccent).transparentBack().shrinkToFit(),
        label(heading, "Label1", tr("入隊申込書"), 1560, 240, 2775, 495).font(26.25, true).foreColor(look::kInk).transparentBack().shrinkToFit().align(Align::Center),
        image(faces[2], "Image3", "faces/face3.gif", 3480, 5160, 1080, 1170).hidden().tab(4).group("faces").click([this] { onFacePicked(2); }),
        image(faces[1], "Image2", "faces/face2.gif", 2160, 5160, 960, 1155).hidden().tab(3).group("faces").click([this] { onFacePicked(1); }),
        image(faces[0], "Image1", "faces/face1.gif", 840, 5160, 930, 1185).hidden().tab(2).group("faces").click([this] { onFacePicked(0); }),
        label(nameCaption, "Label2", tr("名前"), 240, 1440, byEdition(735, 1050), 375).font(18, true).foreColor(look::kInk).transparentBack().shrinkToFit(),
        label(faceCaption, "Label5", tr("顔"), 2160, 3480, byEdition(375, 900), 375).font(18, true).foreColor(look::kInk).transparentBack().shrinkToFit(),
        // The page: a ruled border, a rule under the heading, a slot for the face, the options on chips, and
        // the face's section opened by a heading and a line of small print.
        line("HeadingRule", 1560, 780, 4335, 780, 2, look::kFrame),
        panel("FaceHeading", look::Panel::Heading, 150, 2115, 5550, 330).printed(tr("顔写真")).font(12, true),
        panel("FaceNote", look::Panel::Note, 270, 2535, 5280, 270).printed(tr("※ 写真は三か月以内に撮影したもの")).font(9),
        panel("FaceSlot", look::Panel::Slot, 1740, 3060, 1215, 1335),
        panel("FaceChip3", look::Panel::Chip, 3420, 5100, 1200, 1290).behind("Image3"),
        panel("FaceChip2", look::Panel::Chip, 2100, 5100, 1080, 1275).behind("Image2"),
        panel("FaceChip1", look::Panel::Chip, 780, 5100, 1050, 1305).behind("Image1"),
        panel("Seal", look::Panel::Seal, 4860, 210, 660, 660),
        panel("FaceTray", look::Panel::Tray, 660, 4590, 4020, 1860),
        panel("FaceBox", look::Panel::Box, 150, 2970, 5550, 1530),
        panel("NameBox", look::Panel::Box, 150, 1290, 5550, 720),
        panel("Page", look::Panel::Sheet, 0, 0, 5850, 6585),
    };
}
// clang-format on

void EnlistmentApplication::onNameClicked()
{
    run().playerName = plainName(prompt(tr("名前を入力してください"), tr("名前入力"), kMaxName));
    nameField->setCaption(run().playerName);
    clearClipboard();
    setClipboardText(nameField->caption());
}

void EnlistmentApplication::onFaceButtonClicked()
{
    faceHint->setVisible(true);
    for (Image* f : faces)
        f->setVisible(true);
}

void EnlistmentApplication::onFacePicked(int face)
{
    chosenFace->setPicture(faces[face]->picture());
    faceCaption->setVisible(false); // the slot's caption gives way to the face: the English one is wider
    faceHint->setVisible(false);
    for (Image* f : faces)
        f->setVisible(false);
    run().face = face;
}

namespace {

// The blocks that hold the pictographs emoji sequences join, with the few pictographs outside them.
bool isPictograph(char32_t c)
{
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2300 && c <= 0x23FF) || (c >= 0x2600 && c <= 0x27BF)
        || (c >= 0x2B00 && c <= 0x2BFF) || c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 || c == 0x2122
        || c == 0x2139 || (c >= 0x2194 && c <= 0x21AA) || c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

// Scripts whose letters the joiners shape: a Persian or Sinhala name may need one between its letters.
bool joinsLetters(QChar::Script s)
{
    switch (s) {
    case QChar::Script_Arabic:
    case QChar::Script_Syriac:
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala: return true;
    default: return false;
    }
}

bool isLetterOrMark(char32_t c)
{
    const QChar::Category k = QChar::category(c);
    return QChar::isLetter(c) || k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining;
}

// A zero-width joiner or non-joiner that does something between `before` (the last character kept, with a
// trailing emoji presentation selector passed over) and `after` (the next one typed).
bool joinerJoins(char32_t joiner, char32_t before, char32_t after)
{
    if (joiner == 0x200D && isPictograph(before) && isPictograph(after))
        return true; // an emoji sequence: 👨‍💻
    return isLetterOrMark(before) && QChar::isLetter(after) && joinsLetters(QChar::script(before))
        && QChar::script(after) == QChar::script(before);
}

char32_t codePointAt(const QString& s, qsizetype i)
{
    if (i >= s.size())
        return 0;
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[i], s[i + 1]);
    return s[i].unicode();
}

char32_t lastKept(const QString& s)
{
    qsizetype end = s.size();
    if (end > 0 && s[end - 1] == QChar(0xFE0F))
        --end;
    if (end == 0)
        return 0;
    if (end >= 2 && s[end - 1].isLowSurrogate() && s[end - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(s[end - 2], s[end - 1]);
    return s[end - 1].unicode();
}

} // namespace

QString EnlistmentApplication::plainName(const QString& typed)
{
    QString out;
    out.reserve(qMin(typed.size(), qsizetype(kMaxName)));
    for (qsizetype i = 0; i < typed.size();) {
        const char32_t c = codePointAt(typed, i);
        const qsizetype units = QChar::requiresSurrogates(c) ? 2 : 1;
        i += units;
        if (QChar::isSurrogate(c))
            continue; // half of a broken pair
        switch (QChar::category(c)) {
        case QChar::Other_Control: // newlines and tabs too
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: continue;
        // Invisible format characters: zero-width spaces, soft hyphens, word joiners, byte-order marks,
        // directional marks, embeddings, overrides and isolates, and the emoji tags (the flags they make take
        // twice the room a name has). Only a joiner between two characters it joins stays.
        case QChar::Other_Format: {
            const char32_t next = codePointAt(typed, i);
            if ((c != 0x200D && c != 0x200C) || !joinerJoins(c, lastKept(out), next))
                continue;
            if (out.size() + 1 + (QChar::requiresSurrogates(next) ? 2 : 1) > kMaxName)
                return out; // no room for what it joins: the name ends before the joiner
            break;
        }
        default: break;
        }
        if (out.size() + units > kMaxName)
            break;
        if (units == 2) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
    }
    return out;
}

} // namespace game
