// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enlistment/enlistment_application.h"

#include "runtime/twips.h"

namespace game {

using namespace rt;

Screen::Form EnlistmentApplication::form() const { return {bgr(0xFFFFFF), 5010, 1935, 5850, 6585}; }

Layout EnlistmentApplication::layout()
{
    const QColor white = bgr(0xFFFFFF);
    return {
        button(Command4, "Command4", "完了", 4920, 4680, 735, 375).click([this] { show(ScreenId::ExamBriefing); }),
        button(Command3, "Command3", "記入", 4080, 3600, 735, 375).click([this] {
            Label4->setVisible(true);
            Image1->setVisible(true);
            Image2->setVisible(true);
            Image3->setVisible(true);
        }),
        button(Command1, "Command1", "記入", 4200, 1440, 735, 375).click([this] { Command1_Click(); }),
        image(face, "face", {}, 1800, 3120, 1095, 1215),
        label(Label6, "Label6", {}, 1320, 1440, 2655, 375).font(18).backColor(white),
        // 15 twips wider than designed: in the substituted gothic the last character would wrap out of sight.
        label(Label4, "Label4", "顔を選んでください", 1200, 4680, 2550, 375).hidden().font(15.75).backColor(white),
        label(Label1, "Label1", "入隊申込書", 1560, 240, 2775, 495).font(26.25, true).backColor(white),
        image(Image3, "Image3", "faces/face3.gif", 3480, 5160, 1080, 1170).hidden().click([this] { pickFace(Image3, 2); }),
        image(Image2, "Image2", "faces/face2.gif", 2160, 5160, 960, 1155).hidden().click([this] { pickFace(Image2, 1); }),
        image(Image1, "Image1", "faces/face1.gif", 840, 5160, 930, 1185).hidden().click([this] { pickFace(Image1, 0); }),
        label(Label2, "Label2", "名前", 240, 1440, 735, 375).font(18).backColor(white),
        label(Label5, "Label5", "顔", 2160, 3480, 375, 375).font(18).backColor(white),
    };
}

void EnlistmentApplication::Command1_Click()
{
    run().playerName = plainName(prompt(QStringLiteral("名前を入力してください"), QStringLiteral("名前入力"), kMaxName));
    Label6->setCaption(run().playerName);
    clearClipboard();
    setClipboardText(Label6->caption());
}

void EnlistmentApplication::pickFace(Image* picked, int index)
{
    face->setPicture(picked->picture());
    Label4->setVisible(false);
    Image1->setVisible(false);
    Image2->setVisible(false);
    Image3->setVisible(false);
    run().face = index;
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
