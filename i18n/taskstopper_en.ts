<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Assessment</name>
    <message>
        <source>&#x3000;帰還</source>
        <translation>&#x3000;Back at school</translation>
    </message>
    <message>
        <source>ただいま戻りました。</source>
        <translation>Reporting back, sir.</translation>
    </message>
    <message>
        <source>ご苦労だった。</source>
        <translation>Good work.</translation>
    </message>
    <message>
        <source>先ほど共和国から連絡があった。</source>
        <translation>The republic was just in touch.</translation>
    </message>
    <message>
        <source>深く感謝している、</source>
        <translation>They send their deepest</translation>
    </message>
    <message>
        <source>とのことだ。</source>
        <translation>thanks.</translation>
    </message>
    <message>
        <source>教官。</source>
        <translation>Sir.</translation>
    </message>
    <message>
        <source>何だ？</source>
        <translation>What is it?</translation>
    </message>
    <message>
        <source>彼を正規傭兵に推薦します。</source>
        <translation>I recommend him for full mercenary status.</translation>
    </message>
    <message>
        <source>えっ？</source>
        <translation>Huh?</translation>
    </message>
    <message>
        <source>彼なら必ずやれます。</source>
        <translation>He&apos;s got what it takes.</translation>
    </message>
    <message>
        <source>そうか。</source>
        <translation>I see.</translation>
    </message>
    <message>
        <source>では、適性会議を開くとしよう。</source>
        <translation>Then we&apos;ll convene a review board.</translation>
    </message>
    <message>
        <source>これより適性会議を始める。</source>
        <translation>This review board is now in session.</translation>
    </message>
    <message>
        <source>候補者とその成績を述べよ。</source>
        <translation>State the candidate and his record.</translation>
    </message>
    <message>
        <source>はこれまでの訓練において敵を…</source>
        <translation>has, in training to date, taken down...</translation>
    </message>
    <message>
        <source>倒し、</source>
        <translation>enemies, and been hit...</translation>
    </message>
    <message>
        <source>回ダメージを受けました</source>
        <translation>times, sir.</translation>
    </message>
</context>
<context>
    <name>BadEnding</name>
    <message>
        <source>・・・</source>
        <translation>...</translation>
    </message>
    <message>
        <source>なるほど。</source>
        <translation>I see.</translation>
    </message>
    <message>
        <source>このままでは・・・</source>
        <translation>As things stand...</translation>
    </message>
    <message>
        <source>・・・ってなわけでさ、</source>
        <translation>...and that&apos;s how it went.</translation>
    </message>
    <message>
        <source>まいっちゃったよ。</source>
        <translation>What a mess.</translation>
    </message>
    <message>
        <source>どうりでな。</source>
        <translation>No wonder.</translation>
    </message>
    <message>
        <source>あはははは！</source>
        <translation>Ha ha ha ha!</translation>
    </message>
    <message>
        <source>（コンコン）</source>
        <translation>(Knock knock)</translation>
    </message>
    <message>
        <source>↑ドアをノックする音</source>
        <translation>↑ A knock at the door</translation>
    </message>
    <message>
        <source>の部屋だろ！？</source>
        <translation>This is your room, right!?</translation>
    </message>
    <message>
        <source>そうですけど・・・</source>
        <translation>Yes, but...</translation>
    </message>
    <message>
        <source>どうぞ。</source>
        <translation>Come in.</translation>
    </message>
    <message>
        <source>おめでとう、合格だ！</source>
        <translation>Congratulations. You&apos;ve passed!</translation>
    </message>
    <message>
        <source>本当ですか？</source>
        <translation>Really?</translation>
    </message>
    <message>
        <source>よかったな！</source>
        <translation>Way to go!</translation>
    </message>
    <message>
        <source>お前だ。</source>
        <translation>it&apos;s you who passed.</translation>
    </message>
    <message>
        <source>えっ？&#x3000;俺？</source>
        <translation>Huh? Me?</translation>
    </message>
    <message>
        <source>ああ、お前のパートナーも</source>
        <translation>Yes. Your partner</translation>
    </message>
    <message>
        <source>推薦していたぞ。</source>
        <translation>put you forward too.</translation>
    </message>
    <message>
        <source>自分は・・・？</source>
        <translation>What about me...?</translation>
    </message>
    <message>
        <source>・・・そのことで話がある。</source>
        <translation>...That&apos;s what we need to talk about.</translation>
    </message>
    <message>
        <source>ちょっと来てくれるか。</source>
        <translation>Come with me a moment.</translation>
    </message>
    <message>
        <source>&#x3000;・・・</source>
        <translation>&#x3000;...</translation>
    </message>
    <message>
        <source>残念だが、お前は不適格と判断された。</source>
        <translation>I&apos;m sorry. You&apos;ve been judged unfit.</translation>
    </message>
    <message>
        <source>そんな・・・</source>
        <translation>No...</translation>
    </message>
    <message>
        <source>黙って最後まで聞け。</source>
        <translation>Quiet, and hear me out.</translation>
    </message>
    <message>
        <source>お前は本日付で退学処分となる。</source>
        <translation>As of today, you&apos;re expelled.</translation>
    </message>
    <message>
        <source>これまでの成績を総合的に判断した結果、</source>
        <translation>Taking your whole record into account,</translation>
    </message>
    <message>
        <source>ここはお前のいる場所ではないと決まった。</source>
        <translation>it was decided this is no place for you.</translation>
    </message>
    <message>
        <source>今から担任のところへ行け。</source>
        <translation>Go see your homeroom teacher now.</translation>
    </message>
    <message>
        <source>詳しく説明してくれるはずだ。</source>
        <translation>He&apos;ll explain the details.</translation>
    </message>
    <message>
        <source>いや、合格したのは%1、</source>
        <translation>No. %1,</translation>
    </message>
    <message>
        <source>あの、%1さん・・・</source>
        <translation>Um, %1...</translation>
    </message>
</context>
<context>
    <name>BalloonRange</name>
    <message>
        <source>&#x3000;&#x3000;&#x3000; &#x3000;操作&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;移動&#x3000;&#x3000;マウス&#x3000;&#x3000;発射&#x3000;&#x3000;左クリック</source>
        <translation>&#x3000;&#x3000;&#x3000; &#x3000;Controls&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;Aim&#x3000;&#x3000;Mouse&#x3000;&#x3000;Fire&#x3000;&#x3000;Click</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>残弾</source>
        <translation>Shots</translation>
    </message>
    <message>
        <source>割った数</source>
        <translation>Popped</translation>
    </message>
    <message>
        <source>風船残り</source>
        <translation>Balloons</translation>
    </message>
    <message>
        <source>弾切れ</source>
        <translation>No ammo</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>BossDuel</name>
    <message>
        <source>操作説明</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>ボスが行動を起こす前に右側に文字が表示されます。その表示にあわせて、それに相当するキーを押してください。入力ミスや押し忘れはダメージになります。</source>
        <translation>Before the boss makes his move, a word appears on the right. Press the key it calls for. A wrong key, or none at all, costs you health.</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>左だ！</source>
        <translation>Left!</translation>
    </message>
    <message>
        <source>←キー</source>
        <translation>← key</translation>
    </message>
    <message>
        <source>右だ！</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>→キー</source>
        <translation>→ key</translation>
    </message>
    <message>
        <source>下だ！</source>
        <translation>Duck!</translation>
    </message>
    <message>
        <source>↓キー</source>
        <translation>↓ key</translation>
    </message>
    <message>
        <source>撃て！</source>
        <translation>Fire!</translation>
    </message>
    <message>
        <source>↑キー</source>
        <translation>↑ key</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>力尽きた…</source>
        <translation>Done for…</translation>
    </message>
</context>
<context>
    <name>EnlistmentApplication</name>
    <message>
        <source>完了</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>記入</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>顔を選んでください</source>
        <translation>Choose your face</translation>
    </message>
    <message>
        <source>入隊申込書</source>
        <translation>Enlistment Form</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>顔</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>名前を入力してください</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>名前入力</source>
        <translation>Your Name</translation>
    </message>
    <message>
        <source>顔写真</source>
        <translation>Photograph</translation>
    </message>
    <message>
        <source>※ 写真は三か月以内に撮影したもの</source>
        <translation>* Taken within the last three months</translation>
    </message>
</context>
<context>
    <name>EquipmentRequest</name>
    <message>
        <source>完了</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>記入</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>プラスチックBB弾銃</source>
        <translation>Plastic BB gun</translation>
    </message>
    <message>
        <source>高精度ショトガン</source>
        <translation>Precision shotgun</translation>
    </message>
    <message>
        <source>黒服</source>
        <translation>Suit</translation>
    </message>
    <message>
        <source>迷彩服</source>
        <translation>Camo</translation>
    </message>
    <message>
        <source>銃</source>
        <translation>Gun</translation>
    </message>
    <message>
        <source>服</source>
        <translation>Kit</translation>
    </message>
    <message>
        <source>希望装備申込書</source>
        <translation>Equipment Request</translation>
    </message>
</context>
<context>
    <name>Escape</name>
    <message>
        <source>Ugh... Impossible...!</source>
        <translation>Unmöglich...!</translation>
    </message>
    <message>
        <source>（ぐっ・・・ば、馬鹿な・・・！）</source>
        <translation>(Ngh... Impossible...!)</translation>
    </message>
    <message>
        <source>This can&apos;t be...</source>
        <translation>Das kann nicht sein...</translation>
    </message>
    <message>
        <source>（こんなはずでは・・・）</source>
        <translation>(This can&apos;t be...)</translation>
    </message>
    <message>
        <source>Why... why me...?</source>
        <translation>Warum... warum ich...?</translation>
    </message>
    <message>
        <source>（なぜ・・・なぜこの私が・・・）</source>
        <translation>(Why... why me...?)</translation>
    </message>
    <message>
        <source>Nooooooooo!!</source>
        <translation>Neeeeeeein!!</translation>
    </message>
    <message>
        <source>（ぐわああああああっ！！）</source>
        <translation>(Nooooooooo!!)</translation>
    </message>
    <message>
        <source>・・・</source>
        <translation>...</translation>
    </message>
    <message>
        <source>よくやった。</source>
        <translation>Well done.</translation>
    </message>
    <message>
        <source>見たところ、お前は</source>
        <translation>From what I saw, you&apos;re</translation>
    </message>
    <message>
        <source>なかなかの腕だな。</source>
        <translation>pretty handy with that thing.</translation>
    </message>
    <message>
        <source>それより、</source>
        <translation>Never mind that.</translation>
    </message>
    <message>
        <source>撤退命令が出た。</source>
        <translation>We&apos;ve been ordered out.</translation>
    </message>
    <message>
        <source>急いでここを出るぞ。</source>
        <translation>We&apos;re leaving, now.</translation>
    </message>
    <message>
        <source>了解！</source>
        <translation>Yes, sir!</translation>
    </message>
    <message>
        <source>来たときと同じ場所で</source>
        <translation>The transport&apos;s waiting</translation>
    </message>
    <message>
        <source>輸送機が待っている。</source>
        <translation>where it dropped us.</translation>
    </message>
    <message>
        <source>爆発まであと５分だ。</source>
        <translation>Five minutes till it blows.</translation>
    </message>
    <message>
        <source>急げ！</source>
        <translation>Move!</translation>
    </message>
    <message>
        <source>%1さん！</source>
        <translation>%1!</translation>
    </message>
</context>
<context>
    <name>ExamBriefing</name>
    <message>
        <source>&#x3000;某傭兵育成所にて・・・</source>
        <translation>&#x3000;At a certain mercenary school...</translation>
    </message>
    <message>
        <source>昨日の筆記試験、合格おめでとう。</source>
        <translation>Congratulations on passing yesterday&apos;s</translation>
    </message>
    <message>
        <source>合格者は皆、なかなかの出来だったようだ。</source>
        <translation>written exam. You all did rather well.</translation>
    </message>
    <message>
        <source>これより諸君には、</source>
        <translation>Now, each of you will sit</translation>
    </message>
    <message>
        <source>実技試験を受けてもらう。</source>
        <translation>the practical exam.</translation>
    </message>
    <message>
        <source>この試験に合格した者だけが</source>
        <translation>Only those who pass it</translation>
    </message>
    <message>
        <source>傭兵訓練生になれる。</source>
        <translation>become mercenary trainees.</translation>
    </message>
    <message>
        <source>試験のルールは簡単だ。</source>
        <translation>The rules are simple.</translation>
    </message>
    <message>
        <source>２０個の風船を上げる、</source>
        <translation>Twenty balloons go up.</translation>
    </message>
    <message>
        <source>１５個割ることができれば合格だ。</source>
        <translation>Pop fifteen and you pass.</translation>
    </message>
    <message>
        <source>一人ずつ、試験官が試験場まで連れて行く。</source>
        <translation>An examiner takes you in, one at a time.</translation>
    </message>
    <message>
        <source>失敗したらその時点で失格だ。</source>
        <translation>Fail, and you&apos;re out on the spot.</translation>
    </message>
    <message>
        <source>諸君の健闘を祈る。</source>
        <translation>Good luck to you all.</translation>
    </message>
    <message>
        <source>本日の試験監督、%1だ。</source>
        <translation>I&apos;m %1, today&apos;s supervisor.</translation>
    </message>
    <message>
        <source>各自、銃の準備はいいか？</source>
        <translation>Weapons ready, everyone?</translation>
    </message>
    <message>
        <source>では、始めるとしよう。</source>
        <translation>Then let&apos;s begin.</translation>
    </message>
    <message>
        <source>言っておくが、落ちた者は即刻退場だ。</source>
        <translation>Mind you, fail and you leave at once.</translation>
    </message>
    <message>
        <source>はっ！</source>
        <translation>Sir!</translation>
    </message>
</context>
<context>
    <name>ExamFailed</name>
    <message>
        <source>&#x3000;結果発表</source>
        <translation>&#x3000;The results</translation>
    </message>
    <message>
        <source>残念だが、君は失格だ。</source>
        <translation>I&apos;m sorry. You&apos;ve failed.</translation>
    </message>
    <message>
        <source>そんな・・・</source>
        <translation>No way...</translation>
    </message>
    <message>
        <source>君には戦いのセンスがない。</source>
        <translation>You have no feel for combat.</translation>
    </message>
    <message>
        <source>別の仕事を探すことだな。</source>
        <translation>Find yourself another line of work.</translation>
    </message>
    <message>
        <source>・・・・・・</source>
        <translation>......</translation>
    </message>
</context>
<context>
    <name>ExamPassed</name>
    <message>
        <source>&#x3000;結果発表</source>
        <translation>&#x3000;The results</translation>
    </message>
    <message>
        <source>なかなかやるじゃないか。</source>
        <translation>Not bad at all.</translation>
    </message>
    <message>
        <source>合格だ。</source>
        <translation>You pass.</translation>
    </message>
    <message>
        <source>ありがとうございます！</source>
        <translation>Thank you, sir!</translation>
    </message>
    <message>
        <source>今日から君は、ここの訓練生だ。</source>
        <translation>From today, you&apos;re a trainee here.</translation>
    </message>
    <message>
        <source>この先、厳しい訓練と任務が待っている。</source>
        <translation>Hard training and missions lie ahead.</translation>
    </message>
    <message>
        <source>弱音は一切吐くな。</source>
        <translation>No whining, ever.</translation>
    </message>
    <message>
        <source>教官の指示と命令には必ず従え。</source>
        <translation>Obey your instructors&apos; every order.</translation>
    </message>
    <message>
        <source>はっ！</source>
        <translation>Sir!</translation>
    </message>
    <message>
        <source>今日から２０２号室が君の部屋だ。</source>
        <translation>From today, Room 202 is yours.</translation>
    </message>
    <message>
        <source>部屋に装備申込書が置いてある。</source>
        <translation>You&apos;ll find an equipment form there.</translation>
    </message>
    <message>
        <source>希望の装備を記入して、入口の箱に</source>
        <translation>Fill in the gear you want and drop it</translation>
    </message>
    <message>
        <source>入れておくように。</source>
        <translation>in the box by the entrance.</translation>
    </message>
    <message>
        <source>了解しました！</source>
        <translation>Understood, sir!</translation>
    </message>
    <message>
        <source>以上、解散！</source>
        <translation>That is all. Dismissed!</translation>
    </message>
    <message>
        <source>よう、久しぶり！</source>
        <translation>Hey, long time no see!</translation>
    </message>
    <message>
        <source>お前も来てたのかよ。</source>
        <translation>You&apos;re here too?</translation>
    </message>
    <message>
        <source>言ってくれりゃ一緒に来たのにさ。</source>
        <translation>You could&apos;ve said. We&apos;d have come together.</translation>
    </message>
    <message>
        <source>悪い悪い。</source>
        <translation>Sorry, sorry.</translation>
    </message>
    <message>
        <source>まさかお前まで来るとは思わなくてさ。</source>
        <translation>Never thought you&apos;d turn up here too.</translation>
    </message>
    <message>
        <source>ところで、受かったのか？</source>
        <translation>So, did you pass?</translation>
    </message>
    <message>
        <source>当たり前だろ。</source>
        <translation>Of course I did.</translation>
    </message>
    <message>
        <source>で、部屋はどこだ？</source>
        <translation>What room are you in?</translation>
    </message>
    <message>
        <source>２０２号室。</source>
        <translation>Room 202.</translation>
    </message>
    <message>
        <source>おっ、俺と同じじゃん！</source>
        <translation>Hey, that&apos;s mine too!</translation>
    </message>
    <message>
        <source>すげえ偶然だな。</source>
        <translation>What are the odds?</translation>
    </message>
    <message>
        <source>じゃあ、</source>
        <translation>Then tonight</translation>
    </message>
    <message>
        <source>今夜はとことん語り明かそうぜ。</source>
        <translation>we talk till dawn.</translation>
    </message>
    <message>
        <source>%1%2は中学時代の同級生だ。</source>
        <translation>%2 %1 was in his class in junior high.</translation>
    </message>
    <message>
        <source>卒業後は別々の高校に進んだが、</source>
        <translation>They went on to different high schools,</translation>
    </message>
    <message>
        <source>メールのやり取りは一度も途切れなかった。</source>
        <translation>but never once stopped writing.</translation>
    </message>
    <message>
        <source>そんな仲の二人である。</source>
        <translation>That&apos;s the kind of friends they are.</translation>
    </message>
    <message>
        <source>その夜、二人は学生時代の話で</source>
        <translation>That night the two of them talked</translation>
    </message>
    <message>
        <source>大いに盛り上がった。</source>
        <translation>about the old days till late.</translation>
    </message>
</context>
<context>
    <name>FieldBattle</name>
    <message>
        <source>さあ、着いたぞ。</source>
        <translation>Right, we&apos;re here.</translation>
    </message>
    <message>
        <source>じきに戦闘が始まる。</source>
        <translation>The fighting starts any minute.</translation>
    </message>
    <message>
        <source>配置につけ！</source>
        <translation>Take your position!</translation>
    </message>
    <message>
        <source>・・・・・・</source>
        <translation>......</translation>
    </message>
    <message>
        <source>来たぞ！</source>
        <translation>Here they come!</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000; &#x3000;操作&#x3000;&#x3000;&#x3000;&#x3000;移動&#x3000;左 ← 右 →発射&#x3000;&#x3000;&#x3000;↑&#x3000;&#x3000;&#x3000;                      &#x3000;&#x3000;&#x3000;&#x3000;&#x3000; 説明&#x3000;&#x3000;&#x3000;&#x3000;弾が消えるまで弾は１回しか撃てません。&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>&#x3000;&#x3000;&#x3000; &#x3000;Controls&#x3000;&#x3000;&#x3000;&#x3000;Move&#x3000;&#x3000;← →&#x3000;&#x3000;&#x3000;Fire&#x3000;&#x3000;↑&#x3000;&#x3000;&#x3000;                      &#x3000;&#x3000;&#x3000;&#x3000;&#x3000; Note&#x3000;&#x3000;&#x3000;&#x3000;One bullet in the air at a time.&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>はい！</source>
        <translation>Sir!</translation>
    </message>
    <message>
        <source>仲間も応戦</source>
        <translation>Allies return fire</translation>
    </message>
    <message>
        <source>力尽きた・・・</source>
        <translation>Done for...</translation>
    </message>
    <message>
        <source>敵が降伏しました</source>
        <translation>They surrender!</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Intel</translation>
    </message>
    <message>
        <source>クリックしてください</source>
        <translation>Click to go on</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>任務終了</source>
        <translation>Mission over</translation>
    </message>
    <message>
        <source>プレーヤー</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>人</source>
        <translation>men</translation>
    </message>
    <message>
        <source>あと</source>
        <translation>Enemies</translation>
    </message>
    <message>
        <source>国衛軍の攻撃が始まった</source>
        <translation>The army has attacked</translation>
    </message>
    <message>
        <source>空からの攻撃が始まった</source>
        <translation>The air strike has begun</translation>
    </message>
</context>
<context>
    <name>FirstBriefing</name>
    <message>
        <source>&#x3000;第一会議室にて</source>
        <translation>&#x3000;Meeting Room 1</translation>
    </message>
    <message>
        <source>これより諸君には、</source>
        <translation>From today, you&apos;ll take part</translation>
    </message>
    <message>
        <source>実地訓練任務に就いてもらう。</source>
        <translation>in live training missions.</translation>
    </message>
    <message>
        <source>訓練生とはいえ、</source>
        <translation>You may be trainees, but</translation>
    </message>
    <message>
        <source>任務は本物の敵地で行われる。</source>
        <translation>the missions are in real enemy territory.</translation>
    </message>
    <message>
        <source>本校で正規の傭兵となった者、</source>
        <translation>Those who qualify here as mercenaries,</translation>
    </message>
    <message>
        <source>つまり先輩たちは、</source>
        <translation>your seniors, in other words,</translation>
    </message>
    <message>
        <source>本校付属の傭兵派遣所に所属するのが</source>
        <translation>as a rule join the school&apos;s own agency</translation>
    </message>
    <message>
        <source>原則であり、</source>
        <translation>for hire,</translation>
    </message>
    <message>
        <source>依頼が入り次第、派遣される。</source>
        <translation>and ship out whenever a job comes in.</translation>
    </message>
    <message>
        <source>そういう仕組みだ。</source>
        <translation>That&apos;s how it works.</translation>
    </message>
    <message>
        <source>訓練生は、その正規傭兵の</source>
        <translation>Trainees go along as</translation>
    </message>
    <message>
        <source>補佐として同行する。</source>
        <translation>assistants to those mercenaries.</translation>
    </message>
    <message>
        <source>共に行動してもらう。</source>
        <translation>You&apos;ll stay at his side.</translation>
    </message>
    <message>
        <source>よろしくな。</source>
        <translation>Glad to have you.</translation>
    </message>
    <message>
        <source>戦場の厳しさってやつを教えてやるよ。</source>
        <translation>I&apos;ll show you what a battlefield&apos;s really like.</translation>
    </message>
    <message>
        <source>よろしくお願いします。</source>
        <translation>Glad to be with you, sir.</translation>
    </message>
    <message>
        <source>さて、今回の任務だが、</source>
        <translation>Now, about this mission.</translation>
    </message>
    <message>
        <source>なに、単純な話だ。</source>
        <translation>Don&apos;t worry, it&apos;s simple.</translation>
    </message>
    <message>
        <source>ある国の島で、国軍と分離独立派が</source>
        <translation>On an island somewhere, the army and</translation>
    </message>
    <message>
        <source>にらみ合っている。</source>
        <translation>separatist rebels are in a standoff.</translation>
    </message>
    <message>
        <source>先発隊の俺たちが正面からぶつかり、</source>
        <translation>We&apos;re the vanguard. We hit them head-on</translation>
    </message>
    <message>
        <source>その間に国軍が島の北から攻め込む。</source>
        <translation>while the army storms in from the north.</translation>
    </message>
    <message>
        <source>要するに挟み撃ちだ。</source>
        <translation>A pincer move, in short.</translation>
    </message>
    <message>
        <source>最後は空爆して、降伏を待つ。</source>
        <translation>Then an air strike, and we wait for surrender.</translation>
    </message>
    <message>
        <source>ざっとこんなところだ。</source>
        <translation>That&apos;s about the size of it.</translation>
    </message>
    <message>
        <source>敵の総数は約300人だそうだ</source>
        <translation>About 300 of them, I&apos;m told.</translation>
    </message>
    <message>
        <source>了解しました。</source>
        <translation>Understood.</translation>
    </message>
    <message>
        <source>では、頼んだぞ。</source>
        <translation>I&apos;m counting on you, then.</translation>
    </message>
    <message>
        <source>よし、行くか。</source>
        <translation>Right, let&apos;s go.</translation>
    </message>
    <message>
        <source>今回お前には、%1と</source>
        <translation>This time you&apos;re paired with %1.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>一時停止</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>GoodEnding</name>
    <message>
        <source>・・・</source>
        <translation>...</translation>
    </message>
    <message>
        <source>なるほど。</source>
        <translation>I see.</translation>
    </message>
    <message>
        <source>この成績なら・・・</source>
        <translation>With a record like this...</translation>
    </message>
    <message>
        <source>・・・ってなわけでさ、</source>
        <translation>...and that&apos;s how it went.</translation>
    </message>
    <message>
        <source>まいっちゃったよ・・・</source>
        <translation>What a mess...</translation>
    </message>
    <message>
        <source>どうりでな。</source>
        <translation>No wonder.</translation>
    </message>
    <message>
        <source>あはははは！</source>
        <translation>Ha ha ha ha!</translation>
    </message>
    <message>
        <source>（コンコン）</source>
        <translation>(Knock knock)</translation>
    </message>
    <message>
        <source>↑ドアをノックする音</source>
        <translation>↑ A knock at the door</translation>
    </message>
    <message>
        <source>どうぞ。</source>
        <translation>Come in.</translation>
    </message>
    <message>
        <source>喜べ、</source>
        <translation>Good news.</translation>
    </message>
    <message>
        <source>合格だ！</source>
        <translation>You&apos;ve passed!</translation>
    </message>
    <message>
        <source>本当ですか！？</source>
        <translation>Really!?</translation>
    </message>
    <message>
        <source>やったな！</source>
        <translation>You did it!</translation>
    </message>
    <message>
        <source>えっ、俺も？</source>
        <translation>Huh? Me too?</translation>
    </message>
    <message>
        <source>ああ。</source>
        <translation>That&apos;s right.</translation>
    </message>
    <message>
        <source>今すぐ校長室へ行け。</source>
        <translation>Go to the principal&apos;s office, now.</translation>
    </message>
    <message>
        <source>お偉方が来ているぞ。</source>
        <translation>The top brass are here.</translation>
    </message>
    <message>
        <source>%1、お前もだ。</source>
        <translation>You too, %1.</translation>
    </message>
</context>
<context>
    <name>Gunfight</name>
    <message>
        <source>よし、着いたぞ。</source>
        <translation>Right, we&apos;re here.</translation>
    </message>
    <message>
        <source>操作方法</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>標的あわせ</source>
        <translation>Aim</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>発射</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>左クリック</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>回避</source>
        <translation>Dodge</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Mission</translation>
    </message>
    <message>
        <source>敵の攻撃を回避しながら、敵を倒してください。</source>
        <translation>Dodge their fire and take them down.</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>倒した数</source>
        <translation>Kills</translation>
    </message>
    <message>
        <source>プレーヤー</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>目標はこの森の向こうだ。</source>
        <translation>The target&apos;s past these woods.</translation>
    </message>
    <message>
        <source>では、行くぞ。</source>
        <translation>Let&apos;s move.</translation>
    </message>
    <message>
        <source>兵士</source>
        <translation>Soldier</translation>
    </message>
    <message>
        <source>誰か来てくれ！敵襲だ！</source>
        <translation>Somebody help! We&apos;re under attack!</translation>
    </message>
    <message>
        <source>今の声は森の中からだ。</source>
        <translation>That came from the woods.</translation>
    </message>
    <message>
        <source>少佐</source>
        <translation>Major</translation>
    </message>
    <message>
        <source>そこの二人！</source>
        <translation>You two!</translation>
    </message>
    <message>
        <source>お前たちが爆破班か？</source>
        <translation>You the demolition team?</translation>
    </message>
    <message>
        <source>いえ、我々は支援班です。</source>
        <translation>No, sir. We&apos;re support.</translation>
    </message>
    <message>
        <source>ぐずぐずするな、さっさと行け！</source>
        <translation>Then don&apos;t dawdle. Move it!</translation>
    </message>
    <message>
        <source>了解！</source>
        <translation>Sir!</translation>
    </message>
    <message>
        <source>敵がどこから来るかわからん。</source>
        <translation>They could come from anywhere.</translation>
    </message>
    <message>
        <source>操作方法と説明を読んで</source>
        <translation>Read the controls and the notes,</translation>
    </message>
    <message>
        <source>テンキーの↓を</source>
        <translation>and keep a finger on the ↓ key,</translation>
    </message>
    <message>
        <source>すぐに押せるようにしておけ</source>
        <translation>ready to hit it at any moment.</translation>
    </message>
    <message>
        <source>押せば敵の弾を回避できる</source>
        <translation>Press it and their bullets miss you.</translation>
    </message>
    <message>
        <source>行くぞ！</source>
        <translation>Let&apos;s go!</translation>
    </message>
    <message>
        <source>走れ！突破するぞ！</source>
        <translation>Run! We&apos;re breaking through!</translation>
    </message>
    <message>
        <source>力尽きた・・・</source>
        <translation>Done for...</translation>
    </message>
</context>
<context>
    <name>Infiltration</name>
    <message>
        <source>&#x3000;敵の施設前</source>
        <translation>&#x3000;Outside the enemy base</translation>
    </message>
    <message>
        <source>ここからは別行動だ。</source>
        <translation>We split up from here.</translation>
    </message>
    <message>
        <source>了解！</source>
        <translation>Yes, sir!</translation>
    </message>
    <message>
        <source>危ないと思ったら、すぐに逃げろ。</source>
        <translation>If it looks bad, get out. Fast.</translation>
    </message>
    <message>
        <source>何かあったら</source>
        <translation>Anything happens,</translation>
    </message>
    <message>
        <source>すぐに連絡しろ。</source>
        <translation>you call me right away.</translation>
    </message>
    <message>
        <source>でも、無線機を持っていません。</source>
        <translation>But I don&apos;t have a radio.</translation>
    </message>
    <message>
        <source>なら、これを使え。</source>
        <translation>Then take this one.</translation>
    </message>
    <message>
        <source>小型無線機を手に入れた！</source>
        <translation>Got a pocket radio!</translation>
    </message>
    <message>
        <source>お前はあっちへ行け。</source>
        <translation>You go that way.</translation>
    </message>
    <message>
        <source>&#x3000;・・・</source>
        <translation>&#x3000;...</translation>
    </message>
    <message>
        <source>（人の気配がする・・・）</source>
        <translation>(Someone&apos;s around...)</translation>
    </message>
    <message>
        <source>（この部屋か・・・？）</source>
        <translation>(In this room...?)</translation>
    </message>
    <message>
        <source>（ん？）</source>
        <translation>(Hm?)</translation>
    </message>
    <message>
        <source>Some mercenaries have broken in.</source>
        <translation>Söldner sind eingedrungen.</translation>
    </message>
    <message>
        <source>（傭兵が何人か侵入しました）</source>
        <translation>(Some mercenaries have broken in.)</translation>
    </message>
    <message>
        <source>（英語・・・？）</source>
        <translation>(German...?)</translation>
    </message>
    <message>
        <source>One of them is heading this way.</source>
        <translation>Einer kommt hierher.</translation>
    </message>
    <message>
        <source>（そのうちの一人がこちらへ向かっています）</source>
        <translation>(One of them is heading this way.)</translation>
    </message>
    <message>
        <source>Then I&apos;ll hide in here.</source>
        <translation>Dann verstecke ich mich hier.</translation>
    </message>
    <message>
        <source>（では、私はここに隠れていよう）</source>
        <translation>(Then I&apos;ll hide in here.)</translation>
    </message>
    <message>
        <source>（ここにボスが・・・？）</source>
        <translation>(The boss is in here...?)</translation>
    </message>
    <message>
        <source>Ｂ棟の３０２号室です。</source>
        <translation>Block B, Room 302.</translation>
    </message>
    <message>
        <source>よくやった！</source>
        <translation>Good work!</translation>
    </message>
    <message>
        <source>一人で行けるか？</source>
        <translation>Can you take him alone?</translation>
    </message>
    <message>
        <source>えっ、一人でですか？</source>
        <translation>What, on my own?</translation>
    </message>
    <message>
        <source>一番近い仲間でも、建物一つ向こうだ。</source>
        <translation>Our nearest man is a building away.</translation>
    </message>
    <message>
        <source>お前の近くには誰もいない。</source>
        <translation>There&apos;s no one else near you.</translation>
    </message>
    <message>
        <source>（仕方ない・・・）</source>
        <translation>(No choice, then...)</translation>
    </message>
    <message>
        <source>では、行きます。</source>
        <translation>All right. Going in.</translation>
    </message>
    <message>
        <source>よし、健闘を祈る。</source>
        <translation>Good. Good luck.</translation>
    </message>
    <message>
        <source>ブツッ（無線の切れる音）</source>
        <translation>Click. (The radio goes dead.)</translation>
    </message>
    <message>
        <source>（一人でやれるだろうか・・・）</source>
        <translation>(Can I really do this alone...?)</translation>
    </message>
    <message>
        <source>（英語も話せないのに・・・）</source>
        <translation>(I don&apos;t even speak German...)</translation>
    </message>
    <message>
        <source>（とにかく、ボスは奥の部屋だ）</source>
        <translation>(Anyway, the boss is in the back.)</translation>
    </message>
    <message>
        <source>（まずは護衛を片付けよう）</source>
        <translation>(Guards first.)</translation>
    </message>
    <message>
        <source>ドガッ！（ドアを蹴破る音）</source>
        <translation>Wham! (The door&apos;s kicked in.)</translation>
    </message>
    <message>
        <source>&#x3000;ダダダダダダダッ！！</source>
        <translation>&#x3000;Rat-a-tat-a-tat-a-tat!!</translation>
    </message>
    <message>
        <source>Argh!  Ugh!  Gaah!</source>
        <translation>Aargh!  Uff!  Aaah!</translation>
    </message>
    <message>
        <source>（うわっ！）（ぐはっ！）（ぎゃあっ！）</source>
        <translation>(Argh!)  (Ugh!)  (Gaah!)</translation>
    </message>
    <message>
        <source>ふう・・・</source>
        <translation>Phew...</translation>
    </message>
    <message>
        <source>Freeze!</source>
        <translation>Keine Bewegung!</translation>
    </message>
    <message>
        <source>（動くな！）</source>
        <translation>(Freeze!)</translation>
    </message>
    <message>
        <source>パーン！</source>
        <translation>Bang!</translation>
    </message>
    <message>
        <source>ぐあっ・・・！（ドサッ）</source>
        <translation>Gah...! (Thud.)</translation>
    </message>
    <message>
        <source>大丈夫か？</source>
        <translation>You OK?</translation>
    </message>
    <message>
        <source>あっ、</source>
        <translation>Oh!</translation>
    </message>
    <message>
        <source>たまたま通りかかっただけさ。</source>
        <translation>Just happened to be passing.</translation>
    </message>
    <message>
        <source>借りができたな。</source>
        <translation>I owe you one.</translation>
    </message>
    <message>
        <source>いいってことよ。</source>
        <translation>Don&apos;t mention it.</translation>
    </message>
    <message>
        <source>じゃ、俺は行くぜ。</source>
        <translation>Well, I&apos;m off.</translation>
    </message>
    <message>
        <source>ああ。</source>
        <translation>Yeah.</translation>
    </message>
    <message>
        <source>（この扉の向こうにボスが・・・）</source>
        <translation>(The boss is behind this door...)</translation>
    </message>
    <message>
        <source>（よし、行くぞ）</source>
        <translation>(Right. Here goes.)</translation>
    </message>
    <message>
        <source>いるのはわかっている。</source>
        <translation>I know you&apos;re in there.</translation>
    </message>
    <message>
        <source>出てこい！</source>
        <translation>Come out!</translation>
    </message>
    <message>
        <source>Who are you?</source>
        <translation>Wer bist du?</translation>
    </message>
    <message>
        <source>（何者だ？）</source>
        <translation>(Who are you?)</translation>
    </message>
    <message>
        <source>ﾏｲ ﾈｲﾑ ｲｽﾞ･･･</source>
        <translation>Mein... Name... ist...</translation>
    </message>
    <message>
        <source>バキューン！</source>
        <translation>Ka-blam!</translation>
    </message>
    <message>
        <source>※銃を撃った音</source>
        <translation>* The sound of a gunshot</translation>
    </message>
    <message>
        <source>うわっ！</source>
        <translation>Whoa!</translation>
    </message>
    <message>
        <source>反撃だ！</source>
        <translation>Fight back!</translation>
    </message>
    <message>
        <source>%1さん、ボスの居場所がわかりました。</source>
        <translation>%1, I&apos;ve found the boss.</translation>
    </message>
    <message>
        <source>%1！&#x3000;お前も来てたのか。</source>
        <translation>%1! You&apos;re here too?</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Prologue</name>
    <message>
        <source>そしてこれからも・・・</source>
        <translation>And there never will be...</translation>
    </message>
    <message>
        <source>争いが絶えたことは一度もない。</source>
        <translation>there has never been peace.</translation>
    </message>
    <message>
        <source>・・・いや、それよりも前から</source>
        <translation>...no, since long before that,</translation>
    </message>
    <message>
        <source>初めて道具を作った時・・・</source>
        <translation>Since we first made tools...</translation>
    </message>
    <message>
        <source>戦いは今に始まったことではない。</source>
        <translation>War is nothing new.</translation>
    </message>
</context>
<context>
    <name>ReturnToBase</name>
    <message>
        <source>&#x3000;帰還</source>
        <translation>&#x3000;Back at base</translation>
    </message>
    <message>
        <source>ただいま戻りました。</source>
        <translation>Reporting back, sir.</translation>
    </message>
    <message>
        <source>うまくいったようだな。</source>
        <translation>Went well, I take it.</translation>
    </message>
    <message>
        <source>報告はこいつから聞いてください。</source>
        <translation>The kid can give you the report.</translation>
    </message>
    <message>
        <source>俺はこれで失礼します。</source>
        <translation>I&apos;ll be off, then.</translation>
    </message>
    <message>
        <source>ご苦労だった。</source>
        <translation>Good work.</translation>
    </message>
    <message>
        <source>これ、俺の電話番号だ。</source>
        <translation>Here&apos;s my number.</translation>
    </message>
    <message>
        <source>任務中以外なら、いつでもかけてこい。</source>
        <translation>Call any time I&apos;m not on a job.</translation>
    </message>
    <message>
        <source>ありがとうございます。</source>
        <translation>Thank you, sir.</translation>
    </message>
    <message>
        <source>じゃあな。</source>
        <translation>See you.</translation>
    </message>
    <message>
        <source>報告書を書いて提出しろ。</source>
        <translation>Write up your report and hand it in.</translation>
    </message>
    <message>
        <source>明日の朝までに仕上げておけ。</source>
        <translation>Have it done by tomorrow morning.</translation>
    </message>
    <message>
        <source>はっ！</source>
        <translation>Sir!</translation>
    </message>
    <message>
        <source>おっ、おかえり。</source>
        <translation>Hey, you&apos;re back.</translation>
    </message>
    <message>
        <source>本番はどうだった？</source>
        <translation>So how was the real thing?</translation>
    </message>
    <message>
        <source>聞いてくれよ。</source>
        <translation>You won&apos;t believe it.</translation>
    </message>
    <message>
        <source>すごかったんだって。</source>
        <translation>It was insane.</translation>
    </message>
    <message>
        <source>それから二人は、互いの任務について</source>
        <translation>Then the two of them swapped</translation>
    </message>
    <message>
        <source>長いこと語り合った。</source>
        <translation>mission stories for hours.</translation>
    </message>
    <message>
        <source>明日からまた厳しい訓練だな。</source>
        <translation>Back to hard training tomorrow.</translation>
    </message>
    <message>
        <source>ああ・・・</source>
        <translation>Yeah...</translation>
    </message>
    <message>
        <source>ま、一流の戦士になるためだ、頑張ろうぜ。</source>
        <translation>Hey, it&apos;s how you get to be the best.</translation>
    </message>
    <message>
        <source>こうして二人は、楽しい訓練生活を送った。</source>
        <translation>And so the two enjoyed trainee life...</translation>
    </message>
    <message>
        <source>・・・次の任務までは。</source>
        <translation>...until the next mission.</translation>
    </message>
    <message>
        <source>%1の電話番号を手に入れた。</source>
        <translation>Got %1&apos;s phone number.</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>これまでの会話</source>
        <translation>The story so far</translation>
    </message>
    <message>
        <source>%1「%2」</source>
        <comment>a speaker and his words in the log</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SecondBriefing</name>
    <message>
        <source>&#x3000;第２会議室にて</source>
        <translation>&#x3000;Meeting Room 2</translation>
    </message>
    <message>
        <source>今日は新たな実地訓練任務の日だ。</source>
        <translation>Today you go on a new live mission.</translation>
    </message>
    <message>
        <source>今回も諸君には一人ずつ、</source>
        <translation>Once again, each of you will go in</translation>
    </message>
    <message>
        <source>正規傭兵の補佐として参加してもらう。</source>
        <translation>as a mercenary&apos;s assistant.</translation>
    </message>
    <message>
        <source>何度も言うが、</source>
        <translation>I&apos;ll say it again:</translation>
    </message>
    <message>
        <source>足手まといにならんよう気をつけろ。</source>
        <translation>don&apos;t be dead weight.</translation>
    </message>
    <message>
        <source>任務では一瞬の判断ミスが生死を分ける。</source>
        <translation>Out there, one bad call means death.</translation>
    </message>
    <message>
        <source>十分に注意しろ。</source>
        <translation>Stay sharp.</translation>
    </message>
    <message>
        <source>任務の詳細は、</source>
        <translation>For the details,</translation>
    </message>
    <message>
        <source>各自、担当の正規傭兵に聞け。</source>
        <translation>ask the mercenary you&apos;re assigned to.</translation>
    </message>
    <message>
        <source>今回は前回に比べて、</source>
        <translation>This one is a lot harder</translation>
    </message>
    <message>
        <source>難度が高い。</source>
        <translation>than the last.</translation>
    </message>
    <message>
        <source>指示にはきちんと従え。</source>
        <translation>Follow your orders to the letter.</translation>
    </message>
    <message>
        <source>今回お前の指導にあたる、</source>
        <translation>I&apos;m in charge of you this time.</translation>
    </message>
    <message>
        <source>%1（%2）だ。</source>
        <translation>Name&apos;s %1. %2.</translation>
    </message>
    <message>
        <source>未熟者ですが、</source>
        <translation>I&apos;ve a lot to learn, but</translation>
    </message>
    <message>
        <source>よろしくお願いします。</source>
        <translation>I&apos;ll do my best, sir.</translation>
    </message>
    <message>
        <source>では、今回の任務を説明する。</source>
        <translation>Now, here&apos;s the mission.</translation>
    </message>
    <message>
        <source>４２時間前、海外のある共和国から</source>
        <translation>42 hours ago, a republic overseas</translation>
    </message>
    <message>
        <source>本校に増援の要請があった。</source>
        <translation>asked this school for reinforcements.</translation>
    </message>
    <message>
        <source>国内にテロリストの本拠地を見つけ、</source>
        <translation>They found a terrorist base on their soil</translation>
    </message>
    <message>
        <source>軍で叩き出そうとしたらしいが、</source>
        <translation>and sent the army to clear it out,</translation>
    </message>
    <message>
        <source>返り討ちにあって壊滅寸前だそうだ。</source>
        <translation>but got beaten back, nearly wiped out.</translation>
    </message>
    <message>
        <source>そこで俺たち正規傭兵１００人が、</source>
        <translation>So a hundred of us mercenaries</translation>
    </message>
    <message>
        <source>輸送機で敵地の近くまで運ばれ、</source>
        <translation>fly in close to enemy ground,</translation>
    </message>
    <message>
        <source>森を抜けて内部に潜入する。</source>
        <translation>cross the woods and get inside.</translation>
    </message>
    <message>
        <source>隊は二手に分かれる。</source>
        <translation>We split into two teams.</translation>
    </message>
    <message>
        <source>一方は爆弾を仕掛ける。</source>
        <translation>One plants the explosives.</translation>
    </message>
    <message>
        <source>もう一方はザコを蹴散らす。</source>
        <translation>The other deals with the small fry.</translation>
    </message>
    <message>
        <source>俺たちはザコを蹴散らす方だ。</source>
        <translation>We&apos;re on small-fry duty.</translation>
    </message>
    <message>
        <source>共和国軍から撤退命令が出たら、</source>
        <translation>When the republic&apos;s army orders us out,</translation>
    </message>
    <message>
        <source>すぐに引き揚げ、</source>
        <translation>we pull back at once</translation>
    </message>
    <message>
        <source>一気に爆破する。</source>
        <translation>and blow the whole place sky-high.</translation>
    </message>
    <message>
        <source>準備はいいか？</source>
        <translation>Ready?</translation>
    </message>
    <message>
        <source>ＯＫです！</source>
        <translation>Ready, sir!</translation>
    </message>
    <message>
        <source>Ｂ飛行場で輸送機が待っている。</source>
        <translation>The transport&apos;s waiting at Airfield B.</translation>
    </message>
    <message>
        <source>まもなく出発だ。</source>
        <translation>We leave shortly.</translation>
    </message>
    <message>
        <source>トイレに行きたい奴は、</source>
        <translation>Anyone who needs the toilet,</translation>
    </message>
    <message>
        <source>今のうちに行っておけ。</source>
        <translation>go now.</translation>
    </message>
    <message>
        <source>それから、おやつは</source>
        <translation>And don&apos;t bring</translation>
    </message>
    <message>
        <source>持っていくなよ。</source>
        <translation>any snacks.</translation>
    </message>
    <message>
        <source>（小学生じゃないんだから・・・）</source>
        <translation>(What am I, in primary school...?)</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>ミュート</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>全画面で表示する（F11）</source>
        <translation>Full screen (F11)</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>ウィンドウ</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>遅い</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>自動送り</source>
        <translation>Auto-advance</translation>
    </message>
    <message>
        <source>ウィンドウを離れたら一時停止</source>
        <translation>Pause when the window loses focus</translation>
    </message>
    <message>
        <source>プレイ</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>StaffRoll</name>
    <message>
        <source>終わり</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>やめる</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ストッパ</source>
        <translation>Stopper</translation>
    </message>
    <message>
        <source>ノン</source>
        <translation>Non-</translation>
    </message>
    <message>
        <source>タスク・</source>
        <translation>Task</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <source>次の行を読む</source>
        <translation>Read the next line</translation>
    </message>
    <message>
        <source>タスク・ストッパ</source>
        <translation>Task Stopper</translation>
    </message>
    <message>
        <source>タイトル。「タスク・ノンストッパ」の「ノン」が赤い線で消されている</source>
        <translation>Title: “Task Non-Stopper”, with “Non-” struck out in red</translation>
    </message>
    <message>
        <source>入隊を申し込む</source>
        <translation>Apply to enlist</translation>
    </message>
    <message>
        <source>ゲームを終わる</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <source>名前：%1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>未記入</source>
        <translation>not filled in</translation>
    </message>
    <message>
        <source>名前を入力する</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>顔：%1</source>
        <translation>Face: %1</translation>
    </message>
    <message>
        <source>顔を三つの中から選ぶ</source>
        <translation>Choose your face from three</translation>
    </message>
    <message>
        <source>この顔を選ぶ</source>
        <translation>Choose this face</translation>
    </message>
    <message>
        <source>申込書を出して、試験の説明へ進む</source>
        <translation>Hand in the form and go on to the exam briefing</translation>
    </message>
    <message>
        <source>服：%1</source>
        <translation>Kit: %1</translation>
    </message>
    <message>
        <source>服を選ぶ</source>
        <translation>Choose your kit</translation>
    </message>
    <message>
        <source>この服を選ぶ</source>
        <translation>Choose this kit</translation>
    </message>
    <message>
        <source>銃：%1</source>
        <translation>Gun: %1</translation>
    </message>
    <message>
        <source>銃を選ぶ</source>
        <translation>Choose your gun</translation>
    </message>
    <message>
        <source>この銃を選ぶ</source>
        <translation>Choose this gun</translation>
    </message>
    <message>
        <source>申込書を出して、作戦の説明へ進む</source>
        <translation>Hand in the request and go on to the mission briefing</translation>
    </message>
    <message>
        <source>残弾：%1</source>
        <translation>Shots left: %1</translation>
    </message>
    <message>
        <source>風船残り：%1</source>
        <translation>Balloons left: %1</translation>
    </message>
    <message>
        <source>割った数：%1</source>
        <translation>Popped: %1</translation>
    </message>
    <message>
        <source>命令に答える</source>
        <translation>Answer the order</translation>
    </message>
    <message>
        <source>作戦を始める</source>
        <translation>Start the mission</translation>
    </message>
    <message>
        <source>作戦を終えて基地へ戻る</source>
        <translation>End the mission and return to base</translation>
    </message>
    <message>
        <source>ゲームオーバーへ進む</source>
        <translation>Go on to the game over</translation>
    </message>
    <message>
        <source>プレーヤー：%1</source>
        <translation>Player: %1</translation>
    </message>
    <message>
        <source>HP：%1</source>
        <translation>HP: %1</translation>
    </message>
    <message>
        <source>敵はあと%1人</source>
        <translation>Enemies left: %1</translation>
    </message>
    <message>
        <source>次のせりふへ</source>
        <translation>Next line</translation>
    </message>
    <message>
        <source>銃撃戦を始める</source>
        <translation>Start the gunfight</translation>
    </message>
    <message>
        <source>倒した数：%1</source>
        <translation>Kills: %1</translation>
    </message>
    <message>
        <source>ボスの体力：%1</source>
        <translation>Boss's health: %1</translation>
    </message>
    <message>
        <source>あなたの体力：%1</source>
        <translation>Your health: %1</translation>
    </message>
    <message>
        <source>ボスとの対決を始める。右だ！は→キー、左だ！は←キー、下だ！は↓キー、撃て！は↑キー</source>
        <translation>Start the duel with the boss. Right! means the → key, Left! the ← key, Duck! the ↓ key and Fire! the ↑ key</translation>
    </message>
    <message>
        <source>勝利</source>
        <translation>Victory</translation>
    </message>
    <message>
        <source>基地から脱出する</source>
        <translation>Escape from the base</translation>
    </message>
    <message>
        <source>コンティニュー</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>作戦の説明からやり直す</source>
        <translation>Try again from the mission briefing</translation>
    </message>
    <message>
        <source>あなた：%1</source>
        <translation>You: %1</translation>
    </message>
    <message>
        <source>黒いツンツン頭に青いTシャツの顔</source>
        <translation>Spiky black hair and a blue T-shirt</translation>
    </message>
    <message>
        <source>明るい茶色の七三分けに丸顔、赤いシャツの顔</source>
        <translation>Round face, light brown side-parted hair and a red shirt</translation>
    </message>
    <message>
        <source>日焼けした肌に赤いハチマキ、白いTシャツの顔</source>
        <translation>Tanned skin, a red headband and a white T-shirt</translation>
    </message>
    <message>
        <source>白髪まじりの角刈りに口ひげの年配の教官</source>
        <translation>An older instructor with a greying crew cut and a moustache</translation>
    </message>
    <message>
        <source>丸めがねに七三分けの試験官</source>
        <translation>An examiner with round glasses and neatly parted hair</translation>
    </message>
    <message>
        <source>がっしりした肩の教官</source>
        <translation>A broad-shouldered instructor</translation>
    </message>
    <message>
        <source>頬に傷のある傭兵、黒田</source>
        <translation>Kuroda, a mercenary with a scar on his cheek</translation>
    </message>
    <message>
        <source>赤いベレー帽にあごひげの傭兵、鬼塚</source>
        <translation>Onizuka, a bearded mercenary in a red beret</translation>
    </message>
    <message>
        <source>後ろ向きの帽子に鼻ばんそうこうの友人、健太</source>
        <translation>Kenta, your friend, cap on backwards and a plaster on his nose</translation>
    </message>
    <message>
        <source>眼帯に黒いスーツの敵のボス</source>
        <translation>The enemy boss, in an eyepatch and a black suit</translation>
    </message>
    <message>
        <source>覆面にヘッドセットのエリート衛兵</source>
        <translation>A masked elite guard with a headset</translation>
    </message>
    <message>
        <source>金の帽章に白い口ひげの少佐</source>
        <translation>A major with a gold cap badge and a white moustache</translation>
    </message>
    <message>
        <source>ヘルメット姿で叫ぶ若い兵士</source>
        <translation>A young soldier in a helmet, shouting</translation>
    </message>
    <message>
        <source>傭兵育成所</source>
        <translation>The mercenary school</translation>
    </message>
    <message>
        <source>作戦会議室</source>
        <translation>The briefing room</translation>
    </message>
    <message>
        <source>寮の部屋</source>
        <translation>The dorm room</translation>
    </message>
    <message>
        <source>ボスの部屋</source>
        <translation>The boss's office</translation>
    </message>
    <message>
        <source>敵基地の中庭</source>
        <translation>The enemy base's courtyard</translation>
    </message>
    <message>
        <source>裏通り</source>
        <translation>A back alley</translation>
    </message>
    <message>
        <source>作戦司令室</source>
        <translation>The operations room</translation>
    </message>
    <message>
        <source>射撃訓練場</source>
        <translation>The shooting range</translation>
    </message>
    <message>
        <source>前線の草原</source>
        <translation>The grassland on the front line</translation>
    </message>
    <message>
        <source>森の小道</source>
        <translation>A forest path</translation>
    </message>
    <message>
        <source>丘の上の町</source>
        <translation>The town on the hill</translation>
    </message>
    <message>
        <source>大爆発する敵基地</source>
        <translation>The enemy base going up in a huge blast</translation>
    </message>
    <message>
        <source>11のうち11</source>
        <translation>11 of 11</translation>
    </message>
    <message>
        <source>11のうち10</source>
        <translation>10 of 11</translation>
    </message>
    <message>
        <source>11のうち9</source>
        <translation>9 of 11</translation>
    </message>
    <message>
        <source>11のうち8</source>
        <translation>8 of 11</translation>
    </message>
    <message>
        <source>11のうち7</source>
        <translation>7 of 11</translation>
    </message>
    <message>
        <source>11のうち6</source>
        <translation>6 of 11</translation>
    </message>
    <message>
        <source>11のうち5</source>
        <translation>5 of 11</translation>
    </message>
    <message>
        <source>11のうち4</source>
        <translation>4 of 11</translation>
    </message>
    <message>
        <source>11のうち3</source>
        <translation>3 of 11</translation>
    </message>
    <message>
        <source>11のうち2</source>
        <translation>2 of 11</translation>
    </message>
    <message>
        <source>11のうち1</source>
        <translation>1 of 11</translation>
    </message>
    <message>
        <source>11のうち0</source>
        <translation>0 of 11</translation>
    </message>
    <message>
        <source>制作 ノンストップ工房。企画・シナリオ・プログラム・グラフィック</source>
        <translation>Created by Nonstop Studio. Planning, story, programming, graphics</translation>
    </message>
    <message>
        <source>使用ツール。プログラム C++／Qt 6／CMake。グラフィック SVG＋librsvg／ImageMagick。2026年 ノンストップ工房</source>
        <translation>Tools. Code: C++ / Qt 6 / CMake. Graphics: SVG + librsvg / ImageMagick. 2026 Nonstop Studio</translation>
    </message>
    <message>
        <source>背景イラスト ノンストップ工房（オリジナル）。背景はすべて自作のSVGから描きおこしました</source>
        <translation>Backgrounds: Nonstop Studio (original). Every background is drawn from our own SVG</translation>
    </message>
    <message>
        <source>顔グラフィック ノンストップ工房（オリジナル）。登場人物の顔はすべてオリジナルです</source>
        <translation>Faces: Nonstop Studio (original). Every face in the story is an original</translation>
    </message>
    <message>
        <source>修了証書。最後までプレイしていただき、ありがとうございました。ぜひ、もう一度プレイしてみてください。2026年 ノンストップ工房</source>
        <translation>Certificate. Thank you for playing to the very end. Do play again some time. 2026 Nonstop Studio</translation>
    </message>
    <message>
        <source>爆発まであと%1秒</source>
        <translation>%1 seconds to the blast</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>cast</name>
    <message>
        <source>黒田</source>
        <translation>Kuroda</translation>
    </message>
    <message>
        <source>鬼塚</source>
        <translation>Onizuka</translation>
    </message>
    <message>
        <source>おにづか</source>
        <translation>O-N-I-Z-U-K-A</translation>
    </message>
    <message>
        <source>三浦</source>
        <translation>Miura</translation>
    </message>
    <message>
        <source>健太</source>
        <translation>Kenta</translation>
    </message>
    <message>
        <source>杉山</source>
        <translation>Sugiyama</translation>
    </message>
    <message>
        <source>試験官A</source>
        <translation>Examiner A</translation>
    </message>
    <message>
        <source>試験官B</source>
        <translation>Examiner B</translation>
    </message>
    <message>
        <source>教官</source>
        <translation>Instructor</translation>
    </message>
    <message>
        <source>教官A</source>
        <translation>Instructor A</translation>
    </message>
    <message>
        <source>学校長</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>ボス</source>
        <translation>Boss</translation>
    </message>
    <message>
        <source>ボス(？)</source>
        <translation>Boss (?)</translation>
    </message>
    <message>
        <source>？？？</source>
        <translation>???</translation>
    </message>
    <message>
        <source>エリート衛兵</source>
        <translation>Elite Guard</translation>
    </message>
    <message>
        <source>ザコ衛兵たち</source>
        <translation>Grunt Guards</translation>
    </message>
    <message>
        <source>２人</source>
        <translation>Both</translation>
    </message>
</context>
</TS>
