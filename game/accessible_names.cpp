// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/accessible_names.h"

#include <QCoreApplication>
#include <vector>

namespace game {

namespace {

using Role = rt::Accessibility::Role;

// A control of a screen: its role, its name (%1: the caption, or the picture's name), a description, and what
// %1 reads as while the field is empty.
// Rows are in the screen's reading order; index -1 stands for every member of an array.
struct Row {
    // The defaulted last parameter lets a table row be written with five values or six. With five,
    // blank stays null and translated() later turns it into an empty QString.
    Row(const char* c, int i, Role r, const char* n, const char* d, const char* b = nullptr)
        : control(c), index(i), role(r), name(n), description(d), blank(b)
    {
    }
    // Compared as Latin-1 text, exactly and with case, so "Command1" and "command1" are two
    // different controls and each needs a row of its own.
    const char* control;
    // Find() takes the first row that fits, so a row for one member, say index 2, has to stand
    // above a -1 row of the same control. Below it, the -1 row would answer for index 2 as well.
    int index;
    // Handed on unchanged. A Hidden row still takes up a place in the order and still makes find()
    // return a value, which is not the same as having no row.
    Role role;
    // The Japanese source text, which is also the key for its translation. Null where the table
    // sets no name; the result then carries an empty string. A %1 is passed on as it stands, since
    // nothing in the lookup fills it.
    const char* name;
    // Treated like name: source text and translation key in one, with null giving an empty string.
    const char* description;
    // Goes out beside the name as a separate, translated value, so it matters only in rows whose
    // name holds %1.
    const char* blank; // said for %1 while the field is empty
};

// The rows of one screen. A row's place in the vector becomes its reading position in the result,
// so moving a row changes what is read first. Keep one entry per screen: accessibilityOf() stops
// at the first entry with the id, while listedControls() would gather the rows of both.
struct ScreenRows {
    ScreenId screen;
    std::vector<Row> rows;
};

// clang-format off
const std::vector<ScreenRows>& screenRows()
{
    // Built on the first call and kept for the rest of the program, so the references handed out
    // stay valid. QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the
    // literal as it is; the translation happens at each lookup, so the table does not freeze the
    // language in force when it was built. The context in each mark has to equal
    // kAccessibleContext, or translated() would look in the wrong place and come back with the
    // Japanese. Screens without an entry, such as ExamBriefing, simply have no rows here.
    static const std::vector<ScreenRows> table = {
        {ScreenId::Prologue, {
            {"Label1", -1, Role::Default, nullptr, nullptr},
            {"Label2", -1, Role::Default, nullptr, nullptr},
            {"Label3", -1, Role::Default, nullptr, nullptr},
            {"Label4", -1, Role::Default, nullptr, nullptr},
            {"Label5", -1, Role::Default, nullptr, nullptr},
            {"Command1", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "次の行を読む")},
        }},
        {ScreenId::Title, {
            {"Label1", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "タスク・ストッパ"), QT_TRANSLATE_NOOP("accessibility", "タイトル。「タスク・ノンストッパ」の「ノン」が赤い線で消されている")},
            {"Label2", -1, Role::Hidden, nullptr, nullptr},
            {"Label3", -1, Role::Hidden, nullptr, nullptr},
            {"Image1", -1, Role::Default, nullptr, nullptr},
            {"Command1", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "入隊を申し込む")},
            {"Command2", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "ゲームを終わる")},
        }},
        {ScreenId::EnlistmentApplication, {
            {"Label1", -1, Role::Default, nullptr, nullptr},
            {"Label2", -1, Role::Hidden, nullptr, nullptr},
            {"Label6", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "名前：%1"), nullptr, QT_TRANSLATE_NOOP("accessibility", "未記入")},
            {"Command1", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "名前を入力する")},
            {"Label5", -1, Role::Hidden, nullptr, nullptr},
            {"face", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "顔：%1"), nullptr, QT_TRANSLATE_NOOP("accessibility", "未記入")},
            {"Command3", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "顔を三つの中から選ぶ")},
            {"Label4", -1, Role::Default, nullptr, nullptr},
            {"Image1", -1, Role::Choice, nullptr, QT_TRANSLATE_NOOP("accessibility", "この顔を選ぶ")},
            {"Image2", -1, Role::Choice, nullptr, QT_TRANSLATE_NOOP("accessibility", "この顔を選ぶ")},
            {"Image3", -1, Role::Choice, nullptr, QT_TRANSLATE_NOOP("accessibility", "この顔を選ぶ")},
            {"Command4", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "申込書を出して、試験の説明へ進む")},
        }},
        {ScreenId::EquipmentRequest, {
            {"Label1", -1, Role::Default, nullptr, nullptr},
            {"Label2", -1, Role::Hidden, nullptr, nullptr},
            {"Label6", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "服：%1"), nullptr, QT_TRANSLATE_NOOP("accessibility", "未記入")},
            {"Command1", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "服を選ぶ")},
            {"Label4", -1, Role::Choice, nullptr, QT_TRANSLATE_NOOP("accessibility", "この服を選ぶ")},
            {"Label5", -1, Role::Choice, nullptr, QT_TRANSLATE_NOOP("accessibility", "この服を選ぶ")},
            {"Label3", -1, Role::Hidden, nullptr, nullptr},
            {"Label7", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "銃：%1"), nullptr, QT_TRANSLATE_NOOP("accessibility", "未記入")},
            {"Command2", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "銃を選ぶ")},
            {"Label8", -1, Role::Choice, nullptr, QT_TRANSLATE_NOOP("accessibility", "この銃を選ぶ")},
            {"Label9", -1, Role::Choice, nullptr, QT_TRANSLATE_NOOP("accessibility", "この銃を選ぶ")},
            {"Label10", -1, Role::Choice, nullptr, QT_TRANSLATE_NOOP("accessibility", "この銃を選ぶ")},
            {"Command3", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "申込書を出して、作戦の説明へ進む")},
        }},
        {ScreenId::BalloonRange, {
            {"Label1", -1, Role::Hidden, nullptr, nullptr},
            {"Label2", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "名前：%1"), nullptr},
            {"Label9", -1, Role::Hidden, nullptr, nullptr},
            {"Label8", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "残弾：%1"), nullptr},
            {"Label3", -1, Role::Hidden, nullptr, nullptr},
            {"Label4", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "風船残り：%1"), nullptr},
            {"Label5", -1, Role::Hidden, nullptr, nullptr},
            {"Label6", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "割った数：%1"), nullptr},
            {"Label7", -1, Role::Default, nullptr, nullptr},
            {"Image1", -1, Role::Default, nullptr, nullptr},
            {"Command1", -1, Role::Default, nullptr, nullptr}, // スタート, then 終了 or 弾切れ on to the result
        }},
        {ScreenId::FieldBattle, {
            {"Image1", -1, Role::Default, nullptr, nullptr},
            {"Label9", -1, Role::Default, nullptr, nullptr},
            {"Command1", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "命令に答える")},
            {"Label5", -1, Role::Choice, nullptr, QT_TRANSLATE_NOOP("accessibility", "作戦を始める")},
            {"Label13", -1, Role::Notice, nullptr, nullptr},
            {"Label3", -1, Role::Choice, nullptr, QT_TRANSLATE_NOOP("accessibility", "作戦を終えて基地へ戻る")},
            {"Label14", -1, Role::Choice, nullptr, QT_TRANSLATE_NOOP("accessibility", "ゲームオーバーへ進む")},
            {"Label8", -1, Role::Default, nullptr, nullptr},
            {"Label2", -1, Role::Hidden, nullptr, nullptr},
            {"name1", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "プレーヤー：%1"), nullptr},
            {"Label1", -1, Role::Hidden, nullptr, nullptr},
            {"hp", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "HP：%1"), nullptr},
            {"Label4", -1, Role::Hidden, nullptr, nullptr},
            {"ato", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "敵はあと%1人"), nullptr},
            {"Label6", -1, Role::Hidden, nullptr, nullptr},
            {"Label11", -1, Role::Default, nullptr, nullptr},
            {"Label10", -1, Role::Default, nullptr, nullptr},
            {"Label12", -1, Role::Default, nullptr, nullptr},
            {"Label15", -1, Role::Default, nullptr, nullptr},
            {"Label7", -1, Role::Default, nullptr, nullptr},
            {"back", -1, Role::Default, nullptr, nullptr},
        }},
        {ScreenId::Gunfight, {
            {"Image10", -1, Role::Default, nullptr, nullptr},
            {"Image12", -1, Role::Default, nullptr, nullptr},
            {"Image11", -1, Role::Default, nullptr, nullptr},
            {"Label11", -1, Role::Hidden, nullptr, nullptr},
            {"Label8", -1, Role::Notice, nullptr, nullptr},
            {"Command2", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "次のせりふへ")},
            {"Command3", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "ゲームオーバーへ進む")},
            {"Command1", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "銃撃戦を始める")},
            {"Label4", -1, Role::Hidden, nullptr, nullptr},
            {"Label5", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "プレーヤー：%1"), nullptr},
            {"Label2", -1, Role::Hidden, nullptr, nullptr},
            {"Label3", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "HP：%1"), nullptr},
            {"Label6", -1, Role::Hidden, nullptr, nullptr},
            {"Label7", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "倒した数：%1"), nullptr},
            {"Label1", -1, Role::Default, nullptr, nullptr},
            {"Image1", -1, Role::Default, nullptr, nullptr},
        }},
        {ScreenId::BossDuel, {
            {"Label3", -1, Role::Hidden, nullptr, nullptr},
            {"hp1", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "ボスの体力：%1"), nullptr},
            {"Label2", -1, Role::Hidden, nullptr, nullptr},
            {"hp2", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "あなたの体力：%1"), nullptr},
            {"boss", -1, Role::Default, nullptr, nullptr},
            {"Label1", -1, Role::Notice, nullptr, nullptr}, // only the word: it is up for one beat
            {"Label4", -1, Role::Notice, nullptr, nullptr},
            {"Label5", -1, Role::Default, nullptr, nullptr},
            {"Command1", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "ボスとの対決を始める。右だ！は→キー、左だ！は←キー、下だ！は↓キー、撃て！は↑キー")},
            {"Command2", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "勝利"), QT_TRANSLATE_NOOP("accessibility", "基地から脱出する")},
            {"Command3", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "ゲームオーバーへ進む")},
            {"hp_m", -1, Role::Hidden, nullptr, nullptr},
            {"BKI", -1, Role::Default, nullptr, nullptr},
        }},
        {ScreenId::Explosion, {
            {"Image1", -1, Role::Default, nullptr, nullptr},
        }},
        {ScreenId::StaffRoll, {
            {"Image1", -1, Role::Default, nullptr, nullptr},
            {"Image2", -1, Role::Default, nullptr, nullptr},
            {"Image3", -1, Role::Default, nullptr, nullptr},
            {"Image4", -1, Role::Default, nullptr, nullptr},
            {"Image5", -1, Role::Default, nullptr, nullptr},
            {"Command1", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "ゲームを終わる")},
        }},
        {ScreenId::GameOver, {
            {"Label1", -1, Role::Default, nullptr, nullptr},
            {"Command2", -1, Role::Default, QT_TRANSLATE_NOOP("accessibility", "コンティニュー"), QT_TRANSLATE_NOOP("accessibility", "作戦の説明からやり直す")},
            {"Command3", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "ゲームを終わる")},
            {"Command1", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "ゲームを終わる")},
        }},
    };
    return table;
}

// Every dialogue scene: the line (a notice named by the scene as it shows, with its speaker, so that a screen
// reader reads each new one while OK keeps the focus), the portraits by who they show, then OK. Backgrounds follow, by where they are; the speaker label and the second line are read
// as part of the line.
const std::vector<Row>& sceneRows()
{
    // The line stands at position 0 and the two pictures at 3 and 4. The OK button is listed under
    // both spellings, at 5 and 6, because the match minds case; with one of them gone, a scene
    // using that spelling would lose the description.
    static const std::vector<Row> rows = {
        {"Label2", -1, Role::Notice, nullptr, nullptr},
        {"Label1", -1, Role::Hidden, nullptr, nullptr},
        {"Label3", -1, Role::Hidden, nullptr, nullptr},
        {"Image1", -1, Role::Picture, QT_TRANSLATE_NOOP("accessibility", "あなた：%1"), nullptr},
        {"Image2", -1, Role::Picture, nullptr, nullptr},
        {"Command1", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "次のせりふへ")},
        {"command1", -1, Role::Default, nullptr, QT_TRANSLATE_NOOP("accessibility", "次のせりふへ")},
    };
    return rows;
}

// Who or where each picture shows; pictures not listed are decoration.
struct PictureRow {
    // The key: a relative path with forward slashes, matched exactly, extension and case included.
    // Renaming a picture means changing its row too, or pictureName() turns empty for it and it
    // counts as decoration.
    const char* picture;
    // Source text and translation key, looked up by pictureName() at each call.
    const char* name;
};
const std::vector<PictureRow>& pictureRows()
{
    // In the duel/hp rows the number in the file name counts up as the number in the text counts
    // down, and the two add up to 11: hp03 reads as 8 of 11, hp11 as 0 of 11. A picture put in
    // between would shift the texts of those after it.
    static const std::vector<PictureRow> rows = {
        {"faces/face1.gif", QT_TRANSLATE_NOOP("accessibility", "黒いツンツン頭に青いTシャツの顔")},
        {"faces/face2.gif", QT_TRANSLATE_NOOP("accessibility", "明るい茶色の七三分けに丸顔、赤いシャツの顔")},
        {"faces/face3.gif", QT_TRANSLATE_NOOP("accessibility", "日焼けした肌に赤いハチマキ、白いTシャツの顔")},
        {"portraits/examiner_a.gif", QT_TRANSLATE_NOOP("accessibility", "白髪まじりの角刈りに口ひげの年配の教官")},
        {"portraits/examiner_b.gif", QT_TRANSLATE_NOOP("accessibility", "丸めがねに七三分けの試験官")},
        {"portraits/instructor.gif", QT_TRANSLATE_NOOP("accessibility", "がっしりした肩の教官")},
        {"portraits/partner.gif", QT_TRANSLATE_NOOP("accessibility", "頬に傷のある傭兵、黒田")},
        {"portraits/coach.gif", QT_TRANSLATE_NOOP("accessibility", "赤いベレー帽にあごひげの傭兵、鬼塚")},
        {"portraits/friend.gif", QT_TRANSLATE_NOOP("accessibility", "後ろ向きの帽子に鼻ばんそうこうの友人、健太")},
        {"portraits/boss.gif", QT_TRANSLATE_NOOP("accessibility", "眼帯に黒いスーツの敵のボス")},
        {"portraits/elite_guard.gif", QT_TRANSLATE_NOOP("accessibility", "覆面にヘッドセットのエリート衛兵")},
        {"portraits/major.gif", QT_TRANSLATE_NOOP("accessibility", "金の帽章に白い口ひげの少佐")},
        {"portraits/soldier.gif", QT_TRANSLATE_NOOP("accessibility", "ヘルメット姿で叫ぶ若い兵士")},
        {"scenes/school.jpg", QT_TRANSLATE_NOOP("accessibility", "傭兵育成所")},
        {"scenes/meeting_room.jpg", QT_TRANSLATE_NOOP("accessibility", "作戦会議室")},
        {"scenes/dormitory.jpg", QT_TRANSLATE_NOOP("accessibility", "寮の部屋")},
        {"scenes/office.jpg", QT_TRANSLATE_NOOP("accessibility", "ボスの部屋")},
        {"scenes/courtyard.jpg", QT_TRANSLATE_NOOP("accessibility", "敵基地の中庭")},
        {"scenes/alley.jpg", QT_TRANSLATE_NOOP("accessibility", "裏通り")},
        {"title/command_room.jpg", QT_TRANSLATE_NOOP("accessibility", "作戦司令室")},
        {"range/range.jpg", QT_TRANSLATE_NOOP("accessibility", "射撃訓練場")},
        {"field/field.jpg", QT_TRANSLATE_NOOP("accessibility", "前線の草原")},
        {"gunfight/forest.jpg", QT_TRANSLATE_NOOP("accessibility", "森の小道")},
        {"explosion/town.jpg", QT_TRANSLATE_NOOP("accessibility", "丘の上の町")},
        {"explosion/blast.jpg", QT_TRANSLATE_NOOP("accessibility", "大爆発する敵基地")},
        {"duel/hp00.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち11")},
        {"duel/hp01.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち10")},
        {"duel/hp02.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち9")},
        {"duel/hp03.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち8")},
        {"duel/hp04.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち7")},
        {"duel/hp05.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち6")},
        {"duel/hp06.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち5")},
        {"duel/hp07.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち4")},
        {"duel/hp08.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち3")},
        {"duel/hp09.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち2")},
        {"duel/hp10.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち1")},
        {"duel/hp11.gif", QT_TRANSLATE_NOOP("accessibility", "11のうち0")},
        {"staffroll/slide1.jpg", QT_TRANSLATE_NOOP("accessibility", "制作 ノンストップ工房。企画・シナリオ・プログラム・グラフィック")},
        {"staffroll/slide2.jpg", QT_TRANSLATE_NOOP("accessibility", "使用ツール。プログラム C++／Qt 6／CMake。グラフィック SVG＋librsvg／ImageMagick。2026年 ノンストップ工房")},
        {"staffroll/slide3.jpg", QT_TRANSLATE_NOOP("accessibility", "背景イラスト ノンストップ工房（オリジナル）。背景はすべて自作のSVGから描きおこしました")},
        {"staffroll/slide4.jpg", QT_TRANSLATE_NOOP("accessibility", "顔グラフィック ノンストップ工房（オリジナル）。登場人物の顔はすべてオリジナルです")},
        {"staffroll/slide5.jpg", QT_TRANSLATE_NOOP("accessibility", "修了証書。最後までプレイしていただき、ありがとうございました。ぜひ、もう一度プレイしてみてください。2026年 ノンストップ工房")},
    };
    return rows;
}
// clang-format on

QString translated(const char* text)
{
    // Null has to be caught here, because most rows leave some text out and translate() expects a
    // real string. Where no translation is found, Qt gives the source text back, so the Japanese
    // is read out.
    return text ? QCoreApplication::translate(kAccessibleContext, text) : QString();
}

// Looks a control up in one list of rows, for accessibilityOf() and sceneAccessibilityOf() alike,
// and builds the translated result afresh each time. For the equipment request, "Label6" is found
// at position 2, behind Label1 and Label2: the result has the Default role, the name pattern with
// its %1, an empty description, order 2 and the text for an unfilled field.
std::optional<rt::Accessibility> find(const std::vector<Row>& rows, const QString& control, int index)
{
    // Counts instead of walking the rows directly, because the position k is part of the result as
    // the reading order.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& r = rows[k];
        // Both parts must hold: the same control name, and either a row for the whole array or one
        // for exactly this index.
        if (control == QLatin1String(r.control) && (r.index == -1 || r.index == index))
            return rt::Accessibility{r.role, translated(r.name), translated(r.description), int(k),
                                     translated(r.blank)};
    }
    // No row at all. This differs from a row with null texts, which still gives a role and a
    // reading position.
    return std::nullopt;
}

} // namespace

// Only the rows of the given screen are searched; the rows shared by dialogue scenes are not tried
// as a fallback. A caller that wants those asks sceneAccessibilityOf() itself.
std::optional<rt::Accessibility> accessibilityOf(ScreenId screen, const QString& control, int index)
{
    // The first entry with the id settles the answer, even when its rows lack the control.
    for (const ScreenRows& s : screenRows())
        if (s.screen == screen)
            return find(s.rows, control, index);
    // A screen without an entry ends here. The caller gets the same empty result as for an
    // unlisted control and cannot tell the two apart.
    return std::nullopt;
}

// Takes no screen id, as the rows hold for every dialogue scene. Positions count from 0 within
// this list alone: "Label2" is 0 here but 1 among the title's rows, so orders from the two lookups
// should not be compared with each other.
std::optional<rt::Accessibility> sceneAccessibilityOf(const QString& control, int index)
{
    return find(sceneRows(), control, index);
}

// Goes through the rows in turn until the path fits, so of two rows with the same path the upper
// one would win.
QString pictureName(const QString& picture)
{
    // The table's path is plain ASCII, so reading it as Latin-1 compares it without building a
    // QString for each row.
    for (const PictureRow& r : pictureRows())
        if (picture == QLatin1String(r.picture))
            return translated(r.name);
    // An empty string, not a warning: a picture without a row is an ordinary case.
    return {};
}

// Puts the number into the translated sentence, so a translation can place it where its grammar
// wants it. With 5 the text reads 爆発まであと5秒. The value is used as given, with no lower limit.
QString countdownToBlast(int seconds)
{
    // The context is written out as a literal here because the translation tools read it from the
    // source text. It has to stay equal to kAccessibleContext.
    return QCoreApplication::translate("accessibility", "爆発まであと%1秒").arg(seconds);
}

// Decides from the two characters that meet at the seam, not from the language in play, so it
// works line by line.
QString joinedLine(const QString& first, const QString& second)
{
    // With one half empty the other comes back unchanged, and with both empty the result is empty.
    // The check must come first, since back() and front() below need at least one character.
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    // The last character of the first half and the first of the second, the only two that decide
    // about the space.
    const QChar last = first.back(), next = second.front();
    // Code units from 0x3000 up take in the ideographic space, Japanese punctuation, kana, kanji
    // and the full-width forms. A space goes in only if both sides lie below that and neither is a
    // space already. "Hello," and "world" meet at 0x2C and 0x77 and become "Hello, world"; 撃て！ and
    // 早く meet at 0xFF01 and a kanji and are joined directly. One Japanese side is enough to leave
    // the space out.
    const bool latin = last.unicode() < 0x3000 && next.unicode() < 0x3000 && !last.isSpace() && !next.isSpace();
    return latin ? first + QLatin1Char(' ') + second : first + second;
}

// The halves are joined before the speaker goes in front, so the speaker is told once for the
// whole line.
QString spokenLine(const QString& speaker, const QString& first, const QString& second)
{
    // For a line with one half only, the second is empty by default and joinedLine() returns the
    // first as it is.
    const QString line = joinedLine(first, second);
    // The pattern is itself translated, so each edition can choose what stands between speaker and
    // line: 黒田 and 行くぞ give 黒田、行くぞ in Japanese. Both values go in with one arg() call on purpose
    // of order: two chained calls would also replace a %2 that happened to stand in the speaker's
    // name.
    return speaker.isEmpty() ? line : QCoreApplication::translate("accessibility", "%1、%2").arg(speaker, line);
}

// Gives the control names in reading order, without their indexes, so several rows for members of
// one array would repeat the name. The game over gives Label1, Command2, Command3, Command1.
QStringList listedControls(ScreenId screen)
{
    // Stays empty for a screen without an entry.
    QStringList ids;
    // Runs on through the whole table after a match, unlike accessibilityOf(), so a second entry
    // for the same screen would add its names too.
    for (const ScreenRows& s : screenRows())
        if (s.screen == screen)
            for (const Row& r : s.rows)
                ids << QString::fromLatin1(r.control);
    return ids;
}

// Both spellings of the OK button are in the list, so a scene that has one of them will not have
// every name given here.
QStringList sceneControls()
{
    // Filled in table order, which is the reading order find() reports.
    QStringList ids;
    for (const Row& r : sceneRows())
        ids << QString::fromLatin1(r.control);
    return ids;
}

// Gives the paths, not the texts said for them, so the result does not depend on the language in
// play.
QStringList namedPictures()
{
    // One path per row in table order; a path listed twice would appear twice.
    QStringList pictures;
    for (const PictureRow& r : pictureRows())
        pictures << QString::fromLatin1(r.picture);
    return pictures;
}

} // namespace game
