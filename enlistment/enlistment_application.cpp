// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enlistment/enlistment_application.h"

#include "runtime/twips.h"

namespace game {

using namespace rt;

Screen::Form EnlistmentApplication::form() const { return {bgr(0xFFFFFF), 5010, 1935, 5850, 6585}; }

// clang-format off
Layout EnlistmentApplication::layout()
{
    const QColor white = bgr(0xFFFFFF);
    // The keyboard goes down the form: the name row, the face row and its faces (the arrow keys move
    // among them), then 完了.
    return {
        button(doneButton, "Command4", "完了", 4920, 4680, 735, 375).tab(5).click([this] { show(ScreenId::ExamBriefing); }),
        button(faceButton, "Command3", "記入", 4080, 3600, 735, 375).tab(1).click([this] { onFaceButtonClicked(); }),
        button(nameButton, "Command1", "記入", 4200, 1440, 735, 375).tab(0).click([this] { onNameClicked(); }),
        image(chosenFace, "face", {}, 1800, 3120, 1095, 1215),
        label(nameField, "Label6", {}, 1320, 1440, 2655, 375).font(18).backColor(white).shrinkToFit(),
        // As wide as the substituted gothic sets the hint: 15 twips less and its last character wraps out of sight.
        label(faceHint, "Label4", "顔を選んでください", 1200, 4680, 2550, 375).hidden().font(15.75).backColor(white),
        label(heading, "Label1", "入隊申込書", 1560, 240, 2775, 495).font(26.25, true).backColor(white),
        image(faces[2], "Image3", "faces/face3.gif", 3480, 5160, 1080, 1170).hidden().tab(4).group("faces").click([this] { onFacePicked(2); }),
        image(faces[1], "Image2", "faces/face2.gif", 2160, 5160, 960, 1155).hidden().tab(3).group("faces").click([this] { onFacePicked(1); }),
        image(faces[0], "Image1", "faces/face1.gif", 840, 5160, 930, 1185).hidden().tab(2).group("faces").click([this] { onFacePicked(0); }),
        label(nameCaption, "Label2", "名前", 240, 1440, 735, 375).font(18).backColor(white),
        label(faceCaption, "Label5", "顔", 2160, 3480, 375, 375).font(18).backColor(white),
    };
}
// clang-format on

void EnlistmentApplication::onNameClicked()
{
    run().playerName = plainName(prompt(QStringLiteral("名前を入力してください"), QStringLiteral("名前入力"), kMaxName));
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
    faceHint->setVisible(false);
    for (Image* f : faces)
        f->setVisible(false);
    run().face = face;
}

QString EnlistmentApplication::plainName(const QString& typed)
{
    auto dropped = [](char16_t c) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return true;
        default: break;
        }
        return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); // embeddings, overrides, isolates
    };
    QString out;
    out.reserve(qMin(typed.size(), qsizetype(kMaxName)));
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c.isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate()) {
            if (out.size() + 2 > kMaxName)
                break;
            out += c;
            out += typed[++i];
            continue;
        }
        if (c.isSurrogate() || dropped(c.unicode()))
            continue;
        if (out.size() + 1 > kMaxName)
            break;
        out += c;
    }
    return out;
}

} // namespace game
